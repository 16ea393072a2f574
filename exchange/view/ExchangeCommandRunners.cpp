#include "exchange/view/ExchangeCommandRunners.h"

#include "exchange/ftp/TrMdbManager.h"
#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/nodes/TrDelUzel.h"
#include "exchange/transfer/TrWizGenKey.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/TrZyrHistoryDel.h"
#include "exchange/transfer/view/HashViewDialog.h"
#include "exchange/transfer/view/PswSecDialog.h"
#include "exchange/update/TrEvidPlanNst.h"
#include "exchange/update/TrWizFtpUpdate.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"

#include <QDesktopServices>
#include <QUrl>
#include <memory>

namespace {

// The transfer command: the export mode, file name and record keys a caller presets, the
// workbook import of the stock states, the transfer verbs of a command-line run.
bool RunTransfer(const CQelRoutedCommand& command, CZyrParamCreate* request)
{
    const CQelShellApp* app = QelGetShellApp();
    CTrWizPrenRequest preset;
    if (const auto* param = dynamic_cast<const CQelCommandParam*>(request))
        preset = CTrWizPrenRequest{
            .exportMode = param->m_nExportMode, .fileName = param->m_strFileName, .recordKeys = param->m_recordKeys};
    if (command.id == kCmdZepoImport)
        preset.importMode = CTrWizPren::kImportModeStockStates;
    QObject* caller = QelRequestCaller(request);
    return CTrWizPren::RunRouted(
        preset, app ? app->GetTransferSwitches() : std::nullopt, caller,
        [caller](const QString& caption) { return CZyrProgressStatus::Open(caption, caller); },
        [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}

// The repair's transfer runs go through the application's command line; the documents close before the
// database file is replaced.
bool RepairDatabase(const CQelRoutedCommand&, CZyrParamCreate*)
{
    CTrMdbManager command(CTrMdbManagerHost{
        .loadCommandLine =
            [](const QStringList& arguments, bool fullRestore) {
                if (CQelShellApp* app = QelGetShellApp())
                    app->LoadCommandLine(arguments, fullRestore);
            },
        .closeAllDocuments =
            [] {
                if (CQelShellApp* app = QelGetShellApp())
                    app->CloseDocumentWindows();
            },
    });
    return command.Execute();
}

// The plan sender: a plan list hands over its kind and selected plans and learns how many files went out; the menu
// and the command line send the own node's issue plans marked for automatic sending.
bool RunEvidPlanNst(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    QObject* caller = QelRequestCaller(request);
    auto* list = dynamic_cast<CQelCommandParam*>(request);
    std::unique_ptr<CTrEvidPlanNst> command =
        list && caller ? std::make_unique<CTrEvidPlanNst>(caller, list->m_nExportMode, list->m_recordKeys)
                       : std::make_unique<CTrEvidPlanNst>();
    command->SetProgressFactory([caller](const QString& caption) { return CZyrProgressStatus::Open(caption, caller); });
    const bool done = command->Execute();
    if (done && list)
        list->m_nProblems = long(command->GetGroups().size());
    return done;
}

template <class Dialog> bool ShowDialog(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    Dialog dialog(qobject_cast<QWidget*>(QelRequestCaller(request)));
    dialog.exec();
    return true;
}

} // namespace

void QelRegisterExchangeCommandRunners()
{
    const SQelCommandRunnerRow runners[] = {
        // The node of the command line's GUID; "delnodenotrans" keeps what was deleted before a failure.
        {u"CTrDelUzel",
         [](const CQelRoutedCommand&, CZyrParamCreate*) {
             const CQelShellApp* app = QelGetShellApp();
             CTrDelUzel command(QelCommandLineParam(0));
             // "delnode" and "delnodenotrans" are the switches of this command.
             command.SetUseTransaction(
                 !app || !app->GetCommandLineCommand().endsWith(QLatin1String("notrans"), Qt::CaseInsensitive));
             return command.Execute();
         }},
        // Sending a transfer file to the FTP server.
        {u"CTrWizFtpClient", QelRunOnStack<CTrWizFtpClient>()},
        {u"CTrWizPren", RunTransfer},
        // The node's key pair, the fingerprint and password dialogs, the history emptying and the repair.
        {u"CTrWizGenKey", QelRunOnStack<CTrWizGenKey>()},
        {u"CHashViewDialog", ShowDialog<CHashViewDialog>},
        {u"CPswSecDialog", ShowDialog<CPswSecDialog>},
        {u"CTrZyrExpDel", QelRunOnStack<CTrZyrExpDel>()},
        {u"CTrZyrDelDel", QelRunOnStack<CTrZyrDelDel>()},
        {u"CTrMdbManager", RepairDatabase},
        // The update from the FTP server.
        {u"CTrWizFtpUpdate", [](const CQelRoutedCommand&, CZyrParamCreate*) { return CTrWizFtpUpdate::RunMenu(); }},
        {u"CTrEvidPlanNst", RunEvidPlanNst},
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    const CQelRoutedCommand commands[] = {
        {kCmdZepoImport, K::Standard, u"Provést import dat z Zepo", u"CTrWizPren", kItemProvestImportDatZepo},
        {kCmdDeleteNode, K::CommandLineOnly, u"Odstranění uzlu", u"CTrDelUzel"},
        {kCmdDeleteDeletedHistory, K::Standard, u"Odstranění historie smazaných záznamů", u"CTrZyrDelDel"},
        {kCmdDeleteTransferHistory, K::Standard, u"Odstranění historie provedených přenosů", u"CTrZyrExpDel"},
        {kCmdGenerateKeys, K::Standard, u"Vygeneruje soukromý a veřejný klíč pro podpis a šifrování", u"CTrWizGenKey"},
        {kCmdShowKeyHash, K::DialogOnly, u"Zobrazí kontrolní otisk veřejného klíče", u"CHashViewDialog"},
        {kCmdTransfer, K::Standard, u"Přenos dat", u"CTrWizPren"},
        {kCmdFtpUpload, K::Standard, u"Přenos dat na FTP server", u"CTrWizFtpClient"},
        {kCmdFtpUpdate, K::Standard, u"Aktualizace z FTP serveru", u"CTrWizFtpUpdate"},
        {kCmdIssuePlan, K::Standard, u"Vytvořit NST z plánu výdejů", u"CTrEvidPlanNst"},
        {kCmdEncryptPassword, K::DialogOnly, u"Zašifruje heslo do databáze", u"CPswSecDialog"},
        {kCmdRepairDatabase, K::Standard, u"Opraví a zkomprimuje mdb databázi", u"CTrMdbManager"},
    };
    QelRegisterRoutedCommands(commands);
}
