/*
 * Decides whether a database that has just been opened can be used, and lets a new one be built as
 * a single unit of work. CheckAfterOpen drives the rest: IsFirstOpen chooses between running the
 * checks bare or inside a transaction, and each check reports by its bool result. The system
 * values come through GetSysRecordset, which picks the connection they travel on. The code list is
 * read once into m_typeKeys, from which GetTypeKey then answers without a query.
 */
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/system/RsZyrTypy.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcStatement.h"

bool CZyrDatabase::CheckAfterOpen()
{
    const auto checks = [this] {
        return CreateMissingTables() && CheckSystemTable() && AfterOpen() && CheckTypeKeys();
    };
    try {
        if (!IsFirstOpen())
            return checks();
        // The first open makes the tables, the system rows, this node's row and the seed in one
        // transaction: a start that fails anywhere leaves the database as it was, not half made.
        CZyrTransactionScope scope(*this);
        // Leaving without Commit makes the scope undo whatever the checks had already written.
        if (!checks())
            return false;
        scope.Commit();
        return true;
    } catch (const CDBException& e) {
        ShowMessage(EZyrMessage::Warning, e.m_strError);
        return false;
    }
}

// A false answer only means that CheckAfterOpen opens no transaction of its own; the checks run
// either way.
bool CZyrDatabase::IsFirstOpen()
{
    // A caller's transaction holds the work already.
    if (GetProductCode().isEmpty() || InTransaction())
        return false;
    const CRsZyrSys naming(this);
    {
        // The catalog, as PostgreSQL folds the name, rather than a failing statement.
        COdbcStatement catalog(*this);
        catalog.Tables(Kind() == DbmsKind::PostgreSql ? QStringLiteral("zyrsys") : QStringLiteral("ZyrSys"));
        if (!catalog.Fetch())
            return true;
    }
    COdbcStatement probe(*this);
    probe.ExecDirect(QStringLiteral("SELECT HodnZyrSys FROM ") + naming.GetTableName() +
                     QStringLiteral(" WHERE nZyrSys = ") + QString::number(CRsZyrSys::kInitialised));
    // No row, a NULL value and an empty text all count as a seed that was never completed.
    return !probe.Fetch() || probe.GetText(0).value_or(QString()).isEmpty();
}

bool CZyrDatabase::CheckTypeKeys()
{
    return LoadTypeKeys();
}

bool CZyrDatabase::CheckSystemTable()
{
    // The base class answers both with an empty text, so a plain CZyrDatabase passes without its
    // system table being read.
    if (GetRequiredVersion().isEmpty() || GetProductCode().isEmpty())
        return true;
    const CRsZyrSys naming(this);
    const QString table = naming.GetTableName();
    try {
        CRecordset probe(this);
        probe.Open(CRecordset::dynaset,
                   QStringLiteral("SELECT * FROM ") + table + naming.GetAliasKeyword() + QStringLiteral("ZyrSys"));
        probe.Close();
    } catch (const CDBException&) {
        ShowMessage(EZyrMessage::Warning, ZyrFormatString(kStrNotApplicationDatabase,
                                                          m_pOwnerCore ? m_pOwnerCore->GetConnectionName()
                                                                       : QStringLiteral("Neznámá databáze"),
                                                          table));
        return false;
    }
    // Without an owning core the table only has to be readable; its rows, name and version are not
    // looked at.
    if (!m_pOwnerCore)
        return true;
    CRsZyrSys* system = GetSysRecordset();
    return system->EnsureInitialised() && system->CheckNameAndVersion();
}

CRsZyrSys* CZyrDatabase::GetSysRecordset()
{
    CZyrCore* core = Core();
    // The core's recordset works on the core's database, so any other connection needs its own, or
    // its system rows would be read and written elsewhere.
    if (core && core->GetDatabase() == this)
        return core->GetSysRecordset();
    if (!m_pSysRecordset)
        m_pSysRecordset = core ? core->NewSysRecordset(this) : std::make_unique<CRsZyrSys>(this);
    return m_pSysRecordset.get();
}

bool CZyrDatabase::SeedRestored()
{
    return GetSysRecordset()->EnsureInitialised() && AfterOpen();
}

CZyrRecordset* CZyrDatabase::GetTypeRecordset()
{
    if (!m_pTypeRecordset)
        m_pTypeRecordset = std::make_unique<CRsZyrTypy>(this);
    return m_pTypeRecordset.get();
}

long CZyrDatabase::GetTypeKey(const QString& guid) const
{
    return m_typeKeys.value(guid, 0);
}

bool CZyrDatabase::LoadTypeKeys()
{
    CZyrRecordset* types = GetTypeRecordset();
    if (!types)
        return true;
    types->SetMultiFetch(CZyrRecordset::kRowsetSizeDefault, QStringLiteral("gTypu"));
    if (types->IsOpen())
        types->Close();
    // Emptied before the open, so a failed open cannot leave keys of an earlier load. The result
    // is still true, which keeps an unreadable code list from failing CheckAfterOpen.
    m_typeKeys.clear();
    if (!types->Open())
        return true;
    // Column 1 holds the GUID and becomes the hash key, column 0 the numeric key that GetTypeKey
    // returns.
    for (; !types->IsEOF(); types->MoveNextRow())
        m_typeKeys.insert(types->GetFieldText(1, true, true),
                          CZyrRecordset::TextToLong(types->GetFieldText(0, true, true)));
    types->Close();
    return true;
}
