#include "app/QelDocManager.h"

#include "app/QelCommandLineInfo.h"
#include "app/QelShellStrings.h"
#include "app/ShellTemplateIds.h"
#include "app/ZyrTemplateFrame.h"
#include "app/ZyrWinApp.h"
#include "app/seed/QelDb.h"
#include "app/seed/TrWizCreasql.h"
#include "exchange/ftp/TrMdbManager.h"
#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/nodes/TrDelUzel.h"
#include "exchange/transfer/TrWizGenKey.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/TrZyrHistoryDel.h"
#include "exchange/transfer/view/HashViewDialog.h"
#include "exchange/transfer/view/PswSecDialog.h"
#include "exchange/update/TrWizFtpUpdate.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/DbException.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrProgress.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/ZyrWaitCursor.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/view/wizards/TrWizMapParam.h"
#include "maps/view/wizards/TrWizMapZakr.h"
#include "measures/RsHlas.h"
#include "measures/analysis/TrHarmcalc.h"
#include "notify/insert/TrWizInsKu.h"
#include "notify/insert/TrWizInsOrgRow.h"
#include "notify/insert/view/WizInsKu.h"
#include "notify/insert/view/WizInsOrgRow.h"
#include "notify/reports/TrCopyHlas.h"
#include "notify/reports/view/HlasNewPage.h"
#include "notify/reports/view/HlasPage.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/messages/TrWizZpr.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/view/TrWizInsKp.h"
#include "product/core/QelCommandIds.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelParamCreate.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/contactexport/TrExportKontaktyNokia.h"
#include "registers/contactexport/TrExportSkupinyNokia.h"
#include "registers/contactexport/TrInterniQBVBudSpoj.h"
#include "registers/contactexport/TrInterniQBVSkupina.h"
#include "registers/radevi/TrWizRadevi.h"
#include "risk/evaluation/TrDopadyCalc.h"
#include "risk/threats/TrOhrozOsoby.h"
#include "risk/view/analysis/RiskNodeCommands.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

using K = CQelRoutedCommand::EKind;

// The command object built on the stack for one run.
template <class T> CQelCommandRunner RunOnStack()
{
    return [](const CQelRoutedCommand&, CZyrParamCreate*) {
        T command;
        return command.Execute();
    };
}

QString CommandLineParam(int n)
{
    const CQelShellApp* app = QelGetShellApp();
    return app ? app->GetCommandLineParam(n) : QString();
}

// The key of the request's filter "<column> = <key>" of the one record the caller shows; 0 when
// the filter names another column or more than a key.
long RequestKey(const CZyrParamCreate* request, const QString& column)
{
    if (!request)
        return 0;
    const QRegularExpression keyFilter(
        QStringLiteral("^\\s*%1\\s*=\\s*(\\d+)\\s*$").arg(QRegularExpression::escape(column)));
    const QRegularExpressionMatch match = keyFilter.match(request->m_strFilter);
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

long RequestNode(const CZyrParamCreate* request)
{
    return RequestKey(request, QStringLiteral("Uzle.nUzlu"));
}

QObject* RequestCaller(const CZyrParamCreate* request)
{
    return request ? request->m_pCallerView.data() : nullptr;
}

// A building's persons are recounted for the building form, which says so itself; for the node
// form those of the node's buildings, threats and places.
bool RecountPersons(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    QObject* caller = RequestCaller(request);
    if (const long building = RequestKey(request, QStringLiteral("Budovy.nBudovy")))
        return CTrOhrozOsobyBud(building, caller, -1, false).Execute();
    const long node = RequestNode(request);
    return node && RecountNodePersons(caller, node, true);
}

// The repair's transfer runs go through the application's command-line object; the documents
// close before the database file is replaced.
CTrMdbManagerHost RepairHost()
{
    return CTrMdbManagerHost{
        .loadCommandLine =
            [](const QStringList& arguments, bool fullRestore) {
                CZyrWinApp* app = CZyrWinApp::Current();
                auto* line = app ? dynamic_cast<CQelCommandLineInfo*>(app->GetCommandLineInfo()) : nullptr;
                if (!line)
                    return;
                line->Reset();
                if (arguments.isEmpty())
                    return;
                line->ParseCommandLine(arguments);
                line->m_bDeleteAll = line->m_bDeleteAll || fullRestore;
            },
        .closeAllDocuments =
            [] {
                const CZyrWinApp* app = CZyrWinApp::Current();
                const QWidget* main = app ? app->GetMainFrame() : nullptr;
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* frame = dynamic_cast<CZyrTemplateFrame*>(window); frame && frame != main)
                        frame->close();
            },
    };
}

