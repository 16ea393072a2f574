/*
 * Plugs the stock into the application and holds the functions that run its commands.
 * QelRegisterStockModule is the one entry point: it registers the modules and tables the stock
 * builds on, then the stock's own menus, frames, commands, templates, tree items and view classes.
 * A routed command travels by name: its id leads to a row in the command table, that row names a
 * runner, and the runner table gives the function. The function takes the calling window from the
 * request, sets up a command object on the stack and executes it; some write a count back into the
 * request for the caller to read.
 */
#include "stock/view/StockModule.h"

#include "codelists/view/CodeListsRegister.h"
#include "exchange/update/ExchangeTables.h"
#include "exchange/update/QelUpdateFileStore.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/MapsTables.h"
#include "measures/view/MeasuresModule.h"
#include "plan/PlanTables.h"
#include "plan/view/PlanModule.h"
#include "product/core/QelParam.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "product/entity/ZyrIcons.h"
#include "product/entity/bases/BaseList.h"
#include "query/view/QueryModule.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "registers/warehouses/view/WarehousesRegister.h"
#include "risk/RiskTables.h"
#include "stock/StockTables.h"
#include "stock/checks/TrUpdateCheck.h"
#include "stock/checks/TrZepoCheck.h"
#include "stock/checks/view/TrTpkvCheck.h"
#include "stock/checks/view/TrZepoCheckProt.h"
#include "stock/checks/view/TrZepoProstrXls.h"
#include "stock/checks/view/UpdateCheckPage.h"
#include "stock/documents/view/EvidDoklList.h"
#include "stock/documents/view/EvidDoklPodForm.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/EvidDoklPolObratyList.h"
#include "stock/documents/view/EvidDoklPolOrgList.h"
#include "stock/documents/view/EvidDoklPolPodList.h"
#include "stock/documents/view/EvidDoklPolPohList.h"
#include "stock/documents/view/EvidDoklPolPreList.h"
#include "stock/documents/view/EvidDoklPolPriList.h"
#include "stock/documents/view/EvidDoklPolQmtList.h"
#include "stock/documents/view/EvidDoklPreForm.h"
#include "stock/documents/view/EvidDoklPriForm.h"
#include "stock/documents/view/EvidDoklVydForm.h"
#include "stock/documents/view/EvidStavPohShrList.h"
#include "stock/logistics/view/EvidDoklOsobyList.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/EvidZukaInventList.h"
#include "stock/logistics/view/EvidZukaList.h"
#include "stock/logistics/view/EvidZukaNasklForm.h"
#include "stock/logistics/view/EvidZukaNprikForm.h"
#include "stock/logistics/view/EvidZukaObratyList.h"
#include "stock/logistics/view/EvidZukaPolList.h"
#include "stock/logistics/view/EvidZukaPozForm.h"
#include "stock/logistics/view/EvidZukaPvstForm.h"
#include "stock/logistics/view/EvidZukaVprikForm.h"
#include "stock/logistics/view/EvidZukaVysklForm.h"
#include "stock/operations/view/TrEvidDel.h"
#include "stock/operations/view/TrEvidPlanDokl.h"
#include "stock/operations/view/TrWizChangeEvidInventSkup.h"
#include "stock/operations/view/TrWizInvent.h"
#include "stock/plans/view/EvidPlanList.h"
#include "stock/plans/view/EvidPlanPriForm.h"
#include "stock/plans/view/EvidPlanProstrForm.h"
#include "stock/plans/view/EvidPlanProstrList.h"
#include "stock/plans/view/EvidPlanVydForm.h"
#include "stock/records/view/EvidInventForm.h"
#include "stock/records/view/EvidInventList.h"
#include "stock/records/view/EvidInventSkupForm.h"
#include "stock/records/view/EvidInventSkupList.h"
#include "stock/records/view/EvidInventZukaForm.h"
#include "stock/records/view/EvidSkladyForm.h"
#include "stock/records/view/EvidSkladyList.h"
#include "stock/records/view/EvidUctForm.h"
#include "stock/records/view/EvidUctList.h"
#include "stock/records/view/EvidUdalForm.h"
#include "stock/records/view/EvidUdalList.h"
#include "stock/records/view/SpravceSoubList.h"
#include "stock/reports/view/TrQelWrdZdroje.h"
#include "stock/reserves/NstUpdateFileStore.h"
#include "stock/reserves/view/BortekRozhList.h"
#include "stock/reserves/view/BortekZdrojeList.h"
#include "stock/reserves/view/NstForm.h"
#include "stock/reserves/view/NstList.h"
#include "stock/reserves/view/NstUpdForm.h"
#include "stock/reserves/view/ZepoCheckList.h"
#include "stock/reserves/view/ZepoCheckTypeList.h"
#include "stock/reserves/view/ZepoExportDoklPolList.h"
#include "stock/reserves/view/ZepoExportList.h"
#include "stock/reserves/view/ZepoImportMatList.h"
#include "stock/reserves/view/ZepoImportStavyList.h"
#include "stock/reserves/view/ZepoRefEvidSkladyForm.h"
#include "stock/reserves/view/ZepoRefEvidSkladyList.h"
#include "stock/reserves/view/ZepoRefMatForm.h"
#include "stock/reserves/view/ZepoRefMatList.h"
#include "stock/reserves/view/ZepoRefProstrForm.h"
#include "stock/reserves/view/ZepoRefProstrList.h"
#include "stock/reserves/view/ZepoRefUzlyProstrList.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCommandIds.h"
#include "stock/view/StockFrames.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/StockTreeBranches.h"
#include "stock/view/StockTreeItemIds.h"
#include "stock/view/WizQEvidZuka.h"

