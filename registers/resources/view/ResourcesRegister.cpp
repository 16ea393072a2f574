#include "registers/resources/view/ResourcesRegister.h"

#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/ZyrMenuRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"
#include "registers/resources/RsAnZdrojeProstrZajTech.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/MobilSilyList.h"
#include "registers/resources/view/PotrebyForm.h"
#include "registers/resources/view/PotrebyList.h"
#include "registers/resources/view/ProstrForm.h"
#include "registers/resources/view/ProstrList.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/RtSkupinyZdrojeSilySpoje.h"
#include "registers/resources/view/SkupinyForm.h"
#include "registers/resources/view/SkupinyList.h"
#include "registers/resources/view/SkupinyZdrojeSilySpojeReport.h"
#include "registers/resources/view/SkupinyZdrojesilyspojeList.h"
#include "registers/resources/view/SluzbyStavForm.h"
#include "registers/resources/view/SluzbyStavList.h"
#include "registers/resources/view/ZdrojeProstrForm.h"
#include "registers/resources/view/ZdrojeProstrList.h"
#include "registers/resources/view/ZdrojeProstrObmenyParList.h"
#include "registers/resources/view/ZdrojeProstrObrForm.h"
#include "registers/resources/view/ZdrojeProstrParForm.h"
#include "registers/resources/view/ZdrojeProstrPopisForm.h"
#include "registers/resources/view/ZdrojeProstrPzForm.h"
#include "registers/resources/view/ZdrojeProstrQmtForm.h"
#include "registers/resources/view/ZdrojeProstrZajTechList.h"
#include "registers/resources/view/ZdrojeProstrZukaForm.h"
#include "registers/resources/view/ZdrojeSilyForm.h"
#include "registers/resources/view/ZdrojeSilyList.h"
#include "registers/resources/view/ZdrojeSluzbyForm.h"
#include "registers/resources/view/ZdrojeSluzbyList.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/resources/view/ResourcesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/resources/view/ResourcesReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/resources/view/ResourcesCaptions.inc"
};

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    ZyrRegisterToolBar(kToolBarShowAccountingRowsOnly,
                       {{kCmdShowAccountingRowsOnly, QStringLiteral("Zobrazit jen účetní položky")}});
    ZyrRegisterToolBar(kToolBarShowAllRows, {{kCmdShowAllRows, QStringLiteral("Zobrazit všechny položky")}});
}

} // namespace

void QelRegisterResourcesRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/resources"));
    if (registrant.IsRepeated())
        return;
    RegisterMenus();
    QelRegisterResourcesTables();
    QelRegisterTemplateRows(kTemplates, kReports);
    ZyrRegisterReportsetOf<CSkupinyZdrojeSilySpojeReport>("CSkupinyZdrojeSilySpojeReport");
    ZyrAddStringTable(kCaptions);
    // The mobile resource form embeds the list of its forces.
    ZyrRegisterViewClassOf<CMobilSilyList>("CMobilSilyList");
    ZyrRegisterRecordsetClassOf<CRsAnZdrojeProstr>("CRsAnZdrojeProstr");
    ZyrRegisterRecordsetClassOf<CRsProstr>("CRsProstr");
    ZyrRegisterRecordsetClassOf<CRsAnZdrojeSluzby>("CRsAnZdrojeSluzby");
    ZyrRegisterViewClassOf<CZdrojeSilyList>("CZdrojeSilyList");
    ZyrRegisterViewClassOf<CZdrojeSilyForm>("CZdrojeSilyForm");
    ZyrRegisterViewClassOf<CZdrojeSilyFormAdd>("CZdrojeSilyFormAdd");
    ZyrRegisterViewClassOf<CZdrojeSluzbyList>("CZdrojeSluzbyList");
    ZyrRegisterViewClassOf<CZdrojeSluzbyForm>("CZdrojeSluzbyForm");
    ZyrRegisterViewClassOf<CZdrojeSluzbyFormAdd>("CZdrojeSluzbyFormAdd");
    ZyrRegisterViewClassOf<CZdrojeProstrList>("CZdrojeProstrList");
    ZyrRegisterViewClassOf<CZdrojeProstrForm>("CZdrojeProstrForm");
    ZyrRegisterViewClassOf<CZdrojeProstrFormAdd>("CZdrojeProstrFormAdd");
    ZyrRegisterViewClassOf<CProstrList>("CProstrList");
    ZyrRegisterViewClassOf<CProstrForm>("CProstrForm");
    ZyrRegisterViewClassOf<CProstrFormAdd>("CProstrFormAdd");
    ZyrRegisterViewClassOf<CProstrKodParList>("CProstrKodParList");
    ZyrRegisterViewClassOf<CProstrKodSouprList>("CProstrKodSouprList");
    ZyrRegisterViewClassOf<CProstrKodObrList>("CProstrKodObrList");
    ZyrRegisterViewClassOf<CProstrKodKatList>("CProstrKodKatList");
    ZyrRegisterViewClassOf<CZdrojeProstrParList>("CZdrojeProstrParList");
    ZyrRegisterRecordsetClassOf<CRsSkupiny>("CRsSkupiny");
    ZyrRegisterViewClassOf<CSkupinyForm>("CSkupinyForm");
    ZyrRegisterViewClassOf<CSkupinyFormAdd>("CSkupinyFormAdd");
    ZyrRegisterViewClassOf<CSkupinyList>("CSkupinyList");
    ZyrRegisterViewClassOf<CSkupinyZdrojesilyspojeList>("CSkupinyZdrojesilyspojeList");
    ZyrRegisterRecordsetClassOf<CRsAnZdrojeProstrZajTech>("CRsAnZdrojeProstrZajTech");
    ZyrRegisterRecordsetClassOf<CRsAnZdrojeProstrObmenyPar>("CRsAnZdrojeProstrObmenyPar");
    ZyrRegisterViewClassOf<CZdrojeProstrZajTechList>("CZdrojeProstrZajTechList");
    ZyrRegisterViewClassOf<CZdrojeProstrObmenyParList>("CZdrojeProstrObmenyParList");
    ZyrRegisterViewClassOf<CZdrojeProstrObmenyParSlList>("CZdrojeProstrObmenyParSlList");
    ZyrRegisterViewClassOf<CZdrojeProstrSumnpList>("CZdrojeProstrSumnpList");
    ZyrRegisterViewClassOf<CZdrojeProstrSumurList>("CZdrojeProstrSumurList");
    ZyrRegisterViewClassOf<CZdrojeProstrSumndList>("CZdrojeProstrSumndList");
    ZyrRegisterViewClassOf<CZdrojeProstrSumczcpaList>("CZdrojeProstrSumczcpaList");
    ZyrRegisterRecordsetClassOf<CRsSluzbyStav>("CRsSluzbyStav");
    ZyrRegisterRecordsetClassOf<CRsPotreby>("CRsPotreby");
    ZyrRegisterViewClassOf<CSluzbyStavList>("CSluzbyStavList");
    ZyrRegisterViewClassOf<CPotrebyList>("CPotrebyList");
    ZyrRegisterViewClassOf<CSluzbyStavForm>("CSluzbyStavForm");
    ZyrRegisterViewClassOf<CSluzbyStavFormAdd>("CSluzbyStavFormAdd");
    ZyrRegisterViewClassOf<CPotrebyForm>("CPotrebyForm");
    ZyrRegisterViewClassOf<CPotrebyFormAdd>("CPotrebyFormAdd");
    ZyrRegisterViewClassOf<CZdrojeProstrPopisForm>("CZdrojeProstrPopisForm");
    ZyrRegisterViewClassOf<CZdrojeProstrObrForm>("CZdrojeProstrObrForm");
    ZyrRegisterViewClassOf<CZdrojeProstrParForm>("CZdrojeProstrParForm");
    ZyrRegisterViewClassOf<CZdrojeProstrPzForm>("CZdrojeProstrPzForm");
    ZyrRegisterViewClassOf<CZdrojeProstrPzFormAdd>("CZdrojeProstrPzFormAdd");
    ZyrRegisterViewClassOf<CZdrojeProstrQmtForm>("CZdrojeProstrQmtForm");
    ZyrRegisterViewClassOf<CZdrojeProstrQmtFormAdd>("CZdrojeProstrQmtFormAdd");
    ZyrRegisterViewClassOf<CZdrojeProstrZukaForm>("CZdrojeProstrZukaForm");
    ZyrRegisterViewClassOf<CZdrojeProstrZukaFormAdd>("CZdrojeProstrZukaFormAdd");
}
