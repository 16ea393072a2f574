/*
 * Runs one connection's life over a back-end chosen by the connect string: statements,
 * transactions, savepoints and driver information go through m_pConnection, which is null while
 * closed. OpenEx fills the state that the rest reads, such as m_kind, and Close takes it down,
 * statements before the connection. Three caches hold statements by their text: prepared writes,
 * closed reads waiting for another open, and the embedded database's savepoint control. The record
 * of savepoints starts afresh with each BeginTrans and each Close.
 */
#include "framework/platform/db/Database.h"

#include "framework/platform/db/DbConnection.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/db/DbStatement.h"
#include "framework/platform/embedded/SqliteConnection.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcDriverConnection.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

namespace {

// Makes room for one entry more in a cache of at most `most`: the least recently used gives way.
template <typename Entry> void MakeRoom(std::vector<Entry>& entries, size_t most)
{
    // One entry goes at most, so this must run before each insertion: with 32 entries and a limit
    // of 32, one is erased and the new one makes 32 again.
    if (entries.size() >= most)
        entries.erase(std::min_element(entries.begin(), entries.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; }));
}

} // namespace

CDatabase::CDatabase() = default;

CDatabase::~CDatabase()
{
    // A virtual call in a destructor stays in this class, so a derived override of Close doesn't
    // run from here.
    Close();
}

bool CDatabase::OpenEx(const QString& connect, unsigned options)
{
    // The old connection goes first; if the new back-end then throws from its constructor, the
    // object is left closed.
    Close();
    m_bReadOnly = (options & openReadOnly) != 0;
    const QString file = SqliteConnectFile(connect);
    // A statement of the SQLite ODBC driver kept and run again read no rows: only the library's own are kept.
    m_bKeepsStatements = !file.isEmpty();
    if (file.isEmpty())
        m_pConnection = std::make_unique<COdbcDriverConnection>(connect, m_bReadOnly, m_nLoginTimeout);
    else
        m_pConnection = std::make_unique<CSqliteConnection>(connect, file, m_bReadOnly);
    const QString completed = m_pConnection->CompletedConnect();
    m_strConnect = QStringLiteral("ODBC;") + MaskConnectStringPasswords(completed.isEmpty() ? connect : completed);
    m_bCanTransact = m_pConnection->CanTransact();
    m_kind = m_pConnection->Kind();
    const QString quote = GetInfoString(SqlInfo::IdentifierQuoteChar);
    m_chIDQuoteChar = quote.isEmpty() ? QLatin1Char(' ') : quote.at(0);
    return true;
}

void CDatabase::Close()
{
    if (!m_pConnection)
        return;
    // Nothing is committed here: the back-end rolls back open work as it is destroyed. Statements
    // must go before it, so the cached ones are destroyed first and those owned by callers are
    // freed below.
    m_prepared.clear();
    m_kept.clear();
    m_controls.clear();
    // The loop walks a copy, because a statement that detaches itself on the way erases its entry
    // from m_statements, which would break an iteration over the set itself.
    for (COdbcStatement* statement : std::set<COdbcStatement*>(m_statements))
        statement->Free();
    m_statements.clear();
    m_pConnection.reset();
    m_bInTransaction = false;
    ForgetSavepoints();
    m_kind = DbmsKind::Other;
}

CDbConnection& CDatabase::Connection() const
{
    if (!m_pConnection)
        throw CDBException(SqlReturn::Error, QStringLiteral("08003"), 0, QStringLiteral("Databáze není otevřena."));
    return *m_pConnection;
}

void CDatabase::ExecuteSQL(const QString& sql)
{
    COdbcStatement statement(*this);
    statement.ExecDirect(sql);
}

COdbcStatement& CDatabase::PreparedStatement(const QString& sql)
{
    constexpr size_t kKept = 32;
    ++m_nPreparedUses;
    // Texts must match exactly, so values belong in bound parameters: SQL with changing literals
    // would fill the places with statements that are not asked for again.
    for (PreparedEntry& entry : m_prepared) {
        if (entry.sql == sql) {
            entry.lastUse = m_nPreparedUses;
            return *entry.statement;
        }
    }
    auto statement = std::make_unique<COdbcStatement>(*this);
    // Prepared before room is made, so that a text the back-end refuses throws without costing a
    // cached statement.
    statement->Prepare(sql);
    MakeRoom(m_prepared, kKept);
    m_prepared.push_back({.sql = sql, .statement = std::move(statement), .lastUse = m_nPreparedUses});
    // Entries may move as the vector grows, but the statement itself stays put on the heap: the
    // reference holds until its entry gives way or the connection closes.
    return *m_prepared.back().statement;
}

