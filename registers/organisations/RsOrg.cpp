#include "registers/organisations/RsOrg.h"

#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"

CRsOrg::CRsOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Org"));
    AddKeyColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddGuidColumn(QStringLiteral("gOrg"), &m_gOrg);
    AddColumn(QStringLiteral("NazOrg"), &m_strNazOrg);
    AddColumn(QStringLiteral("nCinnosti"), &m_nCinnosti);
    AddColumn(QStringLiteral("Ico"), &m_strIco);
    AddColumn(QStringLiteral("Dic"), &m_strDic);
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
}

CRsOrgAdresy::CRsOrgAdresy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresy>(pDatabase));
}

CRsOrgCinnosti::CRsOrgCinnosti(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pCinnosti = AddLookup(&m_nCinnosti, QStringLiteral("nCinnosti"), std::make_unique<CRsCinnosti>(pDatabase));
}
