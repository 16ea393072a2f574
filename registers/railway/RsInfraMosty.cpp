/*
 * Binds the columns of table InfraMosty to the members of the recordset; nInfraUseky is the
 * reference to the section, next to the bridge's own key and GUID.
 */
#include "registers/railway/RsInfraMosty.h"

CRsInfraMosty::CRsInfraMosty(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraMosty"));
    AddKeyColumn(QStringLiteral("nInfraMosty"), &m_nInfraMosty);
    AddGuidColumn(QStringLiteral("gInfraMosty"), &m_gInfraMosty);
    AddColumn(QStringLiteral("nInfraUseky"), &m_nInfraUseky);
    AddColumn(QStringLiteral("IdeMostu"), &m_strIdeMostu);
    AddColumn(QStringLiteral("NazMostu"), &m_strNazMostu);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
}