std::unique_ptr<COdbcStatement> CDatabase::TakeKeptStatement(const QString& sql, DbCursor cursor)
{
    const auto kept =
        std::find_if(m_kept.begin(), m_kept.end(), [&](const KeptEntry& entry) { return entry.Is(sql, cursor); });
    if (kept == m_kept.end())
        return nullptr;
    // Ownership leaves the cache with the statement, so two readers of the same text open at once
    // can't share one; the second gets null.
    std::unique_ptr<COdbcStatement> statement = std::move(kept->statement);
    m_kept.erase(kept);
    return statement;
}

void CDatabase::KeepStatement(const QString& sql, DbCursor cursor, std::unique_ptr<COdbcStatement> statement)
{
    // Enough for the recordsets of a form or of a sheet's row; beyond, the longest kept gives way.
    constexpr size_t kKept = 24;
    if (!m_bKeepsStatements || !statement || !statement->IsAttached() || cursor == DbCursor::Streamed ||
        std::any_of(m_kept.begin(), m_kept.end(), [&](const KeptEntry& entry) { return entry.Is(sql, cursor); }))
        return;
    statement->CloseCursor();
    MakeRoom(m_kept, kKept);
    m_kept.push_back({.sql = sql, .cursor = cursor, .statement = std::move(statement), .lastUse = ++m_nKept});
}

bool CDatabase::BeginTrans(const SDbTransactionUse& use)
{
    // Transactions don't nest: a second call returns false and leaves the open one alone. The flag
    // is set only after the back-end has begun, so a throw there leaves the object outside a
    // transaction.
    if (!IsOpen() || !m_bCanTransact || m_bInTransaction)
        return false;
    m_pConnection->BeginTransaction(use);
    m_bInTransaction = true;
    ForgetSavepoints();
    return true;
}

std::optional<QString> CDatabase::UpperCase(const QString& text) const
{
    return m_pConnection ? m_pConnection->UpperCase(text) : std::nullopt;
}

bool CDatabase::CommitTrans()
{
    if (!m_bInTransaction)
        return false;
    // An injected fault throws before the back-end commits, so m_bInTransaction stays set and
    // Rollback still works, just as after a real failure.
    CDbFaultInjection::OnCommit();
    m_pConnection->CommitTransaction(); // a failure leaves the transaction open: the caller rolls back
    m_bInTransaction = false;
    return true;
}

bool CDatabase::Rollback()
{
    if (!m_bInTransaction)
        return false;
    // Cleared before the call, because a rollback that fails throws only after returning to
    // auto-commit; the flag would otherwise outlive the transaction.
    m_bInTransaction = false;
    m_pConnection->RollbackTransaction();
    return true;
}

void CDatabase::RunControl(const QString& sql)
{
    // A long import sets and releases a savepoint for every row: the embedded database keeps each
    // such statement parsed. A server's driver runs them as it always has.
    if (m_kind != DbmsKind::Sqlite) {
        Connection().NewStatement(DbCursor::ForwardOnly)->ExecDirect(sql);
        return;
    }
    // A std::map doesn't move its entries, so the reference stays good. Names repeat by depth, so
    // a thousand rows at depth 1 need no more than SAVEPOINT, ROLLBACK TO SAVEPOINT and RELEASE
    // SAVEPOINT of zyr_sp1.
    std::unique_ptr<CDbStatement>& statement = m_controls[sql];
    if (!statement) {
        statement = Connection().NewStatement(DbCursor::ForwardOnly);
        statement->Prepare(sql);
    }
    // The guard also runs when Execute throws, so the cached statement doesn't stay open for its
    // next use.
    const auto reset = qScopeGuard([&statement] { statement->CloseCursor(); });
    statement->Execute();
}

QString CDatabase::SetSavepoint()
{
    if (!m_bInTransaction)
        throw CDBException(SqlReturn::Error, QStringLiteral("25000"), 0, QStringLiteral("Transakce není otevřena."));
    // The number is the nesting depth: with two savepoints open the next is zyr_sp3, and once that
    // has ended the name is used again. The count rises only after the back-end has accepted the
    // statement.
    const QString name = QStringLiteral("zyr_sp%1").arg(m_nSavepoints + 1);
    RunControl((m_kind == DbmsKind::SqlServer ? QStringLiteral("SAVE TRANSACTION ") : QStringLiteral("SAVEPOINT ")) +
               name);
    ++m_nSavepoints;
    m_savepoints.push_back(name);
    // Once a transaction: the rollback of a failed part compares it.
    if (!std::exchange(m_bTransactionMarked, true))
        m_transactionMark = m_pConnection->TransactionMark();
    return name;
}

