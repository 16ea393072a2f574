#include "maps/engine/RsMapZakr.h"

CRsMapZakr::CRsMapZakr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapZakr"));
    AddKeyColumn(QStringLiteral("nMapZakr"), &m_nMapZakr);
    AddGuidColumn(QStringLiteral("gMapZakr"), &m_gMapZakr);
    AddColumn(QStringLiteral("IdeZakr"), &m_strIdeZakr);
    AddColumn(QStringLiteral("NazZakr"), &m_strNazZakr);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
}

void CRsMapZakr::InitForDelete()
{
    CRsBase::InitForDelete();
    if (!IsDeleteDependants() || IsOmKeyMode())
        return;
    // The chapter links of the plans live in a module above the map engine.
    AddDeleteDependantOfTable(QStringLiteral("KpData"), QStringLiteral("nMapZakr"), EZyrDependant::Delete);
}
