/*
 * Derives table schemas from recordset declarations and writes the DDL for them in the dialects of
 * SQLite, PostgreSQL and SQL Server. TableSchemaOf collects what one recordset says of its table,
 * Merge folds a second schema into it, and Indexes works out which indexes the result needs. The
 * statement builders only return text; running it in a workable order is the caller's part.
 * IsDeclaredType goes the other way and holds a column found in a database against its
 * declaration.
 */
#include "framework/data/database/ZyrTableDdl.h"

#include "framework/data/recordset/ZyrRecordset.h"

#include <algorithm>

namespace {

// The node column: every table that has one is read node by node.
const QString kNodeColumn = QStringLiteral("nUzlu");

// The type name, which the embedded database's catalog reports as declared.
QString TypeName(const CZyrColumn& column, EZyrSqlDialect dialect)
{
    const bool sqlServer = dialect == EZyrSqlDialect::SqlServer;
    switch (column.type) {
    case EZyrColumnType::Integer:
        return sqlServer ? QStringLiteral("int") : QStringLiteral("INTEGER");
    case EZyrColumnType::Varchar:
        return (sqlServer ? QStringLiteral("nvarchar(%1)") : QStringLiteral("VARCHAR(%1)")).arg(column.length);
    case EZyrColumnType::Numeric:
        return (sqlServer ? QStringLiteral("numeric(%1,%2)") : QStringLiteral("NUMERIC(%1,%2)"))
            .arg(column.precision)
            .arg(column.scale);
    case EZyrColumnType::Double:
        return sqlServer                           ? QStringLiteral("float")
               : dialect == EZyrSqlDialect::Sqlite ? QStringLiteral("DOUBLE")
                                                   : QStringLiteral("DOUBLE PRECISION");
    case EZyrColumnType::Timestamp:
        return sqlServer ? QStringLiteral("datetime") : QStringLiteral("TIMESTAMP");
    case EZyrColumnType::LongBinary:
        return sqlServer                           ? QStringLiteral("varbinary(max)")
               : dialect == EZyrSqlDialect::Sqlite ? QStringLiteral("BLOB")
                                                   : QStringLiteral("BYTEA");
    }
    return QString();
}

// The type as a statement writes it. The collation stays out of TypeName because IsDeclaredType
// compares that text with the catalog's, which gives VARCHAR(30) without the COLLATE clause. CZECH
// is not built into SQLite, so a connection has to register it before it can compare such columns.
QString ColumnType(const CZyrColumn& column, EZyrSqlDialect dialect)
{
    // Text columns of the embedded database sort and compare in Czech.
    if (dialect == EZyrSqlDialect::Sqlite && column.type == EZyrColumnType::Varchar)
        return TypeName(column, dialect) + QStringLiteral(" COLLATE CZECH");
    return TypeName(column, dialect);
}

QString Qualified(const QString& schema, const QString& table)
{
    return schema.isEmpty() ? table : schema + QLatin1Char('.') + table;
}

// "REFERENCES table (key)", deferrable where the kind can defer it per constraint.
QString References(const CZyrForeignKey& key, EZyrSqlDialect dialect, const QString& schema)
{
    QString text =
        QStringLiteral("REFERENCES %1 (%2)").arg(Qualified(schema, key.referencedTable), key.referencedColumn);
    if (dialect == EZyrSqlDialect::PostgreSql)
        text += QStringLiteral(" DEFERRABLE INITIALLY IMMEDIATE");
    return text;
}

// A detail or child that refers to its master's key: by its link column.
bool RefersToMasterKey(const CZyrRecordset& dependant, const CZyrRecordset& master)
{
    // A join condition of its own, or a link to another master column than the key, cannot be put
    // as a reference to the master's key.
    return dependant.GetJoinCondition().isEmpty() && dependant.GetMasterColumn() == master.GetKeyColumn();
}

// One foreign key for a table and column: the first one added stays and a later one is dropped
// even if it names another target, so the order of the calls matters.
void AddForeignKey(std::vector<CZyrForeignKey>& keys, CZyrForeignKey key)
{
    const bool known = std::any_of(keys.begin(), keys.end(), [&key](const CZyrForeignKey& other) {
        return other.table == key.table && other.column == key.column;
    });
    if (!known)
        keys.push_back(std::move(key));
}

} // namespace

