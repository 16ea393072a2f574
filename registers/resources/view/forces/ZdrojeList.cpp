/*
 * Marks as used the lookup rows that a list of resources shows beside the owner, and names the
 * processor's organisation apart from the owner's.
 */
#include "registers/resources/view/forces/ZdrojeList.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"

void QelJoinResourceListLookups(CRsAnZdroje& resources)
{
    CRsOrp* orp = resources.m_pPracov->m_pBudovy->m_pAdresy->m_pOrp;
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
             orp, orp->m_pCzNuts3.get(), orp->m_pCzNuts4.get(), resources.m_pSkupiny.get(), resources.m_pOrgZpr.get(),
             resources.m_pSmlouvy.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    // The owner's organisation is read as Org, so the processor's needs a source name of its own
    // for columns such as OrgZpr.NazOrg.
    resources.m_pOrgZpr->SetSourceName(QStringLiteral("OrgZpr"));
}
