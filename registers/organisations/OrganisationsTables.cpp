#include "registers/organisations/OrganisationsTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"

void QelRegisterOrganisationsTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsCinnosti>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrg>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrgStrukt>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAdresy>());
}
