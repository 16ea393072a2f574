/*
 * Binds CRsObrSkup to table ObrSkup and declares its unique key.
 */
#include "registers/codes/RsObrSkup.h"

CRsObrSkup::CRsObrSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ObrSkup"));
    AddKeyColumn(QStringLiteral("nObrSkup"), &m_nObrSkup);
    AddGuidColumn(QStringLiteral("gObrSkup"), &m_gObrSkup);
    AddColumn(QStringLiteral("NazObrSkup"), &m_strNazObrSkup);
}

// The name serves as the key within the node, as the list has no identifier column; the same name
// in another node is no duplicate.
void CRsObrSkup::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazObrSkup, QStringLiteral("NazObrSkup"));
    AddUniqueFilter(unique);
}
