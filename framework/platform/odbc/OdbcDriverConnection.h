#pragma once

#include "framework/platform/db/DbConnection.h"

#include <QString>
#include <map>
#include <set>

// A connection through the ODBC driver manager (unixODBC, wide calls): database servers and every
// data source. It recognises the database product from the driver's DBMS name.
class COdbcDriverConnection : public CDbConnection
{
public:
    COdbcDriverConnection(const QString& connect, bool readOnly, int loginTimeout);
    ~COdbcDriverConnection() override;

    QString CompletedConnect() const override { return m_strCompleted; }
    DbmsKind Kind() const override { return m_kind; }
    bool CanTransact() const override { return m_bCanTransact; }
    void BeginTransaction(const SDbTransactionUse& use) override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    // PostgreSQL's start of the transaction; nothing from another server or when the server does
    // not answer (a transaction it holds failed).
    std::optional<QString> TransactionMark() override;
    QString InfoString(unsigned short infoType) const override;
    std::optional<quint32> InfoUInt(unsigned short infoType) const override;
    std::unique_ptr<CDbStatement> NewStatement(DbCursor cursor) override;

    // The connection handle (an SQLHDBC).
    void* Handle() const { return m_hdbc; }
    // Raises the exception of a failed call on this connection.
    [[noreturn]] void ThrowError(short retCode) const;
    // psqlODBC hands narrow text over as the server's UTF-8 bytes: it took the process's
    // character locale at the connect, and that was UTF-8.
    bool ReadsNarrowTextAsUtf8() const { return m_bNarrowUtf8; }
    // SQLite: the declared type of a base column, as the catalog gives it; empty when unknown.
    QString SqliteDeclaredType(const QString& table, const QString& column);

private:
    void SetAutoCommit(bool on);
    void SetIsolation(quint32 level);
    // Commits or rolls back (an SQL_COMMIT or SQL_ROLLBACK) and returns to auto-commit.
    void EndTransaction(short completion);
    void RecogniseDbms();

    void* m_hdbc = nullptr;
    QString m_strCompleted;
    bool m_bCanTransact = false;
    bool m_bManualCommit = false;
    // The isolation that a snapshot transaction replaced, back when it ends; 0 when none.
    quint32 m_nIsolationAfter = 0;
    DbmsKind m_kind = DbmsKind::Other;
    bool m_bNarrowUtf8 = false;
    // SQLite: declared column types ("table\ncolumn" in lower case) of the tables read so far.
    std::map<QString, QString> m_sqliteDeclaredTypes;
    std::set<QString> m_sqliteTablesDescribed;
};
