/*
 * Binds the key, GUID and name of a drawing group to its members, keeps the name unique per nUzlu,
 * and empties only that name when the lookup text is cleared.
 */
#include "mapengine/drawings/RsMapZakrSkup.h"

CRsMapZakrSkup::CRsMapZakrSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapZakrSkup"));
    AddKeyColumn(QStringLiteral("nMapZakrSkup"), &m_nMapZakrSkup);
    AddGuidColumn(QStringLiteral("gMapZakrSkup"), &m_gMapZakrSkup);
    AddColumn(QStringLiteral("NazMapZakrSkup"), &m_strNazMapZakrSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazMapZakrSkup"));
}

void CRsMapZakrSkup::ClearLookupText()
{
    m_strNazMapZakrSkup.clear();
}
