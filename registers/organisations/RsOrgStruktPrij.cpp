/*
 * Builds the ordinary unit recordset first, then renames its source and its organisation,
 * workplace and parent joins, the workplace only where that lookup exists.
 */
#include "registers/organisations/RsOrgStruktPrij.h"

#include "registers/organisations/RsOrg.h"

CRsOrgStruktPrij::CRsOrgStruktPrij(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("OrgStruktPrij"));
    m_pOrg->SetSourceName(QStringLiteral("OrgPrij"));
    if (m_pPracov)
        m_pPracov->SetSourceName(QStringLiteral("PracovPrij"));
    // The parent joins beside the providing unit's parent.
    m_pOrgStruktVys->SetSourceName(QStringLiteral("OrgStruktPrijVys"));
}
