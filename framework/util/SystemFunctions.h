#pragma once

// SYSTEMTIME with its struct tm conversions TmToSystemTime and SystemTimeToTm.
#include "framework/platform/values/VariantTime.h"

#include <QByteArray>
#include <QString>
#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <string>

// Small free functions the whole system shares: files, program-relative paths, rounding, text
// to number, string formatting and the struct tm helpers of the date conversions.

inline constexpr char kPdfViewerFailedText[] = "Nepodařilo se spustit prohlížeč pdf souboru !";

// Opens the file with the desktop's viewer (xdg-open). False when the file is missing or the
// viewer cannot be started.
bool OpenWithDesktop(const QString& path);
// The same for a PDF file; on false the caller shows kPdfViewerFailedText as a warning.
bool OpenPdfFile(const QString& path);

// False only when the path does not exist; any other failure of the status query (a name
// component too long, for example) answers true.
bool FileExists(const QString& path);
bool FileExistsStd(const std::string& path);
// Deletes a file (not a folder); true on success.
bool RemoveFile(const QString& path);
bool RemoveFileStd(const std::string& path);
// The length of a file; 0 when it cannot be read. Throws std::runtime_error "Nepodařilo se
// otevřít soubor '<path>' !" when the file cannot be opened.
std::uint64_t GetFileLength(const std::string& path);
// A path without any folder separator gets the program's folder in front; a path that begins
// with ".\" or "./" gets the program's folder in place of that beginning (and "/" for the
// backslashes of such a path); any other path is returned unchanged.
std::string ResolveProgramPath(const std::string& path);
// The program's folder with a trailing "/".
std::string GetProgramFolder();

// floor(value * 10^decimals + 0.5) / 10^decimals, or ceil or floor with the flags (floor wins);
// a negative count of decimals rounds to tens, hundreds, ...
double RoundDecimal(double value, int decimals, bool ceiling = false, bool floor = false);
// Plain decimal text with "." (leading blanks, sign, exponent) as atof reads it; 0 when the text
// does not begin with a number. Independent of the C library's locale.
double StringToDouble(const QString& text);
int CountChar(const QString& text, QChar character);
// Reads an int as stream extraction does (leading blanks, sign); 0 when none can be read.
int StdStringToInt(const std::string& text);
std::string IntToStdString(int value);
// printf-style formatting; a null format gives an empty string.
std::string FormatStdString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatStdStringV(const char* format, va_list arguments);

// Waits until the system time in whole seconds has changed count times.
void WaitSeconds(int count);

// The current time broken down as UTC or local time; throws std::runtime_error "Nepodařilo se
// získat aktuální čas ze systémového času !" when the clock cannot be converted.
void GetCurrentTm(std::tm& result, bool local);
void GetCurrentUtcTm(std::tm& result);
void GetCurrentLocalTm(std::tm& result);
void ClearTm(std::tm& value);
void CopyTm(const std::tm& source, std::tm& destination);
// All nine fields equal.
bool IsTmEqual(const std::tm& a, const std::tm& b);
// a earlier than b by year, month, day, hour, minute and second.
bool IsTmLess(const std::tm& a, const std::tm& b);

// The destination receives its own copy of the source's bytes (empty when the source is).
void CopyLongBinary(const QByteArray& source, QByteArray& destination);
