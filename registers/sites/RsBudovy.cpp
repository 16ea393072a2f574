#include "registers/sites/RsBudovy.h"

#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"

CRsBudovy::CRsBudovy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Budovy"));
    AddKeyColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddGuidColumn(QStringLiteral("gBudovy"), &m_gBudovy);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    AddColumn(QStringLiteral("IdeBudovy"), &m_strIdeBudovy);
    AddColumn(QStringLiteral("NazBudovy"), &m_strNazBudovy);
    AddColumn(QStringLiteral("ZkrBudovy"), &m_strZkrBudovy);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresyBudovy>(pDatabase));
}

CRsBudovyOrg::CRsBudovyOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgAdresy>(pDatabase));
}
