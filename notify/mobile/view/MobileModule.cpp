#include "notify/mobile/view/MobileModule.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/MapsTables.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsShpZdroje.h"
#include "measures/MeasuresTables.h"
#include "measures/view/MeasuresModule.h"
#include "notify/NotifyTables.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/ShpZdrojeForm.h"
#include "notify/mobile/view/ShpZdrojeList.h"
#include "notify/mobile/view/ZdrojeMobilForm.h"
#include "notify/mobile/view/ZdrojeMobilList.h"
#include "notify/mobile/view/ZdrojeSkupMobilForm.h"
#include "notify/mobile/view/ZdrojeSkupMobilList.h"
#include "notify/view/NotifyModule.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/PersonsTables.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/sites/SitesTables.h"
#include "registers/sites/view/SitesRegister.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "notify/mobile/view/MobileCaptions.inc"
};

} // namespace

void QelRegisterMobileModule()
{
    const CZyrRegistrant registrant(QStringLiteral("notify/mobile"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsTables();
    QelRegisterPersonsRegister();
    QelRegisterSitesTables();
    QelRegisterSitesRegister();
    QelRegisterResourcesTables();
    QelRegisterResourcesRegister();
    QelRegisterMeasuresTables();
    QelRegisterMeasuresModule();
    QelRegisterMapsTables();
    QelRegisterNotifyTables();
    QelRegisterNotifyModule();
    ZyrAddStringTable(kCaptions);
    ZYR_REGISTER_RECORDSET_CLASS(CRsShpZdroje);
    ZYR_REGISTER_RECORDSET_CLASS(CRsShpZdrojePosledni);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnZdrojeSkupMobily);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnZdrojeMobily);

    ZYR_REGISTER_VIEW_CLASS(CShpZdrojeList);
    ZYR_REGISTER_VIEW_CLASS(CShpZdrojeForm);
    ZYR_REGISTER_VIEW_CLASS(CShpZdrojeFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeMobilForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeMobilFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeMobilList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeMobilPodrizList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSkupMobilList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSkupMobilForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSkupMobilFormAdd);
}
