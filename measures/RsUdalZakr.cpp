#include "measures/RsUdalZakr.h"

#include "framework/data/ZyrUniqFilter.h"
#include "maps/engine/RsMapZakr.h"

CRsUdalZakr::CRsUdalZakr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("UdalZakr"));
    AddKeyColumn(QStringLiteral("nUdalZakr"), &m_nUdalZakr);
    AddGuidColumn(QStringLiteral("gUdalZakr"), &m_gUdalZakr);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("nMapZakr"), &m_nMapZakr);
    AddColumn(QStringLiteral("PorUdalZakr"), &m_nPorUdalZakr);
    m_pMapZakr = AddLookup(&m_nMapZakr, QStringLiteral("nMapZakr"), std::make_unique<CRsMapZakr>(pDatabase));
}

CRsUdalZakr::~CRsUdalZakr() = default;

void CRsUdalZakr::DefineUniqueKey()
{
    CZyrUniqFilter link(this);
    link.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    link.AddKey(&m_nUdal, QStringLiteral("nUdal"), true);
    link.AddKey(&m_nMapZakr, QStringLiteral("nMapZakr"));
    AddUniqueFilter(link);
}