void CDatabase::ReleaseSavepoint(const QString& name)
{
    // SQL Server and Oracle keep a savepoint until the transaction ends and have no release.
    if (m_kind != DbmsKind::SqlServer && m_kind != DbmsKind::Oracle)
        RunControl(QStringLiteral("RELEASE SAVEPOINT ") + name);
    EndSavepoint(name);
}

void CDatabase::RollbackToSavepoint(const QString& name)
{
    // A lost savepoint is struck off before the throw, so the depth still falls by one for the
    // caller's SetSavepoint.
    if (!SavepointExists(name)) {
        EndSavepoint(name);
        throw CDBException(
            SqlReturn::Error, QStringLiteral("3B001"), 0,
            QStringLiteral("Bod návratu '%1' už neexistuje: transakce byla mezitím ukončena.").arg(name));
    }
    RunControl((m_kind == DbmsKind::SqlServer ? QStringLiteral("ROLLBACK TRANSACTION ")
                                              : QStringLiteral("ROLLBACK TO SAVEPOINT ")) +
               name);
    // Rolling back to a savepoint undoes the work after it but leaves the savepoint itself set, so
    // it is released as well.
    ReleaseSavepoint(name);
}

bool CDatabase::SavepointExists(const QString& name)
{
    // The name alone proves little, since later transactions use the same names again; the mark
    // tells whether the transaction is still the one that was marked.
    if (!m_bInTransaction || std::find(m_savepoints.begin(), m_savepoints.end(), name) == m_savepoints.end())
        return false;
    // A back-end that cannot tell leaves the savepoint to the server's answer.
    return !m_transactionMark || m_pConnection->TransactionMark() == m_transactionMark;
}

void CDatabase::EndSavepoint(const QString& name)
{
    // The count falls even when the name isn't found, because NoteStatement may have emptied the
    // list while callers still have their savepoints to end.
    --m_nSavepoints;
    // The savepoint and those set inside it end together.
    if (const auto found = std::find(m_savepoints.begin(), m_savepoints.end(), name); found != m_savepoints.end())
        m_savepoints.erase(found, m_savepoints.end());
}

void CDatabase::ForgetSavepoints()
{
    m_nSavepoints = 0;
    m_savepoints.clear();
    m_transactionMark.reset();
    m_bTransactionMarked = false;
}

void CDatabase::NoteStatement(const QString& sql)
{
    static const QRegularExpression control(
        QStringLiteral(R"(^\s*(?:COMMIT|END|ROLLBACK|ABORT|RELEASE|SAVEPOINT|BEGIN|START)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // Only a leading keyword counts: "  commit" matches, "UPDATE t SET end = 1" doesn't. The depth
    // count stays, but SavepointExists now denies the earlier names and RollbackToSavepoint throws
    // for them.
    if (!m_savepoints.empty() && control.match(sql).hasMatch())
        m_savepoints.clear();
}

QString CDatabase::GetInfoString(unsigned short infoType) const
{
    return IsOpen() ? m_pConnection->InfoString(infoType) : QString();
}

quint32 CDatabase::GetInfoUInt(unsigned short infoType, bool* answered) const
{
    const std::optional<quint32> value = IsOpen() ? m_pConnection->InfoUInt(infoType) : std::nullopt;
    if (answered)
        *answered = value.has_value();
    // Zero stands both for an answer of 0 and for no answer; only the answered flag tells them
    // apart.
    return value.value_or(0);
}

QString CDatabase::GetDriverFileName() const
{
    return GetInfoString(SqlInfo::DriverName);
}

QString CDatabase::GetDbmsName() const
{
    return GetInfoString(SqlInfo::DbmsName);
}

QString CDatabase::GetDbmsVersion() const
{
    return GetInfoString(SqlInfo::DbmsVersion);
}

QString CDatabase::GetDatabaseName() const
{
    return GetInfoString(SqlInfo::DatabaseName);
}

quint32 CDatabase::GetOuterJoinCapabilities(bool* answered) const
{
    return GetInfoUInt(SqlInfo::OuterJoinCapabilities, answered);
}
