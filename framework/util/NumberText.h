#pragma once

#include <QString>
#include <cstdint>

// Numbers travel between the parts of the program as plain decimal text: optional "-", digits,
// optionally "." and more digits, no grouping, no exponent. These helpers make, round and
// combine such texts; rounding works on the digits, so no binary rounding error is added.

QString IntToString(int value);
// Writes the decimal text into the target and returns a copy of it.
QString FormatIntInto(QString& target, int value);
QString Int64ToString(std::int64_t value);

// Plain text with that many significant digits, trailing zeros kept (1.5 with 5 digits gives
// "1.5000"); also written into the target.
QString DoubleToPlainText(double value, int digits, QString& target);
// Plain text rounded half away from zero to the decimals (at least 0): the value is written with
// twelve decimals (six when decimals is 2) and then rounded on its digits. With roundUp or
// roundDown the value is first taken to the ceiling or floor at the decimals (down wins).
QString FormatDouble(double value, int decimals, bool roundUp = false, bool roundDown = false);
// The text rounded half away from zero on its digits, or padded with zeros, to exactly that
// many decimals (negative counts as 0): 10.005 at 2 gives 10.01, 5 gives 5.00.
QString RoundNumberText(const QString& text, int decimals);
// The plain text of a decimal value as a database gives it ("1.5000", "-2", "1.0e-05"), rounded
// half away from zero to the decimals as RoundNumberText rounds, without a "-" before zero, and
// with stripZeros without trailing zeros: the same value reads as the same text from every kind
// of database. Empty stays empty.
QString DecimalValueText(const QString& text, int decimals, bool stripZeros);
// Digits after the last "." without trailing zeros (0 without a point).
int CountDecimals(const QString& text);
// Removes trailing zeros after the point, and the point when nothing remains.
void StripTrailingZeros(QString& text);

// a + b, a - b, a * b, a / b as plain text rounded to the decimals, or as the currency display
// text when asCurrency is set. Empty when either text is empty (and for division by zero).
// Sums and differences with up to 4 decimals (or -1: no rounding) are exact in ten-thousandths;
// the fraction digits beyond 2 (decimals <= 2) or 4 are cut off on reading.
QString AddNumberText(const QString& a, const QString& b, int decimals, bool asCurrency = false);
QString SubtractNumberText(const QString& a, const QString& b, int decimals, bool asCurrency = false);
QString MultiplyNumberText(const QString& a, const QString& b, int decimals, bool asCurrency = false);
QString DivideNumberText(const QString& a, const QString& b, int decimals, bool asCurrency = false);
// The currency display text of a plain text, without the currency symbol.
QString FormatCurrencyText(const QString& plain);

// The program's own layout of an integer part: digits grouped by three from the right with one
// blank between groups, a leading "-" kept in front ("-1 234 567").
QString GroupDigitsWithBlanks(const QString& integerPart);

// The plain text of what a user typed: its digits, "." for the first decimal separator (a second
// one ends the reading) and a "-" that stands first; everything else is skipped (blanks, group
// separators, letters, currency signs). With pointIsSeparator a "." is a separator too; with
// asciiOnly characters beyond ASCII are skipped before anything else.
QString PlainTextOfUserInput(const QString& text, const QString& separator, bool pointIsSeparator, bool asciiOnly);
// Whether what a user typed can be a number: at least one digit, and besides the digits only blanks,
// signs and decimal or group separators; a letter makes it none.
bool IsNumberInput(const QString& text);
