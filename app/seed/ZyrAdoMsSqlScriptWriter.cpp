/*
 * Supplies the SQL Server wording for the hooks of CZyrAdoScriptWriter: column types, drop
 * statements and the storage of keys. Each guarded drop is the plain drop with an existence test
 * in front, so the two forms cannot drift apart. The type mapping is a static function and can be
 * used without a writer.
 */
#include "app/seed/ZyrAdoMsSqlScriptWriter.h"

#include "app/seed/AdoDataType.h"

namespace {

constexpr qint32 kColumn = -1; // the number comes from the column

// sysobjects.sysstat & 0xf of the object kinds that the drops look for.
constexpr int kSysstatTable = 3;
constexpr int kSysstatView = 2;

// For the table Zbozi and kind 3 the result is: if exists (select * from sysobjects where id =
// object_id('dbo.Zbozi') and sysstat & 0xf = 3). The kind keeps a view of the same name from
// passing as a table.
QString IfExists(const QString& object, int sysstat)
{
    return QStringLiteral("if exists (select * from sysobjects where id = object_id('dbo.") + object +
           QStringLiteral("') and sysstat & 0xf = ") + QString::number(sysstat) + QLatin1Char(')');
}

} // namespace

QString CZyrAdoMsSqlScriptWriter::SqlServerTypeText(qint32 type, qint32 size, qint32 precision, qint32 scale)
{
    // The numbers after each name are size, precision and scale. FLOAT has fixed sizes: 24 and 53
    // are mantissa bits, which SQL Server stores in four and eight bytes.
    static const std::vector<TypeRule> rules = {
        {{adTinyInt, adUnsignedTinyInt}, "TINYINT", 0, 0, 0},
        {{adSmallInt, adUnsignedSmallInt}, "SMALLINT", 0, 0, 0},
        {{adInteger, adUnsignedInt, adBigInt, adUnsignedBigInt}, "INT", 0, 0, 0},
        {{adSingle}, "FLOAT", 24, 0, 0},
        {{adDouble}, "FLOAT", 53, 0, 0},
        {{adCurrency}, "MONEY", 0, 0, 0},
        {{adDate, adDBDate, adDBTime, adDBTimeStamp}, "DATETIME", 0, 0, 0},
        {{adDecimal, adNumeric, adVarNumeric}, "DECIMAL", 0, kColumn, kColumn},
        {{adBinary}, "BINARY", kColumn, 0, 0},
        {{adChar, adWChar}, "CHAR", kColumn, 0, 0},
        {{adVarChar, adVarWChar}, "VARCHAR", kColumn, 0, 0},
        {{adLongVarChar, adLongVarWChar}, "TEXT", 0, 0, 0},
        {{adVarBinary}, "VARBINARY", kColumn, 0, 0},
        {{adLongVarBinary}, "IMAGE", 0, 0, 0},
        // Without a type the server would refuse the whole table.
        {{adBoolean}, "BIT", 0, 0, 0},
        {{adGUID}, "UNIQUEIDENTIFIER", 0, 0, 0},
    };
    return TypeTextByRules(rules, type, size, precision, scale);
}

QString CZyrAdoMsSqlScriptWriter::FolderName() const
{
    return QStringLiteral("MSSQL");
}

QString CZyrAdoMsSqlScriptWriter::TypeText(qint32 type, qint32 size, qint32 precision, qint32 scale) const
{
    return SqlServerTypeText(type, size, precision, scale);
}

QString CZyrAdoMsSqlScriptWriter::GuardedDropTable(const QString& table) const
{
    // The test governs only the single statement after it, so DropTable has to remain one
    // statement.
    return IfExists(table, kSysstatTable) + QStringLiteral("\n\t") + DropTable(table);
}

QString CZyrAdoMsSqlScriptWriter::DropTable(const QString& table) const
{
    return QStringLiteral("DROP TABLE ") + table;
}

QString CZyrAdoMsSqlScriptWriter::DropForeignKey(const QString& referencingTable, const QString& key) const
{
    // The FK_ prefix has to agree with the name under which the constraint is created.
    return QStringLiteral("ALTER TABLE ") + referencingTable + QStringLiteral(" DROP CONSTRAINT FK_") + key;
}

QString CZyrAdoMsSqlScriptWriter::DropIndex(const QString& table, const QString& index) const
{
    // SQL Server's table.index form; the name goes through IndexName and has to match the one used
    // at creation.
    return QStringLiteral("DROP INDEX ") + table + QLatin1Char('.') + IndexName(table, index);
}

QString CZyrAdoMsSqlScriptWriter::GuardedDropView(const QString& view) const
{
    return IfExists(view, kSysstatView) + QLatin1Char('\n') + DropView(view);
}

QString CZyrAdoMsSqlScriptWriter::DropView(const QString& view) const
{
    return QStringLiteral("DROP VIEW ") + view;
}

QString CZyrAdoMsSqlScriptWriter::PrimaryKeyStorage() const
{
    // A table can have only one clustered index; the primary key takes it, so unique keys have to
    // be nonclustered.
    return QStringLiteral("CLUSTERED");
}

QString CZyrAdoMsSqlScriptWriter::UniqueKeyStorage() const
{
    return QStringLiteral("NONCLUSTERED");
}