namespace {

using R = EQelRegistration;

// The included file stands inside the braces of the array, so it may hold nothing but row
// initialisers separated by commas. The reports, captions and tree items below are included in the
// same way.
constexpr SQelTemplateRow kTemplates[] = {
#include "stock/view/StockTemplates.inc"
};

// Handed over together with kTemplates in one call to QelRegisterTemplateRows.
constexpr SQelReportRow kReports[] = {
#include "stock/view/StockReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "stock/view/StockCaptions.inc"
};

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    // A default-constructed button, with no command, tip or picture. It sets the two document
    // buttons of the export list apart from the buttons that ListToolBar supplies.
    const CZyrToolButton sep;
    // CEvidUctListFrame names this id as its tools menu, so the command appears with that list's
    // window.
    ZyrRegisterMenu(kMenuEvidUctTools, {Cmd(kCmdTransfer, u"Exportovat na jiný evidenční sklad a uzel")});
    ZyrRegisterToolBar(
        kToolBarZepoExportList,
        ListToolBar({sep,
                     {kCmdOpenCustodianDocument, QStringLiteral("Otevře doklad ochraňovatele"), kPictureOtherDocument},
                     {kCmdShowDocumentPdf, QStringLiteral("Zobrazí pdf dokument"), kPicturePdf}}));
    // Built from the detail button and one more, without ListToolBar. The second button sends the
    // same command as in the toolbar after it, and only the tip differs: here the checked datum
    // opens, there the custodian's means. What the command opens is therefore up to the list that
    // receives it.
    ZyrRegisterToolBar(kToolBarZepoCheckList, {DetailButton(),
                                               {CBaseList::kCmdOpenSecondDetail,
                                                QStringLiteral("Otevře kontrolovaný údaj"), kPictureOtherDocument}});
    ZyrRegisterToolBar(
        kToolBarRefUzlyList,
        {DetailButton(),
         {CBaseList::kCmdOpenSecondDetail, QStringLiteral("Otevře prostředek ochraňovatele"), kPictureOtherDocument}});
    ZyrRegisterToolBar(
        kToolBarMoveToReceiptPlan,
        {{kCmdMoveToReceiptPlan, QStringLiteral("Přenese vybrané prostředky do plánu příjmů"), kPictureMoveToPlan}});
    ZyrRegisterToolBar(kToolBarSendIssuePlans,
                       {{kCmdSendIssuePlans, QStringLiteral("Odešle vybrané plány výdejů"), kPictureSend}});
    // Two kinds of document come from the same issue plans, issues and transfers, so this toolbar
    // has two buttons where the one for receipt plans has a single one. Neither button is given a
    // picture.
    ZyrRegisterToolBar(kToolBarIssuesFromPlans,
                       {{kCmdIssuesFromPlans, QStringLiteral("Vytvoří výdejky z vybraných plánů výdejů")},
                        {kCmdTransfersFromPlans, QStringLiteral("Vytvoří převodky z vybraných plánů výdejů")}});
    ZyrRegisterToolBar(kToolBarSendReceiptPlans,
                       {{kCmdSendReceiptPlans, QStringLiteral("Odešle vybrané plány příjmů"), kPictureSend}});
    ZyrRegisterToolBar(kToolBarReceiptsFromPlans,
                       {{kCmdReceiptsFromPlans, QStringLiteral("Vytvoří příjemky z vybraných plánů příjmů")}});
    // This toolbar and the next are a pair for one list, each with a single button so that they
    // can be shown or hidden apart. CEvidPlanProstrListFrame names both among its hidden toolbars.
    ZyrRegisterToolBar(
        kToolBarShowReserveMeans,
        {{kCmdShowReserveMeans, QStringLiteral("Zobrazí jen prostředky státních hmotných rezerv"), kPictureSomeRows}});
    ZyrRegisterToolBar(kToolBarShowAllMeans,
                       {{kCmdShowAllMeans, QStringLiteral("Zobrazí všechny prostředky"), kPictureAllRows}});
}

