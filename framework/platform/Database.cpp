/*
 * Owns one ODBC connection handle from connect to disconnect. OpenEx allocates it, connects, then
 * asks the driver for its transaction support, DBMS and quote character, which later calls rely
 * on. Statements on the connection are kept in m_statements, so that Close can free them while the
 * handle still exists. BeginTrans turns autocommit off; CommitTrans and Rollback end the
 * transaction and turn it on again.
 */
#include "framework/platform/Database.h"

#include "framework/platform/OdbcConnectString.h"
#include "framework/platform/OdbcEnvironment.h"
#include "framework/platform/OdbcStatement.h"
#include "framework/platform/OdbcText.h"

#include <sqlext.h>
#include <vector>

CDatabase::CDatabase() = default;

CDatabase::~CDatabase()
{
    Close();
}

bool CDatabase::OpenEx(const QString& connect, unsigned options)
{
    // Opening again first drops the earlier connection, rolling back a transaction still open on
    // it.
    Close();
    m_bReadOnly = (options & openReadOnly) != 0;

    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_DBC, COdbcEnvironment::Handle(), &m_hdbc);
    if (!SQL_SUCCEEDED(rc)) {
        // With no connection handle to ask, the diagnostics come from the environment, and the
        // null handle keeps IsOpen false.
        m_hdbc = SQL_NULL_HDBC;
        throw CDBException::FromHandle(rc, SQL_HANDLE_ENV, COdbcEnvironment::Handle());
    }
    try {
        // The login timeout affects only a connect made after it is set.
        SQLSetConnectAttrW(m_hdbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(m_nLoginTimeout)), 0);
        if (m_bReadOnly)
            SQLSetConnectAttrW(m_hdbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

        // The driver may write into the string it is given: it gets a copy of its own.
        std::vector<SQLWCHAR> in(connect.utf16(), connect.utf16() + connect.size());
        in.push_back(0);
        SQLWCHAR out[1024] = {};
        SQLSMALLINT outLength = 0;
        rc = SQLDriverConnectW(m_hdbc, nullptr, in.data(), SQLSMALLINT(connect.size()), out,
                               SQLSMALLINT(std::size(out)), &outLength, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(rc))
            ThrowDBException(rc);
        // outLength is the full length even when the buffer cut the string: 1500 is reported with
        // only 1023 characters present, hence the cap.
        const QString completed = FromSqlWChar(out, qMin<int>(outLength, int(std::size(out)) - 1));
        m_strConnect = QStringLiteral("ODBC;") + MaskConnectStringPasswords(completed.isEmpty() ? connect : completed);

        SQLUSMALLINT txnCapable = SQL_TC_NONE;
        SQLGetInfoW(m_hdbc, SQL_TXN_CAPABLE, &txnCapable, sizeof(txnCapable), nullptr);
        m_bCanTransact = txnCapable != SQL_TC_NONE;
        RecogniseDbms();
    } catch (...) {
        // ThrowDBException has already copied the diagnostics, so the handle can go; nulling it
        // keeps the destructor from freeing it twice.
        SQLDisconnect(m_hdbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
        m_hdbc = SQL_NULL_HDBC;
        throw;
    }
    return true;
}

void CDatabase::RecogniseDbms()
{
    // Matches part of the lower-cased name, so "Microsoft SQL Server" is recognised as SqlServer.
    const QString dbms = GetDbmsName().toLower();
    if (dbms.contains(QLatin1String("sqlite")))
        m_kind = DbmsKind::Sqlite;
    else if (dbms.contains(QLatin1String("postgres")))
        m_kind = DbmsKind::PostgreSql;
    else if (dbms.contains(QLatin1String("sql server")))
        m_kind = DbmsKind::SqlServer;
    else if (dbms.contains(QLatin1String("oracle")))
        m_kind = DbmsKind::Oracle;
    else
        m_kind = DbmsKind::Other;
    const QString quote = GetInfoString(SQL_IDENTIFIER_QUOTE_CHAR);
    m_chIDQuoteChar = quote.isEmpty() ? QLatin1Char(' ') : quote.at(0);
}

void CDatabase::Close()
{
    if (m_hdbc == SQL_NULL_HDBC)
        return;
    // Runs over a copy, so a statement that detaches itself while being freed cannot invalidate
    // the loop's iterator.
    for (COdbcStatement* statement : std::set<COdbcStatement*>(m_statements))
        statement->Free();
    m_statements.clear();
    // ODBC refuses to disconnect while a manual-commit transaction is open, so it is ended first.
    if (m_bInTransaction)
        SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_ROLLBACK);
    SQLDisconnect(m_hdbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
    m_hdbc = SQL_NULL_HDBC;
    m_bInTransaction = false;
    m_kind = DbmsKind::Other;
    // The next OpenEx may reach another database, where the cached column types would not hold.
    m_sqliteDeclaredTypes.clear();
    m_sqliteTablesDescribed.clear();
}

