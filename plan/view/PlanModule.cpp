#include "plan/view/PlanModule.h"

#include "framework/ui/ZyrMenuRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/engine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "measures/view/MeasuresModule.h"
#include "plan/PlanTables.h"
#include "plan/RsKpObj.h"
#include "plan/RsKpZpr.h"
#include "plan/documents/view/KpDataCaptionIds.h"
#include "plan/documents/view/KpDataList.h"
#include "plan/documents/view/KpObjList.h"
#include "plan/documents/view/KpObjTree.h"
#include "plan/documents/view/KpObjVlastnostiForm.h"
#include "plan/documents/view/PopKpObjForm.h"
#include "plan/forms/view/KpObjDocForm.h"
#include "plan/forms/view/KpObjFunkceOsoForm.h"
#include "plan/forms/view/KpObjNsrkForms.h"
#include "plan/forms/view/KpObjObrForm.h"
#include "plan/forms/view/KpObjOhrForms.h"
#include "plan/forms/view/KpObjOpaForms.h"
#include "plan/forms/view/KpObjOpaSestavyForm.h"
#include "plan/forms/view/KpObjOrgForms.h"
#include "plan/forms/view/KpObjPlaceForms.h"
#include "plan/forms/view/KpObjRiskForms.h"
#include "plan/forms/view/KpObjSkupinyForms.h"
#include "plan/forms/view/KpObjTabForm.h"
#include "plan/forms/view/KpObjTypicalForms.h"
#include "plan/forms/view/KpObjZdrojeForms.h"
#include "plan/forms/view/KpObjZprForms.h"
#include "plan/outlines/KpOutlines.h"
#include "plan/overview/RsKpTab.h"
#include "plan/overview/view/KpTabList.h"
#include "plan/overview/view/TabCaptionIds.h"
#include "plan/overview/view/TabSourceList.h"
#include "plan/view/BaseKpForm.h"
#include "plan/view/KpForm.h"
#include "plan/view/KpList.h"
#include "plan/view/NazKpTemplateCb.h"
#include "plan/view/PlanCaptionIds.h"
#include "plan/view/PlanCommandIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "plan/view/PlanTreeBranches.h"
#include "plan/view/TrWizInsKp.h"
#include "plan/view/search/PlanSearchPages.h"
#include "product/core/QelCommandIds.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelParam.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/SitesTables.h"
#include "registers/sites/view/SitesRegister.h"
#include "risk/RiskTables.h"
#include "risk/view/RiskModule.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "plan/view/PlanTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "plan/view/PlanReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "plan/view/PlanCaptions.inc"
};

// The caption that a chapter's source list gives a stored column; the column itself when no list template has the
// id.
QString SourceColumnCaption(long templateId, const QString& column)
{
    CTabSourceList source;
    return source.Select(int(templateId)) ? source.ValueToText(column) : column;
}

// A new plan document of the context's processor, which opens in its window once made.
void RegisterCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        {u"CTrWizInsKp",
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizInsKp command(QelRequestCaller(request));
             if (const CQelParam* param = QelGetParam())
                 command.SetUserDefault(param->GetCurZpr());
             return command.Run();
         }},
    };
    QelRegisterCommandRunners(runners);
}

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    const CZyrToolButton sep;
    ZyrRegisterMenu(kMenuKpTreeTools,
                    {Cmd(kCmdProcessorToChapters, u"Změnit cizí zpracovatele na hlavního zpracovatele"),
                     Cmd(kCmdDeleteDataLinks, u"Odstranit vazby na datové údaje")});
    ZyrRegisterMenu(kMenuKpFormWord, {Cmd(kCmdWordPreviewChapter, u"Náhled v MS Word (jen aktuální kapitola)"),
                                      Cmd(kCmdWordPreviewComment, u"Náhled v MS Word (jen komentář)"), Sep(),
                                      Cmd(CBaseKpForm::kCmdProperties, u"Vlastnosti")});
    ZyrRegisterToolBar(kToolBarKp, {{CBaseKpForm::kCmdProperties, QStringLiteral("Nastavení vlastností")},
                                    sep,
                                    CZyrToolButton{kCmdShowPdf, QStringLiteral("Zobrazit pdf soubor")}});
}

} // namespace

