/*
 * Binds the columns of table InfraTunely to the members of the recordset; nInfraUseky refers to
 * the section, while nInfraTunely is the tunnel's own key.
 */
#include "registers/railway/RsInfraTunely.h"

CRsInfraTunely::CRsInfraTunely(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraTunely"));
    AddKeyColumn(QStringLiteral("nInfraTunely"), &m_nInfraTunely);
    AddGuidColumn(QStringLiteral("gInfraTunely"), &m_gInfraTunely);
    AddColumn(QStringLiteral("nInfraUseky"), &m_nInfraUseky);
    AddColumn(QStringLiteral("IdeTunelu"), &m_strIdeTunelu);
    AddColumn(QStringLiteral("NazTunelu"), &m_strNazTunelu);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
}
