/*
 * Registers what the resources module offers to the application: menus, toolbars, templates,
 * reports, tree items, captions, and its recordset and view classes. The constant tables hold the
 * rows, several of them pulled in from .inc files, and QelRegisterResourcesRegister hands them to
 * the registries in one pass. It first registers the registers this module builds on, then its own
 * parts, and a repeated call does nothing. A new window of the module has to be added to that
 * function as well as to its own files.
 */
#include "registers/resources/view/ResourcesRegister.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "product/entity/ZyrIcons.h"
#include "query/view/QueryModule.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"
#include "registers/resources/RsAnZdrojeProstrZajTech.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesCommandIds.h"
#include "registers/resources/view/ResourcesFrames.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/ResourcesTreeItemIds.h"
#include "registers/resources/view/catalogue/ProstrForm.h"
#include "registers/resources/view/catalogue/ProstrList.h"
#include "registers/resources/view/forces/MobilSilyList.h"
#include "registers/resources/view/forces/ZdrojeSilyForm.h"
#include "registers/resources/view/forces/ZdrojeSilyList.h"
#include "registers/resources/view/groups/RtSkupinyZdrojeSilySpoje.h"
#include "registers/resources/view/groups/SkupinyForm.h"
#include "registers/resources/view/groups/SkupinyList.h"
#include "registers/resources/view/groups/SkupinyZdrojeSilySpojeReport.h"
#include "registers/resources/view/groups/SkupinyZdrojesilyspojeList.h"
#include "registers/resources/view/means/ZdrojeProstrForm.h"
#include "registers/resources/view/means/ZdrojeProstrList.h"
#include "registers/resources/view/means/ZdrojeProstrObmenyParList.h"
#include "registers/resources/view/means/ZdrojeProstrObrForm.h"
#include "registers/resources/view/means/ZdrojeProstrParForm.h"
#include "registers/resources/view/means/ZdrojeProstrPopisForm.h"
#include "registers/resources/view/means/ZdrojeProstrPzForm.h"
#include "registers/resources/view/means/ZdrojeProstrQmtForm.h"
#include "registers/resources/view/means/ZdrojeProstrZajTechList.h"
#include "registers/resources/view/means/ZdrojeProstrZukaForm.h"
#include "registers/resources/view/processorrecords/PotrebyForm.h"
#include "registers/resources/view/processorrecords/PotrebyList.h"
#include "registers/resources/view/processorrecords/SluzbyStavForm.h"
#include "registers/resources/view/processorrecords/SluzbyStavList.h"
#include "registers/resources/view/search/ResourcesSearchPages.h"
#include "registers/resources/view/services/ZdrojeSluzbyForm.h"
#include "registers/resources/view/services/ZdrojeSluzbyList.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/view/SitesRegister.h"

namespace {

using R = EQelRegistration;

// The included text lands between the braces, so it may hold nothing but rows of this type, and
// the names it uses have to be declared above. The array is constexpr, so each row must be a
// constant expression.
constexpr SQelTemplateRow kTemplates[] = {
#include "registers/resources/view/ResourcesTemplates.inc"
};

// The reports are kept apart from the templates but handed over with them in one call.
constexpr SQelReportRow kReports[] = {
#include "registers/resources/view/ResourcesReports.inc"
};

// The texts behind the module's caption ids; ZyrAddStringTable makes them known.
constexpr SZyrStringRow kCaptions[] = {
#include "registers/resources/view/ResourcesCaptions.inc"
};

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    // Each bar holds a single button, and the two commands are opposites. The frame of the means
    // list names both bars as hidden at first, and the list shows the one that fits its present
    // state.
    ZyrRegisterToolBar(kToolBarShowAccountingRowsOnly,
                       {{kCmdShowAccountingRowsOnly, QStringLiteral("Zobrazit jen účetní položky"), kPictureSomeRows}});
    ZyrRegisterToolBar(kToolBarShowAllRows,
                       {{kCmdShowAllRows, QStringLiteral("Zobrazit všechny položky"), kPictureAllRows}});
}

// Joins two conditions into one function; the second is not asked when the first fails. It stands
// before the tree items so that their rows can name it.
bool ShownOnGeneralNodeOutsideTpkv(const SQelTreeBranchKey& node)
{
    return QelShownOnGeneralNode(node) && QelShownOutsideTpkv(node);
}

// Built like the tables above, from rows in an include file.
constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/resources/view/ResourcesTreeItems.inc"
};

