/*
 * Reads the row the key names and writes it as a new one through the same recordset; the key
 * changes only once the row proves gone or its copy is written.
 */
#include "framework/data/transaction/ZyrCopyReferencedRow.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"

bool ZyrCopyReferencedRow(CZyrRecordset& rows, long& key, const std::function<void()>& keepData,
                          const std::function<void()>& restoreData)
{
    // An unset key counts as success and leaves the recordset untouched.
    if (!ZyrIsSetKey(key))
        return true;
    rows.SetCopyMode(false);
    rows.SetKeyFilter(key);
    if (!rows.Open())
        return false;
    if (rows.IsEOF()) {
        key = kPseudoNullLong;
        return true;
    }
    if (keepData)
        keepData();
    rows.AddNew();
    rows.LoadCopiedValues(false);
    // Runs between loading the copied values and Update, so what it puts back is in place before
    // the write.
    if (restoreData)
        restoreData();
    if (!rows.Update() || !rows.IsRowWritten())
        return false;
    key = rows.GetKey();
    return true;
}
