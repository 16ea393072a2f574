#include "framework/platform/tests/support/TestDatabase.h"

#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/DatabaseCopier.h"
#include "framework/platform/tests/support/DatabaseDropper.h"
#include "framework/platform/tests/support/TestTools.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <stdexcept>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QAtomicInt g_databaseCounter;

const QString kSqliteFile = QStringLiteral("test.sqlite");

constexpr const char* kReadyVariable = "QELZYR_TEST_READY";

// The test program's file: its path, size and time of linking change with any code of it that
// could write a ready database otherwise.
QFileInfo ProgramFile()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
}

// The ready database of the recipe for this build of the program and the kind.
QByteArray ReadyHash(TestDbKind kind, const CReadyDatabase& ready)
{
    const QFileInfo program = ProgramFile();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(program.absoluteFilePath().toUtf8());
    hash.addData(QByteArray::number(program.size()));
    hash.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()));
    hash.addData(kind == TestDbKind::Sqlite ? QByteArrayView("sqlite") : QByteArrayView("postgresql"));
    hash.addData(ready.key);
    return hash.result().toHex().left(15);
}

// An exclusive lock on a file, held until destruction: the processes of one program wait for
// the one that builds.
class CFileLock
{
public:
    explicit CFileLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + path.toStdString());
    }
    ~CFileLock() { ::close(m_fd); }
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

private:
    int m_fd;
};

// Removes the ready databases that older builds of the program left in the folder.
void RemoveOlderReadyFiles(const QDir& folder, const QFileInfo& program)
{
    for (const QFileInfo& file : folder.entryInfoList({program.fileName() + QStringLiteral("-*")}, QDir::Files)) {
        if (file.lastModified() < program.lastModified())
            QFile::remove(file.absoluteFilePath());
    }
}

// The file of the ready SQLite database of the recipe, built first when this build of the
// program has none.
QString ReadySqliteFile(const CReadyDatabase& ready)
{
    const QFileInfo program = ProgramFile();
    const QDir folder(program.absolutePath() + QStringLiteral("/ready-databases"));
    if (!folder.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot make " + folder.path().toStdString());
    const QString name =
        program.fileName() + QLatin1Char('-') + QString::fromLatin1(ReadyHash(TestDbKind::Sqlite, ready));
    const QString readyPath = folder.filePath(name + QStringLiteral(".sqlite"));
    if (QFileInfo::exists(readyPath))
        return readyPath;
    const CFileLock lock(folder.filePath(name + QStringLiteral(".lock")));
    if (QFileInfo::exists(readyPath))
        return readyPath;
    const QString building = folder.filePath(name + QStringLiteral(".building"));
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(building + suffix);
    ready.build(SqliteConnectString(building));
    // A connection still open would keep part of the database in its log.
    if (QFileInfo::exists(building + QStringLiteral("-wal")))
        throw std::runtime_error("the ready database " + building.toStdString() + " is still open");
    QFile::setPermissions(building, QFile::ReadOwner | QFile::ReadUser);
    RemoveOlderReadyFiles(folder, program);
    if (::rename(QFile::encodeName(building).constData(), QFile::encodeName(readyPath).constData()) != 0)
        throw std::runtime_error("cannot name the ready database " + readyPath.toStdString());
    return readyPath;
}

QString ReadyPostgreSqlName(const QByteArray& hash)
{
    return QStringLiteral("zyrready_") + QString::fromLatin1(hash);
}

// The name of the ready PostgreSQL database of the recipe in the cluster, built first when this
// build of the program has none there.
QString ReadyPostgreSqlDatabase(CDatabase& maintenance, const QString& maintenanceConnect, const CReadyDatabase& ready)
{
    const QByteArray hash = ReadyHash(TestDbKind::PostgreSql, ready);
    const QString readyName = ReadyPostgreSqlName(hash);
    // One process builds, the others wait; a failure ends the lock with the connection.
    const qint64 lock = hash.toLongLong(nullptr, 16);
    QueryRows(maintenance, QStringLiteral("SELECT pg_advisory_lock(%1)").arg(lock));
    if (QueryRows(maintenance, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = '%1'").arg(readyName))
            .isEmpty()) {
        const QString building =
            QStringLiteral("zyrbuild_%1_%2").arg(getpid()).arg(g_databaseCounter.fetchAndAddRelaxed(1));
        maintenance.ExecuteSQL(QStringLiteral("CREATE DATABASE %1").arg(building));
        try {
            ready.build(WithConnectStringValue(maintenanceConnect, QStringLiteral("Database"), building));
        } catch (...) {
            maintenance.ExecuteSQL(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(building));
            throw;
        }
        // Nobody connects to the ready database: it stays as it was built.
        maintenance.ExecuteSQL(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS false").arg(building));
        maintenance.ExecuteSQL(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, readyName));
    }
    QueryRows(maintenance, QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(lock));
    return readyName;
}

// The ready PostgreSQL database of the recipe, looked up in the cluster once per process: nothing
// drops a ready database while the run lasts.
QString KnownReadyPostgreSqlDatabase(const QString& maintenanceConnect, const CReadyDatabase& ready)
{
    static QSet<QString> known;
    const QString readyName = ReadyPostgreSqlName(ReadyHash(TestDbKind::PostgreSql, ready));
    const QString cluster = maintenanceConnect + QLatin1Char('\n') + readyName;
    if (!known.contains(cluster)) {
        CDatabaseCopier::Instance().WithMaintenance(maintenanceConnect, [&](CDatabase& maintenance) {
            ReadyPostgreSqlDatabase(maintenance, maintenanceConnect, ready);
        });
        known.insert(cluster);
    }
    return readyName;
}

// Whether a case after the running one is still to run in this process, which a copy made ahead
// would serve.
bool CasesToCome()
{
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    const testing::TestSuite* suite = unit.current_test_suite();
    const testing::TestInfo* current = unit.current_test_info();
    if (!suite || !current)
        return false;
    bool after = false;
    for (int t = 0; t < suite->total_test_count(); ++t) {
        const testing::TestInfo* info = suite->GetTestInfo(t);
        if (after && info->should_run())
            return true;
        after = after || info == current;
    }
    return false;
}

} // namespace

CTestDatabase::CTestDatabase(TestDbKind kind, const CReadyDatabase* ready) : m_kind(kind)
{
    if (kind == TestDbKind::Sqlite) {
        if (ready)
            CopyReadySqlite(*ready);
        else
            m_connect = SqliteConnectString(m_folder.filePath(kSqliteFile));
        return;
    }
    m_pgMaintenance = qEnvironmentVariable("QELZYR_TEST_PG");
    if (m_pgMaintenance.isEmpty()) {
        m_unavailable = QStringLiteral("QELZYR_TEST_PG is not set (no PostgreSQL test cluster)");
        return;
    }
    const QString templateName = ready ? KnownReadyPostgreSqlDatabase(m_pgMaintenance, *ready) : QString();
    m_pgDatabase = CDatabaseCopier::Instance().Copy(m_pgMaintenance, templateName, CasesToCome());
    m_connect = WithConnectStringValue(m_pgMaintenance, QStringLiteral("Database"), m_pgDatabase);
}

void CTestDatabase::CopyReadySqlite(const CReadyDatabase& ready)
{
    const QString readyPath = ReadySqliteFile(ready);
    const QString copy = m_folder.filePath(kSqliteFile);
    if (!QFile::copy(readyPath, copy) ||
        !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser))
        throw std::runtime_error("cannot copy the ready database " + readyPath.toStdString());
    m_connect = SqliteConnectString(copy);
}

