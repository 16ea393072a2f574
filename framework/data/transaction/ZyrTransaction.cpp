#include "framework/data/transaction/ZyrTransaction.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/platform/UserException.h"

#include <QScopedValueRollback>
#include <utility>

namespace {

thread_local CZyrTransaction* t_pRunning = nullptr;

std::function<void()>& FinishedHook()
{
    static std::function<void()> hook;
    return hook;
}

// What the running commands of this thread left for after the outermost one.
thread_local std::vector<std::function<void()>> t_afterFinished;

// Calls the finished hook, then what the command left for its end, when an outermost command leaves Execute, by
// whatever way.
class CFinishedCall
{
public:
    explicit CFinishedCall(bool outermost) : m_bOutermost(outermost) {}
    CFinishedCall(const CFinishedCall&) = delete;
    CFinishedCall& operator=(const CFinishedCall&) = delete;
    ~CFinishedCall()
    {
        if (!m_bOutermost)
            return;
        if (FinishedHook())
            FinishedHook()();
        for (const std::function<void()>& call : std::exchange(t_afterFinished, {}))
            call();
    }

private:
    bool m_bOutermost;
};

// A failure to begin or end the command's transaction, told by its kind first (a lock held past the busy wait, a
// full disk), the trail and the database's text as the details.
QString ScopeFailure(const char* where, const CDBException& e)
{
    CDBException prefixed = e;
    prefixed.m_strError = ZyrPrefixError(where, e.m_strError);
    return ZyrDbErrorText(prefixed);
}

} // namespace

CZyrTransaction::CZyrTransaction()
{
    CreateOwnDatabase();
    AskViewRight();
}

CZyrTransaction::CZyrTransaction(QObject* callingWindow) : m_pCallingWindow(callingWindow)
{
    CreateOwnDatabase();
    AskViewRight();
}

CZyrTransaction::CZyrTransaction(CZyrDatabase* database, bool useDatabase)
    : m_bUseDatabase(useDatabase), m_pDatabase(database)
{
    AskViewRight();
}

CZyrTransaction::CZyrTransaction(CZyrTransaction* parent) : m_pParent(parent)
{
    if (parent) {
        m_pCallingWindow = parent->m_pCallingWindow;
        m_pDatabase = parent->m_pDatabase;
        m_bUseDatabase = false;
        m_bQuiet = parent->m_bQuiet;
    } else {
        CreateOwnDatabase();
    }
    AskViewRight();
}

CZyrTransaction::~CZyrTransaction() = default;

CZyrTransaction* CZyrTransaction::Running()
{
    return t_pRunning;
}

void CZyrTransaction::SetFinishedHook(std::function<void()> hook)
{
    FinishedHook() = std::move(hook);
}

void CZyrTransaction::WhenFinished(std::function<void()> call)
{
    if (Running())
        t_afterFinished.push_back(std::move(call));
    else
        call();
}

void CZyrTransaction::CreateOwnDatabase()
{
    // A second connection inside a running command would wait on the first one's locks; so would
    // one beside the application's connection while it holds a transaction, and on the embedded
    // file, which has one writer, whenever the application's connection is open.
    if (const CZyrTransaction* running = Running()) {
        m_pDatabase = running->m_pDatabase;
        return;
    }
    if (CZyrDatabase* application = ZyrAppDatabase();
        application && application->IsOpen() &&
        (application->InTransaction() || application->Kind() == DbmsKind::Sqlite)) {
        m_pDatabase = application;
        return;
    }
    CZyrCore* core = ZyrAppCore();
    m_pOwnDatabase = core ? core->NewDatabase() : std::make_unique<CZyrDatabase>();
    m_pOwnDatabase->SetOwnerCommand(this);
    m_pDatabase = m_pOwnDatabase.get();
}

void CZyrTransaction::AskViewRight()
{
    if (const CZyrDatabase* database = ZyrAppDatabase())
        database->GetViewRight(m_pCallingWindow, m_nRightCode, m_nRightRecord);
}

