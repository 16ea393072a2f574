#include "plan/view/PlanModule.h"

#include "codelists/CodeListsTables.h"
#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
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
#include "plan/view/PlanFrames.h"
#include "plan/view/PlanTemplateIds.h"
#include "plan/view/PlanTreeBranches.h"
#include "plan/view/PlanTreeItemIds.h"
#include "plan/view/TrWizInsKp.h"
#include "plan/view/TrWizNsrk.h"
#include "plan/view/search/PlanSearchPages.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/ZyrIcons.h"
#include "query/view/QueryModule.h"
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

// A new plan document of the context's processor, which opens in its window once made, and the insert of measure cards.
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
        {u"CTrWizNsrk",
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizNsrk command(QelRequestCaller(request));
             return command.Execute();
         }},
    };
    QelRegisterCommandRunners(runners);
    // The Word previews of a chapter, run by the document generation's command.
    using K = CQelRoutedCommand::EKind;
    const CQelRoutedCommand commands[] = {
        {kCmdInsertPlanDocument, K::Standard, u"Nový dokument krizového plánování", u"CTrWizInsKp"},
        {kCmdInsertNsrkCards, K::Standard, u"Vloží karty opatření NSRK", u"CTrWizNsrk"},
        {kCmdWordPreviewChapter, K::Standard, u"Vytvoření náhledu do MS Word", u"CTrWizWrdKp"},
        {kCmdWordPreviewComment, K::Standard, u"Vytvoření náhledu do MS Word s komentářem", u"CTrWizWrdKp"},
        {kCmdWordPreviewSubchapters, K::Standard, u"Vytvoření náhledu do MS Word s podřízenými kapitolami",
         u"CTrWizWrdKp"},
    };
    QelRegisterRoutedCommands(commands);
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
    ZyrRegisterToolBar(kToolBarKp,
                       {{CBaseKpForm::kCmdProperties, QStringLiteral("Nastavení vlastností"), kPictureProperties},
                        sep,
                        CZyrToolButton{kCmdShowPdf, QStringLiteral("Zobrazit pdf soubor")}});
    // The main tree's menu of a processor's documents.
    ZyrRegisterMenu(kMenuDocuments, {Cmd(kCmdInsertPlanDocument, u"Vložit nový dokument"),
                                     Cmd(kTplKpList, u"Otevřít přehled dokumentů")});
}

// The main window's entries of the planning: its documents, chapters, buildings, threats, measures and events
// searched, the measure cards read in.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchPlanDocuments, 10, kTplKpVseList, u"&Přehled dokumentů"},
    {kPlaceSearchPlanDocuments, 20, kQryKpObj, u"&Kapitoly dokumentů"},
    {kPlaceToolsEnd, 40, kCmdInsertNsrkCards, u"Vložit karty opatření NSRK"},
    {kPlaceSearchPremises, 10, kQryKpBudovy, u"&Budovy a areály"},
    {kPlaceSearchRisks, 10, kQryKpOhrozeni, u"&Ohrožení"},
    {.place = kPlaceSearch,
     .order = 140,
     .text = u"&Opatření",
     .popup = kPlaceSearchMeasures,
     .variants = kMenuVariantFull},
    {kPlaceSearchMeasures, 10, kQryKpOpa, u"Př&ehled opatření"},
    {kPlaceSearchMeasures, 20},
    {kPlaceSearchMeasures, 30, kQryKpOpaSlozky, u"P&ostupy"},
    {kPlaceSearchMeasures, 40, kQryKpOpaUkoly, u"Ú&koly"},
    {kPlaceSearchMeasures, 50, kQryKpOpaSily, u"&Síly"},
    {kPlaceSearchMeasures, 60, kQryKpOpaProstr, u"&Prostředky"},
    {kPlaceSearchEvents, 10, kQryMuRes, u"Př&ehled událostí"},
    {kPlaceSearchEvents, 20},
    {kPlaceSearchEvents, 30, kQryMuResSlozky, u"P&ostupy"},
    {kPlaceSearchEvents, 40, kQryMuResUkoly, u"Ú&koly"},
    {kPlaceSearchEvents, 50, kQryMuResSily, u"&Síly"},
    {kPlaceSearchEvents, 60, kQryMuResProstr, u"&Prostředky"},
    {.place = kPlaceSearch, .order = 160, .variants = kMenuVariantFull},
    {.place = kPlaceSearch,
     .order = 170,
     .text = u"&Dokumenty krizového plánování",
     .popup = kPlaceSearchPlanDocuments,
     .variants = kMenuVariantFull},
};

} // namespace

