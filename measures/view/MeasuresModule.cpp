/*
 * Connects the measures module to the application: templates, reports, captions, menus, toolbars,
 * keys, commands and view classes are all registered by one function. The constant tables and
 * small helpers above it hold the data, and QelRegisterMeasuresModule hands them over in a fixed
 * order, after the registers and the risk module. Commands reach their work by name: a menu entry
 * sends an id, the routed command gives that id a runner's name, and the runner table links the
 * name to a class. A repeated call changes nothing.
 */
#include "measures/view/MeasuresModule.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrAccelTable.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/TrExportKatList.h"
#include "measures/TrImportKatList.h"
#include "measures/analysis/TrHarmcalc.h"
#include "measures/forms/view/HlasSitCtrlList.h"
#include "measures/forms/view/MimUdalForm.h"
#include "measures/forms/view/OpaKpUkolForm.h"
#include "measures/forms/view/PozProstrList.h"
#include "measures/forms/view/PozSilyList.h"
#include "measures/forms/view/UdalForm.h"
#include "measures/forms/view/UdalObrListCtrl.h"
#include "measures/forms/view/UdalZakrListCtrl.h"
#include "measures/forms/view/UdalostiList.h"
#include "measures/plans/view/AnVystBilList.h"
#include "measures/plans/view/AnVystHranyList.h"
#include "measures/plans/view/AnVystPrjList.h"
#include "measures/plans/view/AnVystVazbyList.h"
#include "measures/plans/view/AnVystZdrojeList.h"
#include "measures/plans/view/OpaKpReadForm.h"
#include "measures/tree/view/OpaKpTree.h"
#include "measures/tree/view/OpaUdalSimTree.h"
#include "measures/tree/view/OpaUdalSkuTree.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresCommandIds.h"
#include "measures/view/MeasuresFrames.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaKpForm.h"
#include "measures/view/OpaKpKlForm.h"
#include "measures/view/OpaKpSlozkaForm.h"
#include "measures/view/OpaKpSlozkaKlForm.h"
#include "measures/view/OpaProForm.h"
#include "measures/view/OpaProList.h"
#include "measures/view/OpatreniList.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/ZyrIcons.h"
#include "product/entity/bases/RtQel.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/sites/view/SitesRegister.h"
#include "risk/view/RiskModule.h"

namespace {

using R = EQelRegistration;

// The included file supplies the rows inside the braces, so it may hold only initialisers of this
// row type, and the types and ids they use must be known above this point.
constexpr SQelTemplateRow kTemplates[] = {
#include "measures/view/MeasuresTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "measures/view/MeasuresReports.inc"
};

// These rows reach the string table through ZyrAddStringTable during registration.
constexpr SZyrStringRow kCaptions[] = {
#include "measures/view/MeasuresCaptions.inc"
};

// The keys of the project tree frame.
CZyrAccelTable TreePrjKeys()
{
    // The menu texts in RegisterMenus spell some of these keys by hand after the tab, such as
    // Alt+Ins for kCmdNewTask, so a changed key has to be changed in both places. Return and the
    // keypad's Enter are separate keys in Qt, hence the two rows for kCmdOk.
    return {
        {Qt::CTRL | Qt::Key_N, kCmdNewProcedure},  {Qt::ALT | Qt::Key_Insert, kCmdNewTask},
        {Qt::CTRL | Qt::Key_A, kCmdComputePlans},  {Qt::ALT | Qt::Key_Delete, kCmdDelete},
        {QKeyCombination(Qt::Key_F5), kCmdReload}, {Qt::CTRL | Qt::Key_C, kCmdStoreRecord},
        {Qt::CTRL | Qt::Key_V, kCmdAddFromStored}, {Qt::CTRL | Qt::Key_L, kCmdLinkFromStored},
        {Qt::CTRL | Qt::Key_P, kCmdReport},        {Qt::CTRL | Qt::Key_S, kCmdSave},
        {Qt::CTRL | Qt::Key_Z, kCmdRefresh},       {QKeyCombination(Qt::Key_Return), kCmdOk},
        {QKeyCombination(Qt::Key_Enter), kCmdOk},  {QKeyCombination(Qt::Key_Escape), kCmdCancel},
    };
}

} // namespace

