/*
 * Turns the diagnostic records that a failed ODBC call left on its handle into one CDBException,
 * reading them by number until there are no more and joining their messages with line breaks.
 */
#include "framework/platform/odbc/OdbcDiagnostics.h"

#include "framework/platform/odbc/OdbcText.h"

#include <QStringList>
#include <sqlext.h>

CDBException OdbcDiagnostics(short retCode, short handleType, void* handle)
{
    QString firstState;
    int firstNative = 0;
    QStringList messages;
    // Records are numbered from 1. A null handle skips the loop, and the message with the return
    // code stands in.
    for (SQLSMALLINT record = 1; handle != nullptr; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[2048] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRecW(handleType, handle, record, state, &native, message,
                                            SQLSMALLINT(std::size(message)), &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        if (record == 1) {
            firstState = FromSqlWChar(state, 5);
            firstNative = native;
        }
        messages << FromSqlWChar(message, qMin<int>(length, int(std::size(message)) - 1));
    }
    if (messages.isEmpty())
        messages << QStringLiteral("Volání ODBC selhalo (návratový kód %1).").arg(retCode);
    return CDBException(retCode, firstState, firstNative, messages.join(QLatin1Char('\n')));
}