const CZyrColumn* CZyrTableSchema::FindColumn(const QString& name) const
{
    const auto found = std::find_if(columns.begin(), columns.end(), [&name](const CZyrColumn& column) {
        return column.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == columns.end() ? nullptr : &*found;
}

// Unlike FindColumn this compares with case, so the name must be spelled as the reference spells
// it. The pointer, as FindColumn's, holds only until the vector changes.
const CZyrForeignKey* CZyrTableSchema::FindForeignKey(const QString& column) const
{
    const auto found = std::find_if(foreignKeys.begin(), foreignKeys.end(),
                                    [&column](const CZyrForeignKey& key) { return key.column == column; });
    return found == foreignKeys.end() ? nullptr : &*found;
}

// Adds what is missing and overrides nothing: a column that is VARCHAR(30) here and VARCHAR(50) in
// the other schema stays at 30. The table names are not compared, so the caller must pass schemas
// of the same table.
void CZyrTableSchema::Merge(const CZyrTableSchema& other)
{
    for (const CZyrColumn& column : other.columns) {
        if (!FindColumn(column.name))
            columns.push_back(column);
    }
    for (const CZyrForeignKey& key : other.foreignKeys)
        AddForeignKey(foreignKeys, key);
    for (const QString& column : other.lookupColumns) {
        if (!lookupColumns.contains(column))
            lookupColumns << column;
    }
    for (const CZyrUniqueRule& rule : other.uniqueRules) {
        // A rule is known by its text column alone; a second one on that column with other scope
        // columns is not taken.
        if (std::ranges::find(uniqueRules, rule.textColumn, &CZyrUniqueRule::textColumn) == uniqueRules.end())
            uniqueRules.push_back(rule);
    }
    for (const QStringList& index : other.sortIndexes) {
        if (std::ranges::find(sortIndexes, index) == sortIndexes.end())
            sortIndexes.push_back(index);
    }
    if (keyColumn.isEmpty())
        keyColumn = other.keyColumn;
    if (guidColumn.isEmpty())
        guidColumn = other.guidColumn;
}

std::vector<CZyrIndex> CZyrTableSchema::Indexes() const
{
    std::vector<CZyrIndex> indexes;
    auto add = [&](const QString& column, bool unique) {
        // A table without a GUID column passes an empty name, and the primary key brings an index
        // of its own.
        if (column.isEmpty() || column == keyColumn)
            return;
        const auto known = std::find_if(indexes.begin(), indexes.end(),
                                        [&column](const CZyrIndex& index) { return index.column == column; });
        if (known != indexes.end()) {
            // A repeated column keeps a single index, and uniqueness is never taken back: a GUID
            // column that is also a lookup column stays unique.
            known->unique = known->unique || unique;
            return;
        }
        indexes.push_back(CZyrIndex{QStringLiteral("IX_%1_%2").arg(table, column), column, unique});
    };
    add(guidColumn, true);
    for (const CZyrForeignKey& key : foreignKeys)
        add(key.column, false);
    for (const QString& column : lookupColumns)
        add(column, false);
    // Bypasses add, so that a plain index already listed for the text column does not keep out the
    // rule's, which covers the scope columns and the upper-cased text.
    for (const CZyrUniqueRule& rule : uniqueRules)
        indexes.push_back(CZyrIndex{rule.IndexName(table), rule.textColumn, true, rule});
    for (const QStringList& columns : sortIndexes) {
        if (columns.size() == 1)
            add(columns.front(), false);
        else
            indexes.push_back(CZyrIndex{SortIndexName(table, columns), columns.join(QStringLiteral(", "))});
    }
    return indexes;
}

// Table T with columns A and B gives IX_T_A_B. CompleteSchema looks for an index by its name only,
// so another pattern would make it build the same indexes again beside the old ones.
QString SortIndexName(const QString& table, const QStringList& columns)
{
    return QStringLiteral("IX_%1_%2").arg(table, columns.join(u'_'));
}

CZyrTableSchema TableSchemaOf(const CZyrRecordset& recordset)
{
    CZyrTableSchema schema;
    // The statements use this as the table's name, so the recordset must return a plain name here,
    // not a query.
    schema.table = recordset.GetDefaultSQL();
    schema.keyColumn = recordset.GetKeyColumn();
    schema.guidColumn = recordset.GetGuidColumn();
    // The unique key is declared as code: a probe per member asks it, and leaves the recordset as it was.
    auto& probed = const_cast<CZyrRecordset&>(recordset);
    for (const CZyrColumn& column : recordset.GetColumns()) {
        // The member is left null: the schema describes the table alone and keeps no link to the
        // recordset's fields.
        schema.columns.push_back(
            CZyrColumn{column.name, column.type, nullptr, column.length, column.precision, column.scale});
        if (column.name == kNodeColumn || (column.member && probed.BuildUniqueFilter(column.member)))
            schema.lookupColumns << column.name;
    }
    schema.uniqueRules = recordset.GetUniqueRules();
    schema.sortIndexes = recordset.GetSortIndexes();
    // Appended after the loop, so these columns are never probed for a lookup index. Both ends of
    // the range come from separate calls, which works only while the getter returns a reference to
    // one container.
    schema.columns.insert(schema.columns.end(), recordset.GetTableOnlyColumns().begin(),
                          recordset.GetTableOnlyColumns().end());
    auto refer = [&schema](const QString& column, const QString& table, const QString& key) {
        AddForeignKey(schema.foreignKeys, CZyrForeignKey{schema.table, column, table, key});
    };
    // Lookups by a GUID text refer to a column that no key constraint covers: no foreign key.
    for (const auto& lookup : recordset.GetLookups()) {
        if (lookup->GetFkMember())
            refer(lookup->GetFkColumn(), lookup->GetDefaultSQL(), lookup->GetKeyColumn());
    }
    const QString parent = recordset.GetParentColumn();
    // A tree: the row refers to its parent in the same table. A lookup on that column has already
    // supplied the reference.
    if (!parent.isEmpty() && !recordset.FindLookup(parent))
        refer(parent, schema.table, schema.keyColumn);
    const CZyrRecordset* master = recordset.GetParentSet();
    if (master && RefersToMasterKey(recordset, *master))
        refer(recordset.GetLinkColumn(), master->GetDefaultSQL(), master->GetKeyColumn());
    // A master refers to a detail whose key it holds.
    for (const auto& detail : recordset.GetDetails()) {
        // Here the foreign key lies in this table: master column X and a detail linked by its own
        // key K give X REFERENCES detail (K). If X were this table's key, the detail would be the
        // one that refers, and its own schema declares that.
        if (detail->GetJoinCondition().isEmpty() && detail->GetMasterColumn() != schema.keyColumn &&
            detail->GetLinkColumn() == detail->GetKeyColumn())
            refer(detail->GetMasterColumn(), detail->GetDefaultSQL(), detail->GetKeyColumn());
    }
    return schema;
}

// The opposite direction to TableSchemaOf: the keys by which other tables refer to this one, one
// level deep. Dependants that share a table and link column count once.
std::vector<CZyrForeignKey> ForeignKeysOfDependants(const CZyrRecordset& recordset)
{
    std::vector<CZyrForeignKey> keys;
    for (const auto* dependants : {&recordset.GetDetails(), &recordset.GetChildren()}) {
        for (const auto& dependant : *dependants) {
            if (RefersToMasterKey(*dependant, recordset))
                AddForeignKey(keys, CZyrForeignKey{dependant->GetDefaultSQL(), dependant->GetLinkColumn(),
                                                   recordset.GetDefaultSQL(), recordset.GetKeyColumn()});
        }
    }
    return keys;
}

// The key column is matched with case; without a match the table gets no primary key.
// DeclaredSchema hashes this text into the SQLite stamp, so even a change of spacing makes each
// stamped database have its catalog walked again at the next open.
QString CreateTableStatement(const CZyrTableSchema& table, EZyrSqlDialect dialect, const QString& schema)
{
    QStringList parts;
    for (const CZyrColumn& column : table.columns) {
        QString part = column.name + QLatin1Char(' ') + ColumnType(column, dialect);
        if (column.name == table.keyColumn)
            part += QStringLiteral(" NOT NULL PRIMARY KEY");
        parts << part;
    }
    for (const CZyrForeignKey& key : table.foreignKeys)
        parts << QStringLiteral("FOREIGN KEY (%1) ").arg(key.column) + References(key, dialect, schema);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(Qualified(schema, table.table), parts.join(QStringLiteral(", ")));
}

QString CreateTableStatement(const CZyrRecordset& recordset, EZyrSqlDialect dialect, const QString& schema)
{
    return CreateTableStatement(TableSchemaOf(recordset), dialect, schema);
}

// A rule with scope column S and text column N gives the terms S, UPPER(N), so abc and ABC collide
// within one S. It needs at least one scope column, or the list would begin with a comma. The
// index name carries no schema, since PostgreSQL puts an index in its table's schema and accepts
// none there.
QString CreateIndexStatement(const QString& table, const CZyrIndex& index, const QString& schema)
{
    // Both kinds' UPPER is the one the save's check compares with.
    const QString terms = index.rule ? index.rule->ScopeColumns().join(QStringLiteral(", ")) +
                                           QStringLiteral(", UPPER(") + index.column + QLatin1Char(')')
                                     : index.column;
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), index.name, Qualified(schema, table), terms);
}

