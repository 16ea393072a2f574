/*
 * Builds the registry of tables from the recordset classes and uses it to create, look up and
 * empty the tables. The accessors call EnsureRegistered, which on first use registers the classes,
 * adds the foreign keys that schemas declare and sorts the tables so that referenced ones come
 * first. What a class declares is worked out once per process and shared by all database objects,
 * while the registry itself belongs to each object. The sorted order matters to both ends:
 * creation follows it, and EmptyDatabase walks it backwards.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrDel.h"
#include "framework/data/system/RsZyrEvent.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/system/RsZyrTypy.h"
#include "framework/data/transaction/ZyrTransactionScope.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>

namespace {

const QString kExportTable = QStringLiteral("ZyrExp");

// The export bookkeeping of the node exchange, as far as the framework knows it: a table that
// emptying the database clears. The node exchange declares its columns.
class CRsZyrExp : public CZyrDynCreate<CRsZyrExp>
{
public:
    explicit CRsZyrExp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(kExportTable);
        AddKeyColumn(QStringLiteral("nZyrExp"), &m_nZyrExp);
    }
    long m_nZyrExp = 0;
};

// No dialect means that the schema of this kind of database is not managed here, and
// CreateMissingTables then succeeds without doing anything.
std::optional<EZyrSqlDialect> CreatedDialect(DbmsKind kind)
{
    switch (kind) {
    case DbmsKind::Sqlite:
        return EZyrSqlDialect::Sqlite;
    case DbmsKind::PostgreSql:
        return EZyrSqlDialect::PostgreSql;
    default:
        return std::nullopt;
    }
}

// What one recordset class gives the table registry.
struct CZyrRegisteredTable
{
    CZyrRecordsetInfo info;
    std::vector<CZyrRecordsetFkInfo> foreignKeys;
    CZyrTableSchema schema;
    // Keys that this class declares on behalf of other tables. They wait in m_dependantKeys until
    // all classes are registered, because the table they belong to may come later.
    std::vector<CZyrForeignKey> dependants;
};

const CZyrRegisteredTable* RegisteredTableOf(CZyrDatabase* database, const CZyrRecordsetClass* recordsetClass)
{
    if (!recordsetClass)
        return nullptr;
    // What a class declares is the same on every database object, and making a recordset with its
    // lookups is what costs: every database object of the process after the first reads it here.
    static QMutex mutex;
    // Entries are never removed, and the unique_ptr keeps each record at its address when the map
    // rehashes, so the returned pointers stay valid after the lock is released.
    static std::unordered_map<const CZyrRecordsetClass*, std::unique_ptr<const CZyrRegisteredTable>> registered;
    {
        // The lock covers only the lookup, not the costly creation below. Two threads may
        // therefore build the same record; try_emplace keeps one and the other is discarded.
        const QMutexLocker lock(&mutex);
        if (const auto found = registered.find(recordsetClass); found != registered.end())
            return found->second.get();
    }
    const std::unique_ptr<CZyrRecordset> recordset = recordsetClass->CreateObject(database);
    if (!recordset)
        return nullptr;
    recordset->Initialize();
    auto table = std::make_unique<CZyrRegisteredTable>();
    table->info = CZyrRecordsetInfo{recordset->GetDefaultSQL(), recordset->GetGuidColumn(),   recordset->GetKeyColumn(),
                                    recordset->GetWbsColumn(),  recordset->GetParentColumn(), recordsetClass};
    recordset->GetForeignKeys(table->foreignKeys);
    recordset->GetParentForeignKey(table->foreignKeys);
    table->schema = TableSchemaOf(*recordset);
    table->dependants = ForeignKeysOfDependants(*recordset);
    const QMutexLocker lock(&mutex);
    // A class that another thread registered meanwhile keeps the first record.
    return registered.try_emplace(recordsetClass, std::move(table)).first->second.get();
}

} // namespace

void CZyrDatabase::RegisterTables()
{
    RegisterTable(ZyrRecordsetClassOf<CRsZyrSys>());
    RegisterTable(ZyrRecordsetClassOf<CRsZyrEvent>());
    RegisterTable(ZyrRecordsetClassOf<CRsUzle>());
    RegisterTable(ZyrRecordsetClassOf<CRsZyrTypy>());
}

void CZyrDatabase::RegisterTable(const CZyrRecordsetClass* recordsetClass)
{
    // A null class, or one that creates no recordset, is passed over without a message.
    const CZyrRegisteredTable* registered = RegisteredTableOf(this, recordsetClass);
    if (!registered)
        return;
    m_tableInfos.push_back(registered->info);
    m_fkInfos.insert(m_fkInfos.end(), registered->foreignKeys.begin(), registered->foreignKeys.end());
    const CZyrTableSchema& schema = registered->schema;
    // Several classes may share a table. Each gets its own entry in m_tableInfos, but the table
    // has one schema, into which the later declarations are merged.
    const auto known = std::find_if(m_tableSchemas.begin(), m_tableSchemas.end(),
                                    [&schema](const CZyrTableSchema& other) { return other.table == schema.table; });
    if (known == m_tableSchemas.end())
        m_tableSchemas.push_back(schema);
    else
        known->Merge(schema);
    m_dependantKeys.insert(m_dependantKeys.end(), registered->dependants.begin(), registered->dependants.end());
}

void CZyrDatabase::AddDeclaredForeignKeys()
{
    QHash<QString, CZyrTableSchema*> schemas;
    // The hash points into m_tableSchemas, so that vector must not grow or be reordered while the
    // hash is in use.
    for (CZyrTableSchema& schema : m_tableSchemas)
        schemas.insert(schema.table, &schema);
    // A detail's reference to its master belongs to the detail's table once that is registered.
    for (const CZyrForeignKey& key : m_dependantKeys) {
        CZyrTableSchema* schema = schemas.value(key.table);
        // A key that the table already declares for the column wins over the one its master
        // declares; a key for an unregistered table is dropped.
        if (schema && !schema->FindForeignKey(key.column))
            schema->foreignKeys.push_back(key);
    }
    m_dependantKeys.clear();
    // A reference that a class registered itself is not added again from the schema: table and
    // column together identify it, whatever the target.
    QSet<std::pair<QString, QString>> known;
    for (const CZyrRecordsetFkInfo& info : m_fkInfos)
        known.insert({info.table, info.column});
    for (const CZyrTableSchema& schema : m_tableSchemas) {
        for (const CZyrForeignKey& key : schema.foreignKeys) {
            if (!known.contains({key.table, key.column}))
                m_fkInfos.push_back(CZyrRecordsetFkInfo{key.table, key.column, key.referencedTable});
        }
    }
}

void CZyrDatabase::EnsureRegistered()
{
    if (m_bRegistered)
        return;
    // Set before the work, so that an accessor called while the tables register returns at once
    // instead of starting the registration again.
    m_bRegistered = true;
    RegisterTables();
    AddDeclaredForeignKeys();
    // Comes last because the sorting reads m_fkInfos, which the step before completes.
    OrderTablesByReferences();
}

// Works in three steps: entries that refer to each other in a circle are gathered into groups, the
// groups are placed so that each follows those it refers to, and the schemas are then put in the
// same order. Ties go to the earlier registration, which keeps the result the same from run to
// run.
void CZyrDatabase::OrderTablesByReferences()
{
    const size_t count = m_tableInfos.size();
    // The registered entries of each table; several classes may share one.
    QHash<QString, std::vector<size_t>> entries;
    for (size_t i = 0; i < count; ++i)
        entries[m_tableInfos[i].table].push_back(i);
    // refersTo[i]: the entries table i refers to. A reference to the table itself (a tree's parent)
    // or to a table nobody registered orders nothing.
    std::vector<std::vector<size_t>> refersTo(count);
    for (const CZyrRecordsetFkInfo& fk : m_fkInfos) {
        if (fk.referencedTable == fk.table)
            continue;
        // An unregistered target gives an empty list and so adds no edge.
        const std::vector<size_t> targets = entries.value(fk.referencedTable);
        for (size_t i : entries.value(fk.table))
            refersTo[i].insert(refersTo[i].end(), targets.begin(), targets.end());
    }

    // The cycles of references (Tarjan): every entry gets the group of the entries it shares a cycle with.
    constexpr size_t kUnseen = SIZE_MAX;
    // seen holds the order of the visit, low the earliest entry on the stack known to be
    // reachable, and group stays kUnseen for as long as an entry is on the stack.
    std::vector<size_t> seen(count, kUnseen), low(count), group(count, kUnseen), stack;
    std::vector<std::vector<size_t>> groups;
    size_t counter = 0;
    // For entries 0 and 1 that refer to each other, visit(0) calls visit(1), which finds 0 on the
    // stack and gets low 0. Since its own number is 1, it returns without closing a group. Back in
    // 0, low equals seen, so both are popped and sorted into the group {0, 1}.
    const std::function<void(size_t)> visit = [&](size_t i) {
        seen[i] = low[i] = counter++;
        stack.push_back(i);
        for (size_t j : refersTo[i]) {
            if (seen[j] == kUnseen) {
                visit(j);
                low[i] = std::min(low[i], low[j]);
            } else if (group[j] == kUnseen) {
                // Only entries still on the stack count. One whose group is closed cannot lead
                // back here, and using its number would merge separate groups.
                low[i] = std::min(low[i], seen[j]);
            }
        }
        if (low[i] != seen[i])
            return;
        std::vector<size_t>& members = groups.emplace_back();
        size_t j;
        do {
            j = stack.back();
            stack.pop_back();
            group[j] = groups.size() - 1;
            members.push_back(j);
        } while (j != i);
        // The stack yields the members in reverse order of visit; sorting restores registration
        // order and makes front() the smallest index, which the placing below relies on.
        std::sort(members.begin(), members.end());
    };
    for (size_t i = 0; i < count; ++i) {
        if (seen[i] == kUnseen)
            visit(i);
    }
    // A cycle keeps its tables in registration order, which may not be what their rows need.
    for (const std::vector<size_t>& members : groups) {
        QStringList tables;
        for (size_t i : members) {
            if (!tables.contains(m_tableInfos[i].table))
                tables << m_tableInfos[i].table;
        }
        // An entry outside any cycle forms a group of its own, so only groups with more than one
        // table are logged.
        if (tables.size() > 1)
            WriteLogLine(QStringLiteral("Cyklus odkazů mezi tabulkami: ") + tables.join(QStringLiteral(", ")));
    }

    // The first registered group whose referenced groups are all placed goes next, its entries in
    // registration order; a group's first entry is its smallest index.
    std::vector<std::set<size_t>> waitsFor(groups.size());
    std::vector<std::vector<size_t>> waitedOnBy(groups.size());
    for (size_t i = 0; i < count; ++i) {
        for (size_t j : refersTo[i]) {
            // The insert succeeds once per pair of groups, so parallel references put a group on
            // the waiting list only once.
            if (group[j] != group[i] && waitsFor[group[i]].insert(group[j]).second)
                waitedOnBy[group[j]].push_back(group[i]);
        }
    }
    // Ordered by first entry, so begin() is the earliest registered group that is free. If entry 0
    // refers to 2 and 1 stands alone, 1 and 2 are ready at the start; 1 is placed, then 2, which
    // frees 0, and the result is 1, 2, 0.
    std::set<std::pair<size_t, size_t>> ready; // (first entry, group)
    for (size_t g = 0; g < groups.size(); ++g) {
        if (waitsFor[g].empty())
            ready.insert({groups[g].front(), g});
    }
    std::vector<CZyrRecordsetInfo> ordered;
    ordered.reserve(count);
    // Ends with every entry placed: cycles are folded into groups, so among the groups left there
    // is always one that waits for nothing.
    while (!ready.empty()) {
        const size_t g = ready.begin()->second;
        ready.erase(ready.begin());
        for (size_t i : groups[g])
            ordered.push_back(m_tableInfos[i]);
        for (size_t waiting : waitedOnBy[g]) {
            waitsFor[waiting].erase(g);
            if (waitsFor[waiting].empty())
                ready.insert({groups[waiting].front(), waiting});
        }
    }
    m_tableInfos = std::move(ordered);

    // The schemas in the order of their tables' first entries.
    std::vector<CZyrTableSchema> schemas;
    schemas.reserve(m_tableSchemas.size());
    QHash<QString, size_t> unplaced;
    for (size_t i = 0; i < m_tableSchemas.size(); ++i)
        unplaced.insert(m_tableSchemas[i].table, i);
    for (const CZyrRecordsetInfo& info : m_tableInfos) {
        const auto found = unplaced.constFind(info.table);
        if (found == unplaced.cend())
            continue;
        schemas.push_back(std::move(m_tableSchemas[*found]));
        // Erasing the name makes later entries of the same table skip it; the schema has been
        // moved out and must not be taken twice.
        unplaced.erase(found);
    }
    m_tableSchemas = std::move(schemas);
}

int CZyrDatabase::GetTableCount()
{
    EnsureRegistered();
    return int(m_tableInfos.size());
}

// The pointer leads into m_tableInfos, so it holds only until another RegisterTable call makes
// that vector grow.
const CZyrRecordsetInfo* CZyrDatabase::GetTableInfo(int index)
{
    EnsureRegistered();
    return index >= 0 && index < int(m_tableInfos.size()) ? &m_tableInfos[size_t(index)] : nullptr;
}

const std::vector<CZyrRecordsetInfo>& CZyrDatabase::GetTableInfos()
{
    EnsureRegistered();
    return m_tableInfos;
}

// The comparison is case-sensitive, and where several classes share the table the first in
// registry order is returned.
const CZyrRecordsetInfo* CZyrDatabase::FindTableInfo(const QString& table)
{
    EnsureRegistered();
    for (const CZyrRecordsetInfo& info : m_tableInfos) {
        if (info.table == table)
            return &info;
    }
    return nullptr;
}

const CZyrRecordsetClass* CZyrDatabase::FindRecordsetClass(const QString& table)
{
    const CZyrRecordsetInfo* info = FindTableInfo(table);
    return info ? info->recordsetClass : nullptr;
}

QString CZyrDatabase::GetFkTargetTable(const QString& table, const QString& column)
{
    EnsureRegistered();
    // Keys registered by the classes stand before those added from schemas, so they are found
    // first.
    for (const CZyrRecordsetFkInfo& info : m_fkInfos) {
        if (info.table == table && info.column == column)
            return info.referencedTable;
    }
    return QString();
}

std::vector<CZyrRecordsetFkInfo> CZyrDatabase::GetReferringKeys(const QString& table)
{
    EnsureRegistered();
    std::vector<CZyrRecordsetFkInfo> keys;
    // A tree table's reference to itself is included, unlike in the sorting, where it is ignored.
    std::copy_if(m_fkInfos.begin(), m_fkInfos.end(), std::back_inserter(keys),
                 [&table](const CZyrRecordsetFkInfo& info) { return info.referencedTable == table; });
    return keys;
}

QString CZyrDatabase::GetTableList()
{
    EnsureRegistered();
    QStringList tables;
    for (const CZyrRecordsetInfo& info : m_tableInfos)
        tables << info.table;
    return tables.join(QLatin1Char(';'));
}

// ---- Creating the tables.

const std::vector<CZyrTableSchema>& CZyrDatabase::GetTableSchemas()
{
    EnsureRegistered();
    return m_tableSchemas;
}

std::vector<CZyrTableSchema> CZyrDatabase::CreatedTables()
{
    // A copy, so that the log tables can be added without entering the registry.
    std::vector<CZyrTableSchema> tables = GetTableSchemas();
    // The log tables are never registered: emptying the database clears them on their own. An
    // import finds a deleted row by its GUID.
    CZyrTableSchema deletionLog = TableSchemaOf(CRsZyrDel(this));
    deletionLog.guidColumn = QStringLiteral("gDel");
    for (const CZyrTableSchema& logTable : {TableSchemaOf(CRsZyrExp(this)), deletionLog}) {
        // A product may have registered a log table itself; it then already stands in the list and
        // must not appear twice.
        if (!FindTableInfo(logTable.table))
            tables.push_back(logTable);
    }
    return tables;
}

bool CZyrDatabase::CreateMissingTables()
{
    const std::optional<EZyrSqlDialect> dialect = CreatedDialect(Kind());
    if (!dialect)
        return true;
    const bool completed = CompleteSchema(CreatedTables(), *dialect, CZyrRecordset(this).GetSchemaName());
    // The cached answer may predate the creation of ZyrDel, so HasDeletionLog has to ask again.
    m_nHasDeletionLog = -1;
    return completed;
}

// ---- Emptying the database.

bool CZyrDatabase::EmptyTable(const QString& table, bool translate)
{
    // The exception ends here and becomes false, which stops the loop in EmptyDatabase and keeps
    // it from committing.
    try {
        ExecuteSQL(QStringLiteral("delete from ") + CZyrRecordset(this).GetTableName(table));
        return true;
    } catch (const CDBException& e) {
        // EmptyDatabase has raised the timeout; it is put back before the message is shown.
        SetQueryTimeout(m_nNormalQueryTimeout);
        ShowMessage(EZyrMessage::Warning, translate ? TranslateSqlError(e.m_strError) : e.m_strError);
        return false;
    }
}

bool CZyrDatabase::EmptyDatabase(bool ask)
{
    // The second question appears only after a yes to the first, and a no to either leaves before
    // anything is touched.
    if (ask && (!ZyrAskYesNo(EZyrMessage::Question,
                             QStringLiteral("Dojde k vymazání všech dat v databázi !\n\n"
                                            "Jste si jist, že chcete kompletně vyprázdnit databázi ?")) ||
                !ZyrAskYesNo(EZyrMessage::Question, QStringLiteral("Jste si zcela určitě jist, že chcete nenávratně "
                                                                   "odstranit všechny údaje z databáze ?"))))
        return false;
    EnsureRegistered();
    // Raised from 60 to 1800 by default for deletes over whole tables, and set back below on
    // success and failure alike.
    SetQueryTimeout(m_nLongQueryTimeout);
    bool ok = true;
    try {
        // One unit of work, so that a failure leaves every table as it was.
        CZyrTransactionScope scope(*this);
        // Backwards, so that referencing rows go before the rows they refer to: a registry order
        // of master, detail is emptied as detail, master.
        for (auto info = m_tableInfos.rbegin(); ok && info != m_tableInfos.rend(); ++info)
            ok = EmptyTable(info->table, true);
        if (ok)
            ok = EmptyTable(kExportTable, false);
        // These two tables are normally outside the registry, so the loop does not reach them;
        // ZyrDel is emptied only where it exists.
        if (ok && HasDeletionLog())
            ok = EmptyTable(CRsZyrDel::kTable, false);
        // Without the commit, the scope rolls back the tables already emptied when it ends.
        if (ok)
            scope.Commit();
    } catch (const CDBException& e) {
        ShowMessage(EZyrMessage::Warning, e.m_strError);
        ok = false;
    }
    SetQueryTimeout(m_nNormalQueryTimeout);
    if (ok)
        ShowMessage(EZyrMessage::Warning, QStringLiteral("Smazání všech tabulek OK !"));
    return ok;
}
