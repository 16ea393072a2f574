#include "framework/platform/tests/support/TestDatabase.h"

#include <QStringList>

namespace {
namespace ZYR_UNITY_ID {

// Cases that start from a ready database of two rows.
class ReadyDatabaseTest : public DatabaseTest
{
protected:
    const CReadyDatabase* ReadyDatabase() override
    {
        m_ready = {"two rows", [](const QString& connect) {
                       ++s_builds;
                       CDatabase database;
                       database.OpenEx(connect);
                       database.ExecuteSQL(QStringLiteral("CREATE TABLE Ready (nReady INTEGER PRIMARY KEY, Naz "
                                                          "VARCHAR(20))"));
                       database.ExecuteSQL(QStringLiteral("INSERT INTO Ready VALUES (1, 'první'), (2, 'druhý')"));
                   }};
        return &m_ready;
    }

    static int s_builds;
    CReadyDatabase m_ready;
};

int ReadyDatabaseTest::s_builds = 0;

TEST_P(ReadyDatabaseTest, ACaseChangesOnlyItsOwnCopyAndTheNextCopyStartsFromTheOriginal)
{
    const QStringList original{QStringLiteral("1|první"), QStringLiteral("2|druhý")};
    EXPECT_EQ(QueryRows(Db(), QStringLiteral("SELECT nReady, Naz FROM Ready ORDER BY nReady")), original);
    const int builds = s_builds;
    EXPECT_LE(builds, 1);

    // This case's copy changes in its rows and its schema.
    Exec(QStringLiteral("DELETE FROM Ready WHERE nReady = 1"));
    Exec(QStringLiteral("UPDATE Ready SET Naz = 'změněný'"));
    Exec(QStringLiteral("ALTER TABLE Ready ADD COLUMN Pozn VARCHAR(20)"));
    Exec(QStringLiteral("CREATE TABLE Navic (nNavic INTEGER)"));

    // Another case's copy, made after the change, holds the ready rows and schema, and nothing was built again.
    CTestDatabase other(GetParam(), ReadyDatabase());
    CDatabase second;
    second.OpenEx(other.ConnectString());
    EXPECT_EQ(QueryRows(second, QStringLiteral("SELECT nReady, Naz FROM Ready ORDER BY nReady")), original);
    EXPECT_THROW(second.ExecuteSQL(QStringLiteral("SELECT Pozn FROM Ready")), CDBException);
    EXPECT_THROW(second.ExecuteSQL(QStringLiteral("SELECT nNavic FROM Navic")), CDBException);
    EXPECT_EQ(s_builds, builds);
    second.Close();

    // The change stands in this case's copy.
    EXPECT_EQ(QueryRows(Db(), QStringLiteral("SELECT nReady, Naz FROM Ready")),
              QStringList{QStringLiteral("2|změněný")});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ReadyDatabaseTest);

} // namespace ZYR_UNITY_ID
} // namespace
