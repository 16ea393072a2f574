#include "registers/services/RsSluzby.h"

#include "app/core/RsTypy.h"

CRsSluzby::CRsSluzby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Sluzby"));
    SetKeyMember(&m_nSluzby);
    SetKeyColumn(QStringLiteral("nSluzby"));
    SetGuidColumn(&m_gSluzby, QStringLiteral("gSluzby"));
    AddColumn(QStringLiteral("nSluzby"), &m_nSluzby);
    AddColumn(QStringLiteral("gSluzby"), &m_gSluzby, 255);
    AddColumn(QStringLiteral("NazSluzby"), &m_strNazSluzby, 255);
    AddColumn(QStringLiteral("nTypuSluzby"), &m_nTypuSluzby);
    m_pTypy = AddLookup(&m_nTypuSluzby, QStringLiteral("nTypuSluzby"), std::make_unique<CRsTypy>(pDatabase));
}

void CRsSluzby::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pTypy);
}
