/*
 * Fills a turnover map from grouped database sums, pass after pass. CTrObraty::Exec merges the
 * current state of the accounting items and then the movements dated after the period;
 * CTrStavyObraty::Exec runs both and adds the movements inside it. Each pass groups by the same
 * columns and builds its key with KeyOf, so the figures of one group meet in one entry. Merge adds
 * to what is there, so a second run into a map that was not emptied would count everything twice.
 */
#include "stock/operations/TrObraty.h"

#include "framework/data/ZyrSqlText.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"

namespace {

constexpr long kRowsetRows = 500;

// Qualified: the joined tables share column names, which the databases refuse unqualified.
const QString kGroupColumns = QStringLiteral("Prostr.NazProstr, EvidSklady.IdeEvidSkladu, AnZdroje.Podpol, "
                                             "AnZdroje.Partie, AnZdroje.Umisteni, AnZdroje.CenIndex, AnZdroje.CenJedn");

CZyrDateTime StartOfDay(const CZyrDateTime& date)
{
    return CZyrDateTime(date.GetYear(), date.GetMonth(), date.GetDay());
}

// The start of the day after the date: a document of the date counts as of that day at any hour.
CZyrDateTime DayAfter(const CZyrDateTime& date)
{
    // The 31st at 14:30 becomes the 1st at 0:00, so a "<" on the result takes in the whole 31st
    // and a ">=" leaves all of it out.
    return StartOfDay(date) + COleDateTimeSpan(1, 0, 0, 0);
}

} // namespace

CTrObraty::CTrObraty(TurnoverMap& map, const CZyrDateTime& start, const CZyrDateTime& end)
    : m_map(map), m_start(start), m_end(end)
{
}

bool CTrObraty::Exec()
{
    if (!AddCurrentState())
        return false;
    // Without an end nothing lies after the period, and the later movements stay at zero.
    if (m_end.IsNullDate())
        return true;
    return AddMovements(QStringLiteral("DatEvidDokl >= ") + DayAfter(m_end).GetSqlDate(), TurnoverTotals::kMnoPrijem,
                        TurnoverTotals::kMnoVydej, true);
}

bool CTrObraty::AddCurrentState()
{
    CRsAnZdrojeProstr items(GetDatabase());
    items.JoinMeansAndStoreLookups();
    items.SetMultiFetch(kRowsetRows,
                        kGroupColumns + QStringLiteral(", sum(MnoUct) AS SumMnoUct, sum(CenUctCelk) AS SumCenUctCelk"));
    items.SetSelectListOnly(true);
    items.SetFilter(QStringLiteral("AnZdroje.MnoUct <> 0"));
    items.SetGroupBy(kGroupColumns);
    items.SetSort(kGroupColumns);
    if (!items.Open())
        return false;
    for (; !items.IsEOF(); items.MoveNextRow()) {
        TurnoverTotals totals;
        totals.SetText(TurnoverTotals::kMnoStav, items.GetFieldTextByName(QStringLiteral("SumMnoUct"), true));
        totals.SetText(TurnoverTotals::kCenStav, items.GetFieldTextByName(QStringLiteral("SumCenUctCelk"), true));
        // Items that add up to nothing leave no state, whatever their value.
        if (totals.Get(TurnoverTotals::kMnoStav).GetValue() == 0.0)
            continue;
        // When KeyOf leaves the place out, rows that differ only in Umisteni share a key and are
        // added up here.
        m_map.Merge(KeyOf(items), totals);
    }
    return true;
}

bool CTrObraty::AddMovements(const QString& dateCondition, TurnoverTotals::EIndex received,
                             TurnoverTotals::EIndex issued, bool withValues)
{
    CRsEvidDoklPoh documents(GetDatabase());
    documents.Initialize();
    auto* items = documents.AddDetail(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDokl_nEvidDokl_Mf"),
                                      std::make_unique<CRsEvidDoklPol>(GetDatabase()));
    items->Initialize();
    items->m_pAnZdroje->SetUsed();
    items->m_pAnZdroje->JoinMeansAndStoreLookups();
    // Znam splits the quantity: with Mno 5, a Znam of 1 gives 5 received and 0 issued, a Znam of 0
    // gives 0 received and -1 * 5 * -1 = 5 issued.
    documents.SetMultiFetch(kRowsetRows, kGroupColumns + QStringLiteral(", sum(Mno * Znam) AS SumMnoPrijem, "
                                                                        "sum(-1 * Mno * (Znam - 1)) AS SumMnoVydej"));
    documents.SetSelectListOnly(true);
    documents.SetFilter(SqlAnd(dateCondition, QStringLiteral("JeStavAkt = 'A'")));
    documents.SetGroupBy(kGroupColumns);
    documents.SetSort(kGroupColumns);
    if (!documents.Open())
        return false;
    for (; !documents.IsEOF(); documents.MoveNextRow()) {
        TurnoverTotals totals;
        totals.SetText(received, documents.GetFieldTextByName(QStringLiteral("SumMnoPrijem"), true));
        totals.SetText(issued, documents.GetFieldTextByName(QStringLiteral("SumMnoVydej"), true));
        if (withValues) {
            // The accounting item's unit price, not the items' own prices, values the movement.
            CZyrNumber price(2);
            price.SetText(documents.GetFieldTextByName(QStringLiteral("CenJedn"), true));
            for (const auto& [quantity, value] :
                 {std::pair{received, TurnoverTotals::kCenPrijem}, std::pair{issued, TurnoverTotals::kCenVydej}}) {
                // CenJedn is a group column, so one price holds for the whole row: 12.50 with 4
                // received gives 50.00. The quantities must already be set in totals.
                CZyrNumber& target = totals.m_values[size_t(value)];
                target = price;
                target.Multiply(totals.Get(quantity));
            }
        }
        m_map.Merge(KeyOf(documents), totals);
    }
    return true;
}

bool CTrStavyObraty::Exec()
{
    if (!CTrObraty::Exec())
        return false;
    QString period;
    if (!m_end.IsNullDate())
        period = QStringLiteral("DatEvidDokl < ") + DayAfter(m_end).GetSqlDate();
    // A period from the 5th to the 5th reads as before the 6th and from the 5th on, which is that
    // single day.
    if (!m_start.IsNullDate())
        period = SqlAnd(period, QStringLiteral("DatEvidDokl >= ") + StartOfDay(m_start).GetSqlDate());
    return AddMovements(period, TurnoverTotals::kMnoPrijemObd, TurnoverTotals::kMnoVydejObd, false);
}