// The search menu's entries of the resources: the catalogues and the crisis management groups.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchCatalogues, 20, kQryDzProstr, u"&Věcné prostředky"},
    {.place = kPlaceSearchCatalogues,
     .order = 30,
     .id = kQryDzSluzby,
     .text = u"&Služby",
     .variants = kMenuVariantFull},
    {.place = kPlaceSearchResources, .order = 40, .variants = kMenuVariantFull},
    {.place = kPlaceSearchResources,
     .order = 50,
     .id = kQrySkupiny,
     .text = u"Skupiny &krizového řízení",
     .variants = kMenuVariantFull},
};

} // namespace

// The entry point of the module. Everything it registers is either a constant table of this file
// or a class named in the list below.
void QelRegisterResourcesRegister()
{
    // The registrant is a named local, so it lives until the whole registration is over. The name
    // given to it identifies this register, and another register must not use the same one.
    const CZyrRegistrant registrant(QStringLiteral("registers/resources"));
    // Several registers may build on this one and call it; only the first call goes on, so no menu
    // entry, template or class is entered twice.
    if (registrant.IsRepeated())
        return;
    // Order numbers place the entries within their menu: 20 and 30 among the catalogues, 40 and 50
    // among the resources. The entry for means names no variants, while the other three are
    // limited to kMenuVariantFull.
    ZyrRegisterMenuEntries(kMenuEntries);
    // The registers this one builds on go first, before any table, template or class of its own.
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    // Of the processors just the tables are registered here, unlike the neighbouring calls, which
    // bring in whole registers.
    QelRegisterProcessorsTables();
    QelRegisterContractsRegister();
    QelRegisterServicesRegister();
    // The module's own tables follow those of the registers above.
    QelRegisterResourcesTables();
    // The toolbars are registered before the frame class that refers to them by id.
    RegisterMenus();
    QelRegisterResourcesFrames();
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    ZYR_REGISTER_REPORTSET_CLASS(CSkupinyZdrojeSilySpojeReport);
    // Without this table the ids of the captions header would have no texts from this module.
    ZyrAddStringTable(kCaptions);
    // The mobile resource form embeds the list of its forces.
    ZYR_REGISTER_VIEW_CLASS(CMobilSilyList);
    // Each class needs a line of its own. One that is left out still compiles, so the build does
    // not show the omission.
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnZdrojeProstr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsProstr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnZdrojeSluzby);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSilyList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSilyForm);
    // The form for adding a record is a class separate from the form for editing one, and
    // registering the one does not cover the other.
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSilyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSluzbyList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSluzbyForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeSluzbyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CProstrList);
    ZYR_REGISTER_VIEW_CLASS(CProstrForm);
    ZYR_REGISTER_VIEW_CLASS(CProstrFormAdd);
    // The four CProstrKod lists belong to the catalogue, next to the CProstr form and list, not to
    // the means resources.
    ZYR_REGISTER_VIEW_CLASS(CProstrKodParList);
    ZYR_REGISTER_VIEW_CLASS(CProstrKodSouprList);
    ZYR_REGISTER_VIEW_CLASS(CProstrKodObrList);
    ZYR_REGISTER_VIEW_CLASS(CProstrKodKatList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrParList);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSkupiny);
    ZYR_REGISTER_VIEW_CLASS(CSkupinyForm);
    ZYR_REGISTER_VIEW_CLASS(CSkupinyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CSkupinyList);
    ZYR_REGISTER_VIEW_CLASS(CSkupinyZdrojesilyspojeList);
    // These two recordsets are registered just ahead of the lists that show the same data.
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnZdrojeProstrZajTech);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnZdrojeProstrObmenyPar);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrZajTechList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrObmenyParList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrObmenyParSlList);
    // Four separate Sum lists of the means resources, each registered under its own class.
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrSumnpList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrSumurList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrSumndList);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrSumczcpaList);
    // The service states and needs of a processor: their recordsets, then lists, then forms with
    // their Add variants.
    ZYR_REGISTER_RECORDSET_CLASS(CRsSluzbyStav);
    ZYR_REGISTER_RECORDSET_CLASS(CRsPotreby);
    ZYR_REGISTER_VIEW_CLASS(CSluzbyStavList);
    ZYR_REGISTER_VIEW_CLASS(CPotrebyList);
    ZYR_REGISTER_VIEW_CLASS(CSluzbyStavForm);
    ZYR_REGISTER_VIEW_CLASS(CSluzbyStavFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CPotrebyForm);
    ZYR_REGISTER_VIEW_CLASS(CPotrebyFormAdd);
    // The Popis, Obr and Par forms have no Add variant here, while Pz, Qmt and Zuka each register
    // one.
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrPopisForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrObrForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrParForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrPzForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrPzFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrQmtForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrQmtFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrZukaForm);
    ZYR_REGISTER_VIEW_CLASS(CZdrojeProstrZukaFormAdd);
    // The search pages come last, once the module's recordset and view classes are registered.
    QelRegisterResourcesSearchPages();
}
