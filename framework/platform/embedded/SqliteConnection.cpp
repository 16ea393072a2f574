#include "framework/platform/embedded/SqliteConnection.h"

#include "framework/platform/db/DbException.h"
#include "framework/platform/embedded/SqliteCheckpointer.h"
#include "framework/platform/embedded/SqliteDescriptorLocks.h"
#include "framework/platform/embedded/SqliteError.h"
#include "framework/platform/embedded/SqliteStatement.h"
#include "framework/platform/sqlite/CaseMapping.h"
#include "framework/platform/sqlite/SqliteCzechText.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// How long a connection waits for another one's write to end before it fails as busy.
constexpr int kBusyTimeoutMs = 5000;
// Virtual machine steps between two looks at the clock of a statement with a deadline.
constexpr int kProgressSteps = 10000;
// A transaction keeps up to 64 MB of pages, so that a large write's pages stay in memory until its
// commit instead of spilling to the journal and being read back; outside one the cache is SQLite's
// default, so that reading a large file does not keep it in memory.
const char* const kTransactionCache = "PRAGMA cache_size = -65536";
const char* const kReadingCache = "PRAGMA cache_size = -2000";
// The log's length in pages from which a commit has it copied into the file: SQLite's own
// automatic checkpoint's.
constexpr int kCheckpointPages = 1000;

// What the SQLite ODBC driver answers over the same file.
const QString kDriverName = QStringLiteral("sqlite3odbc.so");
const QString kDbmsName = QStringLiteral("SQLite");
constexpr quint32 kOuterJoins = SqlOuterJoin::Left;

// A new file is made readable by its owner alone, whatever the umask, as every file the program
// writes: it holds the password hashes. Its log and shared-memory files take its mode.
constexpr mode_t kFileMode = 0600;

void CreateOwnerOnly(const QByteArray& path)
{
    if (path.isEmpty() || path.startsWith(':'))
        return;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd < 0)
        return;
    ::fchmod(fd, kFileMode);
    ::close(fd);
}

// The rows from which the statistics of a table that SQLite's upkeep names are gathered: below them
// any plan reads the table in a moment, and a test's or a fresh installation's many small tables
// would be analyzed at every close (an empty table keeps no statistics, so the upkeep names it again).
constexpr sqlite3_int64 kAnalyzedRows = 1000;

