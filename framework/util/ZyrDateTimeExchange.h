#pragma once

#include "framework/platform/db/SqlValue.h"
#include "framework/util/ZyrDateTime.h"

// What the record field exchange of a date column (RFX_ZyrDateTime) does with the value, for the
// recordset layer that binds the column as a timestamp (precision 23, fraction always 0).

// After a fetch: a NULL column (null true) reads as the NULL marker 31.12.9999 00:00:00, a valid
// value; other columns are built from the six parts by the calendar conversion, so impossible
// parts give an invalid value. The result is a new value: its hide-seconds switch is 0.
CZyrDateTime ZyrDateTimeFromTimestamp(const SqlTimestamp& timestamp, bool null);

// The proxy of a value about to be written; false (and a zeroed proxy) for a value that is not
// valid. The NULL marker is written as 9999-12-31 00:00:00 unless the field's NULL status is set.
bool ZyrDateTimeToTimestamp(const CZyrDateTime& value, SqlTimestamp& timestamp);

// An insert leaves a field out while it holds the NULL marker (the column stays NULL); an update
// clears the field's NULL status when it does not.
inline bool ZyrDateTimeIsWrittenOnInsert(const CZyrDateTime& value)
{
    return !value.IsNullDate();
}
