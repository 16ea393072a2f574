#include "registers/resources/RsProstrObr.h"

#include "framework/data/ZyrUniqFilter.h"
#include "registers/codes/RsObr.h"
#include "registers/resources/RsProstr.h"

CRsProstrObr::CRsProstrObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ProstrObr"));
    AddKeyColumn(QStringLiteral("nProstrObr"), &m_nProstrObr);
    AddGuidColumn(QStringLiteral("gProstrObr"), &m_gProstrObr);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorProstrObr"), &m_nPorProstrObr);
    m_pProstr = AddLookup(&m_nProstr, QStringLiteral("nProstr"), std::make_unique<CRsProstr>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

void CRsProstrObr::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nProstr, QStringLiteral("nProstr"), true);
    unique.AddKey(&m_nObr, QStringLiteral("nObr"));
    AddUniqueFilter(unique);
}
