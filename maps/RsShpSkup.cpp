/*
 * Binds a group row to table ShpSkup, giving the key and the GUID first by role and then again as
 * ordinary columns.
 */
#include "maps/RsShpSkup.h"

CRsShpSkup::CRsShpSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpSkup"));
    SetKeyMember(&m_nShpSkup);
    SetKeyColumn(QStringLiteral("nShpSkup"));
    SetGuidColumn(&m_gShpSkup, QStringLiteral("gShpSkup"));
    AddColumn(QStringLiteral("nShpSkup"), &m_nShpSkup);
    AddColumn(QStringLiteral("gShpSkup"), &m_gShpSkup, 255);
    AddColumn(QStringLiteral("NazShpSkup"), &m_strNazShpSkup, 255);
}
