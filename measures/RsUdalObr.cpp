#include "measures/RsUdalObr.h"

#include "framework/data/ZyrUniqFilter.h"
#include "registers/codes/RsObr.h"

CRsUdalObr::CRsUdalObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("UdalObr"));
    AddKeyColumn(QStringLiteral("nUdalObr"), &m_nUdalObr);
    AddGuidColumn(QStringLiteral("gUdalObr"), &m_gUdalObr);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorUdalObr"), &m_nPorUdalObr);
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

CRsUdalObr::~CRsUdalObr() = default;

void CRsUdalObr::DefineUniqueKey()
{
    CZyrUniqFilter link(this);
    link.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    link.AddKey(&m_nUdal, QStringLiteral("nUdal"), true);
    link.AddKey(&m_nObr, QStringLiteral("nObr"));
    AddUniqueFilter(link);
}
