#pragma once

#include <QString>
#include <exception>
#include <sql.h>

// A failed ODBC call: the driver's diagnostics in one exception, as MFC's database
// exception carries them. Texts never hold a connect string's password.
class CDBException : public std::exception
{
public:
    CDBException(SQLRETURN retCode, QString sqlState, int nativeError, QString error);

    const char* what() const noexcept override { return m_utf8.constData(); }

    SQLRETURN m_nRetCode;
    QString m_strSqlState; // of the first diagnostic record, e.g. "23503"
    int m_nNativeError;    // of the first diagnostic record
    QString m_strError;    // every record's message, one per line

    // Collects the diagnostics of a handle after a failed call.
    static CDBException FromHandle(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle);

private:
    QByteArray m_utf8;
};
