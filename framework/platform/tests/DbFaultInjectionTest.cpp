/*
 * Arms faults that make one chosen statement or fetch fail with a chosen SQLSTATE, then runs
 * ordinary database work and checks where it failed and what was still read or written. A fault is
 * in force from its construction to its destruction and is handed to no connection or statement.
 * For that reason the tables are created, and emptied or filled, before a fault is armed;
 * otherwise that work would count too.
 */
#include "framework/platform/db/DbFaultInjection.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

class DbFaultInjectionTest : public DatabaseTest
{
};

TEST_P(DbFaultInjectionTest, TheChosenStatementFailsWithTheChosenStateAndNothingElseDoes)
{
    struct Case
    {
        const char* title;
        // A function rather than a ready object, so that each fault is armed inside the loop, one
        // at a time and after the table is emptied.
        std::function<std::unique_ptr<CDbFaultInjection>()> arm;
        int failingStep; // 0: none
        QString sqlState;
        QStringList rows;
    };
    // The rows expected are those of the steps that did not fail. INSERT, for example, matches
    // steps 1, 2 and 4 but fires at step 1 alone, so 2 and 3 are written.
    const std::vector<Case> cases = {
        {"the second statement, a prepared one",
         [] { return std::make_unique<CDbFaultInjection>(2, QStringLiteral("40001")); },
         2,
         "40001",
         {"1", "3"}},
        {"the first statement that names a value, in any case",
         [] { return std::make_unique<CDbFaultInjection>(QStringLiteral("values (3"), QStringLiteral("23505")); },
         4,
         "23505",
         {"1", "2"}},
        {"only the first of several matching statements",
         [] { return std::make_unique<CDbFaultInjection>(QStringLiteral("INSERT"), QStringLiteral("08S01")); },
         1,
         "08S01",
         {"2", "3"}},
        {"a count beyond the work",
         [] { return std::make_unique<CDbFaultInjection>(9, QStringLiteral("40001")); },
         0,
         "",
         {"1", "2", "3"}},
    };
    Exec(QStringLiteral("CREATE TABLE Hodnoty (n %1)").arg(Type("int")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Exec(QStringLiteral("DELETE FROM Hodnoty"));
        const std::unique_ptr<CDbFaultInjection> fault = c.arm();
        // Transaction control and savepoints are not statements of the work: they never fail.
        ASSERT_TRUE(Db().BeginTrans());
        const QString savepoint = Db().SetSavepoint();
        COdbcStatement prepared(Db());
        // Preparing does not count, only executing: with a count of 2 the first step is one and
        // the Execute below is two.
        prepared.Prepare(QStringLiteral("INSERT INTO Hodnoty (n) VALUES (?)"));
        prepared.BindParameter(1, qint64(2));
        const std::vector<std::function<void()>> steps = {
            [&] { Exec(QStringLiteral("INSERT INTO Hodnoty (n) VALUES (1)")); },
            [&] { prepared.Execute(); },
            [&] {
                // This step writes nothing but still counts as a statement. The four steps
                // together stay below the count of 9 in the last case.
                COdbcStatement count(Db());
                count.ExecDirect(QStringLiteral("SELECT COUNT(*) FROM Hodnoty"));
            },
            [&] { Exec(QStringLiteral("INSERT INTO Hodnoty (n) VALUES (3)")); },
        };
        int failed = 0;
        // The loop goes on after a failure, both to catch a second one and to show that the later
        // steps still write within the same transaction.
        for (size_t step = 0; step < steps.size(); ++step) {
            try {
                steps[step]();
            } catch (const CDBException& e) {
                EXPECT_EQ(failed, 0) << "a second failure at step " << step + 1;
                // Steps are numbered from 1, because 0 means that none failed.
                failed = int(step) + 1;
                EXPECT_EQ(e.m_strSqlState, c.sqlState);
            }
        }
        Db().ReleaseSavepoint(savepoint);
        ASSERT_TRUE(Db().CommitTrans());
        EXPECT_EQ(failed, c.failingStep);
        EXPECT_EQ(fault->HasFired(), c.failingStep != 0);
        EXPECT_EQ(QueryRows(Db(), QStringLiteral("SELECT n FROM Hodnoty ORDER BY n")), c.rows);
    }
    // A fault is disarmed with its object, fired or not.
    {
        // With a count of 1 the INSERT after this block would be the one to fail if the fault were
        // still armed.
        const CDbFaultInjection unused(1, QStringLiteral("40001"));
    }
    EXPECT_NO_THROW(Exec(QStringLiteral("INSERT INTO Hodnoty (n) VALUES (4)")));
}

// A fetch fault lets the statement run and the rows before it be read, whether rows come singly or in rowsets; the
// fetches of other statements neither fail nor count.
TEST_P(DbFaultInjectionTest, TheChosenFetchFailsAfterTheRowsBeforeIt)
{
    struct Case
    {
        const char* title;
        CDbFaultInjection::SFetch fetch;
        int rowset; // 0: row by row
        QStringList read;
        bool fails;
    };
    // The count is of fetches, not rows: the third single fetch and the second rowset of two both
    // fail after rows 1 and 2. Nine is beyond the five rows and the fetch that finds the end.
    const Case cases[] = {
        {"the third row read singly", {.containing = QStringLiteral("FROM Hodnoty"), .nth = 3}, 0, {"1", "2"}, true},
        {"the second rowset, the text in any case",
         {.containing = QStringLiteral("from hodnoty"), .nth = 2},
         2,
         {"1", "2"},
         true},
        {"a count beyond the rows",
         {.containing = QStringLiteral("FROM Hodnoty"), .nth = 9},
         0,
         {"1", "2", "3", "4", "5"},
         false},
    };
    Exec(QStringLiteral("CREATE TABLE Hodnoty (n %1)").arg(Type("int")));
    Exec(QStringLiteral("INSERT INTO Hodnoty (n) VALUES (1), (2), (3), (4), (5)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const CDbFaultInjection fault(c.fetch, QStringLiteral("08S01"));
        COdbcStatement other(Db());
        // This text does not contain the one the fault looks for, so fetching here must leave the
        // count as it was.
        other.ExecDirect(QStringLiteral("SELECT 7"));
        EXPECT_NO_THROW(EXPECT_TRUE(other.Fetch()));
        COdbcStatement rows(Db());
        ASSERT_NO_THROW(rows.ExecDirect(QStringLiteral("SELECT n FROM Hodnoty ORDER BY n")));
        QStringList read;
        QString state;
        try {
            if (c.rowset > 0) {
                rows.BindRowset(c.rowset);
                // A rowset of 2 over five rows would give 2, 2, 1 and then 0, which ends the loop.
                while (const int fetched = rows.FetchRowset())
                    for (int row = 0; row < fetched; ++row)
                        read << rows.RowsetText(row, 0);
            } else {
                while (rows.Fetch())
                    read << QString::number(rows.GetLong(0).value_or(-1));
            }
        } catch (const CDBException& e) {
            // The rows read before the failure stay in the list, which is declared outside the try
            // block.
            state = e.m_strSqlState;
        }
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(state, c.fails ? QStringLiteral("08S01") : QString());
        EXPECT_EQ(fault.HasFired(), c.fails);
    }
}

// A thread that serves the tests runs beside the case: its statements and fetches neither fail nor count, and the
// case's own statement still fails where chosen.
TEST_P(DbFaultInjectionTest, AnExemptThreadNeitherFailsNorCounts)
{
    Exec(QStringLiteral("CREATE TABLE Hodnoty (n %1)").arg(Type("int")));
    // With a count of 1, the thread's SELECT would take the fault if it counted, since it runs
    // first.
    const CDbFaultInjection counted(1, QStringLiteral("40001"));
    QString beside;
    // Joined at once, so the thread's work is over before the case's own statement and its message
    // can be read without a lock.
    std::thread([&] {
        CDbFaultInjection::ExemptThisThread();
        // An exception that left the thread's function would end the whole program, so it is kept
        // as text and checked afterwards.
        try {
            CDatabase other;
            other.OpenEx(ConnectString());
            COdbcStatement statement(other);
            statement.ExecDirect(QStringLiteral("SELECT n FROM Hodnoty"));
            statement.Fetch();
        } catch (const CDBException& e) {
            beside = e.m_strError;
        }
    }).join();
    EXPECT_EQ(beside, QString());
    EXPECT_FALSE(counted.HasFired());
    try {
        // The first statement to count since the fault was armed, and so the one that must fail.
        Exec(QStringLiteral("INSERT INTO Hodnoty (n) VALUES (1)"));
        ADD_FAILURE() << "the case's first statement ran";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strSqlState, QStringLiteral("40001"));
    }
    EXPECT_TRUE(counted.HasFired());
}

ZYR_INSTANTIATE_DATABASE_TESTS(DbFaultInjectionTest);

} // namespace ZYR_UNITY_ID
} // namespace
