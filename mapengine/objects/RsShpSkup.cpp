/*
 * Binds a group of map objects to its key, GUID and name, and declares the name unique within the
 * node; CRsShp uses it as a lookup.
 */
#include "mapengine/objects/RsShpSkup.h"

CRsShpSkup::CRsShpSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpSkup"));
    AddKeyColumn(QStringLiteral("nShpSkup"), &m_nShpSkup);
    AddGuidColumn(QStringLiteral("gShpSkup"), &m_gShpSkup);
    AddColumn(QStringLiteral("NazShpSkup"), &m_strNazShpSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazShpSkup"));
}

void CRsShpSkup::ClearLookupText()
{
    m_strNazShpSkup.clear();
}
