/*
 * Runs a command as one unit of database work: access check, preparation, a transaction or
 * savepoint, the work itself, then commit or undo, cleanup and messages. The constructors settle
 * which connection is used, and Execute drives the steps in a fixed order. A thread-local pointer
 * to the running command lets commands created inside it join its connection. BeginScope and
 * EndScope belong together: what the first one began decides how the second one ends it.
 */
#include "framework/data/ZyrTransaction.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrStrings.h"

#include <QScopedValueRollback>

namespace {

// The innermost command now executing on this thread. Execute sets it and puts the previous one
// back; CreateOwnDatabase reads it through Running.
thread_local CZyrTransaction* t_pRunning = nullptr;

// Undoes the run's work when an exception other than a database exception leaves its scope open.
class CUndoGuard
{
public:
    // A null database makes the guard idle. An empty savepoint name means that the whole
    // transaction is undone, any other name only the work since that savepoint.
    CUndoGuard(CZyrDatabase* database, const QString& savepoint) : m_pDatabase(database), m_strSavepoint(savepoint) {}
    ~CUndoGuard()
    {
        if (m_pDatabase)
            Undo(m_pDatabase, m_strSavepoint);
    }
    CUndoGuard(const CUndoGuard&) = delete;
    CUndoGuard& operator=(const CUndoGuard&) = delete;
    void Dismiss() { m_pDatabase = nullptr; }

    static void Undo(CZyrDatabase* database, const QString& savepoint)
    {
        if (!database->InTransaction())
            return;
        // The guard's destructor calls this, and an exception leaving a destructor ends the
        // program, so a database exception must stop here.
        try {
            if (savepoint.isEmpty())
                database->Rollback();
            else
                database->RollbackToSavepoint(savepoint);
        } catch (const CDBException&) {
            // The failure already reported says what went wrong.
        }
    }

private:
    CZyrDatabase* m_pDatabase;
    QString m_strSavepoint;
};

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

// A nested command takes over its parent's window, connection and quietness. With a null parent it
// picks a connection as an independent command does.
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
    // Only this last path fills m_pOwnDatabase. On the others m_pDatabase is borrowed, and
    // BeginScope compares the two pointers to tell them apart.
    CZyrCore* core = ZyrAppCore();
    m_pOwnDatabase = core ? core->NewDatabase() : std::make_unique<CZyrDatabase>();
    m_pOwnDatabase->SetOwnerCommand(this);
    m_pDatabase = m_pOwnDatabase.get();
}

// The answer is fetched once, during construction, so a later SetRight replaces it before Execute
// checks the right.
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

// A command-line run has nobody to answer a dialog: ShowMessage then writes to the log, and
// AskYesNo logs the question and takes it as No.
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
    if (IsSilent())
        WriteLog(text);
    else
        ZyrShowMessage(kind, text);
}

// The text is stored before the quiet test, so a quiet command still leaves its reason behind for
// the caller. The shown mark is set only when the text was really passed on.
void CZyrTransaction::ReportError(const QString& text)
{
    SetErrorText(text);
    if (text.isEmpty() || m_bQuiet)
        return;
    ShowMessage(text, EZyrMessage::Plain);
    m_bErrorShown = true;
}

void CZyrTransaction::ShowResultText(bool ok)
{
    if (!m_strResultText.isEmpty())
        ShowMessage(m_strResultText, ok ? EZyrMessage::Warning : EZyrMessage::Error);
}

bool CZyrTransaction::AskYesNo(const QString& text, EZyrDefaultButton defaultButton, EZyrMessage kind)
{
    if (IsSilent()) {
        WriteLog(text);
        return false;
    }
    return ZyrAskYesNo(kind, text, defaultButton);
}

