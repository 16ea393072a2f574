#pragma once

#include <functional>

class CZyrRecordset;

// Points the key at a new copy of the row of the recordset's table that it names, none when that
// row is gone; false when the row cannot be read or its copy written. A row that its owner copies
// with itself (a document, a stored file) goes through here. The data a copy does not take over
// is set aside by keepData before the new row starts and put back by restoreData.
bool ZyrCopyReferencedRow(CZyrRecordset& rows, long& key, const std::function<void()>& keepData = {},
                          const std::function<void()>& restoreData = {});
