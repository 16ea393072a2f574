#include "registers/sites/RsEvidSklady.h"

#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsRezorty.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"

CRsEvidSklady::CRsEvidSklady(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidSklady"));
    AddKeyColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddGuidColumn(QStringLiteral("gEvidSkladu"), &m_gEvidSkladu);
    AddColumn(QStringLiteral("IdeEvidSkladu"), &m_strIdeEvidSkladu);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, 1);
    AddColumn(QStringLiteral("nDruhZasob"), &m_nDruhZasob);
    AddColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    m_pDruhZasob = AddLookup(&m_nDruhZasob, QStringLiteral("nDruhZasob"), std::make_unique<CRsDruhZasob>(pDatabase));
    m_pRezorty = AddLookup(&m_nRezortu, QStringLiteral("nRezortu"), std::make_unique<CRsRezorty>(pDatabase));
}

CRsEvidSkladyBudovy::CRsEvidSkladyBudovy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovyOrg>(pDatabase));
}

bool CRsEvidSkladyBudovy::OpenWithParty(long key)
{
    Initialize();
    m_pBudovy->SetUsed();
    m_pBudovy->Initialize();
    m_pBudovy->m_pOrg->SetUsed();
    m_pBudovy->m_pOrg->Initialize();
    m_pBudovy->m_pOrg->m_pAdresy->SetUsed();
    m_pRezorty->SetUsed();
    SetFilter(QStringLiteral("EvidSklady.nEvidSkladu = ") + QString::number(key));
    return Open();
}
