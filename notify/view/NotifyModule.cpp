/*
 * Joins the notifications to the shell by filling its registries with tables, menus, frames,
 * commands, templates, tree items and classes. Registration runs once, first for the modules this
 * one builds on and then for its own parts. At run time a routed command id leads to a runner name
 * and from there to a function that starts a wizard or copies a report over the caller's window.
 * The request passed to a runner carries input in and, for a copied report, the new key back out.
 * A command works only while its id, its runner name and its menu entry agree.
 */
#include "notify/view/NotifyModule.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/util/ZyrRegistrant.h"
#include "measures/RsHlas.h"
#include "measures/view/MeasuresModule.h"
#include "notify/NotifyTables.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/dispatch/RsVzdUkol.h"
#include "notify/insert/TrWizInsKu.h"
#include "notify/insert/TrWizInsOrgRow.h"
#include "notify/insert/view/WizInsKu.h"
#include "notify/insert/view/WizInsOrgRow.h"
#include "notify/messages/RsZpravyOde.h"
#include "notify/messages/RsZpravyPri.h"
#include "notify/reports/TrCopyHlas.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/HlasNewPage.h"
#include "notify/reports/view/HlasPage.h"
#include "notify/reports/view/HlasParList.h"
#include "notify/reports/view/HlasSablForm.h"
#include "notify/reports/view/HlasSablList.h"
#include "notify/reports/view/HlasSitForm.h"
#include "notify/reports/view/HlasSitList.h"
#include "notify/reports/view/SitParForm.h"
#include "notify/reports/view/SitParList.h"
#include "notify/reports/view/WizQHlas.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyCommandIds.h"
#include "notify/view/NotifyFrames.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/NotifyTreeItemIds.h"
#include "notify/view/activations/VzdAktForm.h"
#include "notify/view/activations/VzdAktList.h"
#include "notify/view/activations/VzdKodForm.h"
#include "notify/view/activations/VzdKodList.h"
#include "notify/view/commserver/VzdUkolForm.h"
#include "notify/view/commserver/VzdUkolList.h"
#include "notify/view/commserver/ZyrEventList.h"
#include "notify/view/messages/TrWizZpr.h"
#include "notify/view/messages/ZpravyOdeList.h"
#include "notify/view/messages/ZpravyPriForm.h"
#include "notify/view/messages/ZpravyPriList.h"
#include "notify/view/messages/ZpravyUnionList.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "product/entity/ZyrIcons.h"
#include "query/view/QueryModule.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/sites/SitesTables.h"

#include <optional>

