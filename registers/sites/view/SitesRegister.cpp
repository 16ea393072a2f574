#include "registers/sites/view/SitesRegister.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/engine/view/MapEngineModule.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/RsUlozeniNL.h"
#include "registers/sites/SitesTables.h"
#include "registers/sites/view/BudovyForm.h"
#include "registers/sites/view/BudovyList.h"
#include "registers/sites/view/BudovyPopisForm.h"
#include "registers/sites/view/NebLatkyForm.h"
#include "registers/sites/view/NebLatkyList.h"
#include "registers/sites/view/PracovForm.h"
#include "registers/sites/view/PracovList.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/sites/view/UlozeniNLForm.h"
#include "registers/sites/view/UlozeniNLList.h"
#include "registers/sites/view/search/WizQDzNeblatky.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/sites/view/SitesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/sites/view/SitesReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/sites/view/SitesCaptions.inc"
};

} // namespace

void QelRegisterSitesRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/sites"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineView();
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesTables();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    ZyrRegisterRecordsetClassOf<CRsSklady>("CRsSklady");
    ZyrRegisterRecordsetClassOf<CRsNebLatky>("CRsNebLatky");
    ZyrRegisterRecordsetClassOf<CRsUlozeniNL>("CRsUlozeniNL");
    ZyrRegisterViewClassOf<CBudovyForm>("CBudovyForm");
    ZyrRegisterViewClassOf<CBudovyFormAdd>("CBudovyFormAdd");
    ZyrRegisterViewClassOf<CBudovyList>("CBudovyList");
    ZyrRegisterViewClassOf<CBudovySkladyList>("CBudovySkladyList");
    ZyrRegisterViewClassOf<CPracovForm>("CPracovForm");
    ZyrRegisterViewClassOf<CPracovFormAdd>("CPracovFormAdd");
    ZyrRegisterViewClassOf<CPracovList>("CPracovList");
    ZyrRegisterViewClassOf<CNebLatkyForm>("CNebLatkyForm");
    ZyrRegisterViewClassOf<CNebLatkyFormAdd>("CNebLatkyFormAdd");
    ZyrRegisterViewClassOf<CNebLatkyList>("CNebLatkyList");
    ZyrRegisterViewClassOf<CUlozeniNLForm>("CUlozeniNLForm");
    ZyrRegisterViewClassOf<CUlozeniNLFormAdd>("CUlozeniNLFormAdd");
    ZyrRegisterViewClassOf<CUlozeniNLList>("CUlozeniNLList");
    ZyrRegisterViewClassOf<CBudovyPopisCestyForm>("CBudovyPopisCestyForm");
    ZyrRegisterViewClassOf<CBudovyPopisDalsiForm>("CBudovyPopisDalsiForm");
    ZyrRegisterViewClassOf<CBudovyPopisPlanyForm>("CBudovyPopisPlanyForm");
    ZyrRegisterViewClassOf<CBudovyPopisRozvodyForm>("CBudovyPopisRozvodyForm");
    ZyrRegisterViewClassOf<CBudovyPopisStrezeniForm>("CBudovyPopisStrezeniForm");
    QelRegisterSitesSearchPages();
}
