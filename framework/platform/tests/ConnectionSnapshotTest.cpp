/*
 * Keeps a result open on one connection while a second one commits a write, then lets the first
 * run statements of its own and fetch the rest. The open result reads Stav, which nothing changes
 * after SetUp, while the writes go to Zapis, so the remaining rows are the same in each case. The
 * cases spread over forward-only, static and streamed cursors, with and without explicit
 * transactions.
 */
#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QStringList>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

// A connection reading a result part-way, while another connection commits: the reading one
// sees the commit in what it runs next, can write over it, and reads the rest of its result.
class ConnectionSnapshotTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked about
        // before any SQL runs here.
        if (IsSkipped())
            return;
        Exec(QStringLiteral("CREATE TABLE Stav (nStav INTEGER PRIMARY KEY, Naz %1, Cena %2)")
                 .arg(Type("text"), Type("double")));
        Exec(QStringLiteral("INSERT INTO Stav (nStav, Naz, Cena) VALUES (1, 'jedna', 1.5), (2, 'dva', NULL), "
                            "(3, 'tři', 3.25)"));
        Exec(QStringLiteral("CREATE TABLE Zapis (nZapis INTEGER PRIMARY KEY, Hodnota %1)").arg(Type("int")));
        Exec(QStringLiteral("INSERT INTO Zapis (nZapis, Hodnota) VALUES (1, 0)"));
        m_other.OpenEx(ConnectString());
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown after a skipped SetUp too, when this connection was never
        // opened.
        m_other.Close();
        DatabaseTest::TearDown();
    }

    CDatabase m_other;
};

TEST_P(ConnectionSnapshotTest, AReadingConnectionSeesAndWritesOverAnotherConnectionsCommit)
{
    const struct
    {
        const char* name;
        COdbcStatement::Cursor cursor;
        bool inTransaction; // the other connection commits a transaction of its own
        const char* otherWrite;
        // What the reading connection runs after the commit.
        std::function<void(CDatabase&)> own;
        QStringList rows; // Zapis as the other connection reads it at the end
    } cases[] = {
        {"an insert read",
         COdbcStatement::Cursor::ForwardOnly,
         false,
         "INSERT INTO Zapis (nZapis, Hodnota) VALUES (2, 5)",
         {},
         {"1|0", "2|5"}},
        {"an insert read beside a scrollable result",
         COdbcStatement::Cursor::Static,
         true,
         "INSERT INTO Zapis (nZapis, Hodnota) VALUES (2, 5)",
         {},
         {"1|0", "2|5"}},
        {"an update written over",
         COdbcStatement::Cursor::ForwardOnly,
         false,
         "UPDATE Zapis SET Hodnota = 5 WHERE nZapis = 1",
         [](CDatabase& db) {
             // The other connection has made the value 5, so adding 1 gives 6; a stale 0 would
             // give 1.
             db.ExecuteSQL(QStringLiteral("UPDATE Zapis SET Hodnota = Hodnota + 1 WHERE nZapis = 1"));
         },
         {"1|6"}},
        {"an update written over in a transaction",
         COdbcStatement::Cursor::Streamed,
         true,
         "UPDATE Zapis SET Hodnota = 5 WHERE nZapis = 1",
         [](CDatabase& db) {
             // ASSERT_TRUE leaves only this lambda, so the caller wraps the call in
             // ASSERT_NO_FATAL_FAILURE to stop the test as well.
             ASSERT_TRUE(db.BeginTrans());
             db.ExecuteSQL(QStringLiteral("INSERT INTO Zapis (nZapis, Hodnota) SELECT 3, Hodnota FROM Zapis "
                                          "WHERE nZapis = 1"));
             ASSERT_TRUE(db.CommitTrans());
         },
         {"1|5", "3|5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the tables, so each starts again from the single row 1|0.
        Exec(QStringLiteral("DELETE FROM Zapis WHERE nZapis <> 1"));
        Exec(QStringLiteral("UPDATE Zapis SET Hodnota = 0"));
        COdbcStatement reading(Db(), c.cursor);
        reading.ExecDirect(QStringLiteral("SELECT nStav, Naz, Cena FROM Stav ORDER BY nStav"));
        // One row of three is fetched, which leaves the result open across everything that
        // follows.
        ASSERT_TRUE(reading.Fetch());
        EXPECT_EQ(reading.GetLong(0), 1);

        if (c.inTransaction) {
            ASSERT_TRUE(m_other.BeginTrans());
        }
        m_other.ExecuteSQL(QString::fromLatin1(c.otherWrite));
        if (c.inTransaction) {
            ASSERT_TRUE(m_other.CommitTrans());
        }

        // The reading statement still stands on its row.
        EXPECT_EQ(reading.GetText(1), QStringLiteral("jedna"));
        if (c.own) {
            ASSERT_NO_FATAL_FAILURE(c.own(Db()));
        } else {
            EXPECT_EQ(QueryRows(Db(), QStringLiteral("SELECT nZapis, Hodnota FROM Zapis ORDER BY nZapis")), c.rows);
        }
        // Read from the other connection, so the reading one's write must be committed while its
        // result is still open.
        EXPECT_EQ(QueryRows(m_other, QStringLiteral("SELECT nZapis, Hodnota FROM Zapis ORDER BY nZapis")), c.rows);

        QStringList rest;
        while (reading.Fetch())
            rest << QString::number(reading.GetLong(0).value_or(-1)) + u'|' + reading.GetText(1).value_or(QString()) +
                        u'|' + QString::number(reading.GetDouble(2).value_or(-1));
        // The price in row 2 is NULL, so value_or turns it into -1.
        EXPECT_EQ(rest, (QStringList{QStringLiteral("2|dva|-1"), QStringLiteral("3|tři|3.25")}));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ConnectionSnapshotTest);

} // namespace ZYR_UNITY_ID
} // namespace
