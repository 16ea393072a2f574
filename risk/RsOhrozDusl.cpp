/*
 * Links a threat to one of its consequences and computes the impact and the risk from them.
 * RecalcImpact turns the entered or average impact into DopadVyp through up to four coefficients,
 * and CalculateFields multiplies that by the threat's probability. Both reach the threat through
 * Threat(), which prefers the parent record to the joined one.
 */
#include "risk/RsOhrozDusl.h"

#include "framework/platform/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrNumber.h"
#include "risk/RiskNumbers.h"
#include "risk/RsDusledky.h"
#include "risk/RsKoefDopad.h"
#include "risk/RsOhrozeni.h"

namespace {

// A coefficient takes part when one is chosen and it has a value.
bool IsChosen(const CRsKoefDopad* coefficient)
{
    // Zero and the pseudo-null both mean that no coefficient was selected.
    return coefficient->m_nKoefDopad != 0 && coefficient->m_nKoefDopad != kPseudoNullLong;
}

// The impact multiplied or divided by the coefficient, with 3 decimals; a dividing zero leaves
// the value as it is.
QString Apply(const QString& impact, const CRsKoefDopad* coefficient, bool divide)
{
    // Without a coefficient the text is returned untouched, not even reformatted to three
    // decimals.
    if (!IsChosen(coefficient) || coefficient->m_strKoefDopad.isEmpty())
        return impact;
    const double value = StringToDouble(impact);
    const double factor = StringToDouble(coefficient->m_strKoefDopad);
    if (!divide)
        return FormatDouble(value * factor, kImpactScale);
    return FormatDouble(factor == 0 ? value : value / factor, kImpactScale);
}

} // namespace

CRsOhrozDusl::CRsOhrozDusl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OhrozDusl"));
    AddKeyColumn(QStringLiteral("nOhrozDusl"), &m_nOhrozDusl);
    AddGuidColumn(QStringLiteral("gOhrozDusl"), &m_gOhrozDusl);
    AddColumn(QStringLiteral("nOhrozeni"), &m_nOhrozeni);
    AddColumn(QStringLiteral("nDusledku"), &m_nDusledku);
    AddNumericColumn(QStringLiteral("Dopad"), &m_strDopad, kRiskPrecision, kImpactScale);
    AddNumericColumn(QStringLiteral("DopadVyp"), &m_strDopadVyp, kRiskPrecision, kImpactScale);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("nTypuDopravy"), &m_nTypuDopravy);
    AddColumn(QStringLiteral("JeOpatreni"), &m_strJeOpatreni, 1);
    AddColumn(QStringLiteral("nRizHodn"), &m_nRizHodn);
    AddNumericColumn(QStringLiteral("UrovRizRok"), &m_strUrovRizRok, kRiskPrecision, kFactorScale);
    AddNumericColumn(QStringLiteral("UrovRizDen"), &m_strUrovRizDen, kRiskPrecision, kFactorScale);
    AddColumn(QStringLiteral("nKoefDopadNas"), &m_nKoefDopadNas);
    AddColumn(QStringLiteral("nKoefDopadDel"), &m_nKoefDopadDel);
    AddColumn(QStringLiteral("JeCalcDuslNasl"), &m_strJeCalcDuslNasl, 1);
    AddColumn(QStringLiteral("JeDopadPrum"), &m_strJeDopadPrum, 1);
    // The expression names the same product that CalculateFields works out for the record in
    // memory.
    AddVariable(QStringLiteral("varMiraRizika"), &m_varMiraRizika, QStringLiteral("PravdOhrozeni * DopadVyp"));
    m_pOhrozeni = AddLookup(&m_nOhrozeni, QStringLiteral("nOhrozeni"), std::make_unique<CRsOhrozeni>(pDatabase));
    m_pDusledky = AddLookup(&m_nDusledku, QStringLiteral("nDusledku"), std::make_unique<CRsDusledky>(pDatabase));
    m_pKoefDopadNas = AddImpactCoefficient(*this, &m_nKoefDopadNas, false);
    m_pKoefDopadDel = AddImpactCoefficient(*this, &m_nKoefDopadDel, true);
}

