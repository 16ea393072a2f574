/*
 * Binds the columns of table InfraTrate to the recordset's members by their addresses: key, GUID,
 * identifier and name.
 */
#include "registers/railway/RsInfraTrate.h"

CRsInfraTrate::CRsInfraTrate(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraTrate"));
    AddKeyColumn(QStringLiteral("nInfraTrate"), &m_nInfraTrate);
    AddGuidColumn(QStringLiteral("gInfraTrate"), &m_gInfraTrate);
    AddColumn(QStringLiteral("IdeTrate"), &m_strIdeTrate);
    AddColumn(QStringLiteral("NazTrate"), &m_strNazTrate);
}