// The register comparison; the list of check results that started it shows the new result, whatever the outcome.
bool RunZepoCheck(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    // The caller may be null, for a command that no window started; the check then runs without
    // one and there is nothing to reload.
    QObject* caller = QelRequestCaller(request);
    // Both branches create the object in place, so the command type needs no copy or move here.
    // The default constructor is used for a missing caller instead of passing a null pointer on.
    CTrZepoCheck command = caller ? CTrZepoCheck(caller) : CTrZepoCheck();
    // Has to be set before Execute. The factory only describes how to open the progress window:
    // its title is looked up when the command asks for the window, not at this point.
    command.SetProgressFactory(
        [](QObject* parent) { return CZyrProgressStatus::Open(ZyrUiString(kStrZepoCheckProgress), parent); });
    // The outcome is kept and not returned at once, because the reload has to come after the check
    // has finished and also when it returned false.
    const bool done = command.Execute();
    if (caller)
        ZyrSendCommand(caller, kCmdReload);
    return done;
}

// The check protocols over the calling window.
bool RunZepoCheckProt(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    // Set up like the register check above but with its own progress title, and with no reload
    // afterwards: the caller learns the outcome from the return value alone.
    QObject* caller = QelRequestCaller(request);
    CTrZepoCheckProt command = caller ? CTrZepoCheckProt(caller) : CTrZepoCheckProt();
    command.SetProgressFactory(
        [](QObject* parent) { return CZyrProgressStatus::Open(ZyrUiString(kStrZepoCheckProt), parent); });
    return command.Execute();
}

// The completeness check for the authority; a form's send asks for its stock documents alone and learns how many
// are faulty, which stays unknown (-1) when the check did not run to its end.
bool RunTpkvCheck(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    QObject* caller = QelRequestCaller(request);
    CTrTpkvCheck command = caller ? CTrTpkvCheck(caller) : CTrTpkvCheck();
    // A request of another class, or none, gives null here. The check then runs in full and
    // reports no count.
    auto* form = dynamic_cast<CQelCommandParam*>(request);
    const bool oneForm = form && form->m_bOneForm;
    if (oneForm)
        command.SetFormMode();
    // By now the form mode is set where it was asked for; both settings belong before Execute,
    // which works from them.
    command.SetProgressFactory(
        [](QObject* parent) { return CZyrProgressStatus::Open(ZyrUiString(kStrTpkvCheck), parent); });
    const bool done = command.Execute();
    // Written only after a complete run for one form. With three faulty documents the form reads
    // 3, and with none it reads 0; after an unfinished run the field keeps what the form had put
    // there, so 0 and unknown stay distinct.
    if (done && oneForm)
        form->m_nProblems = command.GetDocumentErrorCount();
    return done;
}