QString CDatabase::SqliteDeclaredType(const QString& table, const QString& column)
{
    const QString tableKey = table.toLower();
    // The table is marked before the catalog is asked, so one that fails or lists no columns is
    // not queried again.
    if (m_sqliteTablesDescribed.insert(tableKey).second) {
        // A table the catalog cannot describe keeps the driver's own description.
        try {
            COdbcStatement columns(*this);
            columns.Columns(table);
            while (columns.Fetch()) {
                // Counted from zero, 3 and 5 are COLUMN_NAME and TYPE_NAME of the SQLColumns
                // result.
                const QString name = columns.GetText(3).value_or(QString());
                m_sqliteDeclaredTypes[tableKey + QLatin1Char('\n') + name.toLower()] =
                    columns.GetText(5).value_or(QString());
            }
        } catch (const CDBException&) {
        }
    }
    const auto found = m_sqliteDeclaredTypes.find(tableKey + QLatin1Char('\n') + column.toLower());
    return found == m_sqliteDeclaredTypes.end() ? QString() : found->second;
}

void CDatabase::ExecuteSQL(const QString& sql)
{
    COdbcStatement statement(*this);
    statement.ExecDirect(sql);
}

void CDatabase::SetAutoCommit(bool on)
{
    const SQLRETURN rc = SQLSetConnectAttrW(
        m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
}

bool CDatabase::BeginTrans()
{
    // Transactions do not nest: a second call returns false and leaves the running one untouched.
    if (!IsOpen() || !m_bCanTransact || m_bInTransaction)
        return false;
    SetAutoCommit(false);
    // Set only after autocommit is off; if that throws, no transaction is recorded.
    m_bInTransaction = true;
    return true;
}

bool CDatabase::CommitTrans()
{
    if (!m_bInTransaction)
        return false;
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_COMMIT);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc); // still in the transaction: the caller rolls back
    m_bInTransaction = false;
    SetAutoCommit(true);
    return true;
}

bool CDatabase::Rollback()
{
    if (!m_bInTransaction)
        return false;
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_ROLLBACK);
    // Unlike after a failed commit, the transaction counts as over here even when the driver
    // reports an error.
    m_bInTransaction = false;
    SetAutoCommit(true);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    return true;
}

QString CDatabase::GetInfoString(SQLUSMALLINT infoType) const
{
    if (!IsOpen())
        return QString();
    SQLWCHAR buffer[512] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(m_hdbc, infoType, buffer, sizeof(buffer), &length)))
        return QString();
    // The driver gives the length in bytes: with two-byte characters "PostgreSQL" reports 20,
    // which becomes 10.
    return FromSqlWChar(buffer, qMin<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), std::size(buffer) - 1));
}

quint32 CDatabase::GetInfoUInt(SQLUSMALLINT infoType, bool* answered) const
{
    SQLUINTEGER value = 0;
    // A failed query and a genuine 0 both return 0; only answered tells them apart.
    const bool ok = IsOpen() && SQL_SUCCEEDED(SQLGetInfoW(m_hdbc, infoType, &value, sizeof(value), nullptr));
    if (answered)
        *answered = ok;
    return ok ? value : 0;
}

QString CDatabase::GetDriverFileName() const
{
    return GetInfoString(SQL_DRIVER_NAME);
}

QString CDatabase::GetDbmsName() const
{
    return GetInfoString(SQL_DBMS_NAME);
}

QString CDatabase::GetDbmsVersion() const
{
    return GetInfoString(SQL_DBMS_VER);
}

QString CDatabase::GetDatabaseName() const
{
    return GetInfoString(SQL_DATABASE_NAME);
}

quint32 CDatabase::GetOuterJoinCapabilities(bool* answered) const
{
    return GetInfoUInt(SQL_OJ_CAPABILITIES, answered);
}

void CDatabase::ThrowDBException(SQLRETURN rc, SQLHSTMT hstmt) const
{
    // ODBC keeps diagnostics on the handle whose call failed, so a given statement is asked before
    // the connection.
    if (hstmt != SQL_NULL_HSTMT)
        throw CDBException::FromHandle(rc, SQL_HANDLE_STMT, hstmt);
    throw CDBException::FromHandle(rc, SQL_HANDLE_DBC, m_hdbc);
}
