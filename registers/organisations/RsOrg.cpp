#include "registers/organisations/RsOrg.h"

#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"

CRsOrg::CRsOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Org"));
    SetKeyMember(&m_nOrg);
    SetKeyColumn(QStringLiteral("nOrg"));
    SetGuidColumn(&m_gOrg, QStringLiteral("gOrg"));
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("gOrg"), &m_gOrg, 255);
    AddColumn(QStringLiteral("NazOrg"), &m_strNazOrg, 255);
    AddColumn(QStringLiteral("nCinnosti"), &m_nCinnosti);
    AddColumn(QStringLiteral("Ico"), &m_strIco, 255);
    AddColumn(QStringLiteral("Dic"), &m_strDic, 255);
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
}

CRsOrgAdresy::CRsOrgAdresy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresy>(pDatabase));
}

void CRsOrgAdresy::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pAdresy);
}

CRsOrgCinnosti::CRsOrgCinnosti(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pCinnosti = AddLookup(&m_nCinnosti, QStringLiteral("nCinnosti"), std::make_unique<CRsCinnosti>(pDatabase));
}

void CRsOrgCinnosti::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pCinnosti);
}
