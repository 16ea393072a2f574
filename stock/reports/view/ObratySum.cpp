/*
 * Reads six figures from a row's display texts into a fixed order and adds them up into sum lines.
 * The order in which ReadRow names the columns is the meaning of the indexes: 0 and 1 are
 * movements, 2 to 4 stock quantities, 5 the value. AddStock, Text and IsZero rely on it, and
 * CObratyStavySum changes only the names of the first two columns.
 */
#include "stock/reports/view/ObratySum.h"

#include "framework/data/recordset/ZyrRecordset.h"

namespace {

CZyrNumber NumberOf(int index)
{
    return CZyrNumber(index == CObratySum::kCount - 1 ? 2 : 5);
}

} // namespace

CObratySum::CObratySum() : m_values{NumberOf(0), NumberOf(1), NumberOf(2), NumberOf(3), NumberOf(4), NumberOf(5)} {}

void CObratySum::Reset()
{
    for (CZyrNumber& value : m_values)
        value.SetValue(0.0);
}

void CObratySum::ReadRow(CZyrRecordset& row)
{
    // The list's sums of the period's movements, by the names it gives them.
    ReadColumns(row, {"MnoPrijem", "MnoVydej", "varMnoZasMan", "varMnoZasPom", "varMnoZasMJ", "varCenZas"});
}

void CObratySum::ReadColumns(CZyrRecordset& row, const std::array<const char*, kCount>& columns)
{
    // An empty text is set to 0 explicitly, because the same object may still hold the previous
    // row's figure.
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const QString text = row.GetFieldTextByName(QLatin1String(columns[i]));
        if (text.isEmpty())
            m_values[i].SetValue(0.0);
        else
            m_values[i].ParseText(text);
    }
}

void CObratySum::Add(const CObratySum& other)
{
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i].Add(other.m_values[i]);
}

void CObratySum::AddStock(const CObratySum& other)
{
    for (const std::size_t i : {std::size_t(4), std::size_t(5)})
        m_values[i].Add(other.m_values[i]);
}

QString CObratySum::Text(int index) const
{
    return Value(index).Format(index < 2);
}

void CObratyStavySum::ReadRow(CZyrRecordset& row)
{
    ReadColumns(row, {"varMnoPrijemObd", "varMnoVydejObd", "varMnoZasMan", "varMnoZasPom", "varMnoZasMJ", "varCenZas"});
}

bool CObratyStavySum::IsZero() const
{
    return Value(0).GetValue() == 0.0 && Value(1).GetValue() == 0.0 && Value(4).GetValue() == 0.0;
}
