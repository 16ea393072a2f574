#include "exchange/ZyrTransferStep.h"
#include "exchange/import/ZyrImportRecordset.h"
#include "exchange/import/ZyrXmlImport.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/recordset/ZyrBulkWriter.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/system/RsZyrDel.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrProgressCallback.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <functional>
#include <optional>

// Writing what the file brings: rows inserted and updated through the import recordsets, the
// deletion log applied, and the database emptied before a full restore.

namespace {

const QString kOpenFailure = QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !");
const QString kNodeKey = QStringLiteral("nUzlu");
const QString kNodes = QStringLiteral("Uzle");
// The entries stand in "Table" of "nstdeletedinfo" of the root.
constexpr int kEntryDepth = 4;
constexpr int kProgressRows = 100;
constexpr qint64 kReadChunk = 1 << 20;

// Statements whose failure the import lets pass: on PostgreSQL a failed statement would end the
// whole transaction, so they run under a savepoint there. Empty when they succeeded, else the
// database's text, which the log keeps too.
QString RunForgivable(CZyrDatabase& database, const std::function<void()>& statements)
{
    try {
        std::optional<CZyrTransactionScope> savepoint;
        if (database.IsPostgreSql() && database.InTransaction())
            savepoint.emplace(database);
        statements();
        if (savepoint)
            savepoint->Commit();
    } catch (const CDBException& e) {
        ZyrLogFailure("RunForgivable", e);
        return e.m_strError.isEmpty() ? QStringLiteral("?") : e.m_strError;
    }
    return QString();
}

// The rows of the select (GUID first, then optionally a number) whose GUID is one of the GUIDs,
// bound: each GUID with its number (0 without one). Of two rows with one GUID the first read stands.
QHash<QString, long> SelectByGuids(CZyrDatabase& database, const QString& select, const QString& guidColumn,
                                   const QStringList& guids)
{
    // A statement of its own for each call, planned for the GUIDs it binds: PostgreSQL gives a
    // statement run again and again one plan for any values, which for a table filled in this
    // transaction (no statistics yet) compares every row with every GUID.
    COdbcStatement statement(database);
    statement.Prepare(select + QStringLiteral(" WHERE ") + guidColumn + QStringLiteral(" IN (") +
                      QStringList(guids.size(), QStringLiteral("?")).join(u',') + QLatin1Char(')'));
    for (qsizetype i = 0; i < guids.size(); ++i)
        statement.BindParameter(int(i) + 1, guids[i]);
    statement.Execute();
    const bool numbered = statement.ColumnCount() > 1;
    QHash<QString, long> rows;
    while (statement.Fetch()) {
        const std::optional<QString> guid = statement.GetText(0);
        const long number = numbered ? long(statement.GetLong(1).value_or(0)) : 0;
        if (guid && !rows.contains(*guid))
            rows.insert(*guid, number);
    }
    statement.CloseCursor();
    return rows;
}

} // namespace

void CZyrXmlImport::WriteRow(CZyrImportRecordset& writer, long& written)
{
    if (writer.SetImportRecord(m_vecRow)) {
        writer.Update();
        ++written;
    } else {
        writer.CancelRow();
        ++m_nRowsRefused;
    }
}

void CZyrXmlImport::InsertRecord()
{
    ZyrTransferStep("CZyrXmlImport::InsertRecord()", [this] {
        m_pInsert->SetImportFields(m_vecRow);
        m_pInsert->AddNew();
        const long before = m_nInserted;
        WriteRow(*m_pInsert, m_nInserted);
        if (m_nInserted > before && IsOwnNodeRow())
            ++m_mapOwnRowsAdded[m_tableInfo.strTable];
    });
}

bool CZyrXmlImport::IsOwnNodeRow() const
{
    // A full restore maps no keys: every row it writes is the file's.
    if (m_trust.restore || m_nUzluOwn <= 0 || m_nUzluSource <= 0 || !m_bHasNode || m_tableInfo.strTable == kNodes)
        return false;
    const auto nodes = m_mapKeys.find(kNodes);
    return nodes != m_mapKeys.end() && nodes->second.Find(m_nUzluSource) == m_nUzluOwn;
}

void CZyrXmlImport::UpdateRecord()
{
    ZyrTransferStep("CZyrXmlImport::UpdateRecord()", [this] {
        if (m_tableInfo.strGidColumn.isEmpty())
            ZyrThrowTransferText(QStringLiteral("Nepodařilo se najít název gid pole pro tabulku: '%1' !")
                                     .arg(m_pUpdate->GetDefaultSQL()));
        m_pUpdate->SetImportFields(m_vecRow);
        m_pUpdate->SetUpdateGuid(m_strGid);
        m_pUpdate->Edit();
        WriteRow(*m_pUpdate, m_nUpdated);
    });
}