CRsOhrozeni* CRsOhrozDusl::GetOwnerThreat() const
{
    // Only a record edited inside a list has a parent; elsewhere the result is null, as it is when
    // the parent is not a threat.
    const CZyrRecordset* list = IsSubRecord() ? GetListSet() : nullptr;
    return list ? dynamic_cast<CRsOhrozeni*>(list->GetParentSet()) : nullptr;
}

CRsOhrozeni* CRsOhrozDusl::Threat() const
{
    CRsOhrozeni* owner = GetOwnerThreat();
    return owner ? owner : m_pOhrozeni;
}

// Sets text and null flag together, so an empty text is stored as null. The member has to be one
// bound to a column, because its address identifies the field.
void CRsOhrozDusl::SetText(QString& member, const QString& text)
{
    member = text;
    SetFieldNull(&member, text.isEmpty());
}

void CRsOhrozDusl::RecalcImpact()
{
    const CRsOhrozeni* threat = Threat();
    if (!threat || !threat->m_pKoefDopadNas || !threat->m_pKoefDopadDel || !m_pKoefDopadNas || !m_pKoefDopadDel ||
        !m_pDusledky)
        return;
    // Cleared before the checks below, so an empty impact leaves no earlier result behind.
    SetText(m_strDopadVyp, QString());
    SetText(m_strJeDopadPrum, QStringLiteral("N"));
    // A filled average of the consequence overwrites the entered impact and marks it with A.
    if (!m_pDusledky->m_strDopadPrum.isEmpty()) {
        SetText(m_strDopad, m_pDusledky->m_strDopadPrum);
        SetText(m_strJeDopadPrum, QStringLiteral("A"));
    }
    if (m_strDopad.isEmpty())
        return;
    QString impact = m_strDopad;
    // Each step rounds to three decimals, so multiplying comes first: 1 times 3 divided by 3 gives
    // 1.000, while dividing first would give 0.999. An impact of 10 with factors 1.5 and 2 and
    // divisors 4 and 3 goes through 15, 30 and 7.5 to 2.500.
    impact = Apply(impact, threat->m_pKoefDopadNas, false);
    impact = Apply(impact, m_pKoefDopadNas, false);
    impact = Apply(impact, threat->m_pKoefDopadDel, true);
    impact = Apply(impact, m_pKoefDopadDel, true);
    SetText(m_strDopadVyp, impact);
}

void CRsOhrozDusl::CalculateFields()
{
    const CRsOhrozeni* threat = Threat();
    if (!threat)
        return;
    // An empty probability or impact leaves the risk empty rather than zero.
    m_varMiraRizika.clear();
    if (threat->m_strPravdOhrozeni.isEmpty() || m_strDopadVyp.isEmpty())
        return;
    // For example, a probability of 0.002 and an impact of 1500 give 3.000.
    const QString risk =
        FormatDouble(StringToDouble(threat->m_strPravdOhrozeni) * StringToDouble(m_strDopadVyp), kImpactScale);
    CZyrNumber number(kImpactScale);
    number.SetText(RoundNumberText(risk, kImpactScale));
    m_varMiraRizika = number.Format();
}

CRsOhrozDusl* ThreatFormConsequence(CZyrRecordset* pRecord)
{
    // A threat supplies the consequence its form holds; a consequence counts only inside a
    // threat's list. Null input gives null, since both casts fail.
    if (const auto* threat = dynamic_cast<CRsOhrozeni*>(pRecord))
        return threat->GetFormConsequence();
    auto* consequence = dynamic_cast<CRsOhrozDusl*>(pRecord);
    return consequence && consequence->GetOwnerThreat() ? consequence : nullptr;
}

void CRsOhrozDusl::OnBeforeOpen()
{
    // Drops the risk of the previously read record before the set is opened again.
    m_varMiraRizika.clear();
}

void CRsOhrozDusl::ClearComputedFields()
{
    m_varMiraRizika.clear();
}