void CTestDatabase::MakeReady(TestDbKind kind, const CReadyDatabase& ready)
{
    if (kind == TestDbKind::Sqlite) {
        ReadySqliteFile(ready);
        return;
    }
    const QString connect = qEnvironmentVariable("QELZYR_TEST_PG");
    if (connect.isEmpty())
        return;
    CDatabase maintenance;
    maintenance.OpenEx(connect);
    ReadyPostgreSqlDatabase(maintenance, connect, ready);
}

CTestDatabase::~CTestDatabase()
{
    if (m_pgDatabase.isEmpty())
        return;
    CDatabaseDropper::Instance().Drop(m_pgMaintenance, m_pgDatabase);
}

void DatabaseTest::SetUp()
{
    if (qEnvironmentVariable(kReadyVariable) == QLatin1String("case")) {
        try {
            if (const CReadyDatabase* ready = ReadyDatabase())
                CTestDatabase::MakeReady(GetParam(), *ready);
        } catch (const std::exception& e) {
            FAIL() << "the ready database could not be made: " << e.what();
        }
        GTEST_SKIP() << "only the ready database is made";
    }
    try {
        m_testDb = std::make_unique<CTestDatabase>(GetParam(), ReadyDatabase());
    } catch (const std::exception& e) {
        FAIL() << "the test database could not be made: " << e.what();
    }
    if (!m_testDb->Unavailable().isEmpty())
        ZYR_MISSING_TOOL(m_testDb->Unavailable().toStdString());
}

CDatabase& DatabaseTest::Db()
{
    if (!m_db) {
        m_db = std::make_unique<CDatabase>();
        m_db->OpenEx(m_testDb->ConnectString());
    }
    return *m_db;
}

void DatabaseTest::TearDown()
{
    m_db.reset();
    m_testDb.reset();
}

