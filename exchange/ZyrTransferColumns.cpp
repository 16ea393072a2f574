/*
 * Decides how a column takes part in a transfer: whether it is left out, which family its SQL type
 * belongs to, and how its name is spelt. The type tests depend on the code alone, while the
 * spelling is looked up in the database's schemas and then in a recordset.
 */
#include "exchange/ZyrTransferColumns.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/SqlCodes.h"

bool ZyrIsSecretTransferColumn(const QString& table, const QString& column)
{
    // Asked for every value an import reads: the lengths tell nearly every other column at once.
    constexpr QLatin1StringView kTable("Uziv");
    constexpr QLatin1StringView kColumn("HesloUziv");
    // The cheap size tests come first and spare most text comparisons. Case is ignored, so a name
    // folded to "hesluziv" or "hesloUZIV" is judged by its letters alone, and only the folded form
    // of the real name matches.
    return table.size() == kTable.size() && column.size() == kColumn.size() &&
           table.compare(kTable, Qt::CaseInsensitive) == 0 && column.compare(kColumn, Qt::CaseInsensitive) == 0;
}

bool ZyrIsTransferTextType(int sqlType)
{
    switch (sqlType) {
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::LongVarChar:
    case SqlType::WChar:
    case SqlType::WVarChar:
    case SqlType::WLongVarChar:
        return true;
    default:
        return false;
    }
}

bool ZyrIsTransferDateType(int sqlType)
{
    // ODBC 2 and ODBC 3 number these types differently and a driver may report either, so both
    // sets are listed.
    switch (sqlType) {
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp:
    case SqlType::TypeDate:
    case SqlType::TypeTime:
    case SqlType::TypeTimestamp:
        return true;
    default:
        return false;
    }
}

bool ZyrIsTransferBinaryType(int sqlType)
{
    return sqlType == SqlType::Binary || sqlType == SqlType::VarBinary || sqlType == SqlType::LongVarBinary;
}

QString ZyrDeclaredColumnSpelling(CZyrDatabase& database, const QString& table, const QString& name,
                                  const CZyrRecordset* recordset)
{
    for (const CZyrTableSchema& schema : database.GetTableSchemas()) {
        if (schema.table != table)
            continue;
        // A schema without the column does not end the search: the recordset is still asked.
        if (const CZyrColumn* column = schema.FindColumn(name))
            return column->name;
    }
    if (!recordset)
        return name;
    // The result columns win over the table-only ones. With "NazMJ" declared, a reported "nazmj"
    // returns as "NazMJ".
    for (const auto* columns : {&recordset->GetColumns(), &recordset->GetTableOnlyColumns()}) {
        for (const CZyrColumn& column : *columns) {
            if (column.name.compare(name, Qt::CaseInsensitive) == 0)
                return column.name;
        }
    }
    return name;
}
