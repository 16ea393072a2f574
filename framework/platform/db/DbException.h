#pragma once

#include "framework/platform/db/SqlCodes.h"

#include <QByteArray>
#include <QString>
#include <exception>

// A failed database call: the back-end's diagnostics in one exception, as MFC's database
// exception carries them. Texts never hold a connect string's password.
class CDBException : public std::exception
{
public:
    CDBException(short retCode, QString sqlState, int nativeError, QString error);

    const char* what() const noexcept override { return m_utf8.constData(); }

    short m_nRetCode;      // SqlReturn::Error for a failed call
    QString m_strSqlState; // of the first diagnostic record, e.g. "23503"
    int m_nNativeError;    // of the first diagnostic record
    QString m_strError;    // every record's message, one per line
    // The failure has been shown to the user already: catchers end their work and show nothing more.
    bool m_bShown = false;

private:
    QByteArray m_utf8;
};
