#include "registers/codes/view/CodeListsRegister.h"

#include "framework/ui/ZyrMenuRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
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
    ZyrRegisterToolBar(kToolBarObrList, ListToolBar({{kCmdImportPictures, QStringLiteral("Importovat obrázky")},
                                                     {kCmdExportPictures, QStringLiteral("Exportovat obrázky")}}));
}

} // namespace

void QelRegisterCodeListsRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/codes"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    RegisterMenus();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    ZyrRegisterRecordsetClassOf<CRsRezorty>("CRsRezorty");
    ZyrRegisterRecordsetClassOf<CRsRezortyPlatny>("CRsRezortyPlatny");
    ZyrRegisterRecordsetClassOf<CRsUcelUziti>("CRsUcelUziti");
    ZyrRegisterRecordsetClassOf<CRsDruhZasob>("CRsDruhZasob");
    ZyrRegisterRecordsetClassOf<CRsDruhZasobPlatny>("CRsDruhZasobPlatny");
    ZyrRegisterRecordsetClassOf<CRsZkr>("CRsZkr");
    ZyrRegisterRecordsetClassOf<CRsObrSkup>("CRsObrSkup");
    ZyrRegisterRecordsetClassOf<CRsAnPrjSkup>("CRsAnPrjSkup");
    ZyrRegisterRecordsetClassOf<CRsObr>("CRsObr");
    ZyrRegisterRecordsetClassOf<CRsTpOpa>("CRsTpOpa");
    ZyrRegisterRecordsetClassOf<CRsObce>("CRsObce");
    ZyrRegisterRecordsetClassOf<CRsOrp>("CRsOrp");
    ZyrRegisterRecordsetClassOf<CRsNd>("CRsNd");
    ZyrRegisterRecordsetClassOf<CRsNomen>("CRsNomen");
    ZyrRegisterRecordsetClassOf<CRsCzCpa>("CRsCzCpa");
    ZyrRegisterRecordsetClassOf<CRsMJ>("CRsMJ");

    ZyrRegisterViewClassOf<CRezortyForm>("CRezortyForm");
    ZyrRegisterViewClassOf<CRezortyList>("CRezortyList");
    ZyrRegisterViewClassOf<CUcelUzitiForm>("CUcelUzitiForm");
    ZyrRegisterViewClassOf<CUcelUzitiFormAdd>("CUcelUzitiFormAdd");
    ZyrRegisterViewClassOf<CUcelUzitiList>("CUcelUzitiList");
    ZyrRegisterViewClassOf<CDruhZasobForm>("CDruhZasobForm");
    ZyrRegisterViewClassOf<CDruhZasobList>("CDruhZasobList");
    ZyrRegisterViewClassOf<CZkrForm>("CZkrForm");
    ZyrRegisterViewClassOf<CZkrList>("CZkrList");
    ZyrRegisterViewClassOf<CObrSkupForm>("CObrSkupForm");
    ZyrRegisterViewClassOf<CObrSkupList>("CObrSkupList");
    ZyrRegisterViewClassOf<COpaSkupForm>("COpaSkupForm");
    ZyrRegisterViewClassOf<COpaSkupList>("COpaSkupList");
    ZyrRegisterViewClassOf<CObrForm>("CObrForm");
    ZyrRegisterViewClassOf<CObrFormAdd>("CObrFormAdd");
    ZyrRegisterViewClassOf<CObrList>("CObrList");
    ZyrRegisterViewClassOf<CTpOpaForm>("CTpOpaForm");
    ZyrRegisterViewClassOf<CTpOpaFormAdd>("CTpOpaFormAdd");
    ZyrRegisterViewClassOf<CTpOpaList>("CTpOpaList");
    ZyrRegisterViewClassOf<CTpOpaTree>("CTpOpaTree");
    ZyrRegisterViewClassOf<COrpForm>("COrpForm");
    ZyrRegisterViewClassOf<COrpList>("COrpList");
    ZyrRegisterViewClassOf<CObceList>("CObceList");
    ZyrRegisterViewClassOf<CNdForm>("CNdForm");
    ZyrRegisterViewClassOf<CNdFormAdd>("CNdFormAdd");
    ZyrRegisterViewClassOf<CNdList>("CNdList");
    ZyrRegisterViewClassOf<CNomenForm>("CNomenForm");
    ZyrRegisterViewClassOf<CNomenFormAdd>("CNomenFormAdd");
    ZyrRegisterViewClassOf<CNomenList>("CNomenList");
    ZyrRegisterViewClassOf<CCzCpaForm>("CCzCpaForm");
    ZyrRegisterViewClassOf<CCzCpaList>("CCzCpaList");
    ZyrRegisterViewClassOf<CMjForm>("CMjForm");
    ZyrRegisterViewClassOf<CMjList>("CMjList");
}