void CZyrTransaction::WriteLog(const QString& text)
{
    if (const CZyrDataApp* app = CZyrDataApp::Current())
        app->WriteLog(text);
}

bool CZyrTransaction::IsSilent() const
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    return app && app->IsCommandLineRun();
}

void CZyrTransaction::SetMessages(int successId, int failureId)
{
    m_nSuccessMessageId = successId;
    m_nFailureMessageId = failureId;
}

void CZyrTransaction::SetRight(long rightCode, long rightRecord)
{
    m_nRightCode = rightCode;
    m_nRightRecord = rightRecord;
}

void CZyrTransaction::ShowMessage(const QString& text, EZyrMessage kind)
{
    if (IsSilent()) {
        WriteLog(text);
        if (const CZyrDataApp* app = CZyrDataApp::Current())
            app->TellFailure(kind, text);
    } else {
        ZyrShowMessage(kind, text);
    }
}

void CZyrTransaction::ReportError(const QString& text)
{
    SetErrorText(text);
    if (text.isEmpty() || m_bQuiet)
        return;
    ShowMessage(text, EZyrMessage::Error);
    m_bErrorShown = true;
}

void CZyrTransaction::ReportError(const CDBException& e)
{
    if (e.m_bShown) {
        SetErrorText(e.m_strError);
        m_bErrorShown = true;
        return;
    }
    ReportError(ZyrErrorToShow("CZyrTransaction::Execute", e));
}

void CZyrTransaction::ThrowFailure() const
{
    if (m_bErrorShown)
        ZyrThrowShownError(m_strErrorText);
    ZyrThrowDbError(m_strErrorText.isEmpty()
                        ? ZyrPrefixError("CZyrTransaction::Execute", QStringLiteral("Příkaz se nepodařilo provést !"))
                        : m_strErrorText);
}

void CZyrTransaction::ShowResultText(bool ok)
{
    if (!m_strResultText.isEmpty())
        ShowMessage(m_strResultText, ok ? EZyrMessage::Information : EZyrMessage::Error);
}

bool CZyrTransaction::AskYesNo(const QString& text, EZyrDefaultButton defaultButton)
{
    if (IsSilent())
        return ZyrAnswerUnattended(text, defaultButton);
    return ZyrAskYesNo(EZyrMessage::Question, text, defaultButton);
}

bool CZyrTransaction::Execute()
{
    const CFinishedCall finished(!m_pParent && !Running());
    if (!m_pCallingWindow)
        if (const CZyrDataApp* app = CZyrDataApp::Current())
            m_pCallingWindow = app->GetMainWindow();

    if (ZyrAppIsAccessDenied(m_nRightCode, m_nRightRecord)) {
        const CZyrCore* core = ZyrAppCore();
        ReportError(QStringLiteral("Uživatel '") + (core ? core->GetUserName() : QString()) +
                    QStringLiteral("' nemá k této funkci přístupové právo!"));
        return false;
    }

    CZyrTransaction* const outer = t_pRunning;
    const QScopedValueRollback<CZyrTransaction*> running(t_pRunning, this);
    m_reports.clear();
    try {
        m_bPrepareResult = DoPrepare();
    } catch (const CDBException& e) {
        ReportError(e);
        m_bPrepareResult = false;
    }
    if (!m_bPrepareResult) {
        if (m_nFailureMessageId > 0)
            ShowMessage(ZyrLoadString(m_nFailureMessageId), EZyrMessage::Error);
        ShowResultText(false);
        return false;
    }

    // The checks come back after the transaction has ended, whatever ends it.
    std::optional<CDbUncheckedForeignKeys> unchecked;
    std::optional<CZyrTransactionScope> scope;
    if (!BeginScope(scope, unchecked))
        return false;
    bool ok = false;
    try {
        ok = OpenRecordsets(m_pDatabase) && Exec();
    } catch (const CDBException& e) {
        ReportError(e);
    } catch (const CUserException&) {
        // A dependent step has shown its failure.
        m_bErrorShown = true;
    } catch (const std::exception& e) {
        // A deep layer's failure: its text names the chain of operations that led to it.
        ReportError(ZyrPrefixError("CZyrTransaction::Execute", QString::fromUtf8(e.what())));
    }
    // Work inside a transaction that another command holds is kept only by that command's commit.
    const bool joined =
        scope ? scope->IsSavepoint() : m_pDatabase && m_pDatabase->IsOpen() && m_pDatabase->InTransaction();
    ok = EndScope(scope, ok);
    unchecked.reset();
    RunReports(ok, joined, outer);

    CloseRecordsets();
    Cleanup();
    if (ok && m_nSuccessMessageId > 0)
        ShowMessage(ZyrLoadString(m_nSuccessMessageId), EZyrMessage::Warning);
    else if (!ok && m_nFailureMessageId > 0)
        ShowMessage(ZyrLoadString(m_nFailureMessageId), EZyrMessage::Error);
    ShowResultText(ok);
    OnFinished();
    return ok;
}

