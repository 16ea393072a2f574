#include "registers/railway/RsInfraTrate.h"

CRsInfraTrate::CRsInfraTrate(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraTrate"));
    SetKeyMember(&m_nInfraTrate);
    SetKeyColumn(QStringLiteral("nInfraTrate"));
    SetGuidColumn(&m_gInfraTrate, QStringLiteral("gInfraTrate"));
    AddColumn(QStringLiteral("nInfraTrate"), &m_nInfraTrate);
    AddColumn(QStringLiteral("gInfraTrate"), &m_gInfraTrate, 255);
    AddColumn(QStringLiteral("IdeTrate"), &m_strIdeTrate, 255);
    AddColumn(QStringLiteral("NazTrate"), &m_strNazTrate, 255);
}
