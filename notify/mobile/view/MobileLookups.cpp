#include "notify/mobile/view/MobileLookups.h"

#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

void MobileUseOwnerLookups(CRsAnZdroje& resource)
{
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             resource.m_pOsoby.get(), resource.m_pFunkce.get(), resource.m_pOrgStrukt.get(), resource.m_pOrg.get(),
             resource.m_pProstr.get()}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
}
