/*
 * Converts between the timestamp of a bound database column and CZyrDateTime, going through the
 * six calendar parts in both directions.
 */
#include "framework/util/ZyrDateTimeExchange.h"

CZyrDateTime ZyrDateTimeFromTimestamp(const SqlTimestamp& timestamp, bool null)
{
    if (null)
        return CZyrDateTime::NullDate();
    return CZyrDateTime(timestamp.year, timestamp.month, timestamp.day, timestamp.hour, timestamp.minute,
                        timestamp.second);
}

bool ZyrDateTimeToTimestamp(const CZyrDateTime& value, SqlTimestamp& timestamp)
{
    timestamp = SqlTimestamp{};
    short year, month, day, hour, minute, second;
    value.GetParts(year, month, day, hour, minute, second);
    // The proxy was zeroed above, so an invalid value leaves no parts of an earlier record in it.
    if (year < 0)
        return false;
    timestamp.year = year;
    timestamp.month = month;
    timestamp.day = day;
    timestamp.hour = hour;
    timestamp.minute = minute;
    timestamp.second = second;
    timestamp.fraction = 0;
    return true;
}