void CZyrXmlImport::ImportDeleted()
{
    ZyrTransferStep("CZyrXmlImport::ImportDeleted()", [this] {
        NextElement();
        ExpectElement(QStringLiteral("nstdeletedinfo"));
        if (!m_xml.EnterElement())
            return;
        m_strPrevious = QStringLiteral("nstdeletedinfo");
        // A deletion that a remaining row still refers to fails on its own and lets the import go
        // on; checked only at the commit, it would undo the whole import.
        CZyrDatabase& database = *GetDatabase();
        if (database.InTransaction() && !m_bDeleteAll)
            database.CheckDeferredForeignKeys(DatabaseTables());
        const int tables = int(m_vecTables.size());
        if (m_pProgress) {
            m_pProgress->SetRange(0, tables);
            m_pProgress->SetPos(0);
            m_pProgress->SetText(QStringLiteral("Probíhá odstraňování smazaných záznamů ..."));
        }
        while (m_xml.FindElement()) {
            CheckElementLimits();
            ExpectElement(QStringLiteral("Table"));
            const QString name = ReadAttribute(QStringLiteral("Name"));
            SetCurrentTable(name);
            if (!m_tableInfo.strTable.isEmpty()) {
                if (m_pProgress) {
                    m_strProgressText = QStringLiteral("Probíhá mazání záznamů, tabulka '%1' ...").arg(name);
                    m_pProgress->SetText(m_strProgressText);
                }
                m_nRowsTable = 0;
                ImportDeletedTable();
            }
            if (m_pProgress) {
                // The exporter writes the deletions from the last table of the list to the first.
                const qsizetype index = m_vecTables.lastIndexOf(name);
                if (index >= 0)
                    m_pProgress->SetPos(tables - int(index));
                // Here a cancel is a failure of the step, behind its trail.
                if (m_pProgress->TakeCancel())
                    ZyrThrowTransferText(QStringLiteral("Odstraňování smazaných záznamů bylo přerušeno uživatelem !"));
            }
        }
        if (m_pProgress)
            m_pProgress->SetPos(tables);
        LeaveElement();
    });
}

void CZyrXmlImport::ImportDeletedTable()
{
    ZyrTransferStep("CZyrXmlImport::ImportDeletedTable()", [this] {
        const QString& table = m_tableInfo.strTable;
        const QString& gidColumn = m_tableInfo.strGidColumn;
        if (gidColumn.isEmpty() || !m_xml.EnterElement())
            return;
        m_strPrevious = QStringLiteral("Table");
        CZyrDatabase& database = *GetDatabase();
        // Only the owner deletes its rows: an entry for a row of this installation's node in
        // another node's file is neither applied nor logged.
        const CZyrTableSchema* schema = nullptr;
        for (const CZyrTableSchema& declared : database.GetTableSchemas()) {
            if (declared.table == table)
                schema = &declared;
        }
        const bool ownRule = m_trust.GuardsOwnRows() && schema && schema->FindColumn(kNodeKey);
        const QString tableName = CZyrRecordset(&database).GetTableName(table);
        std::vector<CDeletionEntry> chunk;
        chunk.reserve(kDeletionChunk);
        bool more = m_xml.FindElement();
        while (more) {
            CheckElementLimits();
            if (m_xml.GetElementName() != QLatin1String("g")) {
                more = m_xml.FindElement();
                continue;
            }
            CDeletionEntry entry;
            entry.guid = ReadElementText(kEntryDepth);
            if (entry.guid.isEmpty()) {
                more = m_xml.FindElement();
                continue;
            }
            more = ReadDeletionEntry(entry);
            chunk.push_back(std::move(entry));
            ++m_nRowsTable;
            ++m_nDeletionsRead;
            if (m_pProgress && m_nRowsTable % kProgressRows == 0)
                m_pProgress->SetText(m_strProgressText + QStringLiteral(" (%1)").arg(m_nRowsTable));
            if (chunk.size() == size_t(kDeletionChunk)) {
                ApplyDeletions(chunk, tableName, ownRule);
                chunk.clear();
            }
        }
        CheckNotCut();
        if (!chunk.empty())
            ApplyDeletions(chunk, tableName, ownRule);
        LeaveElement();
    });
}

bool CZyrXmlImport::ReadDeletionEntry(CDeletionEntry& entry)
{
    bool more = m_xml.FindElement();
    if (more && m_xml.GetElementName() == QLatin1String("nUzlu")) {
        CheckElementLimits();
        entry.node = ReadElementText(kEntryDepth);
        more = m_xml.FindElement();
        if (more && m_xml.GetElementName() == QLatin1String("w_datupd")) {
            CheckElementLimits();
            entry.time = ReadElementText(kEntryDepth);
            more = m_xml.FindElement();
        }
    }
    return more;
}

