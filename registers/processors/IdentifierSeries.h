#pragma once

#include <QString>

class CZyrRecordset;

// Puts the identifier series of a saved processor or solver into the global context under the
// kind ("Zpr", "Res") and the row's key: its key member, or the stored row that the save's unique
// condition finds when the member is still the pseudo-null. Nothing without a context or a key.
void StoreIdentifierSeries(CZyrRecordset& saved, const QString& kind, long key, const QString& prefix, long maxLength);