namespace {

using R = EQelRegistration;

// The included file is expanded between the braces, so it may hold only initialiser rows, and
// being constexpr they must be built from constants. The report, caption and tree item tables work
// the same way.
constexpr SQelTemplateRow kTemplates[] = {
#include "notify/view/NotifyTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "notify/view/NotifyReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "notify/view/NotifyCaptions.inc"
};

// A copy of the row the caller gives (a report of the event it names, else a template); a report
// of the caller's event from the template its page chooses; or the menu's new report from the
// source its page proposes, opened in its form once it can be read.
bool CopyReport(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    // The cast gives null when there is no request or when it is of another type. Such a call
    // carries no keys and takes the new report path below.
    auto* copy = dynamic_cast<CQelCommandParam*>(request);
    QObject* caller = QelRequestCaller(request);
    if (copy && (copy->m_nSourceKey > 0 || copy->m_nOwnerKey > 0)) {
        // Held in an optional because the start of the command depends on the keys, while the
        // steps after it are shared by both cases.
        std::optional<CTrCopyHlas> run;
        // The source key wins over the owner key. With source 12 and owner 7, row 12 is copied for
        // event 7 and no page is shown; with source 0 and owner 7, the page asks for a template
        // first.
        if (copy->m_nSourceKey > 0) {
            run.emplace(copy->m_nSourceKey, caller);
        } else {
            run.emplace(CTrCopyHlas::kTemplatePage, caller);
            run->SetPageRunner([](CTrCopyHlas& command) { return CHlasPage::Run(command); });
        }
        run->SetEventKey(copy->m_nOwnerKey);
        const bool ok = run->Execute();
        // The key is handed back even when Execute returns false, so a caller must go by the
        // returned value and not by the key alone.
        copy->m_nNewKey = run->GetNewReportKey();
        return ok;
    }
    // Reached when the request has neither a source nor an owner key above zero, as when it comes
    // from the menu.
    CTrCopyHlas run(CTrCopyHlas::kNewReportPage, caller);
    run.SetPageRunner([](CTrCopyHlas& command) { return CHlasNewPage::Run(command); });
    if (!run.Execute())
        return false;
    const long key = run.GetNewReportKey();
    if (copy)
        copy->m_nNewKey = key;
    // The command succeeded but gave no key, so there is nothing to open and the result is still
    // success.
    if (key <= 0)
        return true;
    // The command wrote the report on its own connection: it opens once this one reads it.
    CRsHlas report(nullptr);
    report.InitializeWithoutLookups();
    // The recordset serves only to wait until the row can be read. If it does not turn up, the
    // report has been written all the same, so the command reports success and just opens no form.
    if (!report.OpenWaitForRows(key))
        return true;
    report.Close();
    // The context moves to the own node before the form opens, and this function does not move it
    // back afterwards.
    if (CQelParam* param = QelGetParam())
        param->SetCurNode(param->GetOwnNode());
    CZyrDocManager* manager = ZyrGetDocManager();
    CQelParamCreate form;
    // Limits the form to the one new report: key 45 gives "Hlas.nHlas = 45".
    form.m_strFilter = QStringLiteral("Hlas.nHlas = ") + QString::number(key);
    // Without a document manager the result is success. With one, false means that the form did
    // not open, although the report already exists.
    return !manager || manager->OpenTemplate(kTplHlasSitForm, &form);
}

void RegisterCommandRunners()
{
    // Each row ties a name to a function. The lambdas capture nothing, so whatever a runner needs
    // must come from the request or from the context at the time of the call.
    const SQelCommandRunnerRow runners[] = {
        // The message wizard over the caller's window, which queues the notification.
        {u"CTrWizZpr",
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizZpr command(QelRequestCaller(request));
             return command.Execute();
         }},
        {u"CTrCopyHlas", CopyReport},
        // A new processor or solver of the own node: the caller and the main window reload, no form opens.
        {u"CTrWizInsZpr",
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizInsZpr command(QelRequestCaller(request));
             return CWizInsOrgRow::RunCommand(command, CWizInsOrgRow::kProcessor);
         }},
        {u"CTrWizInsRes",
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizInsRes command(QelRequestCaller(request));
             return CWizInsOrgRow::RunCommand(command, CWizInsOrgRow::kSolver);
         }},
        // A new emergency event with its resolution: the event kind of the caller's request, the context's solver.
        {u"CTrWizInsKu",
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizInsKu command(QelRequestCaller(request));
             // A request of another type leaves the start value unset, which differs from passing
             // 0 for an event that is not real.
             if (const auto* caller = dynamic_cast<const CQelParamCreate*>(request))
                 command.SetStartValue(caller->m_bRealEvent ? 1 : 0);
             // Without a context the wizard starts with no default solver.
             if (const CQelParam* param = QelGetParam())
                 command.SetUserDefault(param->GetCurRes());
             return CWizInsKu::RunCommand(command);
         }},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    // The last column must repeat a runner's name exactly, since the text is the only link between
    // the two tables. For example, kCmdInsertSolver leads to "CTrWizInsRes", whose runner opens
    // the shared organisation wizard with kSolver.
    const CQelRoutedCommand commands[] = {
        {kCmdCreateNotification, K::Standard, u"Vytvoření vyrozumění", u"CTrWizZpr"},
        {kCmdInsertEvent, K::Standard, u"Nová mimořádná událost a její řešení", u"CTrWizInsKu"},
        {kCmdInsertSolver, K::Standard, u"Nový řešitel", u"CTrWizInsRes"},
        {kCmdInsertProcessor, K::Standard, u"Nový zpracovatel", u"CTrWizInsZpr"},
        {kCmdInsertSituationReport, K::Standard, u"Nové situační hlášení", u"CTrCopyHlas"},
    };
    QelRegisterRoutedCommands(commands);
}

// The menus and toolbars of the module's windows.
void RegisterMenus()
{
    using namespace ZyrMenuItems;
    // Both lists of activation codes get the same button, so one command id serves the two
    // toolbars.
    for (int toolBar : {kToolBarVzdKodVyrList, kToolBarVzdKodResList})
        ZyrRegisterToolBar(toolBar, {{kCmdActivate, QStringLiteral("Aktivovat"), kPictureActivate}});
    ZyrRegisterToolBar(kToolBarSendTemplates,
                       {{kCmdSendSelected, QStringLiteral("Vytvoří exportní soubor pro vybrané záznamy")}});
    ZyrRegisterToolBar(
        kToolBarZpravyOdeList,
        {{kCmdResend, QStringLiteral("Zařadí vybraná vyrozumění pro opětovné zaslání"), kPictureResend}});
    // The main tree's menus of the planning and the solving items.
    ZyrRegisterMenu(kMenuPlanning, {Cmd(kCmdInsertProcessor, u"Přidat zpracovatele")});
    // The same id stands among the routed commands, which is how the entry reaches its wizard.
    // Changing the id in one place only would cut the entry off.
    ZyrRegisterMenu(kMenuSolvers, {Cmd(kCmdInsertSolver, u"Přidat řešitele")});
}