void CZyrXmlImport::ApplyDeletions(const std::vector<CDeletionEntry>& chunk, const QString& tableName, bool ownRule)
{
    std::vector<const CDeletionEntry*> logged;
    logged.reserve(chunk.size());
    if (m_bDeleteAll) {
        for (const CDeletionEntry& entry : chunk)
            logged.push_back(&entry);
    } else {
        CZyrDatabase& database = *GetDatabase();
        const QString& table = m_tableInfo.strTable;
        const QString& gidColumn = m_tableInfo.strGidColumn;
        const QString rowSelect = QStringLiteral("SELECT ") + gidColumn +
                                  (ownRule ? QStringLiteral(", ") + kNodeKey : QString()) + QStringLiteral(" FROM ") +
                                  tableName;
        QStringList guids;
        for (const CDeletionEntry& entry : chunk)
            guids << entry.guid;
        guids.removeDuplicates();
        const QHash<QString, long> held = SelectByGuids(database, rowSelect, gidColumn, guids);
        // A hook may delete more than its own row (a tree, a cascade): once anything may have been
        // deleted, a row the chunk found is asked for again before it is acted on.
        bool deleting = false;
        for (const CDeletionEntry& entry : chunk) {
            const QString& guid = entry.guid;
            std::optional<long> node;
            if (const auto row = held.constFind(guid); row != held.constEnd()) {
                if (!deleting)
                    node = *row;
                else if (const QHash<QString, long> again = SelectByGuids(database, rowSelect, gidColumn, {guid});
                         !again.isEmpty())
                    node = *again.constBegin();
            }
            m_bDeletionFailed = false;
            if (node && ownRule && *node == m_nUzluOwn) {
                AddNumberedMessage(
                    QStringLiteral("Záznam '%1' tabulky '%2' vlastního uzlu nebyl smazán.").arg(guid, table));
                continue;
            }
            if (node) {
                deleting = true;
                if (CanDeleteRecord(table, gidColumn, guid)) {
                    const QString sql = QStringLiteral("delete from ") + tableName + QStringLiteral(" where ") +
                                        gidColumn + QStringLiteral(" = ") + SqlTextLiteral(guid);
                    const QString error = RunForgivable(database, [&] { database.ExecuteSQL(sql); });
                    if (error.isEmpty())
                        ++m_nDeleted;
                    else
                        AddMessage(QStringLiteral("Záznam '%1' tabulky '%2' se nepodařilo smazat: %3")
                                       .arg(guid, table, CZyrDatabase::TranslateSqlError(error)));
                }
            }
            if (!m_bDeletionFailed)
                logged.push_back(&entry);
        }
    }
    // Without the log table every entry would be refused.
    if (m_bDeletionLog)
        WriteDeletionLog(logged);
}

void CZyrXmlImport::WriteDeletionLog(const std::vector<const CDeletionEntry*>& entries)
{
    struct CLogRow
    {
        QString guid;
        SqlValue node = SqlNull{SqlType::Integer};
        SqlValue time = SqlNull{SqlType::Timestamp};
    };
    std::vector<CLogRow> rows;
    QStringList guids;
    QSet<QString> queued;
    for (const CDeletionEntry* entry : entries) {
        CLogRow row{.guid = entry->guid};
        if (!entry->node.isEmpty() && !entry->time.isEmpty()) {
            bool number = false;
            const long node = entry->node.trimmed().toLong(&number);
            // A node that is no whole number never enters the log: the entry is not logged.
            if (!number)
                continue;
            const SqlTimestamp deleted = ZyrImportTime(entry->time);
            if (deleted.year != 0) {
                row.node = qint64(node);
                row.time = deleted;
            }
        }
        // The first entry of a GUID stands, as the log's unique index keeps it.
        if (queued.contains(row.guid))
            continue;
        queued.insert(row.guid);
        guids << row.guid;
        rows.push_back(std::move(row));
    }
    CZyrDatabase& database = *GetDatabase();
    // A GUID logged already keeps its entry; a full restore emptied the log.
    if (!m_bDeleteAll && !rows.empty()) {
        const QHash<QString, long> logged = SelectByGuids(
            database, QStringLiteral("SELECT gDel FROM ") + CRsZyrDel::kTable, QStringLiteral("gDel"), guids);
        std::erase_if(rows, [&](const CLogRow& row) { return logged.contains(row.guid); });
    }
    if (rows.empty())
        return;
    const QStringList columns = CRsZyrDel::kColumns.split(QStringLiteral(", "));
    const auto write = [&](auto first, auto last) {
        CZyrBulkWriter writer(database, CRsZyrDel::kTable, columns);
        for (auto row = first; row != last; ++row) {
            writer << row->guid << m_tableInfo.strTable << row->node << row->time;
            writer.EndRow();
        }
        writer.Flush();
    };
    if (RunForgivable(database, [&] { write(rows.cbegin(), rows.cend()); }).isEmpty())
        return;
    // An entry the log refuses (one a hook's own deletion logged meanwhile) is passed over alone.
    for (auto row = rows.cbegin(); row != rows.cend(); ++row)
        RunForgivable(database, [&] { write(row, row + 1); });
}

