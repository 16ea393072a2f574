#include "registers/resources/RsSluzbyStav.h"

#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/services/RsSluzby.h"

CRsSluzbyStav::CRsSluzbyStav(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SluzbyStav"));
    AddKeyColumn(QStringLiteral("nSluzbyStav"), &m_nSluzbyStav);
    AddGuidColumn(QStringLiteral("gSluzbyStav"), &m_gSluzbyStav);
    AddColumn(QStringLiteral("nSluzby"), &m_nSluzby);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nOrgDodav"), &m_nOrgDodav);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOrgDodav = AddLookup(&m_nOrgDodav, QStringLiteral("nOrgDodav"), std::make_unique<CRsOrgDod>(pDatabase));
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    m_pSluzby = AddLookup(&m_nSluzby, QStringLiteral("nSluzby"), std::make_unique<CRsSluzby>(pDatabase));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
}
