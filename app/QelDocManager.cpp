/*
 * Decides what a requested id means and carries it out. OpenTemplate tries the search ids first,
 * then the registered routed commands, and leaves the rest to the framework's document manager. A
 * routed command's kind selects either a runner registered under its class name or one of the
 * built-in actions here, which open a file, delete a record, rename an emptied database's node or
 * open several overviews. The application object supplies the database and the shared context with
 * the current node, and may be absent, so it is tested before use.
 */
#include "app/QelDocManager.h"

#include "app/QelShellRegistration.h"
#include "app/QelShellStrings.h"
#include "app/ShellTemplateIds.h"
#include "app/seed/QelDb.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/QelShellApp.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelSearchEntry.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

namespace {

using K = CQelRoutedCommand::EKind;

CQelShellApp* App()
{
    return QelGetShellApp();
}

CQelShellContext* Context()
{
    return App() ? App()->GetContext() : nullptr;
}

} // namespace

const std::vector<int>& CQelDocManager::GetSearchIds()
{
    return QelGetSearchIds();
}

bool CQelDocManager::IsSearchId(int nId)
{
    // Binary search needs the registered ids in ascending order; an unsorted list would make some
    // searches look like unknown ids.
    return std::binary_search(GetSearchIds().begin(), GetSearchIds().end(), nId);
}

const std::vector<CQelRoutedCommand>& CQelDocManager::GetCommands()
{
    // Registration is requested before every read, so the list is filled whoever asks first. It
    // has to stand being called repeatedly.
    QelRegisterShellCommands();
    return QelRegisteredRoutedCommands();
}

const CQelRoutedCommand* CQelDocManager::FindCommand(int nId)
{
    for (const CQelRoutedCommand& command : GetCommands()) {
        // The first command with the id wins. The pointer leads into the registered list and holds
        // only while that list is not changed.
        if (command.id == nId)
            return &command;
    }
    return nullptr;
}

bool CQelDocManager::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    if (IsSearchId(nTemplateId)) {
        // Counts as handled even when the search cannot be opened, because OpenSearch has then
        // told the user.
        OpenSearch(pRequest, nTemplateId);
        return true;
    }
    if (const CQelRoutedCommand* command = FindCommand(nTemplateId))
        return RunCommand(*command, pRequest);
    // The users overview always shows this installation's node.
    if (nTemplateId == kTplUzivList) {
        // The node is switched before the template opens, and it stays the current node
        // afterwards.
        if (CQelShellContext* context = Context())
            context->SetCurNode(context->GetOwnNode());
    }
    return CZyrClientDocManager::OpenTemplate(nTemplateId, pRequest);
}

void CQelDocManager::OpenSearch(CZyrParamCreate* pRequest, int nQueryId)
{
    const CQelSearchEntry& entry = QelGetSearchEntry();
    // No registered entry and an entry that refuses the id end in the same message. The first test
    // also keeps an empty entry from being called.
    if (!entry || !entry(nQueryId, pRequest))
        ZyrShowMessage(EZyrMessage::Information, QelShellFormat(kStrSearchNotBuilt, QString::number(nQueryId)));
}

bool CQelDocManager::RunCommandObject(const CQelRoutedCommand& command, CZyrParamCreate* pRequest)
{
    // For these kinds commandClass names the runner. RunCommand also uses the field as a file name
    // or a recordset class, depending on the kind.
    const CQelCommandRunner runner = QelFindCommandRunner(QString::fromUtf16(command.commandClass));
    if (!runner) {
        ZyrShowMessage(EZyrMessage::Information,
                       QelShellFormat(kStrFeatureNotBuilt, QString::fromUtf16(command.caption)));
        return false;
    }
    return runner(command, pRequest);
}

