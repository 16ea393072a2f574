#pragma once

#include "framework/util/ZyrNumber.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <map>

class CZyrRecordset;

// The key of an accounting-item group: means name, record store, Podpol, Partie, place, price
// index and unit price of the current row, with nothing between them.
struct TurnoverKey
{
    // The texts as the row shows them, the unit price as its plain decimal text, so that the
    // turnover rows build the key of their own row the same way. Without the place for a view that
    // does not show it: its group takes the items of every place.
    static QString ToString(CZyrRecordset& row, bool withPlace);
};

// The sums of one accounting-item group: movements within and after the period, and the current
// state; quantities with 5 decimals, values with 2.
struct TurnoverTotals
{
    enum EIndex
    {
        kMnoPrijemObd,
        kMnoVydejObd,
        kMnoPrijem,
        kMnoVydej,
        kMnoStav,
        kCenPrijem,
        kCenVydej,
        kCenStav,
        kCount
    };

    TurnoverTotals();

    // Set from plain text, so rounded to the value's decimals.
    void SetText(EIndex index, const QString& plain) { m_values[size_t(index)].SetText(plain); }
    const CZyrNumber& Get(EIndex index) const { return m_values[size_t(index)]; }

    std::array<CZyrNumber, kCount> m_values;
};

// The sums of the groups that one open of a turnover view shows, ordered by the bytes of the
// key's UTF-8 text. Sums are only added to; the view empties the map when it closes.
class TurnoverMap
{
public:
    // A new key takes the totals as they stand; an existing entry has every value added.
    void Merge(const QString& key, const TurnoverTotals& totals);
    // Null when the key has no entry.
    const TurnoverTotals* Find(const QString& key) const;
    void Clear() { m_entries.clear(); }
    bool IsEmpty() const { return m_entries.empty(); }
    const std::map<QByteArray, TurnoverTotals>& Entries() const { return m_entries; }

private:
    std::map<QByteArray, TurnoverTotals> m_entries;
};
