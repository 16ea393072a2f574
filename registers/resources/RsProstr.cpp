#include "registers/resources/RsProstr.h"

#include "app/core/RsTypy.h"
#include "registers/codes/RsMJ.h"

CRsProstr::CRsProstr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Prostr"));
    AddKeyColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddGuidColumn(QStringLiteral("gProstr"), &m_gProstr);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr);
    AddColumn(QStringLiteral("nTypuProstr"), &m_nTypuProstr);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, 1);
    AddColumn(QStringLiteral("nMJ"), &m_nMJ);
    m_pTypy = AddLookup(&m_nTypuProstr, QStringLiteral("nTypuProstr"), std::make_unique<CRsTypy>(pDatabase));
}

CRsProstrMJ::CRsProstrMJ(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pMJ = AddLookup(&m_nMJ, QStringLiteral("nMJ"), std::make_unique<CRsMJ>(pDatabase));
}
