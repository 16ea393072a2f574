#include "registers/persons/RsFunkce.h"

#include "registers/organisations/RsOrgStrukt.h"

CRsFunkce::CRsFunkce(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Funkce"));
    SetKeyMember(&m_nFunkce);
    SetKeyColumn(QStringLiteral("nFunkce"));
    SetGuidColumn(&m_gFunkce, QStringLiteral("gFunkce"));
    AddColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddColumn(QStringLiteral("gFunkce"), &m_gFunkce, 255);
    AddColumn(QStringLiteral("NazFunkce"), &m_strNazFunkce, 255);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
}

void CRsFunkce::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pOrgStrukt);
}
