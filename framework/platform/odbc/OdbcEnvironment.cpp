/*
 * Builds the process-wide ODBC environment in a function-local static, choosing the driver
 * registration folder before the handle is allocated and asking for ODBC 3 before any connection
 * can use it.
 */
#include "framework/platform/odbc/OdbcEnvironment.h"

#include "framework/platform/ProgramPath.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcDiagnostics.h"

#include <QFileInfo>
#include <cstdlib>
#include <sqlext.h>

static_assert(std::is_same_v<SQLHENV, void*>, "the environment handle is handed out as void*");

COdbcEnvironment::COdbcEnvironment()
{
    if (std::getenv("ODBCSYSINI") == nullptr) {
        const QString folder = ProgramDirectory() + QStringLiteral("/odbc");
        if (QFileInfo::exists(folder + QStringLiteral("/odbcinst.ini")))
            setenv("ODBCSYSINI", folder.toLocal8Bit().constData(), 0);
    }
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_henv);
    // No handle exists yet to read diagnostics from, so the SQLSTATE and text are given here.
    if (!SQL_SUCCEEDED(rc))
        throw CDBException(rc, QStringLiteral("HY001"), 0, QStringLiteral("Nelze vytvořit prostředí ODBC."));
    rc = SQLSetEnvAttr(m_henv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(rc))
        throw OdbcDiagnostics(rc, SQL_HANDLE_ENV, m_henv);
}

COdbcEnvironment::~COdbcEnvironment()
{
    SQLFreeHandle(SQL_HANDLE_ENV, m_henv);
}

void* COdbcEnvironment::Handle()
{
    // Initialised once even under concurrent first calls; if the constructor throws, the next call
    // tries again.
    static COdbcEnvironment environment;
    return environment.m_henv;
}
