#include "risk/RsOhrozeni.h"

#include "app/seed/RsTypy.h"

CRsOhrozeni::CRsOhrozeni(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Ohrozeni"));
    SetKeyMember(&m_nOhrozeni);
    SetKeyColumn(QStringLiteral("nOhrozeni"));
    SetGuidColumn(&m_gOhrozeni, QStringLiteral("gOhrozeni"));
    AddColumn(QStringLiteral("nOhrozeni"), &m_nOhrozeni);
    AddColumn(QStringLiteral("gOhrozeni"), &m_gOhrozeni, 255);
    AddColumn(QStringLiteral("nTypuOhrozeni"), &m_nTypuOhrozeni);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
}

CRsOhrozeniTypy::CRsOhrozeniTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pTypy = AddLookup(&m_nTypuOhrozeni, QStringLiteral("nTypuOhrozeni"), std::make_unique<CRsTypy>(pDatabase));
}

void CRsOhrozeniTypy::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pTypy);
}