// A command object has one runner: a class named again in the table throws.
QHash<QString, CQelCommandRunner> Runners(std::initializer_list<std::pair<QString, CQelCommandRunner>> rows)
{
    const CZyrRegistrant registrant(QStringLiteral("app"));
    CZyrRegistrants registrants(QStringLiteral("příkazu"));
    QHash<QString, CQelCommandRunner> runners;
    for (const auto& [className, runner] : rows) {
        registrants.Claim(className);
        runners.insert(className, runner);
    }
    return runners;
}

QHash<QString, CQelCommandRunner>& CommandRunners()
{
    // The command objects of the subsystems linked into the program.
    static QHash<QString, CQelCommandRunner> runners = Runners({
        {QStringLiteral("CTrWizCreasql"), RunOnStack<CTrWizCreasql>()},
        // The phone contact exports run only with a group list in the first command parameter.
        {QStringLiteral("CTrExportKontaktyNokia"),
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             const QString groups = CommandLineParam(0);
             if (groups.isEmpty())
                 return true;
             CTrExportKontaktyNokia command(groups);
             return command.Execute();
         }},
        {QStringLiteral("CTrWizRadevi"),
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrWizRadevi command(nullptr);
             command.SetProgressFactory(
                 [](const QString& caption, QObject* parent) -> std::unique_ptr<CZyrProgressCallback> {
                     auto progress = std::make_unique<CZyrProgressStatus>(caption);
                     if (!progress->Create(qobject_cast<QWidget*>(parent)))
                         return nullptr;
                     return progress;
                 });
             return command.Execute();
         }},
        {QStringLiteral("CTrExportSkupinyNokia"),
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             const QString groups = CommandLineParam(0);
             if (groups.isEmpty())
                 return true;
             CTrExportSkupinyNokia command(groups, CommandLineParam(1), CommandLineParam(2), CommandLineParam(3),
                                           CommandLineParam(4));
             return command.Execute();
         }},
        // The ministry's node 2 ("Bud") gives, node 1 ("Spoj") receives.
        {QStringLiteral("CTrInterniQBVBudSpoj"),
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrInterniQBVBudSpoj command(2, 1);
             return command.Execute();
         }},
        {QStringLiteral("CTrInterniQBVSpoj030"), RunOnStack<CTrInterniQBVSpoj030>()},
        // The node of the command line's GUID; "delnodenotrans" keeps what was deleted before a failure.
        {QStringLiteral("CTrDelUzel"),
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             const CQelShellApp* app = QelGetShellApp();
             CTrDelUzel command(CommandLineParam(0));
             // "delnode" and "delnodenotrans" are the switches of this command.
             command.SetUseTransaction(
                 !app || !app->GetCommandLineCommand().endsWith(QLatin1String("notrans"), Qt::CaseInsensitive));
             return command.Execute();
         }},
        // The risk commands of the node form and the building form, for the record of the request.
        {QStringLiteral("CTrOhrozOsobyBud"), RecountPersons},
        {QStringLiteral("CTrRizHodnUzle"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             const long node = RequestNode(request);
             return node && EvaluateNodeRisks(RequestCaller(request), node);
         }},
        // The impact recalculation says its own success.
        {QStringLiteral("CTrDopadyCalc"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             const long node = RequestNode(request);
             return node && CTrDopadyCalc(node, RequestCaller(request)).Execute();
         }},
        {QStringLiteral("CTrInterniQBVSpojZvl"), RunOnStack<CTrInterniQBVSpojZvl>()},
        {QStringLiteral("CTrInterniQBVSpojZvlOck"), RunOnStack<CTrInterniQBVSpojZvlOck>()},
        // The plans of the measures of all nodes.
        {QStringLiteral("CTrHarmcalc"), RunOnStack<CTrHarmcalc>()},
        // The crisis-plan document and its previews, in the mode of the routed id.
        {QStringLiteral("CTrWizWrdKp"),
         [](const CQelRoutedCommand& command, CZyrParamCreate*) { return CTrWizWrdKp::RunCommand(command.id); }},
        // The message wizard over the caller's window, which queues the notification.
        {QStringLiteral("CTrWizZpr"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizZpr command(RequestCaller(request));
             return command.Execute();
         }},
        // A copy of the row the caller gives (a report of the event it names, else a template); a report
        // of the caller's event from the template its page chooses; or the menu's new report from the
        // source its page proposes, opened in its form once it can be read.
        {QStringLiteral("CTrCopyHlas"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             auto* copy = dynamic_cast<CQelCommandParam*>(request);
             QObject* caller = RequestCaller(request);
             if (copy && (copy->m_nSourceKey > 0 || copy->m_nOwnerKey > 0)) {
                 std::optional<CTrCopyHlas> run;
                 if (copy->m_nSourceKey > 0) {
                     run.emplace(copy->m_nSourceKey, caller);
                 } else {
                     run.emplace(CTrCopyHlas::kTemplatePage, caller);
                     run->SetPageRunner([](CTrCopyHlas& command) { return CHlasPage::Run(command); });
                 }
                 run->SetEventKey(copy->m_nOwnerKey);
                 const bool ok = run->Execute();
                 copy->m_nNewKey = run->GetNewReportKey();
                 return ok;
             }
             CTrCopyHlas run(CTrCopyHlas::kNewReportPage, caller);
             run.SetPageRunner([](CTrCopyHlas& command) { return CHlasNewPage::Run(command); });
             if (!run.Execute())
                 return false;
             const long key = run.GetNewReportKey();
             if (copy)
                 copy->m_nNewKey = key;
             if (key <= 0)
                 return true;
             // The command wrote the report on its own connection: it opens once this one reads it.
             CRsHlas report(nullptr);
             report.InitializeWithoutLookups();
             if (!report.OpenWaitForRows(key))
                 return true;
             report.Close();
             if (CQelParam* param = QelGetParam())
                 param->SetCurNode(param->GetOwnNode());
             CZyrDocManager* manager = ZyrGetDocManager();
             CQelParamCreate form;
             form.m_strFilter = QStringLiteral("Hlas.nHlas = ") + QString::number(key);
             return !manager || manager->OpenTemplate(kTplHlasSitForm, &form);
         }},
        // A new plan document of the context's processor, which opens in its window once made.
        {QStringLiteral("CTrWizInsKp"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizInsKp command(RequestCaller(request));
             if (const CQelParam* param = QelGetParam())
                 command.SetUserDefault(param->GetCurZpr());
             return command.Run();
         }},
        // Sending a transfer file to the FTP server.
        {QStringLiteral("CTrWizFtpClient"), RunOnStack<CTrWizFtpClient>()},
        // The transfer command: the export mode, file name and record keys a caller presets, the
        // workbook import of the stock states, the transfer verbs of a command-line run.
        {QStringLiteral("CTrWizPren"),
         [](const CQelRoutedCommand& command, CZyrParamCreate* request) {
             std::optional<CTrWizPrenArguments> arguments;
             CZyrWinApp* app = CZyrWinApp::Current();
             if (const auto* line = app && app->IsCommandLineRun()
                                        ? dynamic_cast<const CQelCommandLineInfo*>(app->GetCommandLineInfo())
                                        : nullptr)
                 arguments = CTrWizPrenArguments{.bImport = line->m_bImport,
                                                 .bExport = line->m_bExport,
                                                 .bDeleteAll = line->m_bDeleteAll,
                                                 .bDelete = line->m_bDelete,
                                                 .bNoTransaction = line->m_bNoTransaction,
                                                 .bInsertOnly = line->m_bInsertOnly,
                                                 .bProgress = line->m_bProgress,
                                                 .strFile = line->m_strTransferFile,
                                                 .strExportProfile = line->m_strExportProfile,
                                                 .strExportNote = line->m_strExportNote,
                                                 .strImportParam3 = line->m_strImportParam3,
                                                 .strImportParam4 = line->m_strImportParam4};
             CTrWizPrenRequest preset;
             if (const auto* param = dynamic_cast<const CQelCommandParam*>(request))
                 preset = CTrWizPrenRequest{.exportMode = param->m_nExportMode,
                                            .fileName = param->m_strFileName,
                                            .recordKeys = param->m_recordKeys};
             if (command.id == kCmdZepoImport)
                 preset.importMode = CTrWizPren::kImportModeStockStates;
             QObject* caller = RequestCaller(request);
             return CTrWizPren::RunRouted(
                 preset, arguments, caller,
                 [caller](const QString& caption) -> std::unique_ptr<CZyrProgressCallback> {
                     auto progress = std::make_unique<CZyrProgressStatus>(caption);
                     if (!progress->Create(qobject_cast<QWidget*>(caller)))
                         return nullptr;
                     return progress;
                 },
                 [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
         }},
        // A new processor or solver of the own node: the caller and the main window reload, no form opens.
        {QStringLiteral("CTrWizInsZpr"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizInsZpr command(RequestCaller(request));
             return CWizInsOrgRow::RunCommand(command, CWizInsOrgRow::kProcessor);
         }},
        {QStringLiteral("CTrWizInsRes"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizInsRes command(RequestCaller(request));
             return CWizInsOrgRow::RunCommand(command, CWizInsOrgRow::kSolver);
         }},
        // "Zobrazit v mapě" of the registers, the drawings and the map window.
        {QStringLiteral("CTrWizMapZakr"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) { return QelRunShowInMap(request); }},
        // The node's key pair, the fingerprint and password dialogs, the history emptying and the repair.
        {QStringLiteral("CTrWizGenKey"), RunOnStack<CTrWizGenKey>()},
        {QStringLiteral("CHashViewDialog"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CHashViewDialog dialog(qobject_cast<QWidget*>(RequestCaller(request)));
             dialog.exec();
             return true;
         }},
        {QStringLiteral("CPswSecDialog"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CPswSecDialog dialog(qobject_cast<QWidget*>(RequestCaller(request)));
             dialog.exec();
             return true;
         }},
        {QStringLiteral("CTrZyrExpDel"), RunOnStack<CTrZyrExpDel>()},
        {QStringLiteral("CTrZyrDelDel"), RunOnStack<CTrZyrDelDel>()},
        {QStringLiteral("CTrMdbManager"),
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             CTrMdbManager command(RepairHost());
             return command.Execute();
         }},
        // The update from the FTP server.
        {QStringLiteral("CTrWizFtpUpdate"),
         [](const CQelRoutedCommand&, CZyrParamCreate*) { return CTrWizFtpUpdate::RunMenu(); }},
        // The map parameters: the default map profile or the date of the last GPS reading, by the routed id.
        {QStringLiteral("CTrWizMapParam"),
         [](const CQelRoutedCommand& command, CZyrParamCreate* request) {
             CTrWizMapParam run(command.id == kCmdSetGpsReadDate ? CTrWizMapParam::kGpsLastRead
                                                                 : CTrWizMapParam::kDefaultProfile,
                                RequestCaller(request));
             return run.Execute();
         }},
        // A new emergency event with its resolution: the event kind of the caller's request, the context's solver.
        {QStringLiteral("CTrWizInsKu"),
         [](const CQelRoutedCommand&, CZyrParamCreate* request) {
             CTrWizInsKu command(RequestCaller(request));
             if (const auto* caller = dynamic_cast<const CQelParamCreate*>(request))
                 command.SetStartValue(caller->m_bRealEvent ? 1 : 0);
             if (const CQelParam* param = QelGetParam())
                 command.SetUserDefault(param->GetCurRes());
             return CWizInsKu::RunCommand(command);
         }},
    });
    return runners;
}