// A denied right, a failed preparation or a scope that could not begin returns early.
// CloseRecordsets, Cleanup and OnFinished run only once BeginScope has succeeded, so DoPrepare
// must not count on them after its own failure.
bool CZyrTransaction::Execute()
{
    if (!m_pCallingWindow)
        if (const CZyrDataApp* app = CZyrDataApp::Current())
            m_pCallingWindow = app->GetMainWindow();

    if (ZyrAppIsAccessDenied(m_nRightCode, m_nRightRecord)) {
        const CZyrCore* core = ZyrAppCore();
        ReportError(QStringLiteral("Uživatel '") + (core ? core->GetUserName() : QString()) +
                    QStringLiteral("' nemá k této funkci přístupové právo!"));
        return false;
    }

    // Restores the outer command on every way out, exceptions included, so commands can execute
    // inside one another to any depth. It is set before DoPrepare, so commands created there share
    // this connection too.
    const QScopedValueRollback<CZyrTransaction*> running(t_pRunning, this);
    try {
        m_bPrepareResult = DoPrepare();
    } catch (const CDBException& e) {
        ReportError(e.m_strError);
        m_bPrepareResult = false;
    }
    if (!m_bPrepareResult) {
        if (m_nFailureMessageId > 0)
            ShowMessage(ZyrLoadString(m_nFailureMessageId), EZyrMessage::Error);
        ShowResultText(false);
        return false;
    }

    EScope scope = EScope::None;
    QString savepoint;
    if (!BeginScope(scope, savepoint))
        return false;
    bool ok = false;
    {
        // The catch below handles database exceptions only. Any other exception still leaves
        // Execute, but the guard first undoes the work done in OpenRecordsets and Exec.
        CUndoGuard guard(scope == EScope::None ? nullptr : m_pDatabase, savepoint);
        try {
            ok = OpenRecordsets(m_pDatabase);
            if (ok)
                ok = Exec();
        } catch (const CDBException& e) {
            ReportError(e.m_strError);
            ok = false;
        }
        // EndScope now takes over and undoes a failure itself. A guard still armed would roll back
        // to the savepoint after the work had been accepted.
        guard.Dismiss();
        ok = EndScope(scope, savepoint, ok);
    }

    // The result messages wait until the scope has ended, so a transaction begun by this command
    // is not held open while the user reads them.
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

// False means that the work must not start. True with the scope left at None means that it runs
// without a transaction or savepoint of its own, and EndScope then has nothing to end.
bool CZyrTransaction::BeginScope(EScope& scope, QString& savepoint)
{
    if (m_bUseDatabase && !m_pDatabase->IsOpen()) {
        if (!m_pDatabase->Open())
            return false;
        // The command's own connection knows the built-in kinds that new rows name as the
        // application's connection does.
        if (const CZyrDatabase* application = ZyrAppDatabase(); application && m_pDatabase == m_pOwnDatabase.get())
            m_pDatabase->CopyTypeKeys(*application);
    }
    // A nested command never opens the database; it keeps its work apart only on an open one.
    if (!m_bUseTransaction || !(m_bUseDatabase || m_pParent) || !m_pDatabase->IsOpen())
        return true;
    try {
        // Inside an open transaction a savepoint limits the undo to this command: if a parent runs
        // three steps and the third fails, the work of the first two stays for the parent to
        // decide on.
        if (m_pDatabase->InTransaction()) {
            savepoint = m_pDatabase->SetSavepoint();
            scope = EScope::Savepoint;
        } else if (m_pDatabase->BeginTrans()) {
            scope = EScope::Transaction;
        } else {
            // A data source without transactions runs a nested step as it comes.
            return !m_bUseDatabase;
        }
    } catch (const CDBException&) {
        return false;
    }
    return true;
}

bool CZyrTransaction::EndScope(EScope scope, const QString& savepoint, bool ok)
{
    // Without a scope the result passes through unchanged; statements already executed stay as
    // they are.
    if (scope == EScope::None)
        return ok;
    try {
        if (scope == EScope::Transaction)
            ok ? m_pDatabase->CommitTrans() : m_pDatabase->Rollback();
        else if (ok)
            m_pDatabase->ReleaseSavepoint(savepoint);
        else
            m_pDatabase->RollbackToSavepoint(savepoint);
    } catch (const CDBException& e) {
        // Work that the database refuses to keep is a failure: what is left of it is undone.
        ReportError(e.m_strError);
        // Undo takes an empty name as the whole transaction, so the savepoint is passed on only
        // when the scope is one.
        CUndoGuard::Undo(m_pDatabase, scope == EScope::Savepoint ? savepoint : QString());
        return false;
    }
    return ok;
}
