/*
 * Determines the impact of a threat's consequence and the risk that follows from it. RecalcImpact
 * chooses the impact and applies the coefficients to get DopadVyp, which CalculateFields
 * multiplies by the threat's probability. Both get the threat from Threat(), so on a threat's form
 * they work with the threat being edited and not with the joined one. While rows are being read,
 * OnRowChanged takes the same product from the query instead.
 */
#include "risk/threats/RsOhrozDusl.h"

#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/RsTypy.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/TrCalcDuslNasl.h"
#include "risk/threats/MeasureLookup.h"
#include "risk/threats/RsOhrozeni.h"

namespace {

// The factor of a chosen coefficient; empty for none.
QString Factor(const CRsKoefDopad* coefficient)
{
    // Both 0 and the pseudo null mean that nothing is chosen. The pointer is not tested here;
    // RecalcImpact checks all four coefficients before it calls this.
    const bool chosen = coefficient->m_nKoefDopad != 0 && coefficient->m_nKoefDopad != kPseudoNullLong;
    return chosen ? coefficient->m_strKoefDopad : QString();
}

} // namespace

CRsOhrozDusl::CRsOhrozDusl(CZyrDatabase* pDatabase) : CRsOhrozDusl(pDatabase, true) {}

CRsOhrozDusl::CRsOhrozDusl(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OhrozDusl"));
    AddKeyColumn(QStringLiteral("nOhrozDusl"), &m_nOhrozDusl);
    AddGuidColumn(QStringLiteral("gOhrozDusl"), &m_gOhrozDusl);
    AddColumn(QStringLiteral("nOhrozeni"), &m_nOhrozeni);
    AddColumn(QStringLiteral("nDusledku"), &m_nDusledku);
    AddNumericColumn(QStringLiteral("Dopad"), &m_strDopad, kRiskPrecision, kImpactScale);
    AddNumericColumn(QStringLiteral("DopadVyp"), &m_strDopadVyp, kRiskPrecision, kImpactScale);
    // The liquidation measure's table belongs to the measures above this module, which join it.
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("nTypuDopravy"), &m_nTypuDopravy);
    AddColumn(QStringLiteral("JeOpatreni"), &m_strJeOpatreni, 1);
    AddColumn(QStringLiteral("nRizHodn"), &m_nRizHodn);
    AddNumericColumn(QStringLiteral("UrovRizRok"), &m_strUrovRizRok, kRiskPrecision, kYearlyLevelScale);
    AddNumericColumn(QStringLiteral("UrovRizDen"), &m_strUrovRizDen, kRiskPrecision, kDailyLevelScale);
    AddColumn(QStringLiteral("nKoefDopadNas"), &m_nKoefDopadNas);
    AddColumn(QStringLiteral("nKoefDopadDel"), &m_nKoefDopadDel);
    AddColumn(QStringLiteral("JeCalcDuslNasl"), &m_strJeCalcDuslNasl, 1);
    AddColumn(QStringLiteral("JeDopadPrum"), &m_strJeDopadPrum, 1);
    AddVariable(QStringLiteral("varMiraRizika"), &m_varMiraRizika, QStringLiteral("PravdOhrozeni * DopadVyp"));
    if (!withLookups)
        return;
    m_pOhrozeni = AddLookup(&m_nOhrozeni, QStringLiteral("nOhrozeni"), std::make_unique<CRsOhrozeni>(pDatabase));
    m_pDusledky = AddLookup(&m_nDusledku, QStringLiteral("nDusledku"), std::make_unique<CRsDusledky>(pDatabase));
    m_pTypyDopravy = AddLookup(&m_nTypuDopravy, QStringLiteral("nTypuDopravy"), std::make_unique<CRsTypy>(pDatabase));
    m_pRizHodn = AddLookup(&m_nRizHodn, QStringLiteral("nRizHodn"), std::make_unique<CRsRizHodn>(pDatabase));
    // May be none, so m_pAnPrj has to be tested before use; the key nAnPrj is kept in its column
    // either way.
    m_pAnPrj = QelAddMeasureLookup(*this, &m_nAnPrj);
    m_pRizHodn->SetSourceName(QStringLiteral("RizHodnOhrozDusl"));
    m_pKoefDopadNas = AddImpactCoefficient(*this, &m_nKoefDopadNas, false);
    m_pKoefDopadDel = AddImpactCoefficient(*this, &m_nKoefDopadDel, true);
}

CRsOhrozeni* CRsOhrozDusl::GetOwnerThreat() const
{
    // The row belongs to a list whose parent set is the record of the form. A parent of another
    // class gives none through the cast.
    const CZyrRecordset* list = IsSubRecord() ? GetListSet() : nullptr;
    return list ? dynamic_cast<CRsOhrozeni*>(list->GetParentSet()) : nullptr;
}

CRsOhrozeni* CRsOhrozDusl::Threat() const
{
    // The edited threat comes first because it may hold values not saved yet, which the joined one
    // cannot show.
    CRsOhrozeni* owner = GetOwnerThreat();
    return owner ? owner : m_pOhrozeni;
}

void CRsOhrozDusl::SetText(QString& member, const QString& text)
{
    member = text;
    // The null state follows the text both ways: an empty text makes the field null, a filled one
    // lifts an earlier null.
    SetFieldNull(&member, text.isEmpty());
}

