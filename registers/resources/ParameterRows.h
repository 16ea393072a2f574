#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// Prepares parameter rows that a resource variant reads for each of its rows: only the parameter
// type is joined, the columns come in bulk, in the order of their last change.
inline void PrepareParameterRows(CZyrRecordset& rows, CZyrRecordset& types, const QString& columns, const QString& sort)
{
    constexpr long kRowset = 10;
    rows.Initialize();
    types.SetUsed();
    rows.RemoveUnusedLookups();
    rows.SetMultiFetch(kRowset, columns);
    rows.SetSort(sort);
}
