#include "registers/persons/RsOsoby.h"

#include "registers/organisations/RsOrg.h"

CRsOsoby::CRsOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Osoby"));
    SetKeyMember(&m_nOsoby);
    SetKeyColumn(QStringLiteral("nOsoby"));
    SetGuidColumn(&m_gOsoby, QStringLiteral("gOsoby"));
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("gOsoby"), &m_gOsoby, 255);
    AddColumn(QStringLiteral("nTypuOsoby"), &m_nTypuOsoby);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("IdeOsoby"), &m_strIdeOsoby, 255);
    AddColumn(QStringLiteral("Jmeno"), &m_strJmeno, 255);
    AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni, 255);
    AddColumn(QStringLiteral("TitulPred"), &m_strTitulPred, 255);
    AddColumn(QStringLiteral("TitulZa"), &m_strTitulZa, 255);
    AddColumn(QStringLiteral("PocetDeti"), &m_strPocetDeti, 255);
    AddColumn(QStringLiteral("Pohlavi"), &m_nPohlavi);
    AddColumn(QStringLiteral("KodBezpPouc"), &m_nKodBezpPouc);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    // A person named by another row is found or added, never rewritten from there.
    SetLookupOwned(false);
    SetLookupFind(true);
    SetLookupUpdate(false);
    SetLookupInsert(true);
}

void CRsOsoby::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pOrg);
}
