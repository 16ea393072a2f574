/*
 * Binds the columns of table InfraUseky to the recordset's members. Two references name the
 * traffic points at the ends, and two more name the line and the siding the section may belong to.
 */
#include "registers/railway/RsInfraUseky.h"

CRsInfraUseky::CRsInfraUseky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraUseky"));
    AddKeyColumn(QStringLiteral("nInfraUseky"), &m_nInfraUseky);
    AddGuidColumn(QStringLiteral("gInfraUseky"), &m_gInfraUseky);
    AddColumn(QStringLiteral("nInfraDopravnyZ"), &m_nInfraDopravnyZ);
    AddColumn(QStringLiteral("nInfraDopravnyDo"), &m_nInfraDopravnyDo);
    AddColumn(QStringLiteral("nInfraTrate"), &m_nInfraTrate);
    AddColumn(QStringLiteral("nInfraVlecky"), &m_nInfraVlecky);
    AddColumn(QStringLiteral("IdeUseku"), &m_strIdeUseku);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
}
