/*
 * Loads the structure of a database into m_Tables and m_Views and hands it to a script writer.
 * ReadCatalog works in passes: the first creates the table items with their keys, and the later
 * ones for indexes and columns find those items again by name. Between them the foreign keys are
 * turned to the side of the table they reference. A standard exception from either public step is
 * rethrown with the method's name in front.
 */
#include "app/seed/ZyrAdo.h"

#include "app/seed/ZyrAdoScriptWriter.h"

#include <stdexcept>

namespace {

// Only ordinary tables are scripted: system tables, linked tables and views have other types.
const QString kTableType = QStringLiteral("TABLE");

// Only the text of the cause survives, not its type.
std::runtime_error Prefixed(const char* method, const std::exception& cause)
{
    return std::runtime_error(std::string("[CZyrAdo::") + method + "(...)]:\n" + cause.what());
}

} // namespace

// The lists are not cleared first, so a second call on the same object would append every table
// again.
void CZyrAdo::ReadCatalog(CDatabase& database)
{
    try {
        const Catalog catalog(database);
        ReadTables(catalog);
        ReadIndexesOfTables(catalog);
        // Has to follow the index pass: it moves foreign keys to other tables, and
        // ReadTableIndexes compares index names with the keys the table still holds itself.
        NormalizeForeignKeys();
        ReadColumnsOfTables(catalog);
        ReadViews(catalog);
    } catch (const std::exception& e) {
        throw Prefixed("ReadCatalog", e);
    }
}

void CZyrAdo::WriteCatalog(const CZyrAdoScriptWriter& writer, const QString& folder) const
{
    try {
        writer.WriteCatalog(*this, folder);
    } catch (const std::exception& e) {
        throw Prefixed("WriteCatalog", e);
    }
}

void CZyrAdo::ReadTables(const Catalog& catalog)
{
    for (const Catalog::Table& table : catalog.Tables()) {
        if (table.type != kTableType)
            continue;
        m_Tables.emplace_back();
        // The reference to the new item stays valid because nothing is added to m_Tables while its
        // keys are read.
        ReadTableKeys(catalog, table, m_Tables.back());
    }
}

void CZyrAdo::ReadTableKeys(const Catalog& catalog, const Catalog::Table& table, CAdoPropTable& item)
{
    item.m_Name = table.name;
    for (const Catalog::Key& key : catalog.Keys(table.name)) {
        item.m_Keys.emplace_back();
        ReadKey(key, item.m_Keys.back());
    }
}

void CZyrAdo::ReadKey(const Catalog::Key& key, CAdoPropKey& item)
{
    item.m_Name = key.name;
    item.m_Type = key.type;
    const bool foreign = key.type == KeyForeign;
    if (foreign)
        item.m_RelatedTable = key.relatedTable;
    for (const Catalog::KeyColumn& column : key.columns) {
        item.m_Columns.emplace_back();
        ReadKeyColumn(column, item.m_Columns.back(), foreign);
    }
}

void CZyrAdo::ReadKeyColumn(const Catalog::KeyColumn& column, CAdoPropColumn& item, bool foreign)
{
    item.m_Name = column.name;
    if (foreign)
        item.m_RelatedColumn = column.relatedColumn;
}

void CZyrAdo::ReadIndexesOfTables(const Catalog& catalog)
{
    ForEachTableItem(catalog,
                     [&](const Catalog::Table& table, CAdoPropTable& item) { ReadTableIndexes(catalog, table, item); });
}

void CZyrAdo::ReadTableIndexes(const Catalog& catalog, const Catalog::Table& table, CAdoPropTable& item)
{
    item.m_Name = table.name;
    for (const Catalog::Index& index : catalog.Indexes(table.name)) {
        // Built outside the list, because its name decides whether it is kept at all.
        CAdoPropIndex indexItem;
        ReadIndex(index, indexItem);
        // An index that carries a key's name is the key's own: the key is scripted instead.
        if (!item.HasKeyNamed(indexItem.m_Name))
            item.m_Indexes.push_back(std::move(indexItem));
    }
}

void CZyrAdo::ReadIndex(const Catalog::Index& index, CAdoPropIndex& item)
{
    item.m_Name = index.name;
    for (const Catalog::KeyColumn& column : index.columns) {
        item.m_Columns.emplace_back();
        // Index columns refer to no other table, so the related column is left unset.
        ReadKeyColumn(column, item.m_Columns.back(), false);
    }
}

