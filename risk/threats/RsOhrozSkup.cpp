/*
 * Maps a threat group to its table, with a unique rule over node and name, and has its order
 * number handled on saving.
 */
#include "risk/threats/RsOhrozSkup.h"

#include "risk/codelists/RiskGroup.h"

CRsOhrozSkup::CRsOhrozSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OhrozSkup"));
    AddKeyColumn(QStringLiteral("nOhrozSkup"), &m_nOhrozSkup);
    AddGuidColumn(QStringLiteral("gOhrozSkup"), &m_gOhrozSkup);
    AddColumn(QStringLiteral("NazOhrozSkup"), &m_strNazOhrozSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazOhrozSkup"));
    AddColumn(QStringLiteral("PorOhrozSkup"), &m_nPorOhrozSkup);
}

bool CRsOhrozSkup::BeforeSave()
{
    // The base goes first: when it refuses the save, the order number has not been touched.
    if (!CRsBase::BeforeSave())
        return false;
    NumberGroup(*this, m_nPorOhrozSkup, QStringLiteral("PorOhrozSkup"));
    return true;
}
