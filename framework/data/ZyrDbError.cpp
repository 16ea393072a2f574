/*
 * Wraps a caller's text in an ODBC general error, state HY000, to return or throw.
 */
#include "framework/data/ZyrDbError.h"

CDBException ZyrDbError(const QString& text)
{
    return CDBException(SqlReturn::Error, QStringLiteral("HY000"), 0, text);
}

void ZyrThrowDbError(const QString& text)
{
    throw ZyrDbError(text);
}