// A foreign key whose columns match its holder's primary key is taken as already on the referenced
// side and stays. Otherwise it moves: if Orders has primary key Id and a foreign key CustomerId to
// Customers.Id, CustomerId differs from Id, so Customers receives the key with Orders as related
// table and the column names swapped. When the loop visits Customers, Id matches and the key stays
// there.
void CZyrAdo::NormalizeForeignKeys()
{
    for (size_t t = 0; t < m_Tables.size(); ++t) {
        CAdoPropTable& table = m_Tables[t];
        table.MergeUniqueKeys();
        const auto primary = std::find_if(table.m_Keys.begin(), table.m_Keys.end(),
                                          [](const CAdoPropKey& key) { return key.m_Type == KeyPrimary; });
        if (primary == table.m_Keys.end())
            continue;
        // A copy, since erasing or appending keys below would invalidate the iterator primary.
        const std::vector<CAdoPropColumn> primaryColumns = primary->m_Columns;

        // Runs backwards, so an erase shifts only keys already visited. A key that refers to its
        // own table is appended at the end, where this loop does not come back to it.
        for (size_t k = table.m_Keys.size(); k-- > 0;) {
            const CAdoPropKey& key = m_Tables[t].m_Keys[k];
            if (key.m_Type != KeyForeign)
                continue;
            // Compared position by position over the key's columns; a key longer than the
            // primary key cannot be it and counts as different.
            bool samePrimary = key.m_Columns.size() <= primaryColumns.size();
            // With a primary key (A, B), a key on (A) or (A, B) counts as the same, while (B) and
            // (A, B, C) count as different.
            for (size_t s = 0; samePrimary && s < key.m_Columns.size(); ++s)
                samePrimary = key.m_Columns[s].m_Name == primaryColumns[s].m_Name;
            if (samePrimary)
                continue;
            // Taken out before the erase, after which the reference key no longer names this key;
            // only moved may be used from here on.
            CAdoPropKey moved = std::move(m_Tables[t].m_Keys[k]);
            m_Tables[t].m_Keys.erase(m_Tables[t].m_Keys.begin() + qsizetype(k));
            MoveKeyToRelatedTable(std::move(moved), m_Tables[t].m_Name);
        }
    }
}

void CZyrAdo::MoveKeyToRelatedTable(CAdoPropKey key, const QString& holder)
{
    CAdoPropTable* related = FindTable(key.m_RelatedTable);
    if (related == nullptr)
        return;
    // The related table has been looked up above, before its name is overwritten here.
    key.m_RelatedTable = holder;
    key.SwapColumnNames();
    related->m_Keys.push_back(std::move(key));
}

void CZyrAdo::ReadColumnsOfTables(const Catalog& catalog)
{
    ForEachTableItem(catalog,
                     [&](const Catalog::Table& table, CAdoPropTable& item) { ReadTableColumns(catalog, table, item); });
}

void CZyrAdo::ReadTableColumns(const Catalog& catalog, const Catalog::Table& table, CAdoPropTable& item)
{
    item.m_Name = table.name;
    for (const Catalog::Column& column : catalog.Columns(table.name)) {
        item.m_Columns.emplace_back();
        ReadColumn(column, item.m_Columns.back());
    }
}

void CZyrAdo::ReadColumn(const Catalog::Column& column, CAdoPropColumn& item)
{
    item.m_Name = column.name;
    item.m_Type = column.type;
    item.m_DefinedSize = column.definedSize;
    item.m_NumericScale = column.numericScale;
    item.m_Precision = column.precision;
    item.m_Nullable = column.nullable;
    if (column.defaultValue) {
        // A text default in double quotes is written in apostrophes, as SQL wants it.
        QString text = *column.defaultValue;
        // front() and back() need a non-empty text. The two ends are checked separately and quotes
        // inside stay, so "abc" becomes 'abc'. An empty default is still stored, whereas a column
        // without one leaves m_Default untouched.
        if (!text.isEmpty()) {
            if (text.front() == QLatin1Char('"'))
                text.front() = QLatin1Char('\'');
            if (text.back() == QLatin1Char('"'))
                text.back() = QLatin1Char('\'');
        }
        item.m_Default = text;
    }
}

void CZyrAdo::ReadViews(const Catalog& catalog)
{
    for (const Catalog::View& view : catalog.Views()) {
        m_Views.emplace_back();
        ReadView(view, m_Views.back());
    }
}

void CZyrAdo::ReadView(const Catalog::View& view, CAdoPropView& item)
{
    item.m_Name = view.name;
    if (view.commandText)
        item.m_CommandText = *view.commandText;
}

// The comparison is exact, including case. The pointer leads into m_Tables and is valid only until
// a table is added.
CAdoPropTable* CZyrAdo::FindTable(const QString& name)
{
    for (CAdoPropTable& table : m_Tables) {
        if (table.m_Name == name)
            return &table;
    }
    return nullptr;
}

// Applies the same type filter as ReadTables, and passes over a table that has no item.
void CZyrAdo::ForEachTableItem(const Catalog& catalog,
                               const std::function<void(const Catalog::Table&, CAdoPropTable&)>& read)
{
    for (const Catalog::Table& table : catalog.Tables()) {
        if (table.type != kTableType)
            continue;
        if (CAdoPropTable* item = FindTable(table.name))
            read(table, *item);
    }
}
