#include "registers/services/RsSluzby.h"

#include "app/core/RsTypy.h"

CRsSluzby::CRsSluzby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Sluzby"));
    AddKeyColumn(QStringLiteral("nSluzby"), &m_nSluzby);
    AddGuidColumn(QStringLiteral("gSluzby"), &m_gSluzby);
    AddColumn(QStringLiteral("NazSluzby"), &m_strNazSluzby);
    AddColumn(QStringLiteral("nTypuSluzby"), &m_nTypuSluzby);
    m_pTypy = AddLookup(&m_nTypuSluzby, QStringLiteral("nTypuSluzby"), std::make_unique<CRsTypy>(pDatabase));
}
