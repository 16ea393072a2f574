#include "mapengine/objects/RsShpSkup.h"

CRsShpSkup::CRsShpSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpSkup"));
    AddKeyColumn(QStringLiteral("nShpSkup"), &m_nShpSkup);
    AddGuidColumn(QStringLiteral("gShpSkup"), &m_gShpSkup);
    AddColumn(QStringLiteral("NazShpSkup"), &m_strNazShpSkup);
}

void CRsShpSkup::ClearLookupText()
{
    m_strNazShpSkup.clear();
}

void CRsShpSkup::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazShpSkup, QStringLiteral("NazShpSkup"));
    AddUniqueFilter(unique);
}
