/*
 * Gathers what the code lists module offers and hands it to the shared registries through one
 * entry function. Templates, reports, captions and tree items are constant arrays whose rows come
 * from .inc files expanded here, while menu entries, the toolbar and the commands are written out
 * in this file. A menu command reaches its code in two steps: the command id leads to a runner
 * name, and the name leads to the runner that creates the class. Recordset and view classes are
 * registered one by one at the end.
 */
#include "codelists/view/CodeListsRegister.h"

#include "codelists/CodeListsTables.h"
#include "codelists/RsAnPrjSkup.h"
#include "codelists/RsCzCpa.h"
#include "codelists/RsCzNuts.h"
#include "codelists/RsDruhZasob.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsObce.h"
#include "codelists/RsObr.h"
#include "codelists/RsObrSkup.h"
#include "codelists/RsOrp.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsTpOpa.h"
#include "codelists/RsUcelUziti.h"
#include "codelists/RsZkr.h"
#include "codelists/view/CodeListsCommandIds.h"
#include "codelists/view/CodeListsFrames.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/CodeListsTreeItemIds.h"
#include "codelists/view/abbreviations/ZkrForm.h"
#include "codelists/view/abbreviations/ZkrList.h"
#include "codelists/view/classifications/CzCpaForm.h"
#include "codelists/view/classifications/CzCpaList.h"
#include "codelists/view/classifications/NomenForm.h"
#include "codelists/view/classifications/NomenList.h"
#include "codelists/view/departments/RezortyForm.h"
#include "codelists/view/departments/RezortyList.h"
#include "codelists/view/measures/OpaSkupForm.h"
#include "codelists/view/measures/OpaSkupList.h"
#include "codelists/view/measures/TpOpaForm.h"
#include "codelists/view/measures/TpOpaList.h"
#include "codelists/view/measures/TpOpaTree.h"
#include "codelists/view/measures/TrTpOpaFromDoc.h"
#include "codelists/view/municipalities/ObceList.h"
#include "codelists/view/municipalities/OrpForm.h"
#include "codelists/view/municipalities/OrpList.h"
#include "codelists/view/pictures/ObrForm.h"
#include "codelists/view/pictures/ObrList.h"
#include "codelists/view/pictures/ObrSkupForm.h"
#include "codelists/view/pictures/ObrSkupList.h"
#include "codelists/view/supplies/DruhZasobForm.h"
#include "codelists/view/supplies/DruhZasobList.h"
#include "codelists/view/supplies/NdForm.h"
#include "codelists/view/supplies/NdList.h"
#include "codelists/view/supplies/UcelUzitiForm.h"
#include "codelists/view/supplies/UcelUzitiList.h"
#include "codelists/view/units/MjForm.h"
#include "codelists/view/units/MjList.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "product/entity/ZyrIcons.h"

namespace {

using R = EQelRegistration;

// The .inc file is expanded between the braces, so its rows are the array's elements and the array
// sizes itself. A row may use only names declared by the headers above, and its values must be
// compile-time constants.
constexpr SQelTemplateRow kTemplates[] = {
#include "codelists/view/CodeListsTemplates.inc"
};

// Handed over together with kTemplates in one call.
constexpr SQelReportRow kReports[] = {
#include "codelists/view/CodeListsReports.inc"
};

// The array has static storage, so its rows outlive the registration call.
constexpr SZyrStringRow kCaptions[] = {
#include "codelists/view/CodeListsCaptions.inc"
};

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    // The id is the link to the frame class CObrListFrame, which names the same kToolBarObrList.
    // Buttons are given in the order of the rows, import before export, not in the order of their
    // ids.
    ZyrRegisterToolBar(kToolBarObrList,
                       ListToolBar({{kCmdImportPictures, QStringLiteral("Importovat obrázky"), kPicturePicturesIn},
                                    {kCmdExportPictures, QStringLiteral("Exportovat obrázky"), kPicturePicturesOut}}));
}

void RegisterCommandRunners()
{
    // The runner is found by this text, so it must be spelled exactly as in the command row below.
    // The compiler checks only the template argument, not the text.
    const SQelCommandRunnerRow runners[] = {
        {u"CTrTpOpaFromDoc", QelRunOnStack<CTrTpOpaFromDoc>()},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // Command 1401 carries the name CTrTpOpaFromDoc, which selects the runner registered just
    // above. Renaming the runner means changing both texts.
    const CQelRoutedCommand commands[] = {
        {kCmdTpOpaFromDoc, K::Standard, u"Aktualizovat katalog typových opatření z MS Word souboru",
         u"CTrTpOpaFromDoc"},
    };
    QelRegisterRoutedCommands(commands);
}

// The rows can use the kItem constants of the module and of the product core, since both headers
// are included above.
constexpr SQelTreeSectionItem kTreeItems[] = {
#include "codelists/view/CodeListsTreeItems.inc"
};

// The search menu's entries of the code lists: the municipalities among the premises, the pictures and the units
// among the catalogues.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchPremises, 40},
    {kPlaceSearchPremises, 50, kQryObce, u"Obce"},
    {kPlaceSearchCatalogues, 10, kQryDzObr, u"&Obrázky"},
    {kPlaceSearchCatalogues, 50},
    {kPlaceSearchCatalogues, 60, kQryDzMJ, u"Mě&rné jednotky"},
};

} // namespace