QString DatabaseTest::Type(const char* kind) const
{
    const QString k = QString::fromLatin1(kind);
    if (k == QLatin1String("text"))
        return IsSqlite() ? QStringLiteral("VARCHAR(255) COLLATE CZECH") : QStringLiteral("VARCHAR(255)");
    if (k == QLatin1String("int"))
        return QStringLiteral("INTEGER");
    if (k == QLatin1String("double"))
        return IsSqlite() ? QStringLiteral("DOUBLE") : QStringLiteral("DOUBLE PRECISION");
    if (k == QLatin1String("timestamp"))
        return QStringLiteral("TIMESTAMP");
    if (k == QLatin1String("blob"))
        return IsSqlite() ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
    ADD_FAILURE() << "unknown column kind " << kind;
    return QString();
}

std::string TestDbKindName(const testing::TestParamInfo<TestDbKind>& info)
{
    return info.param == TestDbKind::Sqlite ? "Sqlite" : "PostgreSql";
}

void PrintTo(TestDbKind kind, std::ostream* out)
{
    *out << (kind == TestDbKind::Sqlite ? "SQLite" : "PostgreSQL");
}

QStringList QueryRows(CDatabase& database, const QString& sql)
{
    COdbcStatement statement(database);
    statement.ExecDirect(sql);
    return FetchedRows(statement);
}

QStringList FetchedRows(COdbcStatement& statement)
{
    QStringList rows;
    while (statement.Fetch()) {
        QStringList row;
        for (int c = 0; c < statement.ColumnCount(); ++c)
            row << statement.GetText(c).value_or(QStringLiteral("<NULL>"));
        rows << row.join(u'|');
    }
    return rows;
}

QString DbRefusal(const std::function<void()>& step)
{
    try {
        step();
        return QString();
    } catch (const CDBException& e) {
        // A refusal without a text would read as a step that ran.
        return e.m_strError.isEmpty() ? QStringLiteral("(bez textu)") : e.m_strError;
    }
}

CTestTemporaryFolder::CTestTemporaryFolder()
    : m_folder(QDir::tempPath() + QStringLiteral("/zyrtest.XXXXXX")), m_previous(qgetenv("TMPDIR"))
{
    if (!m_folder.isValid())
        throw std::runtime_error("cannot make a temporary folder in " + QDir::tempPath().toStdString());
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
}

CTestTemporaryFolder::~CTestTemporaryFolder()
{
    if (m_previous.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_previous);
}

namespace {

std::vector<std::function<void()>>& ReadyRunPreparations()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

} // namespace

bool AddReadyRunPreparation(std::function<void()> step)
{
    ReadyRunPreparations().push_back(std::move(step));
    return true;
}

bool ReadyDatabasesRun()
{
    return qEnvironmentVariable(kReadyVariable) == QLatin1String("all");
}

int MakeReadyDatabases()
{
    const QStringList kinds = qEnvironmentVariable("QELZYR_TEST_READY_KINDS", QStringLiteral("SQLite,PostgreSQL"))
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The cases of one suite and kind share their fixture's recipe: the first stands for them.
    QStringList suites;
    int cases = 0;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        QStringList kindsSeen;
        QStringList firstCases;
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& info = *suite.GetTestInfo(t);
            const QString kind = QString::fromLatin1(info.value_param() ? info.value_param() : "");
            if (!kinds.contains(kind) || kindsSeen.contains(kind))
                continue;
            kindsSeen << kind;
            firstCases << QString::fromLatin1(info.test_suite_name()) + QLatin1Char('.') +
                              QString::fromLatin1(info.name());
        }
        if (!firstCases.isEmpty())
            suites << firstCases.join(QLatin1Char(':'));
        cases += int(firstCases.size());
    }
    // Each suite in a process of its own, as ctest runs a case: what one fixture registers or
    // leaves behind in the process does not change the recipe or the database of another. The
    // process is a copy of this one, which has run no case yet, so it starts as the program
    // does, without loading the program again. The kinds of one suite share the process: its
    // fixture does the same for each.
    for (const std::function<void()>& step : ReadyRunPreparations())
        step();
    if (QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() != 1) {
        std::cerr << "the ready databases are made in copies of this process, which must have one thread\n";
        return 1;
    }
    int failed = 0;
    for (const QString& filter : std::as_const(suites)) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            qputenv(kReadyVariable, "case");
            GTEST_FLAG_SET(filter, filter.toStdString());
            testing::AddGlobalTestEnvironment(new CDatabaseDropsEnvironment);
            const int result = RUN_ALL_TESTS();
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            // What the copy holds of this process is this process's to end.
            ::_exit(result);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "the ready databases of " << filter.toStdString() << " could not be made\n";
            ++failed;
        }
    }
    std::cout << cases << " cases of " << suites.size() << " suites gave their ready databases, " << failed
              << " failed\n";
    return failed == 0 ? 0 : 1;
}
