#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QStringList>

namespace {
namespace ZYR_UNITY_ID {

// More rows than a streamed result holds at a time, so that reading them crosses parts.
constexpr int kRows = 2500;

class OdbcStreamedReadTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        Exec(QStringLiteral("CREATE TABLE Polozky (nPolozky INTEGER PRIMARY KEY, Naz %1, Cena NUMERIC(12,2))")
                 .arg(Type("text")));
        Exec(QStringLiteral("INSERT INTO Polozky (nPolozky, Naz, Cena) WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
                            "SELECT n + 1 FROM r WHERE n < %1) SELECT n, 'položka ' || n, n + 0.25 FROM r")
                 .arg(kRows));
    }

    static QString Select(int rows)
    {
        return QStringLiteral("SELECT nPolozky, Naz, Cena FROM Polozky WHERE nPolozky <= %1 ORDER BY nPolozky")
            .arg(rows);
    }

    // The keys read to the end, row by row (rowset 0) or in rowsets of the size; each row's name
    // and price checked against its key.
    static QList<int> ReadKeys(COdbcStatement& statement, int rowset)
    {
        QList<int> keys;
        const auto check = [&keys](int key, const QString& name, const QString& price) {
            keys << key;
            EXPECT_EQ(name, QStringLiteral("položka %1").arg(key));
            EXPECT_DOUBLE_EQ(price.toDouble(), key + 0.25);
        };
        if (rowset == 0) {
            while (statement.Fetch())
                check(int(statement.GetLong(0).value_or(-1)), statement.GetText(1).value_or(QString()),
                      statement.GetText(2).value_or(QString()));
            EXPECT_FALSE(statement.Fetch());
            return keys;
        }
        // Every rowset is full but the last: a reader takes a short one for the end.
        statement.BindRowset(rowset);
        while (const int rows = statement.FetchRowset()) {
            for (int row = 0; row < rows; ++row)
                check(statement.RowsetText(row, 0).toInt(), statement.RowsetText(row, 1), statement.RowsetText(row, 2));
            if (rows < rowset)
                break;
        }
        EXPECT_EQ(statement.FetchRowset(), 0);
        return keys;
    }

    int OpenServerCursors()
    {
        if (IsSqlite())
            return 0;
        return QueryRows(Db(), QStringLiteral("SELECT name FROM pg_catalog.pg_cursors")).size();
    }
};

TEST_P(OdbcStreamedReadTest, ReadsEveryRowOnceInOrderAcrossParts)
{
    const struct
    {
        int rows;
        int rowset; // 0: row by row
    } cases[] = {{0, 0},      {1, 0},      {999, 0},     {1000, 0},     {1001, 0},    {kRows, 0},
                 {0, 7},      {6, 7},      {1000, 7},    {1001, 7},     {kRows, 7},   {999, 300},
                 {1200, 300}, {1201, 300}, {kRows, 300}, {kRows, 1000}, {kRows, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, rowset " << c.rowset);
        COdbcStatement whole(Db());
        whole.ExecDirect(Select(c.rows));
        COdbcStatement streamed(Db(), COdbcStatement::Cursor::Streamed);
        streamed.ExecDirect(Select(c.rows));
        ASSERT_EQ(streamed.ColumnCount(), whole.ColumnCount());
        for (int column = 0; column < whole.ColumnCount(); ++column) {
            EXPECT_EQ(streamed.Column(column).name, whole.Column(column).name);
            EXPECT_EQ(streamed.Column(column).sqlType, whole.Column(column).sqlType);
            EXPECT_EQ(streamed.Column(column).size, whole.Column(column).size);
            EXPECT_EQ(streamed.Column(column).decimals, whole.Column(column).decimals);
        }

        QList<int> expected;
        for (int key = 1; key <= c.rows; ++key)
            expected << key;
        EXPECT_EQ(ReadKeys(streamed, c.rowset), expected);
        EXPECT_EQ(OpenServerCursors(), 0);
        // Run again, the statement reads from the start.
        streamed.ExecDirect(Select(c.rows));
        EXPECT_EQ(ReadKeys(streamed, c.rowset), expected);
    }
}

// A streamed read may be left before its end, or outlive the transaction it began in; the
// statements around it behave as they would beside a result read whole.
TEST_P(OdbcStreamedReadTest, LeavesTransactionsAsAResultReadWhole)
{
    const auto readSome = [](COdbcStatement& statement, int rows) {
        for (int row = 0; row < rows; ++row)
            ASSERT_TRUE(statement.Fetch());
    };
    {
        SCOPED_TRACE("left in auto-commit");
        auto streamed = std::make_unique<COdbcStatement>(Db(), COdbcStatement::Cursor::Streamed);
        streamed->ExecDirect(Select(kRows));
        readSome(*streamed, 1500);
        streamed.reset();
        EXPECT_EQ(OpenServerCursors(), 0);
    }
    {
        SCOPED_TRACE("a commit in the middle of the read");
        ASSERT_TRUE(Db().BeginTrans());
        COdbcStatement streamed(Db(), COdbcStatement::Cursor::Streamed);
        streamed.ExecDirect(Select(kRows));
        readSome(streamed, 10);
        ASSERT_TRUE(Db().CommitTrans());
        int rows = 10;
        while (streamed.Fetch())
            ++rows;
        EXPECT_EQ(rows, kRows);
    }
    {
        // The savepoint's rollback closes the server's cursor declared after it; closing it once
        // more would fail and abort the transaction.
        SCOPED_TRACE("left after a savepoint rolled back");
        ASSERT_TRUE(Db().BeginTrans());
        const QString savepoint = Db().SetSavepoint();
        auto streamed = std::make_unique<COdbcStatement>(Db(), COdbcStatement::Cursor::Streamed);
        streamed->ExecDirect(Select(kRows));
        readSome(*streamed, 5);
        Exec(QStringLiteral("INSERT INTO Polozky (nPolozky, Naz) VALUES (%1, 'zpět')").arg(kRows + 1));
        Db().RollbackToSavepoint(savepoint);
        streamed.reset();
        Exec(QStringLiteral("INSERT INTO Polozky (nPolozky, Naz) VALUES (%1, 'zůstane')").arg(kRows + 2));
        ASSERT_TRUE(Db().CommitTrans());
        EXPECT_EQ(QueryRows(Db(), QStringLiteral("SELECT Naz FROM Polozky WHERE nPolozky > %1").arg(kRows)),
                  QStringList({QStringLiteral("zůstane")}));
        EXPECT_EQ(OpenServerCursors(), 0);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(OdbcStreamedReadTest);

} // namespace ZYR_UNITY_ID
} // namespace
