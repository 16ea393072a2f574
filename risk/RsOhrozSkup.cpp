#include "risk/RsOhrozSkup.h"

CRsOhrozSkup::CRsOhrozSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OhrozSkup"));
    SetKeyMember(&m_nOhrozSkup);
    SetKeyColumn(QStringLiteral("nOhrozSkup"));
    SetGuidColumn(&m_gOhrozSkup, QStringLiteral("gOhrozSkup"));
    AddColumn(QStringLiteral("nOhrozSkup"), &m_nOhrozSkup);
    AddColumn(QStringLiteral("gOhrozSkup"), &m_gOhrozSkup, 255);
    AddColumn(QStringLiteral("PorOhrozSkup"), &m_nPorOhrozSkup);
    AddColumn(QStringLiteral("NazOhrozSkup"), &m_strNazOhrozSkup, 255);
}
