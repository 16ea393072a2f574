#include "registers/codes/view/CodeListsRegister.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "product/entity/ZyrIcons.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/codes/RsAnPrjSkup.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsObce.h"
#include "registers/codes/RsObr.h"
#include "registers/codes/RsObrSkup.h"
#include "registers/codes/RsOrp.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/RsTpOpa.h"
#include "registers/codes/RsUcelUziti.h"
#include "registers/codes/RsZkr.h"
#include "registers/codes/view/CodeListsCommandIds.h"
#include "registers/codes/view/CodeListsFrames.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/codes/view/abbreviations/ZkrForm.h"
#include "registers/codes/view/abbreviations/ZkrList.h"
#include "registers/codes/view/classifications/CzCpaForm.h"
#include "registers/codes/view/classifications/CzCpaList.h"
#include "registers/codes/view/classifications/NomenForm.h"
#include "registers/codes/view/classifications/NomenList.h"
#include "registers/codes/view/departments/RezortyForm.h"
#include "registers/codes/view/departments/RezortyList.h"
#include "registers/codes/view/measures/OpaSkupForm.h"
#include "registers/codes/view/measures/OpaSkupList.h"
#include "registers/codes/view/measures/TpOpaForm.h"
#include "registers/codes/view/measures/TpOpaList.h"
#include "registers/codes/view/measures/TpOpaTree.h"
#include "registers/codes/view/measures/TrTpOpaFromDoc.h"
#include "registers/codes/view/municipalities/ObceList.h"
#include "registers/codes/view/municipalities/OrpForm.h"
#include "registers/codes/view/municipalities/OrpList.h"
#include "registers/codes/view/pictures/ObrForm.h"
#include "registers/codes/view/pictures/ObrList.h"
#include "registers/codes/view/pictures/ObrSkupForm.h"
#include "registers/codes/view/pictures/ObrSkupList.h"
#include "registers/codes/view/supplies/DruhZasobForm.h"
#include "registers/codes/view/supplies/DruhZasobList.h"
#include "registers/codes/view/supplies/NdForm.h"
#include "registers/codes/view/supplies/NdList.h"
#include "registers/codes/view/supplies/UcelUzitiForm.h"
#include "registers/codes/view/supplies/UcelUzitiList.h"
#include "registers/codes/view/units/MjForm.h"
#include "registers/codes/view/units/MjList.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/codes/view/CodeListsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/codes/view/CodeListsReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/codes/view/CodeListsCaptions.inc"
};

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    ZyrRegisterToolBar(kToolBarObrList,
                       ListToolBar({{kCmdImportPictures, QStringLiteral("Importovat obrázky"), kPicturePicturesIn},
                                    {kCmdExportPictures, QStringLiteral("Exportovat obrázky"), kPicturePicturesOut}}));
}

void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrTpOpaFromDoc", QelRunOnStack<CTrTpOpaFromDoc>()},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    const CQelRoutedCommand commands[] = {
        {kCmdTpOpaFromDoc, K::Standard, u"Aktualizovat katalog typových opatření z MS Word souboru",
         u"CTrTpOpaFromDoc"},
    };
    QelRegisterRoutedCommands(commands);
}

constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/codes/view/CodeListsTreeItems.inc"
};

} // namespace

void QelRegisterCodeListsRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/codes"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    RegisterMenus();
    QelRegisterCodeListsFrames();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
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
