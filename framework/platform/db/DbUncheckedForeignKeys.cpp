#include "framework/platform/db/DbUncheckedForeignKeys.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/db/DbException.h"

CDbUncheckedForeignKeys::CDbUncheckedForeignKeys(CDatabase& database) : m_database(database)
{
    if (database.Kind() != DbmsKind::Sqlite || database.InTransaction())
        return;
    database.ExecuteSQL(QStringLiteral("PRAGMA foreign_keys = OFF"));
    m_bActive = true;
}

CDbUncheckedForeignKeys::~CDbUncheckedForeignKeys()
{
    if (!m_bActive)
        return;
    try {
        m_database.ExecuteSQL(QStringLiteral("PRAGMA foreign_keys = ON"));
    } catch (const CDBException&) {
        // Only a closed connection refuses the pragma, and a connection opens with the checks on.
    }
}
