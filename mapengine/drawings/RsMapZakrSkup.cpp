#include "mapengine/drawings/RsMapZakrSkup.h"

#include "framework/data/recordset/ZyrUniqFilter.h"

CRsMapZakrSkup::CRsMapZakrSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapZakrSkup"));
    AddKeyColumn(QStringLiteral("nMapZakrSkup"), &m_nMapZakrSkup);
    AddGuidColumn(QStringLiteral("gMapZakrSkup"), &m_gMapZakrSkup);
    AddColumn(QStringLiteral("NazMapZakrSkup"), &m_strNazMapZakrSkup);
}

void CRsMapZakrSkup::ClearLookupText()
{
    m_strNazMapZakrSkup.clear();
}

void CRsMapZakrSkup::DefineUniqueKey()
{
    CZyrUniqFilter name(this);
    name.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    name.AddText(&m_strNazMapZakrSkup, QStringLiteral("NazMapZakrSkup"));
    AddUniqueFilter(name);
}
