/*
 * Stores some 200,000 reals in an SQLite table and checks that two ways of reading them give the
 * same text. Values builds the list: chosen edge cases, regular series, then seeded random
 * numbers. The test inserts them in one transaction and walks two statements over the same ordered
 * query in step, one fetching single rows and the other rowsets of 500. The text read row by row
 * is the reference.
 */
#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <cmath>
#include <cstring>
#include <random>

namespace {
namespace ZYR_UNITY_ID {

// Reals read in rowsets are laid out by the platform itself; read row by row they are SQLite's
// own text. The two agree on every kind of value: fractions of every size, integers kept as
// reals, values on both sides of the exponent's limits, values whose digits round up into a
// carry, and any bit pattern at all.
class SqliteRealTextTest : public DatabaseTest
{
};

std::vector<double> Values()
{
    std::vector<double> values = {1.5,
                                  -2.25,
                                  0.1,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  100.0,
                                  1e14,
                                  1e15,
                                  -1e15,
                                  1e16,
                                  123456789012345.0,
                                  999999999999999.5,
                                  9.999999999999999,
                                  0.0001,
                                  0.00001,
                                  0.000123456789,
                                  1e-5,
                                  1.25e-7,
                                  1e100,
                                  1.7e300,
                                  2.5e-300,
                                  12.3456,
                                  0.30000000000000004,
                                  1000000000000005.0,
                                  99.99999999999999};
    // Five values a pass bring the 25 above to 100,025. Multiples of 0.25 and 1.5 are whole at
    // times, such as 2 * 1.5 = 3, which gives integers kept as reals.
    for (int i = 1; i <= 20000; ++i) {
        values.push_back(i * 12.3456);
        values.push_back(i * 0.25);
        values.push_back(i * 1.5);
        values.push_back(i * 0.1);
        values.push_back(-i / 7.0);
    }
    std::mt19937_64 random(169);
    std::uniform_int_distribution<int> exponent(-320, 320);
    while (values.size() < 200000) {
        const quint64 bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Bits that decode to infinity or NaN are left out; SQLite stores NaN as NULL, which has
        // no real's text to compare.
        if (std::isfinite(value))
            values.push_back(value);
        // The first argument lies from 1 up to 2 and the power from -32 to 32, since the integer
        // division by 10 drops the fraction, so these values stay between 2^-32 and 2^33.
        values.push_back(std::ldexp(double(random() % 1000000007) / 1000000007.0 + 1, exponent(random) / 10));
    }
    return values;
}

TEST_P(SqliteRealTextTest, RealsReadInRowsetsAreSqlitesOwnText)
{
    if (!IsSqlite())
        GTEST_SKIP() << "the embedded database's texts";
    Exec(QStringLiteral("CREATE TABLE Realna (nRealna INTEGER PRIMARY KEY, Hodnota DOUBLE)"));
    const std::vector<double> values = Values();
    std::vector<SqlValue> rows;
    for (size_t i = 0; i < values.size(); ++i) {
        rows.emplace_back(qint64(i));
        rows.emplace_back(values[i]);
    }
    ASSERT_TRUE(Db().BeginTrans());
    int failedRow = -1;
    Db().PreparedStatement(QStringLiteral("INSERT INTO Realna (nRealna, Hodnota) VALUES (?, ?)"))
        .ExecuteBatch(rows, 2, failedRow);
    ASSERT_TRUE(Db().CommitTrans());

    // The key is the index in values, so ordering by it keeps both statements on the same row and
    // lets values[read] name the real that differs.
    const QString select = QStringLiteral("SELECT Hodnota FROM Realna ORDER BY nRealna");
    COdbcStatement byRow(Db());
    byRow.ExecDirect(select);
    COdbcStatement inRowsets(Db());
    inRowsets.ExecDirect(select);
    inRowsets.BindRowset(500);
    size_t read = 0;
    int differing = 0;
    while (const int fetched = inRowsets.FetchRowset()) {
        for (int row = 0; row < fetched; ++row, ++read) {
            ASSERT_TRUE(byRow.Fetch());
            const QString own = byRow.GetText(0).value_or(QString());
            // Every mismatch is counted, but the output stops after the first ten.
            if (inRowsets.RowsetText(row, 0) != own && ++differing <= 10)
                ADD_FAILURE() << values[read] << ": " << qPrintable(inRowsets.RowsetText(row, 0)) << " against "
                              << qPrintable(own);
        }
    }
    // Without this count a query that returned no rows would pass, with nothing differing.
    EXPECT_EQ(read, values.size());
    EXPECT_EQ(differing, 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(SqliteRealTextTest);

} // namespace ZYR_UNITY_ID
} // namespace
