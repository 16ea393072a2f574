#pragma once

#include <QString>

class CZyrRecordset;

// The rows the recounts and the evaluation read at a time.
inline constexpr long kBulkRows = 500;

// Whether a computed decimal text is the one stored: both rounded to the column's decimals and
// without trailing zeros, as the database gives them back, so that an unchanged value is not
// written again.
bool IsStoredNumber(const QString& computed, const QString& stored, int decimals);
// Whether a computed reference (the pseudo-null for none) is the one stored; 0 is none too.
bool IsStoredKey(long computed, long stored);
// Writes the text into the member of the edited row, an empty text as NULL.
void WriteNumberText(CZyrRecordset& rows, QString& member, const QString& text);
// Writes the reference into the member of the edited row, the pseudo-null as NULL.
void WriteKey(CZyrRecordset& rows, long& member, long key);
