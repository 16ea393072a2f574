#pragma once

#include "framework/platform/db/DbConnection.h"

#include <QString>
#include <chrono>
#include <memory>
#include <set>

class CSqliteCheckpointer;
class CSqliteStatement;
struct sqlite3;

// The embedded database file through the SQLite C API: foreign keys enforced, a WAL journal, a
// busy timeout, and the Czech text functions and collation registered in-process. It answers the
// driver information as the SQLite ODBC driver does over the same file, so that callers see one
// kind of embedded database whichever way it is reached.
class CSqliteConnection : public CDbConnection
{
public:
    CSqliteConnection(const QString& connect, const QString& path, bool readOnly);
    ~CSqliteConnection() override;

    QString CompletedConnect() const override { return m_strConnect; }
    DbmsKind Kind() const override { return DbmsKind::Sqlite; }
    bool CanTransact() const override { return true; }
    void BeginTransaction(const SDbTransactionUse& use) override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    // The count of the transactions ended on the connection; empty outside a transaction.
    std::optional<QString> TransactionMark() override;
    QString InfoString(unsigned short infoType) const override;
    std::optional<quint32> InfoUInt(unsigned short infoType) const override;
    // The connection's upper() is the program's own (see RegisterSqliteCzechText).
    std::optional<QString> UpperCase(const QString& text) const override;
    std::unique_ptr<CDbStatement> NewStatement(DbCursor cursor) override;

    sqlite3* Handle() const { return m_db; }
    // A read-only connection of its own to the same file; none for a database that lives in this
    // connection alone.
    std::unique_ptr<CSqliteConnection> OpenReader() const;
    // Raises the exception of the last failed call on this connection (rc its result code).
    [[noreturn]] void ThrowError(int rc) const;
    // A statement of the connection is about to run for at most timeoutSeconds (0: no limit);
    // SQLite interrupts it at the deadline.
    void SetDeadline(int timeoutSeconds);
    // The statements made on the connection, for ReleaseSnapshots.
    void Attach(CSqliteStatement* statement) { m_statements.insert(statement); }
    void Detach(CSqliteStatement* statement) { m_statements.erase(statement); }
    // Outside a transaction every statement sees what is committed when it starts: the results
    // being read by the other statements give up the snapshot they keep.
    void ReleaseSnapshots(const CSqliteStatement* running);

private:
    static int Committed(void* connection, sqlite3* db, const char* name, int pages);
    static int Progress(void* connection);
    static int Ended(void* connection);
    void Run(const char* sql);

    sqlite3* m_db = nullptr;
    QString m_strConnect;
    QString m_strPath;
    std::set<CSqliteStatement*> m_statements;
    std::unique_ptr<CSqliteCheckpointer> m_checkpointer;
    bool m_bHasDeadline = false;
    // Every commit and rollback of a whole transaction, also one a statement of its own makes.
    quint64 m_nEndedTransactions = 0;
    std::chrono::steady_clock::time_point m_deadline;
};