// Documents from the selected plan rows; the list learns how many were made.
bool RunEvidPlanDokl(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    // Unlike the checks, this command can't run without its parameter object, which holds the
    // export mode and the keys of the selected rows. Another kind of request is refused before
    // anything is created.
    auto* plans = dynamic_cast<CQelCommandParam*>(request);
    if (!plans)
        return false;
    // The mode and the keys come from the list as they are; nothing here checks for an empty
    // selection.
    CTrEvidPlanDokl command(QelRequestCaller(request), plans->m_nExportMode, plans->m_recordKeys);
    if (!command.Execute())
        return false;
    // m_nProblems carries the number of documents made, not of faults as in RunTpkvCheck: two new
    // documents give 2. When Execute fails, the field is left as the list set it.
    plans->m_nProblems = command.GetDocumentCount();
    return true;
}

// The merge of the group the calling form handed over through the context.
bool RunChangeEvidInventSkup(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    // The form has to put its group into the context before it sends the command, since the
    // request itself isn't read for it. Without a context the wizard gets 0 as the group.
    CQelParam* param = QelGetParam();
    CTrWizChangeEvidInventSkup command(QelRequestCaller(request), param ? param->GetCurInventSkup() : 0);
    return command.Execute();
}

// The custodians' catalogue workbooks over the calling window.
bool RunZepoProstrXls(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    // No progress factory is set for this command, in contrast to the checks around it.
    QObject* caller = QelRequestCaller(request);
    CTrZepoProstrXls command = caller ? CTrZepoProstrXls(caller) : CTrZepoProstrXls();
    return command.Execute();
}

// The last-change audit over the calling window.
bool RunUpdateCheck(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    // The command's own window comes from the sheet factory that QelRegisterStockModule installs,
    // so that registration has to precede the first run.
    QObject* caller = QelRequestCaller(request);
    CTrUpdateCheck command = caller ? CTrUpdateCheck(caller) : CTrUpdateCheck();
    command.SetProgressFactory(
        [](QObject* parent) { return CZyrProgressStatus::Open(ZyrUiString(kStrUpdateCheck), parent); });
    return command.Execute();
}