constexpr SQelTreeSectionItem kTreeItems[] = {
#include "notify/view/NotifyTreeItems.inc"
};

// The search menu's entries of the situation reports, below the events.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchEvents, 70},
    {kPlaceSearchEvents, 80, kQryHlasSit, u"Situační &hlášení"},
    {kPlaceSearchEvents, 90, kQryHlasPar, u"Situační h&lášení s parametry"},
};

} // namespace

void QelRegisterNotifyModule()
{
    // The guard is keyed by the module's name. A repeated call leaves at the next check, before
    // anything is registered, so no menu entry, template or class is entered twice.
    const CZyrRegistrant registrant(QStringLiteral("notify"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    // The registers, measures and queries come before the notify tables and everything after them,
    // so that what this module builds on is present first. Keep a new dependency in this block.
    QelRegisterOrganisationsTables();
    QelRegisterPersonsRegister();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterProcessorsRegister();
    QelRegisterContractsRegister();
    QelRegisterResourcesRegister();
    QelRegisterMeasuresModule();
    QelRegisterQueryModule();
    QelRegisterNotifyTables();
    // Toolbars are registered ahead of the frames that name them, and captions ahead of the
    // template rows. Keep that order when adding a step.
    RegisterMenus();
    QelRegisterNotifyFrames();
    RegisterCommandRunners();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    QelRegisterNotifySearchPages();
    // The macros take the class itself, so its header must be included above. A new recordset or
    // view class of the module needs a line of its own here.
    ZYR_REGISTER_RECORDSET_CLASS(CRsVzdKod);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVzdKodVyr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVzdKodRes);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVzdAkt);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZpravyOde);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZpravyPri);

    ZYR_REGISTER_VIEW_CLASS(CVzdKodVyrForm);
    ZYR_REGISTER_VIEW_CLASS(CVzdKodVyrFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CVzdKodVyrList);
    ZYR_REGISTER_VIEW_CLASS(CVzdKodResForm);
    ZYR_REGISTER_VIEW_CLASS(CVzdKodResFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CVzdKodResList);
    ZYR_REGISTER_VIEW_CLASS(CVzdAktForm);
    ZYR_REGISTER_VIEW_CLASS(CVzdAktList);
    ZYR_REGISTER_VIEW_CLASS(CZpravyOdeList);
    ZYR_REGISTER_VIEW_CLASS(CZpravyPriList);
    ZYR_REGISTER_VIEW_CLASS(CZpravyPriForm);
    ZYR_REGISTER_VIEW_CLASS(CZyrEventList);
    ZYR_REGISTER_VIEW_CLASS(CZpravySpoList);
    ZYR_REGISTER_VIEW_CLASS(CZpravyStaList);
    ZYR_REGISTER_VIEW_CLASS(CHlasSablList);
    ZYR_REGISTER_VIEW_CLASS(CHlasSitList);
    ZYR_REGISTER_VIEW_CLASS(CSitParList);
    // The remote tasks.
    ZYR_REGISTER_RECORDSET_CLASS(CRsVzdUkol);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVzdUkolZas);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVzdUkolPri);
    ZYR_REGISTER_VIEW_CLASS(CVzdUkolZasForm);
    ZYR_REGISTER_VIEW_CLASS(CVzdUkolPriForm);
    ZYR_REGISTER_VIEW_CLASS(CVzdUkolZasList);
    ZYR_REGISTER_VIEW_CLASS(CVzdUkolPriList);
    // The situation reports with their parameters.
    ZYR_REGISTER_VIEW_CLASS(CHlasParList);
    // The situation report, template and parameter forms.
    ZYR_REGISTER_VIEW_CLASS(CHlasSablForm);
    ZYR_REGISTER_VIEW_CLASS(CHlasSablFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CHlasSitForm);
    ZYR_REGISTER_VIEW_CLASS(CHlasSitFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CSitParForm);
    ZYR_REGISTER_VIEW_CLASS(CSitParFormAdd);
}
