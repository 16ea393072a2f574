#include "registers/organisations/RsOrgStrukt.h"

#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"

CRsOrgStruktVys::CRsOrgStruktVys(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    SetSourceName(QStringLiteral("OrgStruktVys"));
    SetKeyMember(&m_nOrgStrukt);
    SetKeyColumn(QStringLiteral("nOrgStrukt"));
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt, 255);
}

CRsOrgStrukt::CRsOrgStrukt(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    SetKeyMember(&m_nOrgStrukt);
    SetKeyColumn(QStringLiteral("nOrgStrukt"));
    SetGuidColumn(&m_gOrgStrukt, QStringLiteral("gOrgStrukt"));
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("gOrgStrukt"), &m_gOrgStrukt, 255);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt, 255);
    AddColumn(QStringLiteral("WbsOrgStrukt"), &m_strWbsOrgStrukt, 255);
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

void CRsOrgStruktAdresy::OnLookupsRemoved()
{
    CRsOrgStrukt::OnLookupsRemoved();
    ClearIfNotLookup(m_pAdresy);
}

void CRsOrgStrukt::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pOrg);
    ClearIfNotLookup(m_pOrgStruktVys);
}
