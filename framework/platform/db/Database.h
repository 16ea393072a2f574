#pragma once

#include "framework/platform/db/DbCursor.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/db/DbTransactionUse.h"
#include "framework/platform/db/DbmsKind.h"
#include "framework/platform/db/SqlCodes.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CDbConnection;
class CDbStatement;
class COdbcStatement;

// One database connection: what the framework expects of MFC's CDatabase. Connects by connect
// string without prompting, runs statements, keeps manual-commit transactions and answers the
// driver's information, on the back-end connection (CDbConnection) that the connect string names.
// Statements run through COdbcStatement; the connection tracks them so that Close detaches them
// before it disconnects.
class CDatabase
{
public:
    enum OpenOptions : unsigned
    {
        openReadOnly = 0x0001,
        noOdbcDialog = 0x0008,
        forceOdbcDialog = 0x0010,
    };

    CDatabase();
    virtual ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Connects with the connect string (there is no ODBC dialog on this platform: the
    // driver manager never prompts). Returns TRUE on success; a driver failure throws.
    virtual bool OpenEx(const QString& connect, unsigned options = noOdbcDialog);
    virtual void Close();
    bool IsOpen() const { return m_pConnection != nullptr; }

    // "ODBC;" and the completed connect string, its password masked.
    QString GetConnect() const { return m_strConnect; }
    bool CanUpdate() const { return !m_bReadOnly; }

    void SetLoginTimeout(int seconds) { m_nLoginTimeout = seconds; }
    void SetQueryTimeout(int seconds) { m_nQueryTimeout = seconds; }
    int GetQueryTimeout() const { return m_nQueryTimeout; }

    // Runs one statement directly; a failure throws CDBException.
    void ExecuteSQL(const QString& sql);
    // The statement prepared for the text, kept for the next caller with the same text until the
    // connection closes; the least recently used gives way beyond a few dozen. It is for writing
    // statements run to their end at once: a caller keeps it only until its next call here.
    COdbcStatement& PreparedStatement(const QString& sql);
    // Reading statements that their recordsets closed, kept prepared on the embedded library for
    // the next open of the same text with the same cursor: a recordset opened again and again (a
    // lookup read anew for each row, a list refreshed) parses its SELECT once. Take hands one out,
    // or nothing; Keep takes one back, closed, dropping it where one of the text is kept already or
    // where the connection is another back-end's.
    bool KeepsStatements() const { return m_bKeepsStatements; }
    std::unique_ptr<COdbcStatement> TakeKeptStatement(const QString& sql, DbCursor cursor);
    void KeepStatement(const QString& sql, DbCursor cursor, std::unique_ptr<COdbcStatement> statement);

    // Manual-commit transactions on this connection.
    bool CanTransact() const { return m_bCanTransact; }
    bool InTransaction() const { return m_bInTransaction; }
    bool BeginTrans(const SDbTransactionUse& use = {});
    bool CommitTrans();
    bool Rollback();
    // Nested savepoints in the open transaction, so that a part of it can be undone: SetSavepoint
    // returns the name that ReleaseSavepoint (keep the part) or RollbackToSavepoint (undo it) ends,
    // the innermost first. A failure throws; so does the rollback to a savepoint that is gone,
    // without naming it (see SavepointExists).
    QString SetSavepoint();
    void ReleaseSavepoint(const QString& name);
    void RollbackToSavepoint(const QString& name);
    // Whether the savepoint of the name still holds: set and not yet ended here, in the transaction
    // in which the first savepoint was set (the back-end tells, when it can, whether that one
    // still lasts), and passed by no transaction-control statement the program ran itself.
    bool SavepointExists(const QString& name);

    // Driver information, asked by SqlInfo code.
    QString GetInfoString(unsigned short infoType) const;
    quint32 GetInfoUInt(unsigned short infoType, bool* answered = nullptr) const;
    QString GetDriverFileName() const;
    QString GetDbmsName() const;
    QString GetDbmsVersion() const;
    QString GetDatabaseName() const;
    // SqlOuterJoin bits; answered is false when the driver does not say.
    quint32 GetOuterJoinCapabilities(bool* answered = nullptr) const;

    DbmsKind Kind() const { return m_kind; }
    // See CDbConnection::UpperCase; nothing when closed.
    std::optional<QString> UpperCase(const QString& text) const;
    // The identifier quote character; an Oracle connection quotes nothing (a blank).
    QChar m_chIDQuoteChar = QLatin1Char('"');

private:
    friend class COdbcStatement;
    CDbConnection& Connection() const;
    // Transaction control goes straight to the back-end: no escapes, no injected faults.
    void RunControl(const QString& sql);
    // A statement that commits, rolls back, begins or sets or ends a savepoint ends the certainty
    // of the savepoints set so far.
    void NoteStatement(const QString& sql);
    // The savepoint and those set inside it are no longer the program's to name.
    void EndSavepoint(const QString& name);
    void ForgetSavepoints();
    void Attach(COdbcStatement* statement) { m_statements.insert(statement); }
    void Detach(COdbcStatement* statement) { m_statements.erase(statement); }

    std::unique_ptr<CDbConnection> m_pConnection;
    QString m_strConnect;
    bool m_bReadOnly = false;
    bool m_bCanTransact = false;
    bool m_bInTransaction = false;
    int m_nSavepoints = 0;
    // The savepoints set and not yet ended, certainly not touched by another statement.
    std::vector<QString> m_savepoints;
    // The back-end's mark of the transaction, taken with its first savepoint.
    std::optional<QString> m_transactionMark;
    bool m_bTransactionMarked = false;
    int m_nLoginTimeout = 15;
    int m_nQueryTimeout = 15;
    DbmsKind m_kind = DbmsKind::Other;
    std::set<COdbcStatement*> m_statements;
    struct PreparedEntry
    {
        QString sql;
        std::unique_ptr<COdbcStatement> statement;
        quint64 lastUse = 0;
    };
    std::vector<PreparedEntry> m_prepared;
    quint64 m_nPreparedUses = 0;
    struct KeptEntry
    {
        QString sql;
        DbCursor cursor;
        std::unique_ptr<COdbcStatement> statement;
        quint64 lastUse = 0;
        bool Is(const QString& text, DbCursor kind) const { return cursor == kind && sql == text; }
    };
    std::vector<KeptEntry> m_kept;
    bool m_bKeepsStatements = false;
    quint64 m_nKept = 0;
    // The embedded database's transaction-control statements, prepared once (a few per nesting depth).
    std::map<QString, std::unique_ptr<CDbStatement>> m_controls;
};
