/*
 * Builds an ODBC connect string from the source name and the login part that the program's core
 * supplies, opens the caller's database object with it, and ends both ways of failing, a driver
 * exception and a false result, in one and the same error.
 */
#include "framework/data/database/ZyrOpenDataSource.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcConnectString.h"

void ZyrOpenDataSource(CZyrDatabase& outside, const QString& dataSource)
{
    const CZyrCore* core = ZyrAppCore();
    const QString connect =
        QStringLiteral("DSN=") + ConnectAttributeValue(dataSource) + (core ? core->GetUidPwdPart() : QString());
    // Stays false when OpenEx throws, so the logged exception also reaches the throw at the end.
    bool opened = false;
    try {
        opened = outside.OpenEx(connect, CDatabase::noOdbcDialog);
    } catch (const CDBException& e) {
        // The driver's words may quote the login: the log gets them masked, the failure names only the source.
        CDBException masked = e;
        masked.m_strError = MaskConnectStringPasswords(e.m_strError);
        ZyrLogFailure("ZyrOpenDataSource", masked);
    }
    if (!opened)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít databázi '") + dataSource + QStringLiteral("' !"));
}
