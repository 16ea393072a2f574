/*
 * Gives the inherited organisation recordset and its address lookup source names for receivers.
 */
#include "registers/organisations/RsOrgPrij.h"

#include "registers/organisations/RsAdresy.h"

CRsOrgPrij::CRsOrgPrij(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("OrgPrij"));
    m_pAdresy->SetSourceName(QStringLiteral("AdrOrgPrij"));
}