bool CZyrTransaction::OpenDatabase()
{
    if (m_pDatabase->IsOpen())
        return true;
    if (!m_pDatabase->Open())
        return false;
    // The command's own connection knows the built-in kinds that new rows name as the application's connection does.
    if (const CZyrDatabase* application = ZyrAppDatabase(); application && m_pDatabase == m_pOwnDatabase.get())
        m_pDatabase->CopyTypeKeys(*application);
    return true;
}

void CZyrTransaction::ReportAfterCommit(std::function<void()> report)
{
    m_reports.push_back(std::move(report));
}

void CZyrTransaction::RunReports(bool ok, bool joined, CZyrTransaction* outer)
{
    std::vector<std::function<void()>> reports = std::exchange(m_reports, {});
    if (!ok)
        return;
    if (joined && outer) {
        for (std::function<void()>& report : reports)
            outer->m_reports.push_back(std::move(report));
        return;
    }
    for (const std::function<void()>& report : reports) {
        try {
            report();
        } catch (const std::exception& e) {
            ReportError(ZyrPrefixError("CZyrTransaction::Execute", QString::fromUtf8(e.what())));
        }
    }
}

bool CZyrTransaction::BeginScope(std::optional<CZyrTransactionScope>& scope,
                                 std::optional<CDbUncheckedForeignKeys>& unchecked)
{
    try {
        if (m_bUseDatabase && !OpenDatabase())
            return false;
        // A nested command never opens the database; it keeps its work apart only on an open one.
        if (!m_bUseTransaction || !(m_bUseDatabase || m_pParent) || !m_pDatabase->IsOpen())
            return true;
        if (m_bRefersOnlyToRowsRead && !m_pParent)
            unchecked.emplace(*m_pDatabase);
        scope.emplace(*m_pDatabase, SDbTransactionUse{.snapshot = m_bReadsOneSnapshot});
    } catch (const CDBException& e) {
        ReportError(ScopeFailure("CZyrTransaction::BeginScope", e));
        return false;
    }
    // A data source without transactions runs a nested step as it comes, never a whole command.
    if (!scope->IsActive() && m_bUseDatabase) {
        ReportError(ZyrPrefixError("CZyrTransaction::BeginScope",
                                   QStringLiteral("Databáze nepodporuje transakce, příkaz nelze provést !")));
        return false;
    }
    return true;
}

bool CZyrTransaction::EndScope(std::optional<CZyrTransactionScope>& scope, bool ok)
{
    if (!scope)
        return ok;
    if (!ok) {
        scope.reset();
        return false;
    }
    try {
        scope->Commit();
    } catch (const CDBException& e) {
        // Work that the database refuses to keep is a failure: the scope has undone it.
        ReportError(ScopeFailure("CZyrTransaction::EndScope", e));
        return false;
    }
    return true;
}