// The largest row id of the table an analysis names (one step down its tree, where a count would
// read every row); a table without row ids counts as large.
sqlite3_int64 LargestRowId(sqlite3* db, const QByteArray& analysis)
{
    const QByteArray largest = "SELECT max(rowid) FROM " + analysis.mid(8);
    sqlite3_stmt* statement = nullptr;
    sqlite3_int64 rowId = std::numeric_limits<sqlite3_int64>::max();
    if (sqlite3_prepare_v2(db, largest.constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        rowId = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return rowId;
}

// The analyses that the statement names, of tables whose largest row id passes the floor, beside those
// named already.
void AddAnalyses(sqlite3* db, const char* naming, sqlite3_int64 floor, std::vector<QByteArray>& analyses)
{
    sqlite3_stmt* named = nullptr;
    if (sqlite3_prepare_v2(db, naming, -1, &named, nullptr) == SQLITE_OK) {
        while (sqlite3_step(named) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(named, 0));
            if (text && std::strncmp(text, "ANALYZE ", 8) == 0 &&
                std::ranges::find(analyses, QByteArray(text)) == analyses.end() &&
                LargestRowId(db, QByteArray(text)) > floor)
                analyses.emplace_back(text);
        }
    }
    sqlite3_finalize(named);
}

// The statistics of the tables the connection read through an index with none, or whose rows grew
// 25 times since: the tables SQLite's own upkeep names, each analyzed whole, all in one write.
// Newer libraries sample a few thousand rows in that upkeep, which counts a node holding a million
// rows as holding those few and keeps the plan that sorts them all. A table that holds rows and
// has no statistics at all is analyzed too, once: the upkeep never names a table that a statement
// reads first in the order it fixes (a sort read as ordered parts), and a first table of unknown
// size has the planner filter the next table's million rows before the first row comes.
void GatherStatistics(sqlite3* db)
{
    std::vector<QByteArray> analyses;
    AddAnalyses(db, "PRAGMA optimize(0x03)", kAnalyzedRows, analyses);
    AddAnalyses(db,
                "SELECT 'ANALYZE \"main\".\"' || name || '\"' FROM sqlite_master WHERE type = 'table' AND "
                "substr(name, 1, 7) <> 'sqlite_' AND name NOT IN (SELECT tbl FROM sqlite_stat1)",
                0, analyses);
    if (analyses.empty() || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    for (const QByteArray& analysis : analyses)
        sqlite3_exec(db, analysis.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace

CSqliteConnection::CSqliteConnection(const QString& connect, const QString& path, bool readOnly)
    : m_strConnect(connect), m_strPath(path)
{
    UseDescriptorLocksForSqlite();
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    if (!readOnly)
        CreateOwnerOnly(path.toUtf8());
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    try {
        if (rc != SQLITE_OK)
            ThrowError(rc);
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        char* message = nullptr;
        if (const int registered = RegisterSqliteCzechText(m_db, &message); registered != SQLITE_OK) {
            const QString text = QString::fromUtf8(message);
            sqlite3_free(message);
            throw CDBException(SqlReturn::Error, QStringLiteral("HY000"), registered, text);
        }
        sqlite3_commit_hook(m_db, Ended, this);
        sqlite3_rollback_hook(
            m_db, [](void* connection) { Ended(connection); }, this);
        Run("PRAGMA foreign_keys = ON");
        if (!readOnly) {
            Run("PRAGMA journal_mode = WAL");
            Run("PRAGMA synchronous = NORMAL");
            // The copy of the log into the file runs beside the program instead of inside the commit
            // that fills the log: with synchronous = NORMAL a commit is durable only once copied
            // anyway, and readers find the pages in the log until then.
            if (const char* file = sqlite3_db_filename(m_db, "main"); file && *file) {
                m_checkpointer = std::make_unique<CSqliteCheckpointer>(QByteArray(file));
                sqlite3_wal_hook(m_db, Committed, this);
            }
        }
    } catch (...) {
        sqlite3_close_v2(m_db);
        throw;
    }
}

CSqliteConnection::~CSqliteConnection()
{
    // The close of a connection that wrote its file gathers the statistics its reading missed, so
    // that the next plans know how many rows a value holds (a node holding every row of a large
    // list then streams a sorted column's index instead of sorting them all). Another connection's
    // write is not waited for: the next close tries again.
    if (m_checkpointer && sqlite3_get_autocommit(m_db)) {
        sqlite3_busy_timeout(m_db, 0);
        GatherStatistics(m_db);
    }
    // The last copy ends first, so that the close of the file's last connection finds the log
    // copied or copies the rest itself. Closing rolls back what is not committed.
    m_checkpointer.reset();
    sqlite3_close_v2(m_db);
}

std::unique_ptr<CSqliteConnection> CSqliteConnection::OpenReader() const
{
    const char* file = sqlite3_db_filename(m_db, "main");
    if (!file || !*file)
        return nullptr;
    return std::make_unique<CSqliteConnection>(m_strConnect, QString::fromUtf8(file), true);
}

void CSqliteConnection::Run(const char* sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        ThrowError(rc);
}

void CSqliteConnection::ThrowError(int rc) const
{
    throw SqliteError(rc, m_db);
}

void CSqliteConnection::SetDeadline(int timeoutSeconds)
{
    const bool hasDeadline = timeoutSeconds > 0;
    if (hasDeadline)
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    if (hasDeadline != m_bHasDeadline)
        sqlite3_progress_handler(m_db, hasDeadline ? kProgressSteps : 0, hasDeadline ? Progress : nullptr, this);
    m_bHasDeadline = hasDeadline;
}

int CSqliteConnection::Committed(void* connection, sqlite3*, const char*, int pages)
{
    if (pages >= kCheckpointPages)
        static_cast<CSqliteConnection*>(connection)->m_checkpointer->Request();
    return SQLITE_OK;
}

int CSqliteConnection::Ended(void* connection)
{
    ++static_cast<CSqliteConnection*>(connection)->m_nEndedTransactions;
    return 0;
}

int CSqliteConnection::Progress(void* connection)
{
    return std::chrono::steady_clock::now() > static_cast<CSqliteConnection*>(connection)->m_deadline ? 1 : 0;
}

void CSqliteConnection::ReleaseSnapshots(const CSqliteStatement* running)
{
    if (!sqlite3_get_autocommit(m_db))
        return;
    for (CSqliteStatement* statement : m_statements) {
        if (statement != running)
            statement->ReleaseSnapshot();
    }
}

std::optional<QString> CSqliteConnection::TransactionMark()
{
    return sqlite3_get_autocommit(m_db) ? QString() : QString::number(m_nEndedTransactions);
}

void CSqliteConnection::BeginTransaction(const SDbTransactionUse& use)
{
    const bool reading = use.reading;
    // The transaction starts from what is committed now.
    ReleaseSnapshots(nullptr);
    // A write waits for the copy of the last one, so that it starts the log afresh and a run of
    // large writes does not lengthen it without end.
    if (!reading && m_checkpointer)
        m_checkpointer->Wait();
    // A transaction that would write takes the file's write lock now, where a second writer
    // waits out the busy timeout: taken at its first write, after it has read, the lock fails
    // at once when another connection holds it.
    if (use.rowSavepoints && !reading) {
        // The pager takes where the savepoints' journal lives from temp_store when the write
        // transaction begins, here at BEGIN IMMEDIATE; the setting goes back at once, so that the
        // transaction's sorts and temporary tables stay in files. The connection holds no temporary
        // table, which a change of the setting would drop.
        Run("PRAGMA temp_store = MEMORY");
        Run("BEGIN IMMEDIATE");
        try {
            Run("PRAGMA temp_store = DEFAULT");
        } catch (...) {
            Run("ROLLBACK");
            throw;
        }
    } else {
        Run(reading ? "BEGIN" : "BEGIN IMMEDIATE");
    }
    Run(kTransactionCache);
}

void CSqliteConnection::CommitTransaction()
{
    Run("COMMIT");
    Run(kReadingCache);
}

void CSqliteConnection::RollbackTransaction()
{
    // A failed statement may have rolled the transaction back already.
    if (!sqlite3_get_autocommit(m_db))
        Run("ROLLBACK");
    Run(kReadingCache);
}

std::optional<QString> CSqliteConnection::UpperCase(const QString& text) const
{
    // A lone surrogate reaches the function as the binding changes it: the statement tells.
    if (!text.isValidUtf16())
        return std::nullopt;
    return CaseMapping::TextToUpper(text);
}

QString CSqliteConnection::InfoString(unsigned short infoType) const
{
    switch (infoType) {
    case SqlInfo::DataSourceName:
        return QString();
    case SqlInfo::DriverName:
        return kDriverName;
    case SqlInfo::DatabaseName:
        return m_strPath;
    case SqlInfo::DbmsName:
        return kDbmsName;
    case SqlInfo::DbmsVersion:
        return QString::fromLatin1(sqlite3_libversion());
    case SqlInfo::IdentifierQuoteChar:
        return QStringLiteral("\"");
    default:
        return QString();
    }
}

std::optional<quint32> CSqliteConnection::InfoUInt(unsigned short infoType) const
{
    if (infoType == SqlInfo::OuterJoinCapabilities)
        return kOuterJoins;
    return std::nullopt;
}

std::unique_ptr<CDbStatement> CSqliteConnection::NewStatement(DbCursor cursor)
{
    // The library steps through a result row by row: a streamed result needs nothing more.
    return std::make_unique<CSqliteStatement>(*this, cursor == DbCursor::Static);
}
