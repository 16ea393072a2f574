#include "registers/organisations/RsCinnosti.h"

CRsCinnosti::CRsCinnosti(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Cinnosti"));
    SetKeyMember(&m_nCinnosti);
    SetKeyColumn(QStringLiteral("nCinnosti"));
    SetGuidColumn(&m_gCinnosti, QStringLiteral("gCinnosti"));
    AddColumn(QStringLiteral("nCinnosti"), &m_nCinnosti);
    AddColumn(QStringLiteral("gCinnosti"), &m_gCinnosti, 255);
    AddColumn(QStringLiteral("Kategorie"), &m_strKategorie, 255);
    AddColumn(QStringLiteral("Oddil"), &m_strOddil, 255);
    AddColumn(QStringLiteral("NazCinnosti"), &m_strNazCinnosti, 255);
}
