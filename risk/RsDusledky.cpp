/*
 * Binds table Dusledky and joins each consequence to its group.
 */
#include "risk/RsDusledky.h"

#include "risk/RiskNumbers.h"
#include "risk/RsDuslSkup.h"

CRsDusledky::CRsDusledky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Dusledky"));
    AddKeyColumn(QStringLiteral("nDusledku"), &m_nDusledku);
    AddGuidColumn(QStringLiteral("gDusledku"), &m_gDusledku);
    AddColumn(QStringLiteral("nDuslSkup"), &m_nDuslSkup);
    AddColumn(QStringLiteral("NazDusledku"), &m_strNazDusledku);
    // Held as text, so an empty average stays distinct from zero; CRsOhrozDusl::RecalcImpact takes
    // it over only when it is filled.
    AddNumericColumn(QStringLiteral("DopadPrum"), &m_strDopadPrum, kRiskPrecision, kImpactScale);
    m_pDuslSkup = AddLookup(&m_nDuslSkup, QStringLiteral("nDuslSkup"), std::make_unique<CRsDuslSkup>(pDatabase));
}
