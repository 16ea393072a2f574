/*
 * Binds the drawing-group recordset's members to the key, GUID and name columns of its table,
 * MapZakrSkup.
 */
#include "maps/RsMapZakrSkup.h"

CRsMapZakrSkup::CRsMapZakrSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapZakrSkup"));
    AddKeyColumn(QStringLiteral("nMapZakrSkup"), &m_nMapZakrSkup);
    AddGuidColumn(QStringLiteral("gMapZakrSkup"), &m_gMapZakrSkup);
    AddColumn(QStringLiteral("NazMapZakrSkup"), &m_strNazMapZakrSkup);
}
