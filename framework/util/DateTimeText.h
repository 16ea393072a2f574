#pragma once

#include <ctime>
#include <string>

// Dates and times between text and struct tm for import, export and update files, read and
// written in a named locale ("cs_CZ", "cs_CZ.UTF-8", "C", "C.UTF-8"; the empty name is the
// user's locale, CUserLocale).
// Texts are UTF-8. Failures throw std::runtime_error with the function's tag ("[_ZyrStringToDate]:"
// and a line feed) before the inner message.
//
// The date reader takes three fields in the locale's date order, separated by blanks and at most
// one ":", "," or "/" ("." counts as "/"); a field that is not a number is a month name. A year
// of 0-135 counts from 1900 ("05" is 1905), 136-1899 fails, 1900-9999 is taken as written. The
// time reader needs hour, minute and second separated by ":".

// Fills tm_mday, tm_mon and tm_year; the structure is zeroed first.
void _ZyrStringToDate(const std::string& text, std::tm& result, std::string localeName);
// Fills tm_hour, tm_min and tm_sec; the structure is zeroed first.
void _ZyrStringToTime(const std::string& text, std::tm& result, std::string localeName);
// The date before the last blank and the time after it; a date part that ends with "." (blanks
// after the dots) makes the whole text the date.
void _ZyrStringToDateTime(const std::string& text, std::tm& result, std::string localeName);

// The locale's date (%x) and time (%X) texts; the fields are range-checked first.
void _ZyrDateToString(const std::tm& value, std::string& result, std::string localeName);
void _ZyrTimeToString(const std::tm& value, std::string& result, std::string localeName);
// Date text, a blank, time text.
void _ZyrDateTimeToString(const std::tm& value, std::string& result, std::string localeName);

void StringToDateTimeDefault(const std::string& text, std::tm& result);
void DateTimeToStringDefault(const std::tm& value, std::string& result);
// The current moment as _ZyrDateTimeToString text, local time when the flag is non-zero.
void NowToString(unsigned char localTime, std::string& result, std::string localeName);
void NowToStringDefault(std::string& result);
