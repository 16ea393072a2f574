#include "registers/sites/RsBudovy.h"

#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsBudovy::CRsBudovy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Budovy"));
    SetKeyMember(&m_nBudovy);
    SetKeyColumn(QStringLiteral("nBudovy"));
    SetGuidColumn(&m_gBudovy, QStringLiteral("gBudovy"));
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("gBudovy"), &m_gBudovy, kTextLength);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    AddColumn(QStringLiteral("IdeBudovy"), &m_strIdeBudovy, kTextLength);
    AddColumn(QStringLiteral("NazBudovy"), &m_strNazBudovy, kTextLength);
    AddColumn(QStringLiteral("ZkrBudovy"), &m_strZkrBudovy, kTextLength);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresyBudovy>(pDatabase));
}

CRsBudovyOrg::CRsBudovyOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrgAdresy>(pDatabase));
}

void CRsBudovyOrg::OnLookupsRemoved()
{
    CRsBudovy::OnLookupsRemoved();
    ClearIfNotLookup(m_pOrg);
}

void CRsBudovy::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pAdresy);
}
