#include "registers/contracts/RsSmlouvy.h"

#include "app/core/RsTypy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgPrij.h"
#include "registers/persons/RsOsoby.h"

CRsSmlouvy::CRsSmlouvy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Smlouvy"));
    AddKeyColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddGuidColumn(QStringLiteral("gSmlouvy"), &m_gSmlouvy);
    AddColumn(QStringLiteral("IdeSmlouvy"), &m_strIdeSmlouvy);
    AddColumn(QStringLiteral("NazSmlouvy"), &m_strNazSmlouvy);
    AddColumn(QStringLiteral("nTypuSmlouvy"), &m_nTypuSmlouvy);
    AddColumn(QStringLiteral("nOrgPosk"), &m_nOrgPosk);
    AddColumn(QStringLiteral("nOrgPrij"), &m_nOrgPrij);
    AddColumn(QStringLiteral("nOsobyPosk"), &m_nOsobyPosk);
    AddColumn(QStringLiteral("nOsobyPrij"), &m_nOsobyPrij);
    m_pTypy = AddLookup(&m_nTypuSmlouvy, QStringLiteral("nTypuSmlouvy"), std::make_unique<CRsTypy>(pDatabase));
    m_pOrgPosk = AddLookup(&m_nOrgPosk, QStringLiteral("nOrgPosk"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgPrij = AddLookup(&m_nOrgPrij, QStringLiteral("nOrgPrij"), std::make_unique<CRsOrgPrij>(pDatabase));
    m_pOsobyPosk = AddLookup(&m_nOsobyPosk, QStringLiteral("nOsobyPosk"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOsobyPrij = AddLookup(&m_nOsobyPrij, QStringLiteral("nOsobyPrij"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOsobyPrij->SetSourceName(QStringLiteral("OsobyPrij"));
}
