#pragma once

#include "framework/data/errors/ZyrMessageService.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/db/DbUncheckedForeignKeys.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDBException;
class CZyrDatabase;
class QObject;

// The base of every command object: an operation that changes data beyond one form. Execute runs
// the virtual steps in a fixed order: the user's right, the preparation (dialogs, checks), the
// database and its transaction, the work, commit or rollback by the outcome, and the outcome
// message (written to the log on a command-line run).
// Commands nest on one connection: a command built under a parent, or built while another command
// runs, works on that command's database. When a transaction is open there it joins it under a
// savepoint, so that its failure undoes only its own work and the outer command decides; when the
// outer command holds none, the inner one commits its own.
class CZyrTransaction
{
public:
    // With a database object of its own, connected by the first Execute that needs it.
    CZyrTransaction();
    explicit CZyrTransaction(QObject* callingWindow);
    // On the given database object; useDatabase: Execute may open it and run the transaction.
    CZyrTransaction(CZyrDatabase* database, bool useDatabase);
    // A step of the parent command (with a null parent, a command with its own database).
    explicit CZyrTransaction(CZyrTransaction* parent);
    // The innermost command whose Execute runs on this thread, else null.
    static CZyrTransaction* Running();
    // Called after every command that no other command runs, whatever its outcome (the shell
    // shows the documents it left open); an empty function removes it.
    static void SetFinishedHook(std::function<void()> hook);
    // Calls the function once the outermost running command has ended and shown its outcome; at once when no
    // command runs.
    static void WhenFinished(std::function<void()> call);
    virtual ~CZyrTransaction();
    CZyrTransaction(const CZyrTransaction&) = delete;
    CZyrTransaction& operator=(const CZyrTransaction&) = delete;

    // ---- The steps, in the order of the framework.
    virtual void OnFinished() {}
    virtual void WriteLog(const QString& text);
    // No dialog may be shown: the program carries out a command from its command line.
    virtual bool IsSilent() const;
    virtual void Cleanup() {}
    // Dialogs, wizards, checks and confirmations before the work; false cancels.
    virtual bool DoPrepare() { return true; }
    // Runs the whole sequence; true when the work succeeded (and was committed).
    bool Execute();
    virtual void CloseRecordsets() {}
    virtual bool OpenRecordsets(CZyrDatabase*) { return true; }
    virtual bool Exec() { return true; }

    // Runs the report once the run's work is committed, and never when it is undone: at the end
    // of this run, or, when the run joined the transaction of the command it runs in, at that
    // command's commit. A report that fails is shown; the work stays kept.
    void ReportAfterCommit(std::function<void()> report);

    void SetMessages(int successId, int failureId);
    void SetQuiet() { m_bQuiet = true; }
    bool IsQuiet() const { return m_bQuiet; }
    void SetUseTransaction(bool use) { m_bUseTransaction = use; }
    // For a command whose rows refer only to rows it reads within its own transaction: the
    // embedded database skips the row-by-row foreign key checks of its writes
    // (CDbUncheckedForeignKeys). A step of another command checks as that command does.
    void SetRefersOnlyToRowsRead() { m_bRefersOnlyToRowsRead = true; }
    // For a command whose reads must agree with each other (an export): its own transaction reads
    // one state of the database, whatever other connections commit meanwhile.
    void SetReadsOneSnapshot(bool snapshot) { m_bReadsOneSnapshot = snapshot; }
    bool UsesDatabase() const { return m_bUseDatabase; }
    bool HasParent() const { return m_pParent != nullptr; }
    void SetRight(long rightCode, long rightRecord);
    long GetRightCode() const { return m_nRightCode; }
    long GetRightRecord() const { return m_nRightRecord; }
    void SetErrorText(const QString& text) { m_strErrorText = text; }
    QString GetErrorText() const { return m_strErrorText; }
    void SetResultText(const QString& text) { m_strResultText = text; }
    bool IsErrorShown() const { return m_bErrorShown; }
    CZyrDatabase* GetDatabase() const { return m_pDatabase; }
    QObject* GetCallingWindow() const { return m_pCallingWindow; }
    // What DoPrepare returned in the last run.
    bool GetPrepareResult() const { return m_bPrepareResult; }

    // In the log on a silent run, else in a message box of the kind.
    void ShowMessage(const QString& text, EZyrMessage kind);
    // Keeps the text as the error text and shows it (a plain box) unless the command is quiet.
    void ReportError(const QString& text);
    // The same for a database exception, which shows nothing when it has been shown already.
    void ReportError(const CDBException& e);
    // Passes the failure of the last run on to the caller as a database exception, marked shown
    // when the run has shown it.
    [[noreturn]] void ThrowFailure() const;
    void ShowResultText(bool ok);
    // A Yes/No question with the question icon, No the default button unless given; on a silent run
    // ZyrAnswerUnattended answers it.
    bool AskYesNo(const QString& text, EZyrDefaultButton defaultButton = EZyrDefaultButton::No);

protected:
    // Opens the command's database as the run does before its work, for a preparation step that reads rows (the
    // run itself opens it only after the preparation, so that a cancel leaves no connection); false when it does not
    // open.
    bool OpenDatabase();

    QString m_strResultText;

private:
    void CreateOwnDatabase();
    void AskViewRight();
    // Opens what the run needs and the scope of its work: false, with the failure reported, when
    // the database cannot be opened or the transaction begun.
    bool BeginScope(std::optional<CZyrTransactionScope>& scope, std::optional<CDbUncheckedForeignKeys>& unchecked);
    // Keeps or undoes the run's work by its outcome; false when keeping it failed.
    bool EndScope(std::optional<CZyrTransactionScope>& scope, bool ok);
    // The reports of a kept run: run now, or handed to the outer command whose transaction holds
    // the work.
    void RunReports(bool ok, bool joined, CZyrTransaction* outer);

    CZyrTransaction* m_pParent = nullptr;
    bool m_bErrorShown = false;
    QObject* m_pCallingWindow = nullptr;
    std::unique_ptr<CZyrDatabase> m_pOwnDatabase;
    bool m_bUseDatabase = true;
    bool m_bUseTransaction = true;
    bool m_bRefersOnlyToRowsRead = false;
    bool m_bReadsOneSnapshot = false;
    CZyrDatabase* m_pDatabase = nullptr;
    QString m_strErrorText;
    bool m_bQuiet = false;
    int m_nSuccessMessageId = 0;
    int m_nFailureMessageId = 0;
    long m_nRightCode = -1;
    long m_nRightRecord = -1;
    bool m_bPrepareResult = false;
    std::vector<std::function<void()>> m_reports;
};
