/*
 * Builds the text key of an accounting-item group and keeps one set of totals per key. Merge and
 * Find convert the key alike, so a lookup succeeds only with a key built with the same withPlace
 * choice as the merged one.
 */
#include "stock/operations/TurnoverMap.h"

#include "framework/data/recordset/ZyrRecordset.h"

QString TurnoverKey::ToString(CZyrRecordset& row, bool withPlace)
{
    QString key;
    for (const char* column : {"NazProstr", "IdeEvidSkladu", "Podpol", "Partie", "Umisteni", "CenIndex"}) {
        if (withPlace || qstrcmp(column, "Umisteni") != 0)
            key += row.GetFieldTextByName(QLatin1String(column));
    }
    return key + row.GetFieldTextByName(QStringLiteral("CenJedn"), true);
}

// The decimals follow the order of EIndex, five quantities and then three values, so an enumerator
// added or moved needs its number changed here.
TurnoverTotals::TurnoverTotals()
    : m_values{CZyrNumber(5), CZyrNumber(5), CZyrNumber(5), CZyrNumber(5),
               CZyrNumber(5), CZyrNumber(2), CZyrNumber(2), CZyrNumber(2)}
{
}

void TurnoverMap::Merge(const QString& key, const TurnoverTotals& totals)
{
    const auto [entry, inserted] = m_entries.try_emplace(key.toUtf8(), totals);
    if (inserted)
        return;
    for (int index = 0; index < TurnoverTotals::kCount; ++index)
        entry->second.m_values[size_t(index)].Add(totals.m_values[size_t(index)]);
}

const TurnoverTotals* TurnoverMap::Find(const QString& key) const
{
    const auto entry = m_entries.find(key.toUtf8());
    return entry == m_entries.end() ? nullptr : &entry->second;
}
