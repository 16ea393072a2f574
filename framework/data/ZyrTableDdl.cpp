/*
 * Turns a recordset's declaration into the text of one CREATE TABLE statement; it runs nothing
 * itself. Each declared column becomes a name followed by a type in the wanted dialect, then come
 * the foreign keys gathered from lookups, the tree parent, the master and the details. The pieces
 * collect in one list that is joined with commas at the end, so the order of the loops is the
 * order inside the statement.
 */
#include "framework/data/ZyrTableDdl.h"

#include "framework/data/ZyrRecordset.h"

#include <QStringList>

namespace {

QString ColumnType(const CZyrColumn& column, EZyrSqlDialect dialect)
{
    const bool sqlServer = dialect == EZyrSqlDialect::SqlServer;
    switch (column.type) {
    case EZyrColumnType::Integer:
        return sqlServer ? QStringLiteral("int") : QStringLiteral("INTEGER");
    case EZyrColumnType::Varchar:
        // Text columns of the embedded database sort and compare in Czech.
        if (dialect == EZyrSqlDialect::Sqlite)
            return QStringLiteral("VARCHAR(%1) COLLATE CZECH").arg(column.length);
        // A length of 50 gives nvarchar(50) on SQL Server and VARCHAR(50) on PostgreSQL; the
        // embedded database has returned above.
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
    // Reached for a type that the switch does not name; the column is then written with its name
    // alone.
    return QString();
}

} // namespace

QString CreateTableStatement(const CZyrRecordset& recordset, EZyrSqlDialect dialect, const QString& schema)
{
    auto table = [&schema](const QString& name) { return schema.isEmpty() ? name : schema + QLatin1Char('.') + name; };
    auto foreignKey = [&table](const QString& column, const QString& referenced, const QString& referencedColumn) {
        return QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3)").arg(column, table(referenced), referencedColumn);
    };

    QStringList parts;
    for (const CZyrColumn& column : recordset.GetColumns()) {
        QString part = column.name + QLatin1Char(' ') + ColumnType(column, dialect);
        if (column.name == recordset.GetKeyColumn())
            part += QStringLiteral(" NOT NULL PRIMARY KEY");
        parts << part;
    }
    // Lookups by a GUID text refer to a column that no key constraint covers: no foreign key.
    for (const auto& lookup : recordset.GetLookups()) {
        if (lookup->GetFkMember())
            parts << foreignKey(lookup->GetFkColumn(), lookup->GetDefaultSQL(), lookup->GetKeyColumn());
    }
    const QString parent = recordset.GetParentColumn();
    // A parent column that also has a lookup is left to the loop above, so the same reference is
    // not written twice.
    if (!parent.isEmpty() && !recordset.FindLookup(parent))
        parts << foreignKey(parent, recordset.GetDefaultSQL(), recordset.GetKeyColumn());
    // A detail or child refers to its master's key; a master refers to a detail whose key it holds.
    const CZyrRecordset* master = recordset.GetParentSet();
    // Only a plain link to the master's key becomes a foreign key. A join condition of its own, or
    // a master column other than the key, gives none.
    if (master && recordset.GetJoinCondition().isEmpty() && recordset.GetMasterColumn() == master->GetKeyColumn())
        parts << foreignKey(recordset.GetLinkColumn(), master->GetDefaultSQL(), master->GetKeyColumn());
    for (const auto& detail : recordset.GetDetails()) {
        // Here the reference runs the other way: the detail is found by its own key, and this
        // table holds that value in an ordinary column. With a column AddressId linked to the key
        // Id of a detail table Address, this table gets FOREIGN KEY (AddressId) REFERENCES Address
        // (Id).
        if (detail->GetJoinCondition().isEmpty() && detail->GetMasterColumn() != recordset.GetKeyColumn() &&
            detail->GetLinkColumn() == detail->GetKeyColumn())
            parts << foreignKey(detail->GetMasterColumn(), detail->GetDefaultSQL(), detail->GetKeyColumn());
    }
    // Both texts go in with a single arg call, so a percent sign and digit inside a column part
    // are not taken for a placeholder.
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(table(recordset.GetDefaultSQL()), parts.join(QStringLiteral(", ")));
}
