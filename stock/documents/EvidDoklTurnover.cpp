/*
 * Computes the turnover columns of a record view row by row. AddTurnoverVariables ties column
 * names to this object's text members, and ComputeTurnoverRow then rewrites those members for each
 * row from the totals found under the row's key. The members are shared by all rows, so each
 * computation starts by resetting them. Both the columns and the key depend on m_bWithinPeriod,
 * which must therefore stay the same from the registration through the rows.
 */
#include "stock/documents/EvidDoklTurnover.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/NumberText.h"

#include <utility>
#include <vector>

namespace {

constexpr int kQuantityDecimals = 5;
constexpr int kValueDecimals = 2;

// The quantity in a further unit: the coefficient's multiple, whole when the means rounds it.
QString InUnit(CZyrRecordset& row, const QString& quantity, const char* coefficient, const char* rounded)
{
    const QString factor = row.GetFieldTextByName(QLatin1String(coefficient), true);
    // No coefficient gives an empty text, on which the caller keeps the zero already set.
    if (factor.isEmpty())
        return QString();
    // A quantity of 3 with the coefficient 1.5 makes 4.5; with "A" the product is computed to no
    // decimals and comes out whole.
    const int decimals =
        row.GetFieldTextByName(QLatin1String(rounded), true) == QStringLiteral("A") ? 0 : kQuantityDecimals;
    CZyrNumber converted(decimals);
    converted.SetText(MultiplyNumberText(quantity, factor, decimals));
    return converted.Format();
}

} // namespace

void CEvidDoklTurnover::AddTurnoverVariables(CZyrRecordset& view)
{
    // The view gets the addresses of the members, so this object must stay in place for as long as
    // the view uses them.
    std::vector<std::pair<const char*, QString*>> variables = {
        {"varDatOd", &m_varDatOd},       {"varDatDo", &m_varDatDo},         {"varCenZas", &m_varCenZas},
        {"varMnoZasMJ", &m_varMnoZasMJ}, {"varMnoZasMan", &m_varMnoZasMan}, {"varMnoZasPom", &m_varMnoZasPom}};
    // The two period columns go in before the other movements and exist only when the turnover is
    // followed within a period. Their members are reset in either case.
    if (m_bWithinPeriod) {
        variables.emplace_back("varMnoPrijemObd", &m_varMnoPrijemObd);
        variables.emplace_back("varMnoVydejObd", &m_varMnoVydejObd);
    }
    variables.insert(variables.end(), {{"varMnoPrijem", &m_varMnoPrijem},
                                       {"varMnoVydej", &m_varMnoVydej},
                                       {"varMnoStav", &m_varMnoStav},
                                       {"varCenPrijem", &m_varCenPrijem},
                                       {"varCenVydej", &m_varCenVydej},
                                       {"varCenStav", &m_varCenStav}});
    for (const auto& [name, member] : variables)
        view.AddVariable(QLatin1String(name), member);
}

void CEvidDoklTurnover::ResetTurnoverVariables()
{
    m_varDatOd.clear();
    m_varDatDo.clear();
    // A group without movements shows its zeros as the column shows a computed number: values and the two states with
    // their decimals, the movements without trailing zeros.
    const QString value = CZyrNumber(kValueDecimals).Format();
    for (QString* column : {&m_varCenZas, &m_varCenPrijem, &m_varCenVydej, &m_varCenStav})
        *column = value;
    const QString state = CZyrNumber(kQuantityDecimals).Format();
    for (QString* column : {&m_varMnoZasMJ, &m_varMnoStav})
        *column = state;
    const QString movement = CZyrNumber(kQuantityDecimals).Format(true);
    for (QString* column :
         {&m_varMnoZasMan, &m_varMnoZasPom, &m_varMnoPrijemObd, &m_varMnoVydejObd, &m_varMnoPrijem, &m_varMnoVydej})
        *column = movement;
}

void CEvidDoklTurnover::ComputeTurnoverRow(CZyrRecordset& row)
{
    // Comes first, so a row without totals shows zeros and empty dates and not the figures of the
    // row before it.
    ResetTurnoverVariables();
    // Only the state-and-turnover rows show the place, as the figures that fill the map key them.
    if (const TurnoverTotals* totals = m_turnovers.Find(TurnoverKey::ToString(row, m_bWithinPeriod))) {
        using T = TurnoverTotals;
        if (m_bWithinPeriod) {
            m_varMnoPrijemObd = totals->Get(T::kMnoPrijemObd).Format(true);
            m_varMnoVydejObd = totals->Get(T::kMnoVydejObd).Format(true);
        }
        m_varMnoPrijem = totals->Get(T::kMnoPrijem).Format(true);
        m_varMnoVydej = totals->Get(T::kMnoVydej).Format(true);
        m_varMnoStav = totals->Get(T::kMnoStav).Format();
        m_varCenPrijem = totals->Get(T::kCenPrijem).Format();
        m_varCenVydej = totals->Get(T::kCenVydej).Format();
        m_varCenStav = totals->Get(T::kCenStav).Format();
        // The state at the end: what is there now, less what came after, plus what left after.
        CZyrNumber quantity = totals->Get(T::kMnoStav);
        // Works on a copy, so the totals stay as they are. With 100 there now, 20 issued and 30
        // received since, the state was 100 + 20 - 30 = 90; the value below is computed the same
        // way.
        quantity.Add(totals->Get(T::kMnoVydej));
        quantity.Subtract(totals->Get(T::kMnoPrijem));
        CZyrNumber value = totals->Get(T::kCenStav);
        value.Add(totals->Get(T::kCenVydej));
        value.Subtract(totals->Get(T::kCenPrijem));
        m_varMnoZasMJ = quantity.Format();
        m_varCenZas = value.Format();
        // An empty quantity is not converted, and both further units keep their zeros.
        if (!quantity.IsEmpty()) {
            // The conversion multiplies the number's plain text, not the text formatted for
            // display.
            const QString plain = quantity.GetText();
            if (const QString auxiliary = InUnit(row, plain, "KoefMJPom", "JeZaokrMJPom"); !auxiliary.isEmpty())
                m_varMnoZasPom = auxiliary;
            if (const QString handling = InUnit(row, plain, "KoefMJMan", "JeZaokrMJMan"); !handling.isEmpty())
                m_varMnoZasMan = handling;
        }
    }
    // Outside the lookup, so rows without totals show the dates too; a null date leaves its column
    // empty.
    if (!m_DatOd.IsNullDate())
        m_varDatOd = m_DatOd.Format(true);
    if (!m_DatDo.IsNullDate())
        m_varDatDo = m_DatDo.Format(true);
}
