/*
 * Creates recordsets from a class name at run time, to attach one as a lookup or to read key
 * columns of a single row.
 */
#include "product/core/QelHigherTables.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "product/core/ZyrClassRegistry.h"

CZyrRecordset* QelAddLookupOfClass(CZyrRecordset& rows, long* key, const QString& column, const QString& className)
{
    std::unique_ptr<CZyrRecordset> lookup = ZyrCreateRecordsetOfClass(className, rows.GetDatabase());
    return lookup ? rows.AddLookup(key, column, std::move(lookup)) : nullptr;
}

std::vector<long> QelReadRowKeys(CZyrDatabase* pDatabase, const QString& className, long key,
                                 const QStringList& columns)
{
    const std::unique_ptr<CZyrRecordset> row = ZyrCreateRecordsetOfClass(className, pDatabase);
    if (!row)
        return {};
    row->InitializeWithoutLookups();
    row->SetMultiFetch(1, columns.join(QLatin1Char(',')));
    row->SetKeyFilter(key);
    if (!row->Open() || row->IsEOF())
        return {};
    std::vector<long> keys;
    // One key is pushed for each column, so a caller can index a result that is not empty by the
    // position in the column list.
    for (const QString& column : columns)
        keys.push_back(CZyrRecordset::TextToLong(row->GetFieldTextByName(column, true)));
    return keys;
}