namespace {

// The plan reports compute their times as the plan lists do: the report recordset of a list that
// computes them computes them too.
template <typename Rs> void AdjustTimeTexts(CZyrRecordset& report, const CZyrRecordset& list)
{
    // Both sets must be of the plan type Rs; if either cast gives null, or the list has no time
    // texts, the report stays as it was. The adjustment only switches the texts on, never off.
    auto* reportPlan = dynamic_cast<Rs*>(&report);
    const auto* listPlan = dynamic_cast<const Rs*>(&list);
    if (reportPlan && listPlan && listPlan->HasTimeTexts())
        reportPlan->EnableTimeTexts();
}

void RegisterPlanReportAdjustments()
{
    // The template argument must fit the titles: the procedure plans use CRsAnVystPrj, the task
    // plans below CRsAnVystHrany. With the wrong one the casts would fail and the report would
    // silently lack its times.
    for (int titleId : {kTitleOpaSlozkyRes, kTitleOpaSlozkyZpr})
        CRtQel::RegisterAdjustment(titleId, AdjustTimeTexts<CRsAnVystPrj>);
    for (int titleId : {kTitleOpaUkolyRes, kTitleOpaUkolyZpr})
        CRtQel::RegisterAdjustment(titleId, AdjustTimeTexts<CRsAnVystHrany>);
}

// The plans of the measures of all nodes.
void RegisterCommandRunners()
{
    // The names are the link to the routed commands below. A name changed here must be changed
    // there as well, since the compiler does not compare the strings.
    const SQelCommandRunnerRow runners[] = {
        {u"CTrHarmcalc", QelRunOnStack<CTrHarmcalc>()},
        {u"CTrImportKatList", QelRunOnStack<CTrImportKatList>()},
        {u"CTrExportKatList", QelRunOnStack<CTrExportKatList>()},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // Choosing kCmdRecomputePlans, for example, leads to the name CTrHarmcalc and from there to
    // the runner registered for that class.
    const CQelRoutedCommand commands[] = {
        {kCmdExportKatList, K::Standard, u"Export katalogových listů", u"CTrExportKatList"},
        {kCmdRecomputePlans, K::Standard, u"Přepočítat všechny plány", u"CTrHarmcalc"},
        {kCmdImportKatList, K::Standard, u"Import katalogových listů", u"CTrImportKatList"},
    };
    QelRegisterRoutedCommands(commands);
}

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    // A button made without a command stands for the separator in both toolbars.
    const CZyrToolButton sep;
    // The records popup is joined from three pieces: this window's own commands, the shared
    // TreeRecords() items and the link command at the end. The separators closing the first piece
    // and opening the last set the shared items apart.
    ZyrRegisterMenu(
        kMenuTreePrj,
        {FileMenu(),
         Popup(u"&Záznamy",
               Join({Cmd(kCmdNewTask, u"&Nový úkol\tAlt+Ins"), Cmd(kCmdNewProcedure, u"&Nový postup\tCtrl+N"),
                     Cmd(kCmdDelete, u"S&mazat záznam\tAlt+Del"), Sep(), Cmd(kCmdOk, u"&Detail\tEnter"), Sep()},
                    Join(TreeRecords(), {Sep(), Cmd(kCmdLinkFromStored, u"Z paměti vytvořit odkaz\tCtrl+L")}))),
         Popup(u"&Vazby",
               {Cmd(kCmdSetMarkedSerial, u"Nastavit za sebou"), Cmd(kCmdSetMarkedSameStart, u"Nastavit stejný začátek"),
                Cmd(kCmdSetMarkedSameEnd, u"Nastavit stejný konec"), Sep(), Cmd(kCmdRemoveMarkedLinks, u"Odstranit"),
                Cmd(kCmdRemoveProjectLinks, u"Odstranit vazby v postupu"), Sep(),
                Cmd(kCmdCheckLinks, u"Kontrola vazeb"), Cmd(kCmdShowLinkOverview, u"Přehled vazeb")}),
         Popup(u"&Plány",
               {Cmd(kCmdComputePlans, u"Výpočet/přepočet plánů\tCtrl+A"), Sep(),
                Cmd(kCmdShowProcedurePlan, u"Plán postupů"), Cmd(kCmdShowTaskPlan, u"Plán úkolů"),
                Cmd(kCmdShowForcePlan, u"Plán sil"), Cmd(kCmdShowMeansPlan, u"Plán prostředků"), Sep(),
                Cmd(kCmdShowForceBalance, u"Bilance sil"), Cmd(kCmdShowMeansBalance, u"Bilance prostředků")})});
    // The tools menu has an id of its own, apart from the window's menu, and its three commands
    // have no key in TreePrjKeys.
    ZyrRegisterMenu(kMenuTreePrjTools, {Cmd(kCmdDeleteResourceRequests, u"Odstranit všechny požadavky na zdroje"),
                                        Cmd(kCmdDeleteResponsibilities, u"Odstranit všechny odpovědnosti z postupů"),
                                        Cmd(kCmdCreateMobileResources, u"Vytvořit mobilní zdroje")});
    ZyrRegisterToolBar(kToolBarTreePrj, {{kCmdNewTask, QStringLiteral("Nový úkol")},
                                         {kCmdNewProcedure, QStringLiteral("Nový postup")},
                                         DeleteButton(),
                                         sep,
                                         DetailButton()});
    // Both frames in MeasuresFrames.cpp name this toolbar, so a button added here appears for each
    // of them. The event buttons follow a separator and are passed to ListToolBar, which builds
    // the complete bar.
    ZyrRegisterToolBar(kToolBarUdalList,
                       ListToolBar({sep,
                                    {kCmdShowSolution, QStringLiteral("Zobrazí řešení"), kPictureSolution},
                                    {kCmdShowState, QStringLiteral("Zobrazí stav"), kPictureState},
                                    {kCmdShowStockRecords, QStringLiteral("Zobrazí evidenci"), kPictureRecords},
                                    {kCmdShowDocument, QStringLiteral("Zobrazí dokument"), kPictureDocument}}));
}

// The main window's entry of the measures: the plans computed again.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceTools, 40},
    {kPlaceTools, 50, kCmdRecomputePlans, u"Přepočítat všechny plány"},
};

} // namespace

