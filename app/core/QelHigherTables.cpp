/*
 * Lets code work with tables known only by a class or table name; an unknown class gives null or
 * an empty vector, which callers have to test for.
 */
#include "app/core/QelHigherTables.h"

#include "app/core/ZyrClassRegistry.h"
#include "framework/data/ZyrRecordset.h"

CZyrRecordset* QelAddLookupOfClass(CZyrRecordset& rows, long* key, const QString& column, const QString& className)
{
    const CZyrRecordsetClass* lookupClass = ZyrFindRecordsetClass(className);
    return lookupClass ? rows.AddLookup(key, column, lookupClass->CreateObject(rows.GetDatabase())) : nullptr;
}

void QelAddDependantOfTable(CZyrRecordset& row, const char* table, const char* column, EZyrDependant how)
{
    const QString name = QLatin1String(table);
    const QString key = QLatin1String(column);
    // Table "Typy" with column "nTypu" gives the third name "Typy_nTypu".
    row.AddDeleteDependantOfTable(name, key, name + QLatin1Char('_') + key, how);
}

std::vector<long> QelReadRowKeys(CZyrDatabase* pDatabase, const QString& className, long key,
                                 const QStringList& columns)
{
    const CZyrRecordsetClass* rowClass = ZyrFindRecordsetClass(className);
    if (!rowClass)
        return {};
    const std::unique_ptr<CZyrRecordset> row = rowClass->CreateObject(pDatabase);
    row->InitializeWithoutLookups();
    row->SetMultiFetch(1, columns.join(QLatin1Char(',')));
    row->SetKeyFilter(key);
    if (!row->Open() || row->IsEOF())
        return {};
    // The keys follow the order of the columns, index by index. With columns given, an empty
    // result means an unknown class, a failed open or no such row.
    std::vector<long> keys;
    for (const QString& column : columns)
        keys.push_back(CZyrRecordset::TextToLong(row->GetFieldTextByName(column, true)));
    return keys;
}
