#include "risk/RsDuslSkup.h"

CRsDuslSkup::CRsDuslSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("DuslSkup"));
    SetKeyMember(&m_nDuslSkup);
    SetKeyColumn(QStringLiteral("nDuslSkup"));
    SetGuidColumn(&m_gDuslSkup, QStringLiteral("gDuslSkup"));
    AddColumn(QStringLiteral("nDuslSkup"), &m_nDuslSkup);
    AddColumn(QStringLiteral("gDuslSkup"), &m_gDuslSkup, 255);
    AddColumn(QStringLiteral("PorDuslSkup"), &m_nPorDuslSkup);
    AddColumn(QStringLiteral("NazDuslSkup"), &m_strNazDuslSkup, 255);
}