void QelRegisterMeasuresModule()
{
    const CZyrRegistrant registrant(QStringLiteral("measures"));
    // The check stands before the first registration, so a second call leaves the tables, menus
    // and classes as the first one set them.
    if (registrant.IsRepeated())
        return;
    // Of the two entries under kPlaceTools, the one at 40 names no command and the one at 50 sends
    // kCmdRecomputePlans, which RegisterCommandRunners routes.
    ZyrRegisterMenuEntries(kMenuEntries);
    // What the measures build on is registered before their own tables, so a caller needs only
    // this one function. The owner forms, for instance, use the organisations and processors, and
    // the requirement combo uses the resources.
    QelRegisterMapEngineTables();
    QelRegisterCodeListsRegister();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterSitesRegister();
    QelRegisterProcessorsRegister();
    QelRegisterResourcesRegister();
    QelRegisterRiskModule();
    QelRegisterMeasuresTables();
    RegisterMenus();
    QelRegisterMeasuresFrames();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    // Templates and reports go in together in one call, while the captions are added just before.
    QelRegisterTemplateRows(kTemplates, kReports);
    RegisterPlanReportAdjustments();
    // The keys are filed under the same id as the window's menu, which ties the two together;
    // another id here would separate the shortcuts from the menu that displays them.
    ZyrRegisterAccelTable(kMenuTreePrj, TreePrjKeys());
    // Each view class is registered by its type, so its header must be included above. A view
    // added to the module needs a line of its own here, including variants that share a header
    // with another class.
    ZYR_REGISTER_VIEW_CLASS(COpaKpForm);
    ZYR_REGISTER_VIEW_CLASS(COpaKpKlForm);
    ZYR_REGISTER_VIEW_CLASS(COpaKpKoForm);
    ZYR_REGISTER_VIEW_CLASS(COpaKpSlozkaForm);
    ZYR_REGISTER_VIEW_CLASS(COpaKpSlozkaKlForm);
    ZYR_REGISTER_VIEW_CLASS(COpaKpReadForm);
    ZYR_REGISTER_VIEW_CLASS(COpaKpTree);
    ZYR_REGISTER_VIEW_CLASS(COpaUdalSimTree);
    ZYR_REGISTER_VIEW_CLASS(COpaUdalSkuTree);
    ZYR_REGISTER_VIEW_CLASS(CAnVystPrjList);
    ZYR_REGISTER_VIEW_CLASS(CAnVystPrjNoHlvList);
    ZYR_REGISTER_VIEW_CLASS(CAnVystHranyList);
    ZYR_REGISTER_VIEW_CLASS(CAnVystVazbyList);
    ZYR_REGISTER_VIEW_CLASS(CAnVystZdrojeProstrList);
    ZYR_REGISTER_VIEW_CLASS(CAnVystZdrojeSilyList);
    ZYR_REGISTER_VIEW_CLASS(CAnVystBilProstrList);
    ZYR_REGISTER_VIEW_CLASS(CAnVystBilSilyList);
    ZYR_REGISTER_VIEW_CLASS(COpaProForm);
    ZYR_REGISTER_VIEW_CLASS(COpaProFormAdd);
    ZYR_REGISTER_VIEW_CLASS(COpaProList);
    ZYR_REGISTER_VIEW_CLASS(COpatreniList);
    ZYR_REGISTER_VIEW_CLASS(COpatreniZachrList);
    ZYR_REGISTER_VIEW_CLASS(COpatreniPrevList);
    ZYR_REGISTER_VIEW_CLASS(COpatreniLikvList);
    ZYR_REGISTER_VIEW_CLASS(COpaKpUkolForm);
    ZYR_REGISTER_VIEW_CLASS(CPozProstrList);
    ZYR_REGISTER_VIEW_CLASS(CPozSilyList);
    ZYR_REGISTER_VIEW_CLASS(CSkuSilyList);
    ZYR_REGISTER_VIEW_CLASS(CUdalostiList);
    ZYR_REGISTER_VIEW_CLASS(CMimUdalForm);
    ZYR_REGISTER_VIEW_CLASS(CUdalForm);
    ZYR_REGISTER_VIEW_CLASS(CUdalObrListCtrl);
    ZYR_REGISTER_VIEW_CLASS(CUdalZakrListCtrl);
    ZYR_REGISTER_VIEW_CLASS(CHlasSitCtrlList);
}
