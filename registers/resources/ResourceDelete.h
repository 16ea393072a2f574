#pragma once

#include "framework/data/system/RsBase.h"

// The delete of the resources family: a row of an import or transfer database goes plainly, a
// row of the application's database through the user's delete (right, question, cascade).
inline void DeleteResourceRow(CRsBase& row)
{
    if (row.UsesOtherDatabase())
        row.CZyrRecordset::Delete();
    else
        row.CRsBase::Delete();
}
