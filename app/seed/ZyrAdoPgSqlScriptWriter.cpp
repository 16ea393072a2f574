/*
 * Words the statements and column types for PostgreSQL. The base class decides the files and their
 * layout and calls these overrides while it writes; what they return carries no terminator,
 * because the base class appends it. Each drop contains IF EXISTS itself, so the guarded forms can
 * hand back the plain ones.
 */
#include "app/seed/ZyrAdoPgSqlScriptWriter.h"

#include "app/seed/AdoDataType.h"

namespace {

// Has to stay equal to TypeRule::kFromColumn, the value TypeTextByRules compares with. A 0 in the
// table below means something else: no number is written.
constexpr qint32 kColumn = -1; // the number comes from the column

} // namespace

QString CZyrAdoPgSqlScriptWriter::FolderName() const
{
    return QStringLiteral("PGSQL");
}

// A column of adVarWChar with size 40 becomes VARCHAR(40), and with size 0 plain VARCHAR.
// adCurrency gives NUMERIC(19, 4) whatever the column says. A code that stands in no group gives
// an empty text.
QString CZyrAdoPgSqlScriptWriter::TypeText(qint32 type, qint32 size, qint32 precision, qint32 scale) const
{
    // The groups of SQL Server's types, with PostgreSQL's names; 64-bit integers keep their width.
    static const std::vector<TypeRule> rules = {
        {{adTinyInt, adUnsignedTinyInt, adSmallInt, adUnsignedSmallInt}, "SMALLINT", 0, 0, 0},
        {{adInteger, adUnsignedInt}, "INTEGER", 0, 0, 0},
        {{adBigInt, adUnsignedBigInt}, "BIGINT", 0, 0, 0},
        {{adSingle}, "REAL", 0, 0, 0},
        {{adDouble}, "DOUBLE PRECISION", 0, 0, 0},
        {{adCurrency}, "NUMERIC", 0, 19, 4},
        {{adDate, adDBTimeStamp}, "TIMESTAMP", 0, 0, 0},
        {{adDBDate}, "DATE", 0, 0, 0},
        {{adDBTime}, "TIME", 0, 0, 0},
        {{adDecimal, adNumeric, adVarNumeric}, "NUMERIC", 0, kColumn, kColumn},
        {{adBinary, adVarBinary, adLongVarBinary}, "BYTEA", 0, 0, 0},
        {{adChar, adWChar}, "CHAR", kColumn, 0, 0},
        {{adVarChar, adVarWChar}, "VARCHAR", kColumn, 0, 0},
        {{adLongVarChar, adLongVarWChar}, "TEXT", 0, 0, 0},
        {{adBoolean}, "BOOLEAN", 0, 0, 0},
        {{adGUID}, "CHAR", 36, 0, 0},
    };
    return TypeTextByRules(rules, type, size, precision, scale);
}

QString CZyrAdoPgSqlScriptWriter::GuardedDropTable(const QString& table) const
{
    return DropTable(table);
}

// CASCADE also removes the views and foreign keys that depend on the table, so their scripts have
// to run after the table's.
QString CZyrAdoPgSqlScriptWriter::DropTable(const QString& table) const
{
    return QStringLiteral("DROP TABLE IF EXISTS ") + table + QStringLiteral(" CASCADE");
}

// The FK_ prefix is added here and again where the base class writes ADD CONSTRAINT; the two must
// match, or the drop would pass over the existing key without an error.
QString CZyrAdoPgSqlScriptWriter::DropForeignKey(const QString& referencingTable, const QString& key) const
{
    return QStringLiteral("ALTER TABLE IF EXISTS ") + referencingTable +
           QStringLiteral(" DROP CONSTRAINT IF EXISTS FK_") + key + QStringLiteral(" CASCADE");
}

QString CZyrAdoPgSqlScriptWriter::DropIndex(const QString& table, const QString& index) const
{
    // Indexes belong to the schema, not to their table.
    return QStringLiteral("DROP INDEX IF EXISTS ") + IndexName(table, index) + QStringLiteral(" CASCADE");
}

QString CZyrAdoPgSqlScriptWriter::GuardedDropView(const QString& view) const
{
    return DropView(view);
}

QString CZyrAdoPgSqlScriptWriter::DropView(const QString& view) const
{
    return QStringLiteral("DROP VIEW IF EXISTS ") + view + QStringLiteral(" CASCADE");
}

// With an empty text the base class adds no blank either, so the column list follows PRIMARY KEY
// directly.
QString CZyrAdoPgSqlScriptWriter::PrimaryKeyStorage() const
{
    return QString();
}

QString CZyrAdoPgSqlScriptWriter::UniqueKeyStorage() const
{
    return QString();
}
