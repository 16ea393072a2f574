/*
 * Binds the key, guid, order and name of a threat group to members, declaring no unique name and
 * assigning no order.
 */
#include "risk/RsOhrozSkup.h"

CRsOhrozSkup::CRsOhrozSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OhrozSkup"));
    AddKeyColumn(QStringLiteral("nOhrozSkup"), &m_nOhrozSkup);
    AddGuidColumn(QStringLiteral("gOhrozSkup"), &m_gOhrozSkup);
    AddColumn(QStringLiteral("PorOhrozSkup"), &m_nPorOhrozSkup);
    AddColumn(QStringLiteral("NazOhrozSkup"), &m_strNazOhrozSkup);
}
