#include "framework/data/ZyrTransaction.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrStrings.h"

namespace {

void RollbackQuietly(CZyrDatabase* database)
{
    if (!database || !database->InTransaction())
        return;
    try {
        database->Rollback();
    } catch (const CDBException&) {
        // The failure already reported says what went wrong.
    }
}

// Rolls back a transaction that an exception other than a database exception leaves open.
class CTransactionGuard
{
public:
    explicit CTransactionGuard(CZyrDatabase* database) : m_pDatabase(database) {}
    ~CTransactionGuard() { RollbackQuietly(m_pDatabase); }
    CTransactionGuard(const CTransactionGuard&) = delete;
    CTransactionGuard& operator=(const CTransactionGuard&) = delete;

private:
    CZyrDatabase* m_pDatabase;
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

void CZyrTransaction::CreateOwnDatabase()
{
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
    if (IsSilent())
        WriteLog(text);
    else
        ZyrShowMessage(kind, text);
}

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

bool CZyrTransaction::AskYesNo(const QString& text, EZyrMessage kind)
{
    if (IsSilent()) {
        WriteLog(text);
        return false;
    }
    return ZyrAskYesNo(kind, text);
}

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

    const bool transaction = m_bUseDatabase && m_bUseTransaction;
    if (m_bUseDatabase) {
        if (!m_pDatabase->IsOpen() && !m_pDatabase->Open())
            return false;
        if (m_bUseTransaction) {
            try {
                if (!m_pDatabase->BeginTrans())
                    return false;
            } catch (const CDBException&) {
                return false;
            }
        }
    }

    CTransactionGuard guard(transaction ? m_pDatabase : nullptr);
    bool ok = false;
    try {
        ok = OpenRecordsets(m_pDatabase);
        if (ok)
            ok = Exec();
    } catch (const CDBException& e) {
        ReportError(e.m_strError);
        ok = false;
    }
    if (transaction) {
        try {
            if (ok)
                m_pDatabase->CommitTrans();
            else
                m_pDatabase->Rollback();
        } catch (const CDBException& e) {
            // A commit that the database refuses is a failure: what is left is rolled back.
            ReportError(e.m_strError);
            ok = false;
            RollbackQuietly(m_pDatabase);
        }
    }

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
