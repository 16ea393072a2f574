#include "framework/util/ZyrDateTimeExchange.h"

CZyrDateTime ZyrDateTimeFromTimestamp(const SQL_TIMESTAMP_STRUCT& timestamp, bool null)
{
    if (null)
        return CZyrDateTime::NullDate();
    return CZyrDateTime(timestamp.year, timestamp.month, timestamp.day, timestamp.hour, timestamp.minute,
                        timestamp.second);
}

bool ZyrDateTimeToTimestamp(const CZyrDateTime& value, SQL_TIMESTAMP_STRUCT& timestamp)
{
    timestamp = SQL_TIMESTAMP_STRUCT{};
    short year, month, day, hour, minute, second;
    value.GetParts(year, month, day, hour, minute, second);
    if (year < 0)
        return false;
    timestamp.year = year;
    timestamp.month = static_cast<SQLUSMALLINT>(month);
    timestamp.day = static_cast<SQLUSMALLINT>(day);
    timestamp.hour = static_cast<SQLUSMALLINT>(hour);
    timestamp.minute = static_cast<SQLUSMALLINT>(minute);
    timestamp.second = static_cast<SQLUSMALLINT>(second);
    timestamp.fraction = 0;
    return true;
}
