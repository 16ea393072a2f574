#include "registers/organisations/RsCinnosti.h"

#include "framework/data/recordset/ZyrUniqFilter.h"

CRsCinnosti::CRsCinnosti(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Cinnosti"));
    AddKeyColumn(QStringLiteral("nCinnosti"), &m_nCinnosti);
    AddGuidColumn(QStringLiteral("gCinnosti"), &m_gCinnosti);
    AddColumn(QStringLiteral("Kategorie"), &m_strKategorie);
    AddColumn(QStringLiteral("Oddil"), &m_strOddil);
    AddColumn(QStringLiteral("NazCinnosti"), &m_strNazCinnosti);
}

void CRsCinnosti::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazCinnosti, QStringLiteral("NazCinnosti"));
    AddUniqueFilter(unique);
}
