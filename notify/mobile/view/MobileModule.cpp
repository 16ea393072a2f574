#include "notify/mobile/view/MobileModule.h"

#include "framework/data/ZyrRecordsetClass.h"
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
#include "registers/codes/CodeListsTables.h"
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
    ZyrRegisterRecordsetClassOf<CRsShpZdroje>("CRsShpZdroje");
    ZyrRegisterRecordsetClassOf<CRsShpZdrojePosledni>("CRsShpZdrojePosledni");
    ZyrRegisterRecordsetClassOf<CRsAnZdrojeSkupMobily>("CRsAnZdrojeSkupMobily");
    ZyrRegisterRecordsetClassOf<CRsAnZdrojeMobily>("CRsAnZdrojeMobily");

    ZyrRegisterViewClassOf<CShpZdrojeList>("CShpZdrojeList");
    ZyrRegisterViewClassOf<CShpZdrojeForm>("CShpZdrojeForm");
    ZyrRegisterViewClassOf<CShpZdrojeFormAdd>("CShpZdrojeFormAdd");
    ZyrRegisterViewClassOf<CZdrojeMobilForm>("CZdrojeMobilForm");
    ZyrRegisterViewClassOf<CZdrojeMobilFormAdd>("CZdrojeMobilFormAdd");
    ZyrRegisterViewClassOf<CZdrojeMobilList>("CZdrojeMobilList");
    ZyrRegisterViewClassOf<CZdrojeMobilPodrizList>("CZdrojeMobilPodrizList");
    ZyrRegisterViewClassOf<CZdrojeSkupMobilList>("CZdrojeSkupMobilList");
    ZyrRegisterViewClassOf<CZdrojeSkupMobilForm>("CZdrojeSkupMobilForm");
    ZyrRegisterViewClassOf<CZdrojeSkupMobilFormAdd>("CZdrojeSkupMobilFormAdd");
}
