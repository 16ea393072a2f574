/*
 * Opens one ODBC connection, learns from the driver which database product answers, and runs
 * transactions by switching auto-commit. The constructor does the whole connect, and the product
 * it recognises steers later choices here and in the statements, which work on this connection's
 * handle. BeginTransaction may raise the isolation first and then leaves auto-commit;
 * EndTransaction undoes both in the opposite order. Failed calls mostly end in ThrowError, which
 * reads the diagnostics from the connection handle.
 */
#include "framework/platform/odbc/OdbcDriverConnection.h"

#include "framework/platform/odbc/OdbcDiagnostics.h"
#include "framework/platform/odbc/OdbcDriverStatement.h"
#include "framework/platform/odbc/OdbcEnvironment.h"
#include "framework/platform/odbc/OdbcText.h"
#include "framework/platform/values/Utf8Locale.h"

#include <sqlext.h>
#include <utility>
#include <vector>

// InfoString and InfoUInt pass the caller's code to SQLGetInfoW unconverted, so the framework's
// numbers must equal ODBC's.
static_assert(SqlInfo::DataSourceName == SQL_DATA_SOURCE_NAME && SqlInfo::DriverName == SQL_DRIVER_NAME &&
              SqlInfo::DatabaseName == SQL_DATABASE_NAME && SqlInfo::DbmsName == SQL_DBMS_NAME &&
              SqlInfo::DbmsVersion == SQL_DBMS_VER && SqlInfo::IdentifierQuoteChar == SQL_IDENTIFIER_QUOTE_CHAR &&
              SqlInfo::TransactionCapable == SQL_TXN_CAPABLE && SqlInfo::OuterJoinCapabilities == SQL_OJ_CAPABILITIES);
static_assert(SqlOuterJoin::Left == SQL_OJ_LEFT && SqlOuterJoin::Right == SQL_OJ_RIGHT &&
              SqlOuterJoin::Full == SQL_OJ_FULL && SqlOuterJoin::Nested == SQL_OJ_NESTED &&
              SqlOuterJoin::NotOrdered == SQL_OJ_NOT_ORDERED && SqlOuterJoin::Inner == SQL_OJ_INNER &&
              SqlOuterJoin::AllComparisonOps == SQL_OJ_ALL_COMPARISON_OPS);
static_assert(SqlReturn::Error == SQL_ERROR);

COdbcDriverConnection::COdbcDriverConnection(const QString& connect, bool readOnly, int loginTimeout)
{
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_DBC, COdbcEnvironment::Handle(), &m_hdbc);
    if (!SQL_SUCCEEDED(rc)) {
        m_hdbc = nullptr;
        // Without a connection handle the diagnostics can only come from the environment.
        throw OdbcDiagnostics(rc, SQL_HANDLE_ENV, COdbcEnvironment::Handle());
    }
    try {
        // The login timeout governs SQLDriverConnectW and therefore has to be set before it.
        SQLSetConnectAttrW(m_hdbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(loginTimeout)), 0);
        if (readOnly)
            SQLSetConnectAttrW(m_hdbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

        const bool utf8Locale = IsUtf8CType();
        // The driver may write into the string it is given: it gets a copy of its own.
        std::vector<SQLWCHAR> in(connect.utf16(), connect.utf16() + connect.size());
        in.push_back(0);
        SQLWCHAR out[1024] = {};
        SQLSMALLINT outLength = 0;
        rc = SQLDriverConnectW(m_hdbc, nullptr, in.data(), SQLSMALLINT(connect.size()), out,
                               SQLSMALLINT(std::size(out)), &outLength, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(rc))
            ThrowError(rc);
        // The driver reports the full length even when it had to cut the text, so the length is
        // held to the 1023 characters that fit before the terminator.
        m_strCompleted = FromSqlWChar(out, qMin<int>(outLength, int(std::size(out)) - 1));

        // The preset value stands when the driver does not answer, and the connection then counts
        // as unable to transact.
        SQLUSMALLINT txnCapable = SQL_TC_NONE;
        SQLGetInfoW(m_hdbc, SQL_TXN_CAPABLE, &txnCapable, sizeof(txnCapable), nullptr);
        m_bCanTransact = txnCapable != SQL_TC_NONE;
        // Must come before the next line, which reads the m_kind it sets.
        RecogniseDbms();
        m_bNarrowUtf8 = m_kind == DbmsKind::PostgreSql && utf8Locale;
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the handle is released
        // here. The exception already holds its diagnostics by then.
        SQLDisconnect(m_hdbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
        throw;
    }
}

COdbcDriverConnection::~COdbcDriverConnection()
{
    // ODBC refuses to disconnect while a transaction is open, so an unfinished one is rolled back
    // first.
    if (m_bManualCommit)
        SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_ROLLBACK);
    SQLDisconnect(m_hdbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
}

