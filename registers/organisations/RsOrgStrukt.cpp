#include "registers/organisations/RsOrgStrukt.h"

#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"

CRsOrgStruktVys::CRsOrgStruktVys(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    SetSourceName(QStringLiteral("OrgStruktVys"));
    AddKeyColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt);
}

CRsOrgStrukt::CRsOrgStrukt(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    AddKeyColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddGuidColumn(QStringLiteral("gOrgStrukt"), &m_gOrgStrukt);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt);
    AddColumn(QStringLiteral("WbsOrgStrukt"), &m_strWbsOrgStrukt);
    AddColumn(QStringLiteral("JePobocka"), &m_strJePobocka, 1);
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgStruktVys =
        AddLookup(&m_nOrgStruktVys, QStringLiteral("nOrgStruktVys"), std::make_unique<CRsOrgStruktVys>(pDatabase));
}

CRsOrgStruktAdresy::CRsOrgStruktAdresy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresy>(pDatabase));
}
