#include "registers/RsOrg.h"

CRsOrg::CRsOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Org"));
    SetKeyMember(&m_nOrg);
    SetKeyColumn(QStringLiteral("nOrg"));
    SetGuidColumn(&m_gOrg, QStringLiteral("gOrg"));
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("gOrg"), &m_gOrg, 255);
    AddColumn(QStringLiteral("NazOrg"), &m_strNazOrg, 255);
}
