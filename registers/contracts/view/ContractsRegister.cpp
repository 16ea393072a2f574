/*
 * Brings the contracts register into the program through a single entry point. The constant tables
 * take their rows from included .inc files and are handed over there, together with the menu
 * entries, recordset classes and view classes. The registers and the query module this one builds
 * on are registered by the same call, ahead of the contracts' own tables, frames and classes.
 */
#include "registers/contracts/view/ContractsRegister.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "query/view/QueryModule.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/contracts/view/ContractsFrames.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/ContractsTreeItemIds.h"
#include "registers/contracts/view/SmlouvyForm.h"
#include "registers/contracts/view/SmlouvyList.h"
#include "registers/contracts/view/search/WizQDzSmlouvy.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/sites/view/SitesRegister.h"

namespace {

using R = EQelRegistration;

// The rows are compiled in at this place, so they have to be constant expressions and can use only
// names that are already visible here, such as the ids from the headers above.
constexpr SQelTemplateRow kTemplates[] = {
#include "registers/contracts/view/ContractsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/contracts/view/ContractsReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/contracts/view/ContractsCaptions.inc"
};

constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/contracts/view/ContractsTreeItems.inc"
};

// The search menu's entries of the contracts: the organisations' activities and the contracts.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchContacts, 30},
    {kPlaceSearchContacts, 40, kQryDzCinnosti, u"Č&innosti"},
    {.place = kPlaceSearchCatalogues,
     .order = 40,
     .id = kQryDzSmlouvy,
     .text = u"S&mlouvy",
     .variants = kMenuVariantFull},
};

} // namespace

void QelRegisterContractsRegister()
{
    // The name identifies this register. A repeated call returns before anything is added, so the
    // entry point may be called more than once without doubling menu entries or rows.
    const CZyrRegistrant registrant(QStringLiteral("registers/contracts"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    QelRegisterContractsTables();
    QelRegisterContractsFrames();
    ZyrAddStringTable(kCaptions);
    // Templates and reports come from separate row types but go in with one call.
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSmlouvy);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSmlouvyProstr);
    ZYR_REGISTER_VIEW_CLASS(CSmlouvyForm);
    ZYR_REGISTER_VIEW_CLASS(CSmlouvyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CSmlouvyList);
    QelRegisterContractsSearchPages();
}
