#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

// Text helpers shared across the program: durations of the measure and event forms, row GUIDs,
// diacritics folding, file-name stems, memo line breaks, OR conditions of search forms and the
// conversions between string kinds and code pages.

// A duration in seconds as "1d 2h 30m 5s": non-zero parts in that order, a zero part between
// two non-zero ones written too ("1d 0h 0m 5s"), "- " in front of a negative value. Zero is
// "0" with shortZero, else "0d 0h 0m"; kPseudoNullLong is the empty text. The parts present
// receive days, hours, minutes and seconds (not for zero or the pseudo-NULL).
QString FormatDuration(long seconds, bool shortZero = false, int* days = nullptr, int* hours = nullptr,
                       int* minutes = nullptr, int* secs = nullptr);
// A duration as a field shows it, in the form it is typed: "0d 0h 30m", with " 5s" after it when there are seconds;
// kPseudoNullLong is the empty text.
QString FormatDurationField(long seconds);
// Reads a duration typed as numbers followed by d, h, m or s in that order ("1d 0,5h", "90m");
// a number without a unit counts as hours. The empty text gives kPseudoNullLong with ok true;
// an error gives kPseudoNullLong with ok false. Totals beyond the 32-bit range of duration
// columns are errors.
long ParseDuration(const QString& text, bool* ok);

// A new GUID as 36 upper-case hexadecimal characters with hyphens, without braces.
QString NewGuidString();

// A value that a message, a question or a log line quotes: as it stands up to kZyrQuotedLength
// characters, else its start and end around "…" with its length, so that a cell of megabytes
// still gives a line a user can read. A file's absolute path of one line stays whole up to the
// system's longest path: the user needs all of it to find the file.
inline constexpr int kZyrQuotedLength = 60;
inline constexpr int kZyrLongestPath = 4096;
QString ZyrQuotedValue(const QString& value);

// The Czech and other Central European letters of Windows-1250 folded to ASCII letters.
QString RemoveDiacritics(const QString& text);
// ASCII letters and digits kept; every run of other characters becomes one "_".
QString KeepAlphaNumeric(const QString& text);
// A file-name stem: trailing white space removed, diacritics folded, letters and digits only,
// at most 30 (or 255) characters.
QString TextToFileName(const QString& text);
QString TextToLongFileName(const QString& text);

// When the text has a LF and no CR at all: every LF becomes CR LF and form feeds are removed.
void NormalizeLineBreaks(QString& text);
// Under the same condition every LF and form feed becomes a blank.
void LineBreaksToSpaces(QString& text);
// The lines of a text: every run of LF, form feed and CR ends a line; the text after the last
// break is always the last line. An empty text gives no lines.
void SplitLines(const QString& text, QStringList& lines);

// Windows-1250 bytes as text.
QString ToWideCp1250(const QByteArray& bytes);
// A wide string held to what the ANSI code page can carry (unknown characters become "?"); empty
// when it does not fit the 255 bytes of the conversion buffer.
QString WideToText(const std::wstring& text);
// The program's std::string texts are UTF-8.
QString StdToCString(const std::string& text);
std::string CToStdString(const QString& text);
