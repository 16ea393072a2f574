#include "maps/RsMapPodklDat.h"

#include "maps/RsMapAtrib.h"
#include "maps/RsMapPodkl.h"

CRsMapPodklDat::CRsMapPodklDat(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapPodklDat"));
    AddKeyColumn(QStringLiteral("nMapPodklDat"), &m_nMapPodklDat);
    AddGuidColumn(QStringLiteral("gMapPodklDat"), &m_gMapPodklDat);
    AddColumn(QStringLiteral("nMapPodkl"), &m_nMapPodkl);
    AddColumn(QStringLiteral("KodTypuDat"), &m_nKodTypuDat);
    AddColumn(QStringLiteral("nMapAtrib"), &m_nMapAtrib);
    AddColumn(QStringLiteral("PorDat"), &m_nPorDat);
    m_pMapPodkl = AddLookup(&m_nMapPodkl, QStringLiteral("nMapPodkl"), std::make_unique<CRsMapPodkl>(pDatabase));
    m_pMapAtrib = AddLookup(&m_nMapAtrib, QStringLiteral("nMapAtrib"), std::make_unique<CRsMapAtrib>(pDatabase));
}

void CRsMapPodklDat::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    CZyrUniqFilter layer(this);
    layer.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    layer.AddKey(&m_nMapPodkl, QStringLiteral("nMapPodkl"), true);
    layer.AddLong(&m_nKodTypuDat, QStringLiteral("KodTypuDat"));
    AddUniqueFilter(layer);
}

void CRsMapPodklDat::InitForDelete()
{
    CRsBase::InitForDelete();
    if (m_pMapAtrib)
        m_pMapAtrib->SetUsed();
}
