#include "maps/RsMapObr.h"

CRsMapObr::CRsMapObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapObr"));
    SetKeyMember(&m_nMapObr);
    SetKeyColumn(QStringLiteral("nMapObr"));
    SetGuidColumn(&m_gMapObr, QStringLiteral("gMapObr"));
    AddColumn(QStringLiteral("nMapObr"), &m_nMapObr);
    AddColumn(QStringLiteral("gMapObr"), &m_gMapObr, 255);
    AddColumn(QStringLiteral("NazMapObr"), &m_strNazMapObr, 255);
    AddColumn(QStringLiteral("Obr"), &m_Obr);
}
