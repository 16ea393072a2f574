#include "registers/persons/RsFunkce.h"

#include "registers/organisations/RsOrgStrukt.h"

CRsFunkce::CRsFunkce(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Funkce"));
    AddKeyColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddGuidColumn(QStringLiteral("gFunkce"), &m_gFunkce);
    AddColumn(QStringLiteral("NazFunkce"), &m_strNazFunkce);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
}
