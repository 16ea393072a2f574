#include "notify/mobile/view/MobileModule.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsShpZdroje.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/ShpZdrojeForm.h"
#include "notify/mobile/view/ShpZdrojeList.h"
#include "notify/mobile/view/ZdrojeMobilForm.h"
#include "notify/mobile/view/ZdrojeMobilList.h"
#include "notify/mobile/view/ZdrojeSkupMobilForm.h"
#include "notify/mobile/view/ZdrojeSkupMobilList.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/resources/RsAnZdroje.h"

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
