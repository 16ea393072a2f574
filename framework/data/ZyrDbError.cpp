#include "framework/data/ZyrDbError.h"

#include <sqlext.h>

CDBException ZyrDbError(const QString& text)
{
    return CDBException(SQL_ERROR, QStringLiteral("HY000"), 0, text);
}

void ZyrThrowDbError(const QString& text)
{
    throw ZyrDbError(text);
}
