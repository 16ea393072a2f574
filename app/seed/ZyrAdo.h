#pragma once

#include "app/seed/AdoProp.h"
#include "app/seed/ZyrOdbcCatalog.h"

#include <functional>
#include <vector>

class CDatabase;
class CZyrAdoScriptWriter;

// The in-memory catalog of a database for structure scripting: its tables with columns, keys
// and indexes, and its views with their SQL text. Filled once by ReadCatalog, with every
// foreign key held by the table it references, then written once by WriteCatalog.
class CZyrAdo
{
public:
    // Reads the structure of the database behind the connection. Throws std::runtime_error
    // "[CZyrAdo::ReadCatalog(...)]:\n" + the cause; the lists then hold what was read so far.
    void ReadCatalog(CDatabase& database);

    // Writes the scripts of the catalog under folder in the writer's dialect. Throws
    // std::runtime_error "[CZyrAdo::WriteCatalog(...)]:\n" + the cause.
    void WriteCatalog(const CZyrAdoScriptWriter& writer, const QString& folder) const;

    // Brings every foreign key into one orientation: held by the table whose primary key it
    // references, naming the referencing table as RelatedTable.
    void NormalizeForeignKeys();

    std::vector<CAdoPropTable> m_Tables;
    std::vector<CAdoPropView> m_Views;

private:
    using Catalog = CZyrOdbcCatalog;

    void ReadColumnsOfTables(const Catalog& catalog);
    static void ReadTableColumns(const Catalog& catalog, const Catalog::Table& table, CAdoPropTable& item);
    static void ReadColumn(const Catalog::Column& column, CAdoPropColumn& item);
    void ReadTables(const Catalog& catalog);
    static void ReadTableKeys(const Catalog& catalog, const Catalog::Table& table, CAdoPropTable& item);
    static void ReadKey(const Catalog::Key& key, CAdoPropKey& item);
    static void ReadKeyColumn(const Catalog::KeyColumn& column, CAdoPropColumn& item, bool foreign);
    static void ReadTableIndexes(const Catalog& catalog, const Catalog::Table& table, CAdoPropTable& item);
    void ReadIndexesOfTables(const Catalog& catalog);
    static void ReadIndex(const Catalog::Index& index, CAdoPropIndex& item);
    void ReadViews(const Catalog& catalog);
    static void ReadView(const Catalog::View& view, CAdoPropView& item);
    // Hands a foreign key, taken out of the table holder, to the table it relates to, turned
    // to that table's side; a key whose related table is not in the catalog is dropped.
    void MoveKeyToRelatedTable(CAdoPropKey key, const QString& holder);

    CAdoPropTable* FindTable(const QString& name);
    // Each table of the catalog that is scripted, with its item (the first of its name).
    void ForEachTableItem(const Catalog& catalog,
                          const std::function<void(const Catalog::Table&, CAdoPropTable&)>& read);
};