void COdbcDriverConnection::RecogniseDbms()
{
    const QString dbms = InfoString(SQL_DBMS_NAME).toLower();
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
}

std::unique_ptr<CDbStatement> COdbcDriverConnection::NewStatement(DbCursor cursor)
{
    // The statement keeps a reference to this connection and must be destroyed before it.
    return std::make_unique<COdbcDriverStatement>(*this, cursor);
}

QString COdbcDriverConnection::SqliteDeclaredType(const QString& table, const QString& column)
{
    const QString tableKey = table.toLower();
    // The table is marked as read before the query, so one that fails or has no columns is not
    // asked for again.
    if (m_sqliteTablesDescribed.insert(tableKey).second) {
        // A table the catalog cannot describe keeps the driver's own description.
        try {
            COdbcDriverStatement columns(*this, DbCursor::ForwardOnly);
            columns.Columns(table, QString());
            while (columns.Fetch()) {
                // GetText counts columns from 0: 3 is COLUMN_NAME and 5 is TYPE_NAME in the
                // SQLColumns result.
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

void COdbcDriverConnection::SetAutoCommit(bool on)
{
    const SQLRETURN rc = SQLSetConnectAttrW(
        m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    if (!SQL_SUCCEEDED(rc))
        ThrowError(rc);
    // Changed only after the driver agreed, because the destructor relies on it to know whether a
    // rollback is due.
    m_bManualCommit = !on;
}

void COdbcDriverConnection::SetIsolation(quint32 level)
{
    const SQLRETURN rc =
        SQLSetConnectAttrW(m_hdbc, SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(SQLULEN(level)), 0);
    if (!SQL_SUCCEEDED(rc))
        ThrowError(rc);
}

void COdbcDriverConnection::BeginTransaction(const SDbTransactionUse& use)
{
    // The isolation is the connection's before the transaction begins: set by a statement inside
    // it, it would come after whatever the driver sends first (its savepoint of the statement).
    // The embedded file reads one state in every transaction; a server is asked for it.
    if (use.snapshot && m_kind != DbmsKind::Sqlite) {
        SQLULEN level = 0;
        const SQLRETURN rc = SQLGetConnectAttrW(m_hdbc, SQL_ATTR_TXN_ISOLATION, &level, 0, nullptr);
        if (!SQL_SUCCEEDED(rc))
            ThrowError(rc);
        SetIsolation(SQL_TXN_REPEATABLE_READ);
        // Remembered only once the new level is in force; a failure above leaves nothing to
        // restore.
        m_nIsolationAfter = quint32(level);
    }
    SetAutoCommit(false);
}

void COdbcDriverConnection::EndTransaction(short completion)
{
    // A failed commit throws at once and stays in manual commit, so the caller can still roll
    // back. A failed rollback first restores auto-commit and the isolation, and is reported at the
    // end.
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_hdbc, completion);
    if (!SQL_SUCCEEDED(rc) && completion == SQL_COMMIT)
        ThrowError(rc);
    SetAutoCommit(true);
    // The next transaction reads as the connection did before the snapshot.
    if (const quint32 level = std::exchange(m_nIsolationAfter, 0))
        SetIsolation(level);
    if (!SQL_SUCCEEDED(rc))
        ThrowError(rc);
}

void COdbcDriverConnection::CommitTransaction()
{
    EndTransaction(SQL_COMMIT);
}

void COdbcDriverConnection::RollbackTransaction()
{
    EndTransaction(SQL_ROLLBACK);
}

std::optional<QString> COdbcDriverConnection::TransactionMark()
{
    if (m_kind != DbmsKind::PostgreSql)
        return std::nullopt;
    try {
        COdbcDriverStatement mark(*this, DbCursor::ForwardOnly);
        // transaction_timestamp() keeps one value for a whole transaction, so equal marks point to
        // the same one.
        mark.ExecDirect(QStringLiteral("SELECT CAST(transaction_timestamp() AS VARCHAR(40))"));
        return mark.Fetch() ? mark.GetText(0) : std::nullopt;
    } catch (const CDBException&) {
        return std::nullopt;
    }
}

QString COdbcDriverConnection::InfoString(unsigned short infoType) const
{
    SQLWCHAR buffer[512] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(m_hdbc, infoType, buffer, sizeof(buffer), &length)))
        return QString();
    // SQLGetInfoW counts in bytes: a reported length of 20 is 10 characters of two bytes.
    return FromSqlWChar(buffer, qMin<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), std::size(buffer) - 1));
}

std::optional<quint32> COdbcDriverConnection::InfoUInt(unsigned short infoType) const
{
    SQLUINTEGER value = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(m_hdbc, infoType, &value, sizeof(value), nullptr)))
        return std::nullopt;
    return value;
}

void COdbcDriverConnection::ThrowError(short retCode) const
{
    throw OdbcDiagnostics(retCode, SQL_HANDLE_DBC, m_hdbc);
}
