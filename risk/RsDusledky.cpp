#include "risk/RsDusledky.h"

#include "risk/RiskNumbers.h"
#include "risk/RsDuslSkup.h"

CRsDusledky::CRsDusledky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Dusledky"));
    SetKeyMember(&m_nDusledku);
    SetKeyColumn(QStringLiteral("nDusledku"));
    SetGuidColumn(&m_gDusledku, QStringLiteral("gDusledku"));
    AddColumn(QStringLiteral("nDusledku"), &m_nDusledku);
    AddColumn(QStringLiteral("gDusledku"), &m_gDusledku, 255);
    AddColumn(QStringLiteral("nDuslSkup"), &m_nDuslSkup);
    AddColumn(QStringLiteral("NazDusledku"), &m_strNazDusledku, 255);
    AddNumericColumn(QStringLiteral("DopadPrum"), &m_strDopadPrum, kRiskPrecision, kImpactScale);
    m_pDuslSkup = AddLookup(&m_nDuslSkup, QStringLiteral("nDuslSkup"), std::make_unique<CRsDuslSkup>(pDatabase));
}

void CRsDusledky::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pDuslSkup);
}