// The order of classes within the two lists below carries no dependency visible in the rows; what
// matters is that a class registered here has its header included above.
void QelRegisterCodeListsRegister()
{
    // A repeated call returns before anything is registered, so menus, captions and classes are
    // not added a second time. New registrations belong below this check.
    const CZyrRegistrant registrant(QStringLiteral("codelists"));
    if (registrant.IsRepeated())
        return;
    // Numbers rise within a place: 40 and 50 among the premises, 10, 50 and 60 among the
    // catalogues. The rows at 40 and at the catalogues' 50 have neither query nor text. In a
    // caption '&' marks the access key, so "Mě&rné jednotky" answers to R.
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterCodeListsTables();
    RegisterMenus();
    // The frame class refers to the toolbar that RegisterMenus has just described.
    QelRegisterCodeListsFrames();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    // The macro takes the bare class name, so a misspelled class fails to compile.
    // CRsRezortyPlatny and CRsDruhZasobPlatny are classes in their own right and have lines of
    // their own.
    ZYR_REGISTER_RECORDSET_CLASS(CRsRezorty);
    ZYR_REGISTER_RECORDSET_CLASS(CRsRezortyPlatny);
    ZYR_REGISTER_RECORDSET_CLASS(CRsUcelUziti);
    ZYR_REGISTER_RECORDSET_CLASS(CRsDruhZasob);
    ZYR_REGISTER_RECORDSET_CLASS(CRsDruhZasobPlatny);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZkr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsObrSkup);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnPrjSkup);
    ZYR_REGISTER_RECORDSET_CLASS(CRsObr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsTpOpa);
    ZYR_REGISTER_RECORDSET_CLASS(CRsObce);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOrp);
    ZYR_REGISTER_RECORDSET_CLASS(CRsNd);
    ZYR_REGISTER_RECORDSET_CLASS(CRsNomen);
    ZYR_REGISTER_RECORDSET_CLASS(CRsCzCpa);
    ZYR_REGISTER_RECORDSET_CLASS(CRsMJ);

    // A form with a separate variant for adding, such as CUcelUzitiFormAdd, needs a line for each
    // of the two classes.
    ZYR_REGISTER_VIEW_CLASS(CRezortyForm);
    ZYR_REGISTER_VIEW_CLASS(CRezortyList);
    ZYR_REGISTER_VIEW_CLASS(CUcelUzitiForm);
    ZYR_REGISTER_VIEW_CLASS(CUcelUzitiFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CUcelUzitiList);
    ZYR_REGISTER_VIEW_CLASS(CDruhZasobForm);
    ZYR_REGISTER_VIEW_CLASS(CDruhZasobList);
    ZYR_REGISTER_VIEW_CLASS(CZkrForm);
    ZYR_REGISTER_VIEW_CLASS(CZkrList);
    ZYR_REGISTER_VIEW_CLASS(CObrSkupForm);
    ZYR_REGISTER_VIEW_CLASS(CObrSkupList);
    ZYR_REGISTER_VIEW_CLASS(COpaSkupForm);
    ZYR_REGISTER_VIEW_CLASS(COpaSkupList);
    ZYR_REGISTER_VIEW_CLASS(CObrForm);
    ZYR_REGISTER_VIEW_CLASS(CObrFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CObrList);
    ZYR_REGISTER_VIEW_CLASS(CTpOpaForm);
    ZYR_REGISTER_VIEW_CLASS(CTpOpaFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CTpOpaList);
    ZYR_REGISTER_VIEW_CLASS(CTpOpaTree);
    ZYR_REGISTER_VIEW_CLASS(COrpForm);
    ZYR_REGISTER_VIEW_CLASS(COrpList);
    ZYR_REGISTER_VIEW_CLASS(CObceList);
    ZYR_REGISTER_VIEW_CLASS(CNdForm);
    ZYR_REGISTER_VIEW_CLASS(CNdFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CNdList);
    ZYR_REGISTER_VIEW_CLASS(CNomenForm);
    ZYR_REGISTER_VIEW_CLASS(CNomenFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CNomenList);
    ZYR_REGISTER_VIEW_CLASS(CCzCpaForm);
    ZYR_REGISTER_VIEW_CLASS(CCzCpaList);
    ZYR_REGISTER_VIEW_CLASS(CMjForm);
    ZYR_REGISTER_VIEW_CLASS(CMjList);
}
