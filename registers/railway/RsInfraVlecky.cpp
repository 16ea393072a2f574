/*
 * Binds the columns of table InfraVlecky to the recordset's members by their addresses; its key
 * nInfraVlecky is what InfraVleckyObr refers to.
 */
#include "registers/railway/RsInfraVlecky.h"

CRsInfraVlecky::CRsInfraVlecky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraVlecky"));
    AddKeyColumn(QStringLiteral("nInfraVlecky"), &m_nInfraVlecky);
    AddGuidColumn(QStringLiteral("gInfraVlecky"), &m_gInfraVlecky);
    AddColumn(QStringLiteral("IdeVlecky"), &m_strIdeVlecky);
    AddColumn(QStringLiteral("NazVlecky"), &m_strNazVlecky);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
}
