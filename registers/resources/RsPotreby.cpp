#include "registers/resources/RsPotreby.h"

#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"

CRsPotreby::CRsPotreby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Potreby"));
    AddKeyColumn(QStringLiteral("nPotreby"), &m_nPotreby);
    AddGuidColumn(QStringLiteral("gPotreby"), &m_gPotreby);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddNumericColumn(QStringLiteral("MnoNezbytne"), &m_strMnoNezbytne, 19, 5);
    AddColumn(QStringLiteral("MnoSmlouvy"), &m_strMnoSmlouvy);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("nOrgDodav"), &m_nOrgDodav);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("Plany"), &m_strPlany);
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOrgDodav = AddLookup(&m_nOrgDodav, QStringLiteral("nOrgDodav"), std::make_unique<CRsOrgDod>(pDatabase));
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
}
