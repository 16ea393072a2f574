/*
 * Binds table SitPar to the members of CRsSitPar in the constructor: key, GUID and name.
 */
#include "notify/RsSitPar.h"

CRsSitPar::CRsSitPar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SitPar"));
    AddKeyColumn(QStringLiteral("nSitPar"), &m_nSitPar);
    AddGuidColumn(QStringLiteral("gSitPar"), &m_gSitPar);
    AddColumn(QStringLiteral("NazSitPar"), &m_strNazSitPar);
}
