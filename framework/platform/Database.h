#pragma once

#include "framework/platform/DbException.h"
#include "framework/platform/DbmsKind.h"

#include <QString>
#include <map>
#include <set>
#include <sql.h>

class COdbcStatement;

// One ODBC connection: what the framework expects of MFC's CDatabase. Connects by connect
// string without prompting, runs statements, keeps manual-commit transactions and answers
// the driver's information. Statements run through COdbcStatement; the connection tracks
// them so that Close detaches them before it disconnects.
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
    bool IsOpen() const { return m_hdbc != SQL_NULL_HDBC; }

    // "ODBC;" and the completed connect string, its password masked.
    QString GetConnect() const { return m_strConnect; }
    bool CanUpdate() const { return !m_bReadOnly; }

    void SetLoginTimeout(int seconds) { m_nLoginTimeout = seconds; }
    void SetQueryTimeout(int seconds) { m_nQueryTimeout = seconds; }
    int GetQueryTimeout() const { return m_nQueryTimeout; }

    // Runs one statement directly; a failure throws CDBException.
    void ExecuteSQL(const QString& sql);

    // Manual-commit transactions on this connection.
    bool CanTransact() const { return m_bCanTransact; }
    bool InTransaction() const { return m_bInTransaction; }
    bool BeginTrans();
    bool CommitTrans();
    bool Rollback();

    // Driver information (SQLGetInfo).
    QString GetInfoString(SQLUSMALLINT infoType) const;
    quint32 GetInfoUInt(SQLUSMALLINT infoType, bool* answered = nullptr) const;
    QString GetDriverFileName() const;
    QString GetDbmsName() const;
    QString GetDbmsVersion() const;
    QString GetDatabaseName() const;
    // SQL_OJ_CAPABILITIES; answered is false when the driver does not say.
    quint32 GetOuterJoinCapabilities(bool* answered = nullptr) const;

    DbmsKind Kind() const { return m_kind; }
    // The identifier quote character; an Oracle connection quotes nothing (a blank).
    QChar m_chIDQuoteChar = QLatin1Char('"');

    SQLHDBC m_hdbc = SQL_NULL_HDBC;

    // Raises the database exception of a failed call on this connection or on a statement.
    [[noreturn]] virtual void ThrowDBException(SQLRETURN rc, SQLHSTMT hstmt = SQL_NULL_HSTMT) const;

private:
    friend class COdbcStatement;
    QString SqliteDeclaredType(const QString& table, const QString& column);
    void Attach(COdbcStatement* statement) { m_statements.insert(statement); }
    void Detach(COdbcStatement* statement) { m_statements.erase(statement); }
    void SetAutoCommit(bool on);
    void RecogniseDbms();

    QString m_strConnect;
    bool m_bReadOnly = false;
    bool m_bCanTransact = false;
    bool m_bInTransaction = false;
    int m_nLoginTimeout = 15;
    int m_nQueryTimeout = 15;
    DbmsKind m_kind = DbmsKind::Other;
    std::set<COdbcStatement*> m_statements;
    // SQLite: declared column types ("table\ncolumn" in lower case) of the tables read so far.
    std::map<QString, QString> m_sqliteDeclaredTypes;
    std::set<QString> m_sqliteTablesDescribed;
};