CQelSearchEntry& SearchEntry()
{
    static CQelSearchEntry entry = QelRunQuerySearch;
    return entry;
}

CQelShellApp* App()
{
    return QelGetShellApp();
}

CQelShellContext* Context()
{
    return App() ? App()->GetContext() : nullptr;
}

} // namespace

CQelCommandRunner QelReplaceCommandClass(const QString& className, CQelCommandRunner runner)
{
    CQelCommandRunner replaced = CommandRunners().take(className);
    if (runner)
        CommandRunners().insert(className, std::move(runner));
    return replaced;
}

CQelSearchEntry QelSetSearchEntry(CQelSearchEntry entry)
{
    return std::exchange(SearchEntry(), std::move(entry));
}

const std::vector<int>& CQelDocManager::GetSearchIds()
{
    return CWizQOpen::GetQueryCodes();
}

bool CQelDocManager::IsSearchId(int nId)
{
    return std::binary_search(GetSearchIds().begin(), GetSearchIds().end(), nId);
}

const std::vector<CQelRoutedCommand>& CQelDocManager::GetCommands()
{
    static const std::vector<CQelRoutedCommand> commands = {
        {kCmdDeleteNode, K::CommandLineOnly, u"Odstranění uzlu", u"CTrDelUzel"},
        {kCmdExportKatList, K::Standard, u"Export katalogových listů", u"CTrExportKatList"},
        {kCmdExportKontaktyNokia, K::CommandLineOnly, u"Export kontaktů do Nokia", u"CTrExportKontaktyNokia"},
        {kCmdExportSkupinyNokia, K::CommandLineOnly, u"Export kontaktů skupin do Nokia", u"CTrExportSkupinyNokia"},
        {kCmdRecomputePlans, K::Standard, u"Přepočítat všechny plány", u"CTrHarmcalc"},
        {kCmdImportDrazniUrad, K::Standard, u"Import drážního úřadu", u"CTrImportDrazniUrad"},
        {kCmdImportKatList, K::Standard, u"Import katalogových listů", u"CTrImportKatList"},
        {kCmdInterniQXRInfra, K::CommandLineOnly,
         u"Interní přenos železniční infrastruktury z ciziho do vlastního uzlu", u"CTrInterniQXRInfra"},
        {kCmdInterniQBVBudSpoj, K::Standard, u"Interní přenos adres z QBV Bud do QBV Spoj", u"CTrInterniQBVBudSpoj"},
        {kCmdInterniQBVSpoj030, K::Standard,
         u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil - odbor 030", u"CTrInterniQBVSpoj030"},
        {kCmdInterniQBVSpojZvl, K::Standard,
         u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil - zvláštní", u"CTrInterniQBVSpojZvl"},
        {kCmdInterniQBVSpojZvlOck, K::Standard,
         u"Interní přenos pro QBV vytvoření v QBV Spoj skupinu zdroje sil -  kontakty pro očkování",
         u"CTrInterniQBVSpojZvlOck"},
        {kCmdMassInventory, K::RefusedOnZuka, u"Hromadná inventura", u"CTrWizInvent"},
        {kCmdDeleteDeletedHistory, K::Standard, u"Odstranění historie smazaných záznamů", u"CTrZyrDelDel"},
        {kCmdDeleteTransferHistory, K::Standard, u"Odstranění historie provedených přenosů", u"CTrZyrExpDel"},
        {kCmdDeleteSolver, K::DeleteSolver, u"Smazat vybraného řešitele", u"CRsRes"},
        {kCmdTpOpaFromDoc, K::Standard, u"Aktualizovat katalog typových opatření z MS Word souboru",
         u"CTrTpOpaFromDoc"},
        {kCmdWordPreviewChapter, K::Standard, u"Vytvoření náhledu do MS Word", u"CTrWizWrdKp"},
        {kCmdWordPreviewComment, K::Standard, u"Vytvoření náhledu do MS Word s komentářem", u"CTrWizWrdKp"},
        {kCmdWordPreviewSubchapters, K::Standard, u"Vytvoření náhledu do MS Word s podřízenými kapitolami",
         u"CTrWizWrdKp"},
        {kCmdDeleteProcessor, K::DeleteProcessor, u"Smazat vybraného zpracovatele", u"CRsZpr"},
        {kCmdWizCreasql, K::Standard, u"Vytvoření QELZYR na MS SQL databázi", u"CTrWizCreasql"},
        {kCmdGenerateKeys, K::Standard, u"Vygeneruje soukromý a veřejný klíč pro podpis a šifrování", u"CTrWizGenKey"},
        {kCmdShowKeyHash, K::Standard, u"Zobrazí kontrolní otisk veřejného klíče", u"CHashViewDialog"},
        {kCmdInsertPlanDocument, K::Standard, u"Nový dokument krizového plánování", u"CTrWizInsKp"},
        {kCmdInsertEvent, K::Standard, u"Nová mimořádná událost a její řešení", u"CTrWizInsKu"},
        {kCmdInsertSolver, K::Standard, u"Nový řešitel", u"CTrWizInsRes"},
        {kCmdInsertProcessor, K::Standard, u"Nový zpracovatel", u"CTrWizInsZpr"},
        {kCmdShowDataInMap, K::Standard, u"Zobrazení dat v mapě", u"CTrWizMapZakr"},
        {kCmdRecountBuildingPersons, K::Standard, u"Přepočítat počty osob v budově", u"CTrOhrozOsobyBud"},
        {kCmdRecalcNodeImpacts, K::Standard, u"Přepočítat odhady dopadů v uzlu", u"CTrDopadyCalc"},
        {kCmdEvaluateNodeRisks, K::Standard, u"Vyhodnotit rizika ohrožení v uzlu", u"CTrRizHodnUzle"},
        {kCmdTransfer, K::Standard, u"Přenos dat", u"CTrWizPren"},
        {kCmdExportMelta, K::Standard, u"Export požadavků na vlak pro systém MELTA", u"CTrWizPrenMelta"},
        {kCmdWordDocument, K::Standard, u"Vytvoření dokumentu MS Word", u"CTrWizWrdKp"},
        {kCmdCreateNotification, K::Standard, u"Vytvoření vyrozumění", u"CTrWizZpr"},
        {kCmdSetGpsReadDate, K::Standard, u"Nastavení datumu posledního přečtení GPS", u"CTrWizMapParam"},
        {kCmdSetDefaultMapProfile, K::Standard, u"Nastavení implicitního mapového profilu", u"CTrWizMapParam"},
        {kCmdMessageOverview, K::MessageOverview, u"Otevřít vše pro bezdrátovou komunikaci", nullptr},
        {kCmdInsertAddressPoints, K::Standard, u"Vložit adresní místa z RÚIAN ve formátu CSV", u"CTrWizAdresy"},
        {kCmdInsertMunicipalities, K::Standard, u"Vložit obce a obce s rozš. půs. z RÚIAN ve formátu CSV",
         u"CTrWizObce"},
        {kCmdDeleteZeroAccountItems, K::RefusedOnZuka, u"Odstranění nulových účetních položek", u"CTrEvidDel"},
        {kCmdTpkvCheck, K::RefusedOnZuka, u"Kontrola dat pro TPKV", u"CTrTpkvCheck"},
        {kCmdFtpUpload, K::Standard, u"Přenos dat na FTP server", u"CTrWizFtpClient"},
        {kCmdZepoCheck, K::Standard, u"Kontrola dat na ZEPO", u"CTrZepoCheck"},
        {kCmdFtpUpdate, K::Standard, u"Aktualizace z FTP serveru", u"CTrWizFtpUpdate"},
        {kCmdZepoImport, K::Standard, u"Provést import dat z Zepo", u"CTrWizPren"},
        {kCmdZepoCheckRun, K::Standard, u"Provést kontrolu dat na Zepo", u"CTrZepoCheck"},
        {kCmdZepoCheckProtocols, K::Standard, u"Vytvořit protokoly chyb pro ochraňovatele", u"CTrZepoCheckProt"},
        {kCmdZepoCatalogueXls, K::Standard, u"Vytvořit XLS katalogy pro ochraňovatele", u"CTrZepoProstrXls"},
        {kCmdLastChangeCheck, K::Standard, u"Kontrola dat na poslední změnu", u"CTrUpdateCheck"},
        {kCmdSplitAddressFiles, K::CommandLineOnly, u"Rozdělení souborů s adresními místy", u"CTrWizAdresySplit"},
        {kCmdAddAddressFiles, K::CommandLineOnly, u"Přidat soubory s adresními místy", u"CTrWizAdresyAdd"},
        {kCmdCreateNode, K::CreateNode, u"Vytvoření uzlu", nullptr},
        {kCmdGuidelineTpkvFull, K::GuidelinePdf, u"Otevřít pdf kompletní metodiky TPKV",
         u"Metodika TPKV kompletni.pdf"},
        {kCmdGuidelineTpkvShort, K::GuidelinePdf, u"Otevřít pdf stručné metodiky TPKV", u"Metodika TPKV strucna.pdf"},
        {kCmdGuidelineTpkvQmt, K::GuidelinePdf, u"Otevřít pdf metodiky TPKV pro QMT", u"Metodika TPKV QMT.pdf"},
        {kCmdGuidelineTpkvZuka, K::GuidelinePdf, u"Otevřít pdf metodiky TPKV pro ZUKA", u"Metodika TPKV ZUKA.pdf"},
        {kCmdIssuePlan, K::Standard, u"Vytvořit NST z plánu výdejů", u"CTrEvidPlanNst"},
        {kCmdInsertSituationReport, K::Standard, u"Nové situační hlášení", u"CTrCopyHlas"},
        {kCmdUpdatePersonsRadevi, K::Standard, u"Zaktualizuje osoby z RAdevi", u"CTrWizRadevi"},
        {kCmdInsertNsrkCards, K::Standard, u"Vloží karty opatření NSRK", u"CTrWizNsrk"},
        {kCmdEncryptPassword, K::Standard, u"Zašifruje heslo do databáze", u"CPswSecDialog"},
        {kCmdRepairDatabase, K::Standard, u"Opraví a zkomprimuje mdb databázi", u"CTrMdbManager"},
    };
    return commands;
}

const CQelRoutedCommand* CQelDocManager::FindCommand(int nId)
{
    for (const CQelRoutedCommand& command : GetCommands()) {
        if (command.id == nId)
            return &command;
    }
    return nullptr;
}

bool CQelDocManager::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    if (IsSearchId(nTemplateId)) {
        OpenSearch(pRequest, nTemplateId);
        return true;
    }
    if (const CQelRoutedCommand* command = FindCommand(nTemplateId))
        return RunCommand(*command, pRequest);
    // The users overview always shows this installation's node.
    if (nTemplateId == kTplUzivList) {
        if (CQelShellContext* context = Context())
            context->SetCurNode(context->GetOwnNode());
    }
    return CZyrClientDocManager::OpenTemplate(nTemplateId, pRequest);
}

void CQelDocManager::OpenSearch(CZyrParamCreate* pRequest, int nQueryId)
{
    if (!SearchEntry() || !SearchEntry()(nQueryId, pRequest))
        ZyrMessageBox(QelShellFormat(kStrSearchNotBuilt, QString::number(nQueryId)), MB_OK | MB_ICONINFORMATION);
}

bool CQelDocManager::RunCommandObject(const CQelRoutedCommand& command, CZyrParamCreate* pRequest)
{
    const CQelCommandRunner runner = CommandRunners().value(QString::fromUtf16(command.commandClass));
    if (!runner) {
        ZyrMessageBox(QelShellFormat(kStrFeatureNotBuilt, QString::fromUtf16(command.caption)),
                      MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return runner(command, pRequest);
}

bool CQelDocManager::RunCommand(const CQelRoutedCommand& command, CZyrParamCreate* pRequest)
{
    CQelShellApp* app = App();
    switch (command.kind) {
    case K::Standard:
        return RunCommandObject(command, pRequest);
    case K::CommandLineOnly:
        return app && app->IsCommandLineRun() && RunCommandObject(command, pRequest);
    case K::RefusedOnZuka:
        if (CQelShellContext* context = Context(); context && context->IsZukaNode()) {
            ZyrMessageBox(QelShellString(kStrNotForZuka), MB_OK | MB_ICONWARNING);
            return false;
        }
        return RunCommandObject(command, pRequest);
    case K::GuidelinePdf:
        OpenGuidelinePdf(QString::fromUtf16(command.commandClass));
        return true;
    case K::DeleteProcessor:
        DeleteOwnerRecord(QString::fromUtf16(command.commandClass), Context() ? Context()->GetCurZpr() : 0, command);
        return true;
    case K::DeleteSolver:
        DeleteOwnerRecord(QString::fromUtf16(command.commandClass), Context() ? Context()->GetCurRes() : 0, command);
        return true;
    case K::CreateNode:
        return CreateNode();
    case K::MessageOverview:
        OpenMessageOverview(pRequest);
        return true;
    }
    return false;
}

void CQelDocManager::OpenGuidelinePdf(const QString& fileName)
{
    CQelShellApp* app = App();
    const QString path = (app ? app->GetProgramFolder() : QString()) + u'/' + fileName;
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ZyrMessageBox(QelShellString(kStrPdfNotOpened) + path, MB_OK | MB_ICONWARNING);
}

void CQelDocManager::DeleteOwnerRecord(const QString& recordsetClass, long nKey, const CQelRoutedCommand& command)
{
    const CZyrRecordsetClass* runtimeClass = ZyrFindRecordsetClass(recordsetClass);
    if (!runtimeClass) {
        ZyrMessageBox(QelShellFormat(kStrFeatureNotBuilt, QString::fromUtf16(command.caption)),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    CQelShellApp* app = App();
    CZyrDatabase* database = app ? app->GetDatabase() : nullptr;
    try {
        std::unique_ptr<CZyrRecordset> set = runtimeClass->CreateObject(database);
        set->InitializeWithoutLookups();
        set->SetKeyFilter(nKey);
        if (!set->Open())
            return;
        bool deleted = false;
        if (!set->IsEOF()) {
            // A row of another node is never deleted here, and then nothing is waited for.
            if (!set->IsOwnRow()) {
                set->Close();
                ZyrMessageBox(ZyrUiString(kStrForeignNodeRow), MB_OK | MB_ICONWARNING);
                return;
            }
            // The user started the delete: a refused one asks whether its dependants go with it.
            set->SetMayOfferDependants(true);
            set->Delete();
            deleted = true;
        }
        set->Close();
        if (deleted) {
            std::unique_ptr<CZyrRecordset> check = runtimeClass->CreateObject(database);
            check->InitializeWithoutLookups();
            check->OpenWaitForNoRows(nKey);
            check->Close();
        }
        if (QWidget* main = app ? app->GetMainWindow() : nullptr)
            ZyrSendCommand(main, kCmdReload);
    } catch (const CDBException& e) {
        if (const QString text = ZyrErrorToShow("CQelDocManager::DeleteOwnerRecord", e); !text.isEmpty())
            ZyrMessageBox(text, MB_OK | MB_ICONWARNING);
    }
}

bool CQelDocManager::CreateNode()
{
    CQelShellApp* app = App();
    if (!app || !app->IsCommandLineRun() ||
        app->GetCommandLineCommand().compare(QStringLiteral("createnode"), Qt::CaseInsensitive) != 0)
        return false;
    // Emptying the database is for administrators and managers only (without a user check, for
    // everyone, as the tools menu is).
    const CZyrUser* user = app->GetUser();
    if (user && !user->HasRight(0) && !user->HasRight(1)) {
        app->WriteLog(QelShellString(kStrNoRightToEmpty));
        return false;
    }
    CZyrDatabase* database = app->GetDatabase();
    if (!database || !database->EmptyDatabase(false)) {
        app->WriteLog(QStringLiteral("Nepodařilo se vymazat tabulky!"));
        return false;
    }
    // A new node starts without the default map profile.
    if (auto* product = dynamic_cast<CQelDb*>(database))
        product->SetSeedMapProfile(false);
    app->ReloadAfterDataChange();
    try {
        // The emptied database gets its own node's row again, which takes the new name.
        CQelShellContext* context = app->GetContext();
        const long node = context ? CRsUzle(database).GetNodeIdByGid(context->GetOwnNodeGuid()) : 0;
        const QString name = app->GetCommandLineParam(0);
        const long number = app->GetCommandLineParam(1).toLong();
        database->ExecuteSQL(QStringLiteral("UPDATE Uzle SET NazUzlu = %1, PorUzlu = %2 WHERE nUzlu = %3")
                                 .arg(SqlTextLiteral(name))
                                 .arg(number)
                                 .arg(node));
    } catch (const CDBException& e) {
        app->WriteLog(e.m_strError);
        return false;
    }
    return true;
}

void CQelDocManager::OpenMessageOverview(CZyrParamCreate* pRequest)
{
    for (int id : {kTplZpravyOdeList, kTplZpravyPriList, kTplZyrEventList}) {
        if (CQelShellContext* context = Context())
            context->SetCurNode(context->GetOwnNode());
        OpenTemplate(id, pRequest);
    }
}

bool CQelZyrDocManager::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    CZyrWaitCursor wait;
    return CQelDocManager::OpenTemplate(nTemplateId, pRequest);
}