// Fills the two tables that are joined by the runner's name. The names are plain text which the
// compiler can't compare, so renaming a runner means changing both tables.
void RegisterCommandRunners()
{
    // QelRunOnStack serves the commands that need no setup of their own; the others have a
    // function above or, for CTrQelWrdZdroje, a static one in the class. Three runners have no row
    // in the command table below: CTrEvidPlanDokl, CTrWizChangeEvidInventSkup and CTrQelWrdZdroje.
    const SQelCommandRunnerRow runners[] = {
        {u"CTrZepoCheck", RunZepoCheck},
        {u"CTrZepoCheckProt", RunZepoCheckProt},
        {u"CTrTpkvCheck", RunTpkvCheck},
        {u"CTrEvidPlanDokl", RunEvidPlanDokl},
        {u"CTrEvidDel", QelRunOnStack<CTrEvidDel>()},
        {u"CTrWizChangeEvidInventSkup", RunChangeEvidInventSkup},
        {u"CTrQelWrdZdroje", CTrQelWrdZdroje::Run},
        {u"CTrZepoProstrXls", RunZepoProstrXls},
        {u"CTrUpdateCheck", RunUpdateCheck},
        {u"CTrWizInvent", QelRunOnStack<CTrWizInvent>()},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // Several ids may share a runner: kCmdZepoCheck and kCmdZepoCheckRun both lead to
    // CTrZepoCheck, the second also giving a tree item. As an example of the whole path, the menu
    // entry for kCmdMassInventory finds its row here, the row names CTrWizInvent, and the runner
    // table turns that name into QelRunOnStack<CTrWizInvent>(). Its kind, RefusedOnZuka, is shared
    // with the two other commands of the TPKV menu place or check.
    const CQelRoutedCommand commands[] = {
        {kCmdMassInventory, K::RefusedOnZuka, u"Hromadná inventura", u"CTrWizInvent"},
        {kCmdDeleteZeroAccountItems, K::RefusedOnZuka, u"Odstranění nulových účetních položek", u"CTrEvidDel"},
        {kCmdTpkvCheck, K::RefusedOnZuka, u"Kontrola dat pro TPKV", u"CTrTpkvCheck"},
        {kCmdZepoCheck, K::Standard, u"Kontrola dat na ZEPO", u"CTrZepoCheck"},
        {kCmdZepoCheckRun, K::Standard, u"Provést kontrolu dat na Zepo", u"CTrZepoCheck", kItemProvestKontroluDatZepo},
        {kCmdZepoCheckProtocols, K::Standard, u"Vytvořit protokoly chyb pro ochraňovatele", u"CTrZepoCheckProt",
         kItemProtokolyChybOchranovatele},
        {kCmdZepoCatalogueXls, K::Standard, u"Vytvořit XLS katalogy pro ochraňovatele", u"CTrZepoProstrXls",
         kItemVytvoritXlsKatalogyOchranovatele},
        {kCmdLastChangeCheck, K::Standard, u"Kontrola dat na poslední změnu", u"CTrUpdateCheck"},
    };
    QelRegisterRoutedCommands(commands);
}

// Registered by QelRegisterTreeSectionItems. The items that three of the routed commands name are
// given by id, so those ids and the commands have to be kept in step.
constexpr SQelTreeSectionItem kTreeItems[] = {
#include "stock/view/StockTreeItems.inc"
};

// The main window's entries of the stock: its checks, the inventory of the TPKV edition and that edition's popups
// of the evidence searched.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceTools, 60},
    {kPlaceTools, 70, kCmdLastChangeCheck, u"Zkontrolovat data na poslední změnu"},
    {kPlaceToolsTpkv, 10},
    {kPlaceToolsTpkv, 20, kCmdMassInventory, u"Hromadná inventura"},
    {kPlaceToolsTpkv, 30, kCmdDeleteZeroAccountItems, u"Odstranit nulové účetní položky"},
    {.place = kPlaceSearch,
     .order = 90,
     .text = u"&Evidenci",
     .popup = kPlaceSearchEvidence,
     .variants = kMenuVariantTpkv},
    {.place = kPlaceSearch,
     .order = 100,
     .text = u"&Evidenci QMT",
     .popup = kPlaceSearchEvidenceQmt,
     .variants = kMenuVariantTpkv},
    {.place = kPlaceSearch,
     .order = 110,
     .text = u"&Evidenci ZUKA",
     .popup = kPlaceSearchEvidenceZuka,
     .variants = kMenuVariantTpkv},
    {kPlaceSearchEvidence, 10, kQryEvidDoklPrijmy, u"&Příjmy"},
    {kPlaceSearchEvidence, 20, kQryEvidDoklVydeje, u"&Výdeje"},
    {kPlaceSearchEvidence, 30, kQryEvidDoklPrevody, u"Př&evody"},
    {kPlaceSearchEvidence, 40, kQryEvidDoklProtokoly, u"Pře&dávací protokoly"},
    {kPlaceSearchEvidenceQmt, 10, kQryEvidDoklPrijmyQmt, u"&Příjmy QMT"},
    {kPlaceSearchEvidenceQmt, 20, kQryEvidDoklVydejeQmt, u"&Výdeje QMT"},
    {kPlaceSearchEvidenceQmt, 30, kQryEvidDoklObratyQmt, u"&Obraty QMT"},
    {kPlaceSearchEvidenceZuka, 10, kQryEvidZukaPoz, u"&Požadavky OSS"},
    {kPlaceSearchEvidenceZuka, 20, kQryEvidZukaPozPol, u"P&oložky požadavků OSS"},
    {kPlaceSearchEvidenceZuka, 30, kQryEvidZukaNaskl, u"Položky &naskladnění"},
    {kPlaceSearchEvidenceZuka, 40, kQryEvidZukaVyskl, u"Položky &vyskladnění"},
    {kPlaceSearchEvidenceZuka, 50, kQryEvidZukaObraty, u"&Skladové obraty"},
};

} // namespace