void QelRegisterPlanModule()
{
    const CZyrRegistrant registrant(QStringLiteral("plan"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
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
    QelRegisterPlanFrames();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterPlanOutlines();
    ZYR_REGISTER_RECORDSET_CLASS(CRsKp);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKpZpr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKpObj);
    ZYR_REGISTER_VIEW_CLASS(CKpForm);
    ZYR_REGISTER_VIEW_CLASS(CKpFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CKpList);
    ZYR_REGISTER_VIEW_CLASS(CKpVseList);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTree);
    ZYR_REGISTER_VIEW_CLASS(CKpObjList);
    ZYR_REGISTER_VIEW_CLASS(CKpObjVlastnostiForm);
    ZYR_REGISTER_VIEW_CLASS(CPopKpObjForm);
    ZYR_REGISTER_VIEW_CLASS(CPopKpObjPredForm);
    ZYR_REGISTER_VIEW_CLASS(CPopKpObjZaForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjKomentarForm);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKpData);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKpTab);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKpTabCol);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKpTabFilter);
    ZYR_REGISTER_RECORDSET_CLASS(CRsKpTabSort);
    CRsKpTab::SetColumnCaption(SourceColumnCaption);
    ZYR_REGISTER_VIEW_CLASS(CKpTabColList);
    ZYR_REGISTER_VIEW_CLASS(CKpTabFilterList);
    ZYR_REGISTER_VIEW_CLASS(CKpTabSortList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataFunkceOsoList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataUdajeOrgList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataOrgStruktList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataOpaList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataOpaProList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataTpOpaList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataRizMistaList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataPricinyList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataDusledkyList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataMapZakrList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataPracovList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataOrgList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataBudovyList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataSmlouvyList);
    ZYR_REGISTER_VIEW_CLASS(CKpDataJmenovkyList);
    // The chapter forms, which the chapter kinds name.
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeSilyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeProstrForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeSluzbyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeSilySkupForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeSluzbySkupForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeSilySpojForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeProstrUcelUziForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeSluzbyUcelUziForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeSilySestavyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeProstrSestavyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZdrojeSluzbySestavyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOhrPrehledForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOhrPrehledMrForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOhrAnalyzaForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOhrPrevopaForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjSmlAllForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZprBudovyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZprNebLatkyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZprSluzbyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZprTechnikaForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjZprZdrojeForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjSkupinyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOpravneniForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjJmenovkyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOrgForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjUdajeZpracForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjUdajeOrgForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOrgStruktForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjFunkceOsoForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjSpojeZpracForm);
    // The general overview, the stored Word document and the typical crisis plan.
    ZYR_REGISTER_VIEW_CLASS(CKpObjTabForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjDocForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTpKsTyp2Form);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTpKsTypForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTpKsDopadForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTpKsOdpForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjPopStavForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTpKsCharForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTpZpridentForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTpOpaForm);
    // The chapter forms that link register records: measures, national measure selections, places, contracts,
    // drawings, threat analysis, pictures and the organisation cascade.
    ZYR_REGISTER_VIEW_CLASS(CKpObjKoForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjKlForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOpaProForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOpaForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjOpaSestavyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjPracovForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjBudovyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjSmlouvyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjMapZakrForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjTpOpaAllForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjKl24Form);
    ZYR_REGISTER_VIEW_CLASS(CKpObjKonsrkForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjPrnsrkForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjDusledkyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjPricinyForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjRizMistaForm);
    ZYR_REGISTER_VIEW_CLASS(CKpObjObrForm);
    QelRegisterPlanSearchPages();
    QelRegisterPlanTreeBranches();
}
