/*
 * Binds table DuslSkup to the record's members; the column names must match the database exactly,
 * being plain text.
 */
#include "risk/RsDuslSkup.h"

CRsDuslSkup::CRsDuslSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("DuslSkup"));
    AddKeyColumn(QStringLiteral("nDuslSkup"), &m_nDuslSkup);
    AddGuidColumn(QStringLiteral("gDuslSkup"), &m_gDuslSkup);
    AddColumn(QStringLiteral("PorDuslSkup"), &m_nPorDuslSkup);
    AddColumn(QStringLiteral("NazDuslSkup"), &m_strNazDuslSkup);
}