// Registers the stock and everything it builds on. It may be called repeatedly, but only the first
// call does the work.
void QelRegisterStockModule()
{
    // Marks the module as registered under this name, which therefore has to stay unique among the
    // modules. A repeated call returns before the first registration, so menu entries, rows and
    // classes aren't handed over twice.
    const CZyrRegistrant registrant(QStringLiteral("stock"));
    if (registrant.IsRepeated())
        return;
    // A search popup takes two kinds of row: one that opens a place, such as
    // kPlaceSearchEvidenceQmt, and the rows that lie in that place. Both must use the same
    // constant for the popup to be filled. The order values go in steps of ten, which leaves room
    // for an entry in between.
    ZyrRegisterMenuEntries(kMenuEntries);
    // The registers, tables and modules that the stock depends on come first, so that they are in
    // place before the stock's own rows and classes are added.
    QelRegisterCodeListsRegister();
    QelRegisterContractsRegister();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterExchangeTables();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterResourcesRegister();
    QelRegisterServicesRegister();
    QelRegisterWarehousesTables();
    QelRegisterWarehousesRegister();
    QelRegisterMeasuresModule();
    QelRegisterQueryModule();
    QelRegisterMapsTables();
    QelRegisterRiskTables();
    QelRegisterPlanTables();
    QelRegisterPlanModule();
    QelRegisterStockTables();
    // Comes ahead of the frames, which refer to these menus and toolbars by id.
    RegisterMenus();
    QelRegisterStockFrames();
    RegisterCommandRunners();
    // The only record set class registered directly in this function; the other classes listed
    // here are views.
    ZYR_REGISTER_RECORDSET_CLASS(CRsSoub);
    ZYR_REGISTER_VIEW_CLASS(CSpravceSoubList);
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    QelRegisterStockSearchPages();
    QelRegisterStockTreeBranches();
    // The resources that refer to a store or a group are its accounting items.
    for (const QString& column : {QStringLiteral("nEvidSkladu"), QStringLiteral("nEvidInventSkup")})
        QelRegisterReferringRegister(QStringLiteral("AnZdroje"), column, kTplEvidUctList);
    // The check itself lies outside the view code and knows just the CUpdateCheckSheet interface,
    // so the wizard is supplied from here. The return type is written out because the lambda would
    // otherwise return a pointer to the derived wizard. A caller that is null or no widget gives
    // the wizard no parent. The check owns the wizard it receives.
    CTrUpdateCheck::SetSheetFactory([](QObject* caller) -> std::unique_ptr<CUpdateCheckSheet> {
        return std::make_unique<CUpdateCheckWizard>(qobject_cast<QWidget*>(caller));
    });
    // The sending commands keep the update files they make in the register of transfer files.
    static CNstUpdateFileStore updateFiles;
    // Install receives only the address, so the store must outlive this function. As a local
    // static it is built on the first pass, after the check for a repeated call, and lasts until
    // the program ends.
    CQelUpdateFileStore::Install(&updateFiles);
    // From here on each view class is registered by itself. An editing form and its FormAdd
    // variant are two classes and take a line each, so a new pair needs two lines. Some forms,
    // such as CZepoRefMatForm, have no such variant in this list.
    ZYR_REGISTER_VIEW_CLASS(CEvidSkladyForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidSkladyQmtForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidSkladyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventSkupForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventSkupList);
    ZYR_REGISTER_VIEW_CLASS(CEvidUctForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidUctFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidUctQmtForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidUctQmtFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidDalsiMnoForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidUctList);
    ZYR_REGISTER_VIEW_CLASS(CEvidUdalForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidUdalFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanPriForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanPriFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanVydForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanVydFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidUdalList);
    // The document item lists follow a grid: Pri, Vyd, Pre and Pod each have a plain list and a
    // BodyList, while the Qmt variants exist for Pri and Vyd only. A new kind of document needs
    // its line in both groups.
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPriList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolVydList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPreList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPodList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPohList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolOrgList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolOrgDList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolObratyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolStavyObratyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPohObratyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPriBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolVydBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPreBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPodBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPriQmtList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolVydQmtList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolPriQmtBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPolVydQmtBodyList);
    // Six pairs of document forms, which match the six document lists registered further down,
    // from CEvidDoklPriList to CEvidDoklPreList.
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPodForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPodFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPreForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPreFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPriForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPriFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPriQmtForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPriQmtFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklVydForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklVydFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklVydQmtForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklVydQmtFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidUctQmtList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZepoQmtList);
    ZYR_REGISTER_VIEW_CLASS(CZepoImportMatList);
    ZYR_REGISTER_VIEW_CLASS(CZepoImportStavyList);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefEvidSkladyList);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefProstrList);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefMatList);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefUzlyProstrList);
    ZYR_REGISTER_VIEW_CLASS(CZepoCheckTypeList);
    ZYR_REGISTER_VIEW_CLASS(CZepoCheckEvidSkladyList);
    ZYR_REGISTER_VIEW_CLASS(CZepoCheckMatList);
    ZYR_REGISTER_VIEW_CLASS(CZepoCheckProstrList);
    ZYR_REGISTER_VIEW_CLASS(CZepoCheckUctStavList);
    ZYR_REGISTER_VIEW_CLASS(CZepoCheckUzlyList);
    ZYR_REGISTER_VIEW_CLASS(CZepoExportVseList);
    ZYR_REGISTER_VIEW_CLASS(CZepoExportPriprList);
    ZYR_REGISTER_VIEW_CLASS(CZepoExportNezaslList);
    ZYR_REGISTER_VIEW_CLASS(CZepoExportOdeslList);
    ZYR_REGISTER_VIEW_CLASS(CZepoExportDoklPolList);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefEvidSkladyForm);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefEvidSkladyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefProstrForm);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefProstrFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CZepoRefMatForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklOsobyList);
    // The Zuka documents don't have the same set of views: there is no BodyList for Pvst, and only
    // Poz, Naskl and Vyskl have a PolList, though each of the six kinds has a form pair and a list
    // below.
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaPozBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNprikBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVprikBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNasklBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVysklBodyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaPozPolList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNasklPolList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVysklPolList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaPozForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaPozFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CNstForm);
    ZYR_REGISTER_VIEW_CLASS(CNstFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CNstList);
    ZYR_REGISTER_VIEW_CLASS(CNstUpdForm);
    ZYR_REGISTER_VIEW_CLASS(CNstUpdFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CNstUpdList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNprikForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNprikFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNasklForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNasklFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPriList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPriQmtList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklVydList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklVydQmtList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPodList);
    ZYR_REGISTER_VIEW_CLASS(CEvidDoklPreList);
    ZYR_REGISTER_VIEW_CLASS(CEvidStavPohShrList);
    ZYR_REGISTER_VIEW_CLASS(CEvidStavSPohShrList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVprikForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVprikFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVysklForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVysklFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaPvstForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaPvstFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventList);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventZukaForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventZukaFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidInventZukaList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaPozList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNprikList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVprikList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaPvstList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaNasklList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaVysklList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaObratyList);
    ZYR_REGISTER_VIEW_CLASS(CEvidZukaInventList);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanPriList);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanVydList);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanProstrForm);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanProstrFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CEvidPlanProstrList);
    // These last two are lists alone, with no form registered for them here.
    ZYR_REGISTER_VIEW_CLASS(CBortekRozhList);
    ZYR_REGISTER_VIEW_CLASS(CBortekZdrojeList);
}
