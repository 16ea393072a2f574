#include "maps/RsMapObr.h"

CRsMapObr::CRsMapObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapObr"));
    AddKeyColumn(QStringLiteral("nMapObr"), &m_nMapObr);
    AddGuidColumn(QStringLiteral("gMapObr"), &m_gMapObr);
    AddColumn(QStringLiteral("NazMapObr"), &m_strNazMapObr);
    AddColumn(QStringLiteral("Obr"), &m_Obr);
}
