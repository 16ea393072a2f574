#include "registers/resources/view/ResourcesRegister.h"

#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/ZyrMenuRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"
#include "registers/resources/RsAnZdrojeProstrZajTech.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesCommandIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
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
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    QelRegisterProcessorsTables();
    QelRegisterContractsRegister();
    QelRegisterServicesRegister();
    QelRegisterResourcesTables();
    RegisterMenus();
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
    QelRegisterResourcesSearchPages();
}