void CRsOhrozDusl::RecalcImpact()
{
    const CRsOhrozeni* threat = Threat();
    // Stands before the first write, so a missing lookup leaves all three fields as they were.
    if (!threat || !threat->m_pKoefDopadNas || !threat->m_pKoefDopadDel || !m_pKoefDopadNas || !m_pKoefDopadDel ||
        !m_pDusledky)
        return;
    // Emptied first, so that the early return for an empty Dopad does not leave a result computed
    // from an older impact.
    SetText(m_strDopadVyp, QString());
    SetText(m_strJeDopadPrum, QStringLiteral("N"));
    // The average wins even when JeCalcDuslNasl is "A". With neither of them, Dopad keeps the
    // value it has.
    if (!m_pDusledky->m_strDopadPrum.isEmpty()) {
        SetText(m_strDopad, m_pDusledky->m_strDopadPrum);
        SetText(m_strJeDopadPrum, QStringLiteral("A"));
    } else if (m_strJeCalcDuslNasl == QLatin1String("A")) {
        const QString propagated = GetPropagatedImpact();
        // A failed propagation also comes back empty and is stored as "0", so DopadVyp is then
        // computed from zero and not left empty.
        SetText(m_strDopad, propagated.isEmpty() ? QStringLiteral("0") : propagated);
    }
    if (m_strDopad.isEmpty())
        return;
    // Since every step rounds, the sequence of the factors is part of the result: the threat's
    // Nas, the row's Nas, the threat's Del, the row's Del. Changing it can change the last
    // decimal.
    SetText(m_strDopadVyp,
            ApplyImpactCoefficients(m_strDopad, {Factor(threat->m_pKoefDopadNas), Factor(m_pKoefDopadNas),
                                                 Factor(threat->m_pKoefDopadDel), Factor(m_pKoefDopadDel)}));
}

void CRsOhrozDusl::UseImpactLookups()
{
    Initialize();
    if (!m_pOhrozeni || !m_pDusledky || !m_pKoefDopadNas || !m_pKoefDopadDel)
        return;
    // The threat is joined and initialized before the loop, because two of the coefficients in the
    // list are lookups of the threat itself.
    m_pOhrozeni->SetUsed();
    m_pOhrozeni->Initialize();
    // The element type is spelled out because the lookups are of different classes and a plain
    // braced list would have no common type.
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{m_pOhrozeni->m_pKoefDopadNas, m_pOhrozeni->m_pKoefDopadDel, m_pDusledky,
                                               m_pKoefDopadNas, m_pKoefDopadDel}) {
        // Only the threat's two coefficients can be missing here, the others were tested above.
        if (!lookup)
            continue;
        lookup->SetUsed();
        lookup->Initialize();
    }
}

QString CRsOhrozDusl::GetPropagatedImpact()
{
    if (!m_pDusledky)
        return QString();
    // Inside a running command this joins its transaction; on a form it is a command of its own.
    CTrCalcDuslNasl propagation(m_pDusledky->m_nUzlu, m_nDusledku, m_pDusledky->m_strNazDusledku, GetDatabase());
    if (!propagation.Execute())
        return QString();
    const QString result = propagation.GetResult();
    // Zero counts as no impact: "0.000" becomes empty, "0.001" is returned as it is.
    return result == QLatin1String("0.000") ? QString() : result;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsOhrozDusl::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Dusledky")}});
}

void CRsOhrozDusl::ClearLookupText()
{
    SetFieldNull(&m_nOhrozeni);
    SetFieldNull(&m_nDusledku);
}

void CRsOhrozDusl::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nOhrozeni, QStringLiteral("nOhrozeni"), true);
    unique.AddKey(&m_nDusledku, QStringLiteral("nDusledku"));
    AddUniqueFilter(unique);
}

void CRsOhrozDusl::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared first, so that past either end the risk of the previous row does not stay.
    m_varMiraRizika.clear();
    if (!IsEOF() && !IsBOF())
        m_varMiraRizika = RiskDisplayText(GetFieldTextByName(QStringLiteral("PravdOhrozeni * DopadVyp"), true, true));
}

void CRsOhrozDusl::CalculateFields()
{
    const CRsOhrozeni* threat = Threat();
    if (!threat)
        return;
    m_varMiraRizika.clear();
    // Without a probability or a computed impact there is no risk, so the text of the risk value
    // is cleared along with it. With 0.25 and 8.5 the product below is 2.125.
    if (threat->m_strPravdOhrozeni.isEmpty() || m_strDopadVyp.isEmpty()) {
        if (m_pRizHodn)
            m_pRizHodn->ClearLookupText();
        return;
    }
    m_varMiraRizika = RiskDisplayText(
        FormatDouble(StringToDouble(threat->m_strPravdOhrozeni) * StringToDouble(m_strDopadVyp), kImpactScale));
}

CRsOhrozDusl* ThreatFormConsequence(CZyrRecordset* pRecord)
{
    // The threat of the form answers with the consequence its form edits.
    if (const auto* threat = dynamic_cast<CRsOhrozeni*>(pRecord))
        return threat->GetFormConsequence();
    // A null record passes both casts as null and gives none. A consequence without an owning
    // threat, such as one opened on its own, gives none as well.
    auto* consequence = dynamic_cast<CRsOhrozDusl*>(pRecord);
    return consequence && consequence->GetOwnerThreat() ? consequence : nullptr;
}

void CRsOhrozDusl::OnBeforeOpen()
{
    m_varMiraRizika.clear();
}

void CRsOhrozDusl::ClearComputedFields()
{
    m_varMiraRizika.clear();
}

bool CRsOhrozDusl::TrimsTrailingZeros(int nField) const
{
    return RiskTrimsTrailingZeros(*this, nField, false);
}
