/*
 * Deletes rows and records each of them in the deletion log, from which other nodes learn what to
 * delete. DeleteWithHistory reads the GUIDs and nodes first, clears their old log rows, deletes,
 * and then appends new log rows. The log helpers go through the same SqlInsert and SqlDelete as
 * everyone else, so they borrow the SQL members and put the caller's values back. No transaction
 * is opened here: the caller must hold one for the delete and its log to stand or fall together.
 */
#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsZyrDel.h"

#include <utility>
#include <vector>

namespace {

constexpr long kLogRowset = 50;

} // namespace

bool CZyrDatabase::HasDeletionLog()
{
    // Asked by looking for the gDel column. CreateMissingTables sets the member back to -1, since
    // it may have created the table after a first answer of 0.
    if (m_nHasDeletionLog < 0)
        m_nHasDeletionLog = ColumnExists(CRsZyrDel(this).GetTableName(), QStringLiteral("gDel")) ? 1 : 0;
    return m_nHasDeletionLog == 1;
}

bool CZyrDatabase::ClearDeletionLog(const QString& guidCondition)
{
    // SqlDelete works on the members, and DeleteWithHistory still needs its own table and
    // condition for the delete that follows.
    const QString savedTable = m_strSqlTable;
    const QString savedWhere = m_strSqlWhere;
    m_strSqlTable = CRsZyrDel(this).GetTableName();
    m_strSqlWhere = QStringLiteral("gDel ") + guidCondition;
    const bool cleared = SqlDelete();
    m_strSqlTable = savedTable;
    m_strSqlWhere = savedWhere;
    return cleared;
}

bool CZyrDatabase::AppendDeletionLogRow(const QString& guid, const QString& table, const QString& node,
                                        const CZyrDateTime& deleted)
{
    // The values first: the arguments may be the members about to change.
    const QString values = SqlTextLiteral(guid) + QLatin1Char(',') + SqlTextLiteral(table) + QLatin1Char(',') +
                           (node.isEmpty() ? QStringLiteral("NULL") : SqlNumberText(node)) + QLatin1Char(',') +
                           deleted.GetSqlTimestamp();
    const QString savedTable = m_strSqlTable;
    const QString savedColumns = m_strSqlColumns;
    m_strSqlTable = CRsZyrDel(this).GetTableName();
    m_strSqlColumns = CRsZyrDel::kColumns;
    const bool inserted = SqlInsert(values);
    m_strSqlTable = savedTable;
    m_strSqlColumns = savedColumns;
    return inserted;
}

bool CZyrDatabase::InsertDeletionLogRow(const QString& guid, const QString& table, const QString& node,
                                        const CZyrDateTime& deleted)
{
    // The old row goes first; if that fails, nothing is appended.
    return ClearDeletionLog(QStringLiteral("= ") + SqlTextLiteral(guid)) &&
           AppendDeletionLogRow(guid, table, node, deleted);
}

bool CZyrDatabase::DeleteWithHistory(const QString& guidColumn)
{
    if (!HasDeletionLog())
        return SqlDelete();

    // The GUID and node of every row go into the log after the delete.
    std::vector<std::pair<QString, QString>> deleted;
    try {
        CRecordset rows(this);
        rows.SetRowsetSize(kLogRowset);
        rows.Open(CRecordset::snapshot,
                  QStringLiteral("SELECT ") + guidColumn + QStringLiteral(", nUzlu FROM ") + m_strSqlTable +
                      QStringLiteral(" WHERE ") + m_strSqlWhere,
                  CRecordset::readOnly | CRecordset::useMultiRowFetch);
        // Each pass handles one rowset: 120 matching rows arrive as 50, 50 and 20, and
        // GetRowsFetched keeps the last pass within its 20.
        while (!rows.IsEOF()) {
            for (long row = 0; row < rows.GetRowsFetched(); ++row)
                deleted.emplace_back(rows.RowsetText(row, 0).trimmed(), rows.RowsetText(row, 1).trimmed());
            rows.MoveNext();
        }
    } catch (const CDBException&) {
        ZyrThrowDbError(QStringLiteral("Záznamy ke smazání se nepodařilo načíst !\n") + m_strSqlTable + u' ' +
                        guidColumn);
    }

    // The earlier deletions of these GUIDs go in one statement, before the rows themselves.
    if (!deleted.empty() &&
        !ClearDeletionLog(QStringLiteral("IN (SELECT ") + guidColumn + QStringLiteral(" FROM ") + m_strSqlTable +
                          QStringLiteral(" WHERE ") + m_strSqlWhere + QLatin1Char(')')))
        return false;
    // Must come after the clearing above, whose subquery finds the GUIDs in the very rows removed
    // here.
    if (!SqlDelete())
        return false;
    const QString table = m_strSqlTable;
    // Appending directly is enough because the earlier log rows are already gone;
    // InsertDeletionLogRow would run one more DELETE for every row.
    for (const auto& [guid, node] : deleted) {
        // A row missing from the log would never be deleted on the other nodes.
        if (!AppendDeletionLogRow(guid, table, node, CZyrClock::System().Now()))
            return false;
    }
    return true;
}
