/*
 * Gives the inherited organisation recordset and its address lookup their supplier source names.
 */
#include "registers/organisations/RsOrgDod.h"

#include "registers/organisations/RsAdresy.h"

CRsOrgDod::CRsOrgDod(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("OrgDod"));
    m_pAdresy->SetSourceName(QStringLiteral("AdrOrgDod"));
}
