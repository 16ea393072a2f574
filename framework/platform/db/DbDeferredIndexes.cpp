#include "framework/platform/db/DbDeferredIndexes.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <optional>
#include <utility>

namespace {

qint64 CountRows(CDatabase& database, const QString& table)
{
    COdbcStatement count(database);
    count.ExecDirect(QStringLiteral("SELECT count(*) FROM ") + table);
    return count.Fetch() ? count.GetLong(0).value_or(0) : 0;
}

} // namespace

CDbDeferredIndexes::CDbDeferredIndexes(CDatabase& database, const QString& table, qint64 rowsToWrite, qint64 minRows,
                                       EDeferred deferred)
    : m_database(database), m_strTable(table)
{
    if (database.Kind() != DbmsKind::Sqlite || !database.InTransaction() || rowsToWrite < minRows ||
        rowsToWrite < CountRows(database, table))
        return;
    // The indexes of constraints have no statement of their own and stay.
    QStringList names;
    QStringList creates;
    {
        COdbcStatement indexes(database);
        const QString unique = deferred == EDeferred::NotUnique
                                   ? QStringLiteral(" AND name NOT IN (SELECT name FROM pragma_index_list(?) "
                                                    "WHERE \"unique\" = 1)")
                                   : QString();
        indexes.Prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                       "AND tbl_name = ? COLLATE NOCASE") +
                        unique);
        indexes.BindParameter(1, table);
        if (!unique.isEmpty())
            indexes.BindParameter(2, table);
        indexes.Execute();
        while (indexes.Fetch()) {
            names << indexes.GetText(0).value_or(QString());
            creates << indexes.GetText(1).value_or(QString());
        }
    }
    try {
        for (const QString& name : names) {
            database.ExecuteSQL(QStringLiteral("DROP INDEX \"%1\"").arg(name));
            m_creates << creates.takeFirst();
        }
    } catch (const CDBException&) {
        // SQLite drops nothing while a reading of the connection is under way ("database table is
        // locked"): the write then keeps the indexes, the failed statement alone undone.
        Restore();
    }
}

CDbDeferredIndexes::~CDbDeferredIndexes()
{
    Restore();
}

void CDbDeferredIndexes::Finish()
{
    // Every index is built that can be, the first failure reported.
    std::optional<CDBException> failure;
    for (const QString& create : std::exchange(m_creates, {})) {
        try {
            m_database.ExecuteSQL(create);
        } catch (const CDBException& e) {
            if (!failure)
                failure.emplace(e.m_nRetCode, e.m_strSqlState, e.m_nNativeError,
                                QStringLiteral("Obnova indexu tabulky '%1' po zápisu selhala:\n%2\n%3")
                                    .arg(m_strTable, e.m_strError, create));
        }
    }
    if (failure)
        throw *failure;
}

void CDbDeferredIndexes::Restore() noexcept
{
    try {
        Finish();
    } catch (const CDBException&) {
        // The failure that ended the write is the one to report; its rollback restores the indexes.
    }
}
