#pragma once

#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// The database kinds every database-facing test runs on.
enum class TestDbKind
{
    Sqlite,
    PostgreSql,
};

// How a ready database is made. The cases of one test program that give the same recipe start
// from copies of one database, which the recipe's build writes once per build of the program and
// kind and nothing writes again: a case changes only its own copy.
struct CReadyDatabase
{
    // What the database holds beside what the program's own code writes (the tables registered,
    // the context it was opened in): recipes of one program with the same key share the database.
    QByteArray key;
    // Writes the ready state into the fresh, empty database of the connect string; a failure
    // throws.
    std::function<void(const QString& connect)> build;
};

// A fresh database for one test: a new SQLite file in a temporary folder, or a new database in
// the throwaway PostgreSQL cluster named by QELZYR_TEST_PG (dropped afterwards); empty, or a copy
// of the ready database of the recipe.
class CTestDatabase
{
public:
    explicit CTestDatabase(TestDbKind kind, const CReadyDatabase* ready = nullptr);
    ~CTestDatabase();

    TestDbKind Kind() const { return m_kind; }
    // Empty when the kind is not available here; Unavailable() then says why.
    QString ConnectString() const { return m_connect; }
    QString Unavailable() const { return m_unavailable; }
    QString Folder() const { return m_folder.path(); }

    // Builds the recipe's ready database of the kind unless this build of the program has it;
    // nothing without the PostgreSQL cluster.
    static void MakeReady(TestDbKind kind, const CReadyDatabase& ready);

private:
    void CopyReadySqlite(const CReadyDatabase& ready);

    TestDbKind m_kind;
    QTemporaryDir m_folder;
    QString m_connect;
    QString m_unavailable;
    QString m_pgMaintenance;
    QString m_pgDatabase;
};

// Base of the parameterised database tests: SetUp makes a fresh database; the case's own
// connection to it opens on first use (many cases read it only through the product). Without
// the PostgreSQL cluster the PostgreSQL cases are skipped, except under CI=true, where they fail.
class DatabaseTest : public testing::TestWithParam<TestDbKind>
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The recipe of the database the case starts from; none (an empty database) unless a fixture
    // gives one.
    virtual const CReadyDatabase* ReadyDatabase() { return nullptr; }

    CDatabase& Db();
    QString ConnectString() const { return m_testDb->ConnectString(); }
    bool IsSqlite() const { return GetParam() == TestDbKind::Sqlite; }
    // Column types spelled for the kind: "text" (Czech-sorted), "int", "double", "timestamp", "blob".
    QString Type(const char* kind) const;
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }

private:
    std::unique_ptr<CTestDatabase> m_testDb;
    std::unique_ptr<CDatabase> m_db;
};

// Before the cases of a test program run, ctest runs the program once with QELZYR_TEST_READY=all:
// its main then makes only the ready databases, so that no case waits while another builds one.
// The first case of each kind of a suite runs, the suite's kinds in a process of their own, with
// QELZYR_TEST_READY=case, where SetUp builds the case's ready database and skips the case.
// QELZYR_TEST_READY_KINDS ("SQLite,PostgreSQL") names the kinds made.
bool ReadyDatabasesRun();
// A temporary folder of the test program's own, which the program's temporary files go to while it
// lives: the cases of two programs run side by side (one case on each database kind) and write
// temporary files of the same names. Readable by all, as the run's folder is, for the servers that
// the cases start under their own accounts.
class CTestTemporaryFolder
{
public:
    CTestTemporaryFolder();
    ~CTestTemporaryFolder();
    CTestTemporaryFolder(const CTestTemporaryFolder&) = delete;
    CTestTemporaryFolder& operator=(const CTestTemporaryFolder&) = delete;

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};
// The exit code of the run: 0 when every ready database was made.
int MakeReadyDatabases();
// Adds a step that the run of MakeReadyDatabases takes once before it makes a process for each
// suite: what each of them would work out again in the same way (what the registered tables
// declare) is then worked out once. A step must leave no thread running.
bool AddReadyRunPreparation(std::function<void()> step);

// The rows the query selects, each as its column texts joined by "|", NULL as "<NULL>".
QStringList QueryRows(CDatabase& database, const QString& sql);
// The rows of the statement's result, as QueryRows gives them.
QStringList FetchedRows(COdbcStatement& statement);

// Runs a step the database may refuse: the refusal's text, empty when the step ran through.
QString DbRefusal(const std::function<void()>& step);

// Texts in failure messages as UTF-8.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

std::string TestDbKindName(const testing::TestParamInfo<TestDbKind>& info);
void PrintTo(TestDbKind kind, std::ostream* out);

#define ZYR_INSTANTIATE_DATABASE_TESTS(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Db, Suite, testing::Values(TestDbKind::Sqlite, TestDbKind::PostgreSql), TestDbKindName)
