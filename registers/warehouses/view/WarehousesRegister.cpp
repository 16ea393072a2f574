#include "registers/warehouses/view/WarehousesRegister.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/view/MapEngineModule.h"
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
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/RsZasoby.h"
#include "registers/warehouses/WarehousesTables.h"
#include "registers/warehouses/view/SkladyForm.h"
#include "registers/warehouses/view/SkladyList.h"
#include "registers/warehouses/view/SkladyQueryList.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"
#include "registers/warehouses/view/WarehousesTreeItemIds.h"
#include "registers/warehouses/view/ZasobyForm.h"
#include "registers/warehouses/view/ZasobyList.h"
#include "registers/warehouses/view/search/WarehousesSearchPages.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/warehouses/view/WarehousesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/warehouses/view/WarehousesReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/warehouses/view/WarehousesCaptions.inc"
};

constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/warehouses/view/WarehousesTreeItems.inc"
};

// The search menu's entries of the warehouses: the warehouses, workplaces and resources.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchPremises, 20, kQryDzSklady, u"&Sklady"},
    {.place = kPlaceSearchPremises,
     .order = 30,
     .id = kQryDzPracov,
     .text = u"&Pracoviště",
     .variants = kMenuVariantFull},
    {.place = kPlaceSearchResources,
     .order = 10,
     .id = kQryDzZdrojeSily,
     .text = u"Zdroje &sil",
     .variants = kMenuVariantFull},
    {kPlaceSearchResources, 20, kQryDzZdrojeProstr, u"Zdroje &věcných prostředků"},
    {.place = kPlaceSearchResources,
     .order = 30,
     .id = kQryDzZdrojeSluzby,
     .text = u"Zdroje s&lužeb",
     .variants = kMenuVariantFull},
};

} // namespace

void QelRegisterWarehousesRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/warehouses"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterMapEngineView();
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    QelRegisterProcessorsTables();
    QelRegisterContractsRegister();
    QelRegisterServicesRegister();
    QelRegisterResourcesRegister();
    QelRegisterWarehousesTables();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZasoby);
    ZYR_REGISTER_VIEW_CLASS(CSkladyForm);
    ZYR_REGISTER_VIEW_CLASS(CSkladyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CSkladyList);
    ZYR_REGISTER_VIEW_CLASS(CSkladyQueryZasobyList);
    ZYR_REGISTER_VIEW_CLASS(CSkladyQueryZdrojeList);
    ZYR_REGISTER_VIEW_CLASS(CSkladyQueryUlozeniNLList);
    ZYR_REGISTER_VIEW_CLASS(CZasobyList);
    ZYR_REGISTER_VIEW_CLASS(CZasobyForm);
    ZYR_REGISTER_VIEW_CLASS(CZasobyFormAdd);
    QelRegisterWarehousesSearchPages();
}