QString AddColumnStatement(const CZyrTableSchema& table, const CZyrColumn& column, EZyrSqlDialect dialect,
                           const QString& schema)
{
    // ADD without the word COLUMN, which SQL Server does not accept. The column is nullable and
    // has no default, so existing rows get NULL, which SQLite also requires of an added column
    // with a reference.
    QString statement = QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                            .arg(Qualified(schema, table.table), column.name, ColumnType(column, dialect));
    if (const CZyrForeignKey* key = table.FindForeignKey(column.name))
        statement += QLatin1Char(' ') + References(*key, dialect, schema);
    return statement;
}

// For keys held back from CREATE TABLE because their target did not exist yet. SQLite cannot add a
// constraint to an existing table, which is why CompleteSchema holds none back there.
QString AddForeignKeyStatement(const CZyrForeignKey& foreignKey, EZyrSqlDialect dialect, const QString& schema)
{
    return QStringLiteral("ALTER TABLE %1 ADD FOREIGN KEY (%2) ")
               .arg(Qualified(schema, foreignKey.table), foreignKey.column) +
           References(foreignKey, dialect, schema);
}

// False only leads to a report in CompleteSchema, which leaves the column as it is but then writes
// no stamp.
bool IsDeclaredType(const CZyrColumn& column, EZyrSqlDialect dialect, const QString& typeName, int size, int digits)
{
    // The embedded database reports the declared text itself.
    if (dialect == EZyrSqlDialect::Sqlite)
        return typeName.simplified().compare(TypeName(column, dialect), Qt::CaseInsensitive) == 0;
    // Type names differ by driver and catalog, so each type accepts several, and length or
    // precision is compared apart. PostgreSQL's modifier 655366 for numeric(10,2) loses its header
    // of 4 and splits into 10 and 2, which must equal the declared precision and scale.
    const QString name = typeName.toLower();
    switch (column.type) {
    case EZyrColumnType::Integer:
        return name == QLatin1String("int4") || name == QLatin1String("integer") || name == QLatin1String("int");
    case EZyrColumnType::Varchar:
        return (name == QLatin1String("varchar") || name == QLatin1String("nvarchar")) && size == column.length;
    case EZyrColumnType::Numeric:
        return (name == QLatin1String("numeric") || name == QLatin1String("decimal")) && size == column.precision &&
               digits == column.scale;
    case EZyrColumnType::Double:
        return name == QLatin1String("float8") || name == QLatin1String("float") ||
               name == QLatin1String("double precision");
    case EZyrColumnType::Timestamp:
        return name == QLatin1String("timestamp") || name == QLatin1String("datetime");
    case EZyrColumnType::LongBinary:
        return name == QLatin1String("bytea") || name == QLatin1String("varbinary");
    }
    return false;
}
