#include "exchange/view/ExchangeCommandRunners.h"

#include "exchange/ftp/TrMdbManager.h"
#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/nodes/TrDelUzel.h"
#include "exchange/transfer/TrWizGenKey.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/TrZyrHistoryDel.h"
#include "exchange/transfer/view/HashViewDialog.h"
#include "exchange/transfer/view/PswSecDialog.h"
#include "exchange/update/TrWizFtpUpdate.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"

#include <QDesktopServices>
#include <QUrl>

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
    };
    QelRegisterCommandRunners(runners);
    using K = CQelRoutedCommand::EKind;
    const CQelRoutedCommand commands[] = {
        {kCmdZepoImport, K::Standard, u"Provést import dat z Zepo", u"CTrWizPren", kItemProvestImportDatZepo},
    };
    QelRegisterRoutedCommands(commands);
}
