#pragma once

#include <cstdint>
#include <ctime>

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

// The calendar conversion of the value types: the parts go to the OLE date and back, and only
// parts that come back unchanged give a date (31.2.2006 or 25:00 fail instead of rolling over).
bool VariantTimeFromParts(int year, int month, int day, int hour, int minute, int second, DATE& result);

// A SYSTEMTIME of the six parts, the other fields 0.
SYSTEMTIME MakeSystemTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// Between SYSTEMTIME and struct tm (years since 1900, months 0-11); the fields the other
// structure lacks are 0.
SYSTEMTIME TmToSystemTime(const std::tm& value);
std::tm SystemTimeToTm(const SYSTEMTIME& value);

// Days since 30.12.1899 of a proleptic Gregorian date, and back.
long OleDayFromCivil(int year, int month, int day);
void CivilFromOleDay(long oleDay, int& year, int& month, int& day);