bool CQelDocManager::RunCommand(const CQelRoutedCommand& command, CZyrParamCreate* pRequest)
{
    CQelShellApp* app = App();
    // There is no default label, so a compiler can warn when a new kind is not handled. A value
    // outside the list falls through to false.
    switch (command.kind) {
    case K::Standard:
        return RunCommandObject(command, pRequest);
    case K::CommandLineOnly:
        // Refused without a message in a windowed run, unlike the next kind, which explains its
        // refusal.
        return app && app->IsCommandLineRun() && RunCommandObject(command, pRequest);
    case K::DialogOnly:
        if (app && app->IsCommandLineRun()) {
            ZyrShowMessage(EZyrMessage::Error,
                           QStringLiteral("Příkaz '%1' se ptá v okně programu, a proto jej nelze spustit z příkazové "
                                          "řádky!")
                               .arg(QString::fromUtf16(command.caption)));
            return false;
        }
        return RunCommandObject(command, pRequest);
    case K::RefusedOnZuka:
        // Refused only when a context exists and reports such a node; without a context the
        // command runs.
        if (CQelShellContext* context = Context(); context && context->IsZukaNode()) {
            ZyrWarn(QelShellString(kStrNotForZuka));
            return false;
        }
        return RunCommandObject(command, pRequest);
    case K::GuidelinePdf:
        OpenGuidelinePdf(QString::fromUtf16(command.commandClass));
        return true;
    case K::DeleteProcessor:
        // The record is the one current in the context, with key 0 when there is none. True means
        // that the request was dealt with, not that a row was deleted: DeleteOwnerRecord reports
        // its problems itself.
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
    // fromLocalFile escapes characters that have a meaning in a URL, such as '#' or '%' in a
    // folder name. A missing file and a failed opening share one warning, which shows the full
    // path.
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ZyrWarn(QelShellString(kStrPdfNotOpened) + path);
}

void CQelDocManager::DeleteOwnerRecord(const QString& recordsetClass, long nKey, const CQelRoutedCommand& command)
{
    const CZyrRecordsetClass* runtimeClass = ZyrFindRecordsetClass(recordsetClass);
    if (!runtimeClass) {
        ZyrShowMessage(EZyrMessage::Information,
                       QelShellFormat(kStrFeatureNotBuilt, QString::fromUtf16(command.caption)));
        return;
    }
    CQelShellApp* app = App();
    CZyrDatabase* database = app ? app->GetDatabase() : nullptr;
    try {
        std::unique_ptr<CZyrRecordset> set = runtimeClass->CreateObject(database);
        set->InitializeWithoutLookups();
        // The filter limits the set to the one record, so the single Delete below cannot reach
        // another row.
        set->SetKeyFilter(nKey);
        if (!set->Open())
            return;
        bool deleted = false;
        if (!set->IsEOF()) {
            // A row of another node is never deleted here, and then nothing is waited for.
            if (!set->IsOwnRow()) {
                set->Close();
                ZyrWarn(ZyrUiString(kStrForeignNodeRow));
                return;
            }
            // The user started the delete: a refused one asks whether its dependants go with it.
            set->SetMayOfferDependants(true);
            set->Delete();
            deleted = true;
        }
        set->Close();
        if (deleted) {
            // A second recordset waits until the row can no longer be read, so that the reload
            // below does not show it again. It runs only after a real delete and after the first
            // set is closed.
            std::unique_ptr<CZyrRecordset> check = runtimeClass->CreateObject(database);
            check->InitializeWithoutLookups();
            check->OpenWaitForNoRows(nKey);
            check->Close();
        }
        // The reload is also sent when the row was already gone, so that open windows stop showing
        // it. A failed open, a foreign row or an exception skips it.
        if (QWidget* main = app ? app->GetMainWindow() : nullptr)
            ZyrSendCommand(main, kCmdReload);
    } catch (const CDBException& e) {
        // An empty text means that there is nothing to show for this error.
        if (const QString text = ZyrErrorToShow("CQelDocManager::DeleteOwnerRecord", e); !text.isEmpty())
            ZyrWarn(text);
    }
}

bool CQelDocManager::CreateNode()
{
    CQelShellApp* app = App();
    // Because this empties the database, it runs for exactly one command-line command,
    // "createnode" in either case; any other way in is turned away before anything is touched.
    if (!app || !app->IsCommandLineRun() ||
        app->GetCommandLineCommand().compare(QStringLiteral("createnode"), Qt::CaseInsensitive) != 0)
        return false;
    // Emptying the database is for administrators and managers only (without a user check, for
    // everyone, as the tools menu is).
    const CZyrUser* user = app->GetUser();
    // Either right is enough, and a null user passes. From here on failures go to the log, since
    // this is a command-line run.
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
        // The key is looked up by guid only after the reload, since the row from before the
        // emptying is gone.
        const long node = context ? CRsUzle(database).GetNodeIdByGid(context->GetOwnNodeGuid()) : 0;
        const QString name = app->GetCommandLineParam(0);
        // "createnode Brno 5" names the node Brno and gives it order 5, the field by which
        // FillMainTree sorts. Text that is not a number gives 0.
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
        // Repeated for each list, since opening one may change the current node. The same request
        // object serves all three.
        if (CQelShellContext* context = Context())
            context->SetCurNode(context->GetOwnNode());
        OpenTemplate(id, pRequest);
    }
}

bool CQelZyrDocManager::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    // The wait cursor lasts as long as this object, so it covers the whole opening and ends on an
    // exception too.
    CZyrWaitCursor wait;
    return CQelDocManager::OpenTemplate(nTemplateId, pRequest);
}
