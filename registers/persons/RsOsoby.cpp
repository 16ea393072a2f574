#include "registers/persons/RsOsoby.h"

#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsobyVojak.h"

CRsOsoby::CRsOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Osoby"));
    AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddGuidColumn(QStringLiteral("gOsoby"), &m_gOsoby);
    AddColumn(QStringLiteral("nTypuOsoby"), &m_nTypuOsoby);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("IdeOsoby"), &m_strIdeOsoby);
    AddColumn(QStringLiteral("Jmeno"), &m_strJmeno);
    AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni);
    AddColumn(QStringLiteral("TitulPred"), &m_strTitulPred);
    AddColumn(QStringLiteral("TitulZa"), &m_strTitulZa);
    AddColumn(QStringLiteral("PocetDeti"), &m_strPocetDeti);
    AddColumn(QStringLiteral("Pohlavi"), &m_nPohlavi);
    AddColumn(QStringLiteral("KodBezpPouc"), &m_nKodBezpPouc);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));

    AddColumn(QStringLiteral("nOsobyVojak"), &m_nOsobyVojak);
    m_pOsobyVojak =
        AddLookup(&m_nOsobyVojak, QStringLiteral("nOsobyVojak"), std::make_unique<CRsOsobyVojak>(pDatabase));
}

void CRsOsoby::InitForDelete()
{
    CRsBase::InitForDelete();
    // A detached person keeps his military row.
    if (!IsOmKeyMode())
        m_pOsobyVojak->SetUsed();
}
