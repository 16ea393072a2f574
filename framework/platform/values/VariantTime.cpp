/*
 * Converts calendar dates and times to OLE date numbers and back by integer day arithmetic,
 * without the C library's calendar. Both directions go through a day count from 1.1.1970, which a
 * fixed offset shifts to the OLE scale. SystemTimeToVariantTime lets days and times roll over,
 * while VariantTimeFromParts first refuses parts that are no real moment and then takes the same
 * path. No state is kept between calls.
 */
#include "framework/platform/values/VariantTime.h"

#include <cmath>

namespace {

constexpr long kUnixEpochOleDay = 25569; // 1.1.1970
constexpr long kSecondsPerDay = 86400;

// Howard Hinnant's days-from-civil algorithm, counted from 1.1.1970.
long DaysFromCivil(long y, long m, long d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its end.
    y -= m <= 2 ? 1 : 0;
    // Integer division rounds toward zero, so a negative year is shifted first to land in its own
    // 400-year era: -1 gives era -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& year, int& month, int& day)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0: day of year 306 gives mp 10, which is January of the next
    // calendar year.
    const long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

long OleDayFromCivil(int year, int month, int day)
{
    return DaysFromCivil(year, month, day) + kUnixEpochOleDay;
}

void CivilFromOleDay(long oleDay, int& year, int& month, int& day)
{
    CivilFromDays(oleDay - kUnixEpochOleDay, year, month, day);
}

bool SystemTimeToVariantTime(const SYSTEMTIME& time, DATE* result)
{
    int year = time.wYear;
    if (year < 100)
        year += year < 30 ? 2000 : 1900;
    if (year > 9999 || time.wMonth < 1 || time.wMonth > 12)
        return false;
    long day = OleDayFromCivil(year, time.wMonth, 1) + time.wDay - 1;
    long seconds = time.wHour * 3600L + time.wMinute * 60L + time.wSecond;
    // Times of 24:00 or later move into the following days: 25:00 adds one day and leaves 3600
    // seconds.
    day += seconds / kSecondsPerDay;
    seconds %= kSecondsPerDay;
    if (day < kMinOleDay || day > kMaxOleDay)
        return false;
    const double fraction = static_cast<double>(seconds) / kSecondsPerDay;
    if (result)
        *result = day >= 0 ? day + fraction : day - fraction;
    return true;
}

bool VariantTimeToSystemTime(DATE value, SYSTEMTIME* result)
{
    // The limits are a day wider than the scale because the fraction grows away from zero before
    // day 0: -657434.5 is noon of the first day. Non-finite values must stop here, as the cast to
    // long below could not hold them.
    if (!std::isfinite(value) || value <= kMinOleDay - 1.0 || value >= kMaxOleDay + 1.0)
        return false;
    long day = static_cast<long>(std::trunc(value));
    long seconds = std::lround(std::fabs(value - day) * kSecondsPerDay);
    // Rounding can reach a full day: 1.999999 gives 86400 seconds and becomes day 2 at 00:00. That
    // step can also pass the last day, hence the second range check.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        ++day;
    }
    if (day < kMinOleDay || day > kMaxOleDay)
        return false;
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    CivilFromOleDay(day, year, month, dayOfMonth);
    if (result) {
        result->wYear = static_cast<std::uint16_t>(year);
        result->wMonth = static_cast<std::uint16_t>(month);
        result->wDay = static_cast<std::uint16_t>(dayOfMonth);
        result->wHour = static_cast<std::uint16_t>(seconds / 3600);
        result->wMinute = static_cast<std::uint16_t>(seconds / 60 % 60);
        result->wSecond = static_cast<std::uint16_t>(seconds % 60);
        result->wMilliseconds = 0;
        // 30.12.1899 was a Saturday.
        result->wDayOfWeek = static_cast<std::uint16_t>(((day % 7) + 7 + 6) % 7);
    }
    return true;
}

bool VariantTimeFromParts(int year, int month, int day, int hour, int minute, int second, DATE& result)
{
    // The parts are checked directly rather than by a round trip, as every date of a list row is
    // made here: a moment from 1.1.100 to 31.12.9999 (a year below 100 would be read as 19xx or
    // 20xx).
    if (year < 100 || year > 9999 || month < 1 || month > 12 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table may be indexed only now that the month is known to be 1 to 12.
    if (day < 1 || day > kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0))
        return false;
    return SystemTimeToVariantTime(MakeSystemTime(year, month, day, hour, minute, second), &result);
}

SYSTEMTIME MakeSystemTime(int year, int month, int day, int hour, int minute, int second)
{
    SYSTEMTIME time;
    time.wYear = static_cast<std::uint16_t>(year);
    time.wMonth = static_cast<std::uint16_t>(month);
    time.wDay = static_cast<std::uint16_t>(day);
    time.wHour = static_cast<std::uint16_t>(hour);
    time.wMinute = static_cast<std::uint16_t>(minute);
    time.wSecond = static_cast<std::uint16_t>(second);
    return time;
}

SYSTEMTIME TmToSystemTime(const std::tm& value)
{
    return MakeSystemTime(value.tm_year + 1900, value.tm_mon + 1, value.tm_mday, value.tm_hour, value.tm_min,
                          value.tm_sec);
}

// Carries over just the six date and time parts; tm_wday, tm_yday and tm_isdst stay 0 whatever the
// source holds.
std::tm SystemTimeToTm(const SYSTEMTIME& value)
{
    std::tm result{};
    result.tm_year = value.wYear - 1900;
    result.tm_mon = value.wMonth - 1;
    result.tm_mday = value.wDay;
    result.tm_hour = value.wHour;
    result.tm_min = value.wMinute;
    result.tm_sec = value.wSecond;
    return result;
}