void QelRegisterPlanModule()
{
    const CZyrRegistrant registrant(QStringLiteral("plan"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesTables();
    QelRegisterSitesRegister();
    QelRegisterProcessorsRegister();
    QelRegisterContractsTables();
    QelRegisterContractsRegister();
    QelRegisterServicesRegister();
    QelRegisterResourcesTables();
    QelRegisterResourcesRegister();
    QelRegisterRiskTables();
    QelRegisterRiskModule();
    QelRegisterMeasuresTables();
    QelRegisterMeasuresModule();
    QelRegisterPlanTables();
    RegisterMenus();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterPlanOutlines();
    ZyrRegisterRecordsetClassOf<CRsKp>("CRsKp");
    ZyrRegisterRecordsetClassOf<CRsKpZpr>("CRsKpZpr");
    ZyrRegisterRecordsetClassOf<CRsKpObj>("CRsKpObj");
    ZyrRegisterViewClassOf<CKpForm>("CKpForm");
    ZyrRegisterViewClassOf<CKpFormAdd>("CKpFormAdd");
    ZyrRegisterViewClassOf<CKpList>("CKpList");
    ZyrRegisterViewClassOf<CKpVseList>("CKpVseList");
    ZyrRegisterViewClassOf<CKpObjTree>("CKpObjTree");
    ZyrRegisterViewClassOf<CKpObjList>("CKpObjList");
    ZyrRegisterViewClassOf<CKpObjVlastnostiForm>("CKpObjVlastnostiForm");
    ZyrRegisterViewClassOf<CPopKpObjForm>("CPopKpObjForm");
    ZyrRegisterViewClassOf<CPopKpObjPredForm>("CPopKpObjPredForm");
    ZyrRegisterViewClassOf<CPopKpObjZaForm>("CPopKpObjZaForm");
    ZyrRegisterViewClassOf<CKpObjKomentarForm>("CKpObjKomentarForm");
    ZyrRegisterRecordsetClassOf<CRsKpData>("CRsKpData");
    ZyrRegisterRecordsetClassOf<CRsKpTab>("CRsKpTab");
    ZyrRegisterRecordsetClassOf<CRsKpTabCol>("CRsKpTabCol");
    ZyrRegisterRecordsetClassOf<CRsKpTabFilter>("CRsKpTabFilter");
    ZyrRegisterRecordsetClassOf<CRsKpTabSort>("CRsKpTabSort");
    CRsKpTab::SetColumnCaption(SourceColumnCaption);
    ZyrRegisterViewClassOf<CKpTabColList>("CKpTabColList");
    ZyrRegisterViewClassOf<CKpTabFilterList>("CKpTabFilterList");
    ZyrRegisterViewClassOf<CKpTabSortList>("CKpTabSortList");
    ZyrRegisterViewClassOf<CKpDataFunkceOsoList>("CKpDataFunkceOsoList");
    ZyrRegisterViewClassOf<CKpDataUdajeOrgList>("CKpDataUdajeOrgList");
    ZyrRegisterViewClassOf<CKpDataOrgStruktList>("CKpDataOrgStruktList");
    ZyrRegisterViewClassOf<CKpDataOpaList>("CKpDataOpaList");
    ZyrRegisterViewClassOf<CKpDataOpaProList>("CKpDataOpaProList");
    ZyrRegisterViewClassOf<CKpDataTpOpaList>("CKpDataTpOpaList");
    ZyrRegisterViewClassOf<CKpDataRizMistaList>("CKpDataRizMistaList");
    ZyrRegisterViewClassOf<CKpDataPricinyList>("CKpDataPricinyList");
    ZyrRegisterViewClassOf<CKpDataDusledkyList>("CKpDataDusledkyList");
    ZyrRegisterViewClassOf<CKpDataMapZakrList>("CKpDataMapZakrList");
    ZyrRegisterViewClassOf<CKpDataPracovList>("CKpDataPracovList");
    ZyrRegisterViewClassOf<CKpDataOrgList>("CKpDataOrgList");
    ZyrRegisterViewClassOf<CKpDataBudovyList>("CKpDataBudovyList");
    ZyrRegisterViewClassOf<CKpDataSmlouvyList>("CKpDataSmlouvyList");
    ZyrRegisterViewClassOf<CKpDataJmenovkyList>("CKpDataJmenovkyList");
    // The chapter forms, which the chapter kinds name.
    ZyrRegisterViewClassOf<CKpObjZdrojeSilyForm>("CKpObjZdrojeSilyForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeProstrForm>("CKpObjZdrojeProstrForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeSluzbyForm>("CKpObjZdrojeSluzbyForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeSilySkupForm>("CKpObjZdrojeSilySkupForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeSluzbySkupForm>("CKpObjZdrojeSluzbySkupForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeSilySpojForm>("CKpObjZdrojeSilySpojForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeProstrUcelUziForm>("CKpObjZdrojeProstrUcelUziForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeSluzbyUcelUziForm>("CKpObjZdrojeSluzbyUcelUziForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeSilySestavyForm>("CKpObjZdrojeSilySestavyForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeProstrSestavyForm>("CKpObjZdrojeProstrSestavyForm");
    ZyrRegisterViewClassOf<CKpObjZdrojeSluzbySestavyForm>("CKpObjZdrojeSluzbySestavyForm");
    ZyrRegisterViewClassOf<CKpObjOhrPrehledForm>("CKpObjOhrPrehledForm");
    ZyrRegisterViewClassOf<CKpObjOhrPrehledMrForm>("CKpObjOhrPrehledMrForm");
    ZyrRegisterViewClassOf<CKpObjOhrAnalyzaForm>("CKpObjOhrAnalyzaForm");
    ZyrRegisterViewClassOf<CKpObjOhrPrevopaForm>("CKpObjOhrPrevopaForm");
    ZyrRegisterViewClassOf<CKpObjSmlAllForm>("CKpObjSmlAllForm");
    ZyrRegisterViewClassOf<CKpObjZprBudovyForm>("CKpObjZprBudovyForm");
    ZyrRegisterViewClassOf<CKpObjZprNebLatkyForm>("CKpObjZprNebLatkyForm");
    ZyrRegisterViewClassOf<CKpObjZprSluzbyForm>("CKpObjZprSluzbyForm");
    ZyrRegisterViewClassOf<CKpObjZprTechnikaForm>("CKpObjZprTechnikaForm");
    ZyrRegisterViewClassOf<CKpObjZprZdrojeForm>("CKpObjZprZdrojeForm");
    ZyrRegisterViewClassOf<CKpObjSkupinyForm>("CKpObjSkupinyForm");
    ZyrRegisterViewClassOf<CKpObjOpravneniForm>("CKpObjOpravneniForm");
    ZyrRegisterViewClassOf<CKpObjJmenovkyForm>("CKpObjJmenovkyForm");
    ZyrRegisterViewClassOf<CKpObjOrgForm>("CKpObjOrgForm");
    ZyrRegisterViewClassOf<CKpObjUdajeZpracForm>("CKpObjUdajeZpracForm");
    ZyrRegisterViewClassOf<CKpObjUdajeOrgForm>("CKpObjUdajeOrgForm");
    ZyrRegisterViewClassOf<CKpObjOrgStruktForm>("CKpObjOrgStruktForm");
    ZyrRegisterViewClassOf<CKpObjFunkceOsoForm>("CKpObjFunkceOsoForm");
    ZyrRegisterViewClassOf<CKpObjSpojeZpracForm>("CKpObjSpojeZpracForm");
    // The general overview, the stored Word document and the typical crisis plan.
    ZyrRegisterViewClassOf<CKpObjTabForm>("CKpObjTabForm");
    ZyrRegisterViewClassOf<CKpObjDocForm>("CKpObjDocForm");
    ZyrRegisterViewClassOf<CKpObjTpKsTyp2Form>("CKpObjTpKsTyp2Form");
    ZyrRegisterViewClassOf<CKpObjTpKsTypForm>("CKpObjTpKsTypForm");
    ZyrRegisterViewClassOf<CKpObjTpKsDopadForm>("CKpObjTpKsDopadForm");
    ZyrRegisterViewClassOf<CKpObjTpKsOdpForm>("CKpObjTpKsOdpForm");
    ZyrRegisterViewClassOf<CKpObjPopStavForm>("CKpObjPopStavForm");
    ZyrRegisterViewClassOf<CKpObjTpKsCharForm>("CKpObjTpKsCharForm");
    ZyrRegisterViewClassOf<CKpObjTpZpridentForm>("CKpObjTpZpridentForm");
    ZyrRegisterViewClassOf<CKpObjTpOpaForm>("CKpObjTpOpaForm");
    // The chapter forms that link register records: measures, national measure selections, places, contracts,
    // drawings, threat analysis, pictures and the organisation cascade.
    ZyrRegisterViewClassOf<CKpObjKoForm>("CKpObjKoForm");
    ZyrRegisterViewClassOf<CKpObjKlForm>("CKpObjKlForm");
    ZyrRegisterViewClassOf<CKpObjOpaProForm>("CKpObjOpaProForm");
    ZyrRegisterViewClassOf<CKpObjOpaForm>("CKpObjOpaForm");
    ZyrRegisterViewClassOf<CKpObjOpaSestavyForm>("CKpObjOpaSestavyForm");
    ZyrRegisterViewClassOf<CKpObjPracovForm>("CKpObjPracovForm");
    ZyrRegisterViewClassOf<CKpObjBudovyForm>("CKpObjBudovyForm");
    ZyrRegisterViewClassOf<CKpObjSmlouvyForm>("CKpObjSmlouvyForm");
    ZyrRegisterViewClassOf<CKpObjMapZakrForm>("CKpObjMapZakrForm");
    ZyrRegisterViewClassOf<CKpObjTpOpaAllForm>("CKpObjTpOpaAllForm");
    ZyrRegisterViewClassOf<CKpObjKl24Form>("CKpObjKl24Form");
    ZyrRegisterViewClassOf<CKpObjKonsrkForm>("CKpObjKonsrkForm");
    ZyrRegisterViewClassOf<CKpObjPrnsrkForm>("CKpObjPrnsrkForm");
    ZyrRegisterViewClassOf<CKpObjDusledkyForm>("CKpObjDusledkyForm");
    ZyrRegisterViewClassOf<CKpObjPricinyForm>("CKpObjPricinyForm");
    ZyrRegisterViewClassOf<CKpObjRizMistaForm>("CKpObjRizMistaForm");
    ZyrRegisterViewClassOf<CKpObjObrForm>("CKpObjObrForm");
    QelRegisterPlanSearchPages();
    QelRegisterPlanTreeBranches();
}
