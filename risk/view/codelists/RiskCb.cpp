/*
 * Handles choices in the yearly frequency and impact coefficient combos of a threat form, and
 * defines the combo specifications of the risk code lists. After the base class has taken the
 * choice, a handler reads the chosen row afresh from its code list, copies its value into the
 * form's records and then refreshes the linked combos. The coefficient combo also has the impact
 * recalculated and narrows its list to the group of the coefficient held.
 */
#include "risk/view/codelists/RiskCb.h"

#include "product/core/RsTypyBranch.h"
#include "product/entity/fields/QelEdit.h"
#include "risk/codelists/RsKoefSkup.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"

namespace {

// The record of a threat or of a threat consequence; others are not narrowed by a group.
bool IsThreatRecord(CZyrRecordset* pRecord)
{
    return dynamic_cast<CRsOhrozeni*>(pRecord) || dynamic_cast<CRsOhrozDusl*>(pRecord);
}

// The chosen row read from its own code list; the recordset stays open on it or on no row.
template <class T> std::unique_ptr<T> ReadChosen(CZyrDatabase* pDatabase, long key)
{
    // Callers must test both the pointer and IsEOF before they read a field: null means that the
    // query did not open, EOF that no row has the key.
    auto chosen = std::make_unique<T>(pDatabase);
    chosen->Initialize();
    chosen->SetKeyFilter(key);
    if (!chosen->Open())
        return nullptr;
    return chosen;
}

} // namespace

void CNazMnoRokCb::OnSelected()
{
    CQelKeyComboMember::OnSelected();
    auto* threat = dynamic_cast<CRsOhrozeni*>(GetFormRecordset());
    // Nothing is copied unless the record is a threat with a form consequence and the combo's
    // value equals the selected key, so a choice that did not become the value leaves the threat
    // as it was.
    if (!threat || !threat->GetFormConsequence() || GetValue() != GetSelectedKey())
        return;
    const auto chosen = ReadChosen<CRsMnoRok>(threat->GetDatabase(), GetSelectedKey());
    threat->m_strMnoRok = chosen && !chosen->IsEOF() ? chosen->m_strMnoRok : QString();
    // The null mark is set both ways: a missing row or an empty text makes the field null, while a
    // text such as 10 clears an earlier null.
    threat->SetFieldNull(&threat->m_strMnoRok, threat->m_strMnoRok.isEmpty());
    RefillLinkedCombos();
    FillLinked(false);
}

QString CNazKoefDopadCb::GetListFilter() const
{
    CZyrRecordset* record = GetFormRecordset();
    if (!IsThreatRecord(record))
        return CQelKeyComboMember::GetListFilter();
    // The group is taken from the coefficient the record holds now. With group 7 the list is cut
    // to nKoefSkup = 7; with no coefficient, or one whose group is 0 or the pseudo null, it offers
    // those without a group. That case needs IS NULL, since a comparison with NULL matches no row
    // in SQL.
    const auto* held = dynamic_cast<CRsKoefDopad*>(QelKeyLookup(record, m_pLong));
    const long group = held ? held->m_nKoefSkup : kPseudoNullLong;
    const bool none = group == 0 || group == kPseudoNullLong;
    return QelJoinConditions(
        {CQelKeyComboMember::GetListFilter(),
         none ? QStringLiteral("nKoefSkup IS NULL") : QStringLiteral("nKoefSkup = ") + QString::number(group)});
}

void CNazKoefDopadCb::OnSelected()
{
    CQelKeyComboMember::OnSelected();
    CZyrRecordset* record = GetFormRecordset();
    CRsOhrozDusl* consequence = ThreatFormConsequence(record);
    auto* held = dynamic_cast<CRsKoefDopad*>(QelKeyLookup(record, m_pLong));
    const long key = GetSelectedKey();
    // Without a form consequence there is no impact to recalculate, and without a held coefficient
    // row there is nowhere to put the chosen values.
    if (!consequence || !held || GetValue() != key)
        return;
    const auto chosen = ReadChosen<CRsKoefDopad>(record->GetDatabase(), key);
    const bool found = chosen && !chosen->IsEOF();
    // The record's coefficient row follows the key, so that the impact sees it chosen.
    held->m_nKoefDopad = found ? key : kPseudoNullLong;
    held->m_strKoefDopad = found ? chosen->m_strKoefDopad : QString();
    // The order counts: the held key and coefficient are set first so that the impact is computed
    // from them, the calculated fields follow, and the linked combos are refreshed last.
    consequence->RecalcImpact();
    consequence->CalculateFields();
    RefillLinkedCombos();
    FillLinked(false);
}

namespace QelComboSpecs {
namespace {
// An impact coefficient of the list given; the text of any coefficient is found in the own list.
constexpr C KoefDopad(CQelListFactory list)
{
    return C{.column = "NazKoefDopad",
             .flags = C::kEmpty,
             .listSort = "KoefDopad, NazKoefDopad",
             .keyColumn = "nKoefDopad",
             .listSet = list,
             .ownSet = QelListOf<CRsKoefDopad>,
             .create = QelComboOf<CNazKoefDopadCb>};
}
} // namespace

constexpr C NazMnoRok{.column = "NazMnoRok",
                      .flags = C::kEmpty,
                      .listSort = "MnoRok, NazMnoRok",
                      .keyColumn = "nMnoRok",
                      .listSet = QelListOf<CRsMnoRok>,
                      .ownSet = QelListOf<CRsMnoRok>,
                      .create = QelComboOf<CNazMnoRokCb>};
// The multiplying and dividing coefficients differ only in the list offered; both use
// CNazKoefDopadCb and so share its group filter and recalculation.
constexpr C NazKoefDopadNasobici = KoefDopad(QelListOf<CRsKoefDopadNasobici>);
constexpr C NazKoefDopadDelici = KoefDopad(QelListOf<CRsKoefDopadDelici>);
constexpr C NazTypuOhrozeni = Typu(kCapTypOhrozeni, QelListOf<CRsTypyOhrozeniPlatny>, QelListOf<CRsTypyOhrozeni>, 0,
                                   kWbs, QelComboOf<CNazTypuOhrozeniCb>);
// Gives the group name as text alone, with no key column; NazDuslSkupKey below shows the same
// column but works with the key nDuslSkup.
constexpr C NazDuslSkup{.column = "NazDuslSkup", .listSet = QelListOf<CRsDuslSkup>};
constexpr C NazDuslSkupKey{.column = "NazDuslSkup",
                           .flags = C::kEmpty,
                           .listSort = "PorDuslSkup, NazDuslSkup",
                           .keyColumn = "nDuslSkup",
                           .listSet = QelListOf<CRsDuslSkup>,
                           .ownSet = QelListOf<CRsDuslSkup>};
constexpr C NazKoefSkup{.column = "NazKoefSkup",
                        .flags = C::kEmpty,
                        .listSort = "PorKoefSkup, NazKoefSkup",
                        .keyColumn = "nKoefSkup",
                        .listSet = QelListOf<CRsKoefSkup>,
                        .ownSet = QelListOf<CRsKoefSkup>};
constexpr C NazOhrozSkup{.column = "NazOhrozSkup",
                         .flags = C::kEmpty,
                         .listSort = "PorOhrozSkup, NazOhrozSkup",
                         .keyColumn = "nOhrozSkup",
                         .listSet = QelListOf<CRsOhrozSkup>,
                         .ownSet = QelListOf<CRsOhrozSkup>};
} // namespace QelComboSpecs