void CZyrXmlImport::DeleteAllTables()
{
    ZyrTransferStep("CZyrXmlImport::DeleteAllTables()", [this] {
        CZyrRecordset names(GetDatabase());
        QStringList tables;
        for (qsizetype i = m_vecTables.size() - 1; i >= 0; --i)
            tables << m_vecTables[i];
        tables << QStringLiteral("ZyrExp");
        if (m_bDeletionLog)
            tables << QStringLiteral("ZyrDel");
        if (m_pProgress) {
            m_pProgress->SetRange(0, int(tables.size()));
            m_pProgress->SetPos(0);
            m_pProgress->SetText(QStringLiteral("Probíhá mazání celé databáze ..."));
        }
        for (const QString& table : tables) {
            if (m_pProgress)
                m_pProgress->SetText(QStringLiteral("Probíhá mazání celé databáze, tabulka '%1' ...").arg(table));
            DeleteTable(names.GetTableName(table));
            if (m_pProgress) {
                m_pProgress->StepIt();
                if (m_pProgress->TakeCancel())
                    ZyrThrowTransferCancel(QStringLiteral("Smazání celé databáze bylo přerušeno uživatelem !"));
            }
        }
    });
}

void CZyrXmlImport::DeleteTable(const QString& table)
{
    CZyrDatabase& database = *GetDatabase();
    database.SetQueryTimeout(database.GetLongQueryTimeout());
    try {
        database.ExecuteSQL(QStringLiteral("delete from ") + table);
    } catch (const CDBException& e) {
        database.SetQueryTimeout(database.GetNormalQueryTimeout());
        ZyrThrowTransferText(
            QStringLiteral("[CZyrXmlImport::DeleteTable(const string& tableName)]: (CDBException* e)\n") +
            CZyrDatabase::TranslateSqlError(e.m_strError));
    }
    database.SetQueryTimeout(database.GetNormalQueryTimeout());
}

void CZyrXmlImport::CheckWholeFile()
{
    ZyrTransferStep("CZyrXmlImport::CheckWholeFile()", [this] {
        const QString path = m_strXmlFileName.isEmpty() ? m_strFileName : m_strXmlFileName;
        const QString refusal = QStringLiteral("Soubor '%1' je poškozený nebo neúplný (%2), databáze nebyla smazána !");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            ZyrThrowTransferText(QStringLiteral("Nepodařilo se pro čtení otevřít soubor: '%1' !").arg(path));
        // A file of Unicode says so at its start; any other is read in the system's code page.
        const QByteArray start = file.peek(256);
        const bool unicode = start.startsWith("\xEF\xBB\xBF") || start.startsWith("\xFF\xFE") ||
                             start.startsWith("\xFE\xFF") || start.toLower().contains("encoding=\"utf-");
        QXmlStreamReader reader;
        const QStringList parts = {QStringLiteral("nstheader"), QStringLiteral("nstdata"),
                                   QStringLiteral("nstdeletedinfo")};
        qsizetype part = 0;
        int depth = 0;
        bool ended = false;
        while (!ended) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::Invalid) {
                if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || file.atEnd())
                    ZyrThrowTransferText(refusal.arg(
                        path,
                        QStringLiteral("řádek %1, sloupec %2").arg(reader.lineNumber()).arg(reader.columnNumber())));
                const QByteArray chunk = file.read(kReadChunk);
                if (unicode)
                    reader.addData(chunk);
                else
                    reader.addData(Cp1250::Decode(chunk));
                continue;
            }
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                const QString name = reader.name().toString();
                if ((depth == 1 && name != QLatin1String("nst") && name != QLatin1String("obznst")) ||
                    (depth == 2 && (part >= parts.size() || name != parts[part++])))
                    ZyrThrowTransferText(refusal.arg(path, QStringLiteral("element '%1'").arg(name.left(255))));
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::EndDocument) {
                ended = true;
            }
        }
        if (part != parts.size())
            ZyrThrowTransferText(refusal.arg(path, QStringLiteral("chybí část '%1'").arg(parts[part])));
    });
}
