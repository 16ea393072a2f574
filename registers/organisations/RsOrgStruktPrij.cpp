#include "registers/organisations/RsOrgStruktPrij.h"

#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsPracov.h"

CRsOrgStruktPrij::CRsOrgStruktPrij(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("OrgStruktPrij"));
    m_pOrg->SetSourceName(QStringLiteral("OrgPrij"));
    m_pPracov->SetSourceName(QStringLiteral("PracovPrij"));
    // The parent joins beside the providing unit's parent.
    m_pOrgStruktVys->SetSourceName(QStringLiteral("OrgStruktPrijVys"));
}
