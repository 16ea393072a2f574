/*
 * Binds the members of CRsZkr to table Zkr; it joins no lookup, so there is no pointer to reset
 * when lookups are removed.
 */
#include "registers/RsZkr.h"

CRsZkr::CRsZkr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Zkr"));
    SetKeyMember(&m_nZkr);
    SetKeyColumn(QStringLiteral("nZkr"));
    SetGuidColumn(&m_gZkr, QStringLiteral("gZkr"));
    AddColumn(QStringLiteral("nZkr"), &m_nZkr);
    AddColumn(QStringLiteral("gZkr"), &m_gZkr, 255);
    AddColumn(QStringLiteral("IdeZkr"), &m_strIdeZkr, 255);
    AddColumn(QStringLiteral("NazZkr"), &m_strNazZkr, 255);
}
