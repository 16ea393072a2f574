/*
 * Builds the text of what() from the already masked m_strError, which must stay declared before
 * m_utf8.
 */
#include "framework/platform/db/DbException.h"

#include "framework/platform/odbc/OdbcConnectString.h"

CDBException::CDBException(short retCode, QString sqlState, int nativeError, QString error)
    : m_nRetCode(retCode), m_strSqlState(std::move(sqlState)), m_nNativeError(nativeError),
      m_strError(MaskConnectStringPasswords(error)), m_utf8(m_strError.toUtf8())
{
}
