/*
 * Binds the image groups to their table; a group is told apart by its name, unique within the
 * node.
 */
#include "codelists/RsObrSkup.h"

CRsObrSkup::CRsObrSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ObrSkup"));
    AddKeyColumn(QStringLiteral("nObrSkup"), &m_nObrSkup);
    AddGuidColumn(QStringLiteral("gObrSkup"), &m_gObrSkup);
    AddColumn(QStringLiteral("NazObrSkup"), &m_strNazObrSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazObrSkup"));
}
