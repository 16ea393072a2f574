#pragma once

#include <cstdint>

// OLE Automation's date scale: a date is the number of days since 30.12.1899 as a double, its
// fraction the time of day. Before that day the integer part counts backwards while the
// fraction still counts forwards from midnight (-1.25 is 29.12.1899 06:00).
using DATE = double;

struct SYSTEMTIME
{
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0; // 0 = Sunday
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
};

// The range of the scale: 1.1.100 00:00:00 to 31.12.9999 23:59:59.
inline constexpr long kMinOleDay = -657434;
inline constexpr long kMaxOleDay = 2958465;

// As the Windows functions: a month outside 1-12 or a year above 9999 fails; a two-digit year
// is 1930-2029; days, hours, minutes and seconds beyond their ranges roll over into the next
// unit (31.2. becomes 3.3.), so callers that want exact parts convert back and compare.
bool SystemTimeToVariantTime(const SYSTEMTIME& time, DATE* result);
// Rounds to the nearest second; fails outside the range of the scale.
bool VariantTimeToSystemTime(DATE value, SYSTEMTIME* result);

// Days since 30.12.1899 of a proleptic Gregorian date, and back.
long OleDayFromCivil(int year, int month, int day);
void CivilFromOleDay(long oleDay, int& year, int& month, int& day);
