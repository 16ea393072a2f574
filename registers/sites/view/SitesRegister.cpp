/*
 * Plugs the sites register into the program through one function, which hands static row tables
 * and class names to the shared registries. The tables are filled at compile time from .inc files
 * and stay private to this file. The function first runs the registrations of the modules it
 * builds on, then adds its own tables, captions, templates, tree items, recordsets, views and
 * search pages. A repeated call returns before any of this.
 */
#include "registers/sites/view/SitesRegister.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/view/MapEngineModule.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "query/view/QueryModule.h"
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
#include "registers/sites/view/SitesTreeItemIds.h"
#include "registers/sites/view/UlozeniNLForm.h"
#include "registers/sites/view/UlozeniNLList.h"
#include "registers/sites/view/search/WizQDzNeblatky.h"

namespace {

using R = EQelRegistration;

// The included rows land inside the braces, so each must be a constant initializer of the array's
// element type; the three arrays below are filled the same way.
constexpr SQelTemplateRow kTemplates[] = {
#include "registers/sites/view/SitesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/sites/view/SitesReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/sites/view/SitesCaptions.inc"
};

constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/sites/view/SitesTreeItems.inc"
};

} // namespace

void QelRegisterSitesRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/sites"));
    // The test stands ahead of all the calls below, so a repeated run does not add the captions,
    // rows and classes a second time.
    if (registrant.IsRepeated())
        return;
    // These five modules register before anything of this one, so what they add is already in
    // place when the sites' own rows and classes follow.
    QelRegisterMapEngineView();
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesTables();
    ZyrAddStringTable(kCaptions);
    // Templates and reports go to the registry together in one call, so both arrays must be
    // defined even when only one of them changes.
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSklady);
    ZYR_REGISTER_RECORDSET_CLASS(CRsNebLatky);
    ZYR_REGISTER_RECORDSET_CLASS(CRsUlozeniNL);
    // A form and its Add variant are separate classes, and each needs its own line.
    ZYR_REGISTER_VIEW_CLASS(CBudovyForm);
    ZYR_REGISTER_VIEW_CLASS(CBudovyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CBudovyList);
    ZYR_REGISTER_VIEW_CLASS(CBudovySkladyList);
    ZYR_REGISTER_VIEW_CLASS(CPracovForm);
    ZYR_REGISTER_VIEW_CLASS(CPracovFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CPracovList);
    ZYR_REGISTER_VIEW_CLASS(CNebLatkyForm);
    ZYR_REGISTER_VIEW_CLASS(CNebLatkyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CNebLatkyList);
    ZYR_REGISTER_VIEW_CLASS(CUlozeniNLForm);
    ZYR_REGISTER_VIEW_CLASS(CUlozeniNLFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CUlozeniNLList);
    // One form for each of the five building documents that have a caption id: Cesty, Dalsi,
    // Plany, Rozvody and Strezeni.
    ZYR_REGISTER_VIEW_CLASS(CBudovyPopisCestyForm);
    ZYR_REGISTER_VIEW_CLASS(CBudovyPopisDalsiForm);
    ZYR_REGISTER_VIEW_CLASS(CBudovyPopisPlanyForm);
    ZYR_REGISTER_VIEW_CLASS(CBudovyPopisRozvodyForm);
    ZYR_REGISTER_VIEW_CLASS(CBudovyPopisStrezeniForm);
    QelRegisterSitesSearchPages();
}
