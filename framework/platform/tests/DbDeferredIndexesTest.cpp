/*
 * Writes rows while an object holds back a table's indexes, and compares the index definitions
 * before, during and after. SetUp records the definitions once, and the tests hold later readings
 * against that list. Apart from one case the object is made inside an open transaction, ahead of
 * the rows, and is gone before the commit or rollback. On the embedded file the indexes are
 * expected to disappear for a while; on the server they stay in place throughout.
 */
#include "framework/platform/db/DbDeferredIndexes.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QStringList>

namespace {
namespace ZYR_UNITY_ID {

// The smallest write worth deferring for, kept low so that a few rows lie on either side of it:
// into an empty table 3 rows defer and 2 do not.
constexpr qint64 kMinRows = 3;

// The table has one unique and one plain index, so a test can tell which of the two was dropped or
// failed to come back.
class DbDeferredIndexesTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        Exec(QStringLiteral("CREATE TABLE Udalosti (nUdalosti INTEGER PRIMARY KEY, gUdalosti %1, nUzlu INTEGER)")
                 .arg(Type("text")));
        Exec(QStringLiteral("CREATE UNIQUE INDEX IX_Udalosti_gUdalosti ON Udalosti (gUdalosti)"));
        Exec(QStringLiteral("CREATE INDEX IX_Udalosti_nUzlu ON Udalosti (nUzlu)"));
        m_indexes = Indexes();
        ASSERT_EQ(m_indexes.size(), 2);
    }

    // Each index of the table as its name and definition.
    QStringList Indexes()
    {
        // Neither query returns an index for the primary key: SQLite makes none for an INTEGER
        // PRIMARY KEY, and the name filter leaves out the server's. PostgreSQL folds unquoted
        // names to lower case, hence the lower-case literals.
        return QueryRows(Db(), IsSqlite() ? QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                                           "AND tbl_name = 'Udalosti' ORDER BY name")
                                          : QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE "
                                                           "tablename = 'udalosti' AND indexname LIKE 'ix_%' "
                                                           "ORDER BY indexname"));
    }

    // Writes consecutive keys whose GUID repeats every 1000 keys: 1 and 1001 both get G1. A
    // different prefix keeps rows written earlier from clashing with the ones under test.
    void Insert(int first, int count, const QString& guidPrefix = QStringLiteral("G"))
    {
        COdbcStatement insert(Db());
        insert.Prepare(QStringLiteral("INSERT INTO Udalosti (nUdalosti, gUdalosti, nUzlu) VALUES (?, ?, ?)"));
        for (int key = first; key < first + count; ++key) {
            insert.BindParameter(1, qint64(key));
            insert.BindParameter(2, guidPrefix + QString::number(key % 1000));
            insert.BindParameter(3, qint64(key % 2));
            insert.Execute();
        }
    }

    qint64 Rows() { return QueryRows(Db(), QStringLiteral("SELECT nUdalosti FROM Udalosti")).size(); }

    QStringList m_indexes;
};

TEST_P(DbDeferredIndexesTest, OnlyALargeWriteInATransactionOnTheEmbeddedFileDefersAndItsIndexesComeBackAsTheyWere)
{
    const struct
    {
        const char* name;
        bool inTransaction;
        int rowsBefore;
        qint64 rowsToWrite;
        bool defers; // on the embedded file
    } cases[] = {
        {.name = "as many rows as the table holds",
         .inTransaction = true,
         .rowsBefore = 4,
         .rowsToWrite = 4,
         .defers = true},
        {.name = "into an empty table", .inTransaction = true, .rowsBefore = 0, .rowsToWrite = 3, .defers = true},
        {.name = "fewer rows than the table holds",
         .inTransaction = true,
         .rowsBefore = 5,
         .rowsToWrite = 4,
         .defers = false},
        {.name = "fewer rows than are worth it",
         .inTransaction = true,
         .rowsBefore = 0,
         .rowsToWrite = 2,
         .defers = false},
        {.name = "outside a transaction", .inTransaction = false, .rowsBefore = 0, .rowsToWrite = 10, .defers = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("DELETE FROM Udalosti"));
        // Written before the object is made, because the rows already in the table are weighed
        // against rowsToWrite.
        Insert(1000, c.rowsBefore, QStringLiteral("B"));
        if (c.inTransaction) {
            ASSERT_TRUE(Db().BeginTrans());
        }
        {
            CDbDeferredIndexes indexes(Db(), QStringLiteral("Udalosti"), c.rowsToWrite, kMinRows);
            const bool defers = c.defers && IsSqlite();
            EXPECT_EQ(indexes.IsDeferring(), defers);
            EXPECT_EQ(Indexes(), defers ? QStringList() : m_indexes);
            Insert(1, int(c.rowsToWrite));
            // Finish ends the deferral itself, without waiting for the destructor.
            indexes.Finish();
            EXPECT_FALSE(indexes.IsDeferring());
        }
        // Checked before the commit as well as after it, so the indexes must be back within the
        // same transaction.
        EXPECT_EQ(Indexes(), m_indexes);
        if (c.inTransaction) {
            ASSERT_TRUE(Db().CommitTrans());
        }
        EXPECT_EQ(Rows(), c.rowsBefore + c.rowsToWrite);
        EXPECT_EQ(Indexes(), m_indexes);
        // The unique index holds again.
        EXPECT_THROW(Insert(5001, 1), CDBException);
    }
}

TEST_P(DbDeferredIndexesTest, RowsThatBreakAUniqueIndexFailAndTheOtherIndexesComeBack)
{
    ASSERT_TRUE(Db().BeginTrans());
    {
        CDbDeferredIndexes indexes(Db(), QStringLiteral("Udalosti"), 2000, kMinRows);
        // On the embedded file the unique index is away, so the duplicates go in and Finish fails;
        // on the server the insert of key 1001 fails already. Both end in the same catch, but only
        // the first gives the message that names the table.
        try {
            // Keys 1 and 1001 share their GUID.
            Insert(1, 2000);
            indexes.Finish();
            ADD_FAILURE() << "the duplicate GUID was taken";
        } catch (const CDBException& e) {
            if (IsSqlite()) {
                EXPECT_TRUE(e.m_strError.contains(QStringLiteral("tabulky 'Udalosti'"))) << e.m_strError.toStdString();
            }
        }
    }
    if (IsSqlite()) {
        // The failure is the command's to roll back; a caller that keeps the rows keeps every index that they allow.
        EXPECT_EQ(Indexes(), m_indexes.filter(QStringLiteral("nUzlu")));
    }
    // Dropping and creating indexes belongs to the transaction, so the rollback restores the
    // unique index along with the empty table.
    ASSERT_TRUE(Db().Rollback());
    EXPECT_EQ(Indexes(), m_indexes);
    EXPECT_EQ(Rows(), 0);
}

TEST_P(DbDeferredIndexesTest, AWriteThatEndsWithoutFinishLeavesTheIndexesInPlace)
{
    ASSERT_TRUE(Db().BeginTrans());
    {
        CDbDeferredIndexes indexes(Db(), QStringLiteral("Udalosti"), 10, kMinRows);
        Insert(1, 10);
    }
    // Finish was never called, so it is the destructor that has put the indexes back.
    EXPECT_EQ(Indexes(), m_indexes);
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Indexes(), m_indexes);
    EXPECT_EQ(Rows(), 10);
}

TEST_P(DbDeferredIndexesTest, AReadingStillUnderWayOnTheConnectionKeepsTheIndexesAndTheWriteGoesOn)
{
    Insert(1000, 2, QStringLiteral("B"));
    ASSERT_TRUE(Db().BeginTrans());
    COdbcStatement reading(Db());
    reading.ExecDirect(QStringLiteral("SELECT nUdalosti FROM Udalosti ORDER BY nUdalosti"));
    ASSERT_TRUE(reading.Fetch());
    {
        // Ten rows into a table of two would otherwise defer. SQLite refuses to drop an index
        // while a statement on the same connection is still reading, and the object must then
        // leave the indexes alone without throwing.
        CDbDeferredIndexes indexes(Db(), QStringLiteral("Udalosti"), 10, kMinRows);
        EXPECT_FALSE(indexes.IsDeferring());
        EXPECT_EQ(Indexes(), m_indexes);
        Insert(1, 10);
        indexes.Finish();
    }
    // The reading carries on after the writes to its own table.
    EXPECT_TRUE(reading.Fetch());
    reading.CloseCursor();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Indexes(), m_indexes);
    EXPECT_EQ(Rows(), 12);
}

TEST_P(DbDeferredIndexesTest, KeepingTheUniqueIndexesARowThatBreaksOneFailsAloneAsItIsWritten)
{
    ASSERT_TRUE(Db().BeginTrans());
    {
        CDbDeferredIndexes indexes(Db(), QStringLiteral("Udalosti"), 10, kMinRows,
                                   CDbDeferredIndexes::EDeferred::NotUnique);
        EXPECT_EQ(indexes.IsDeferring(), IsSqlite());
        // Only the plain index is away; the unique one stays and checks each row as it is written.
        EXPECT_EQ(Indexes(), IsSqlite() ? m_indexes.filter(QStringLiteral("gUdalosti")) : m_indexes);
        Insert(1, 10);
        // Key 1001 has the GUID of key 1.
        EXPECT_THROW(Insert(1001, 1), CDBException);
        // The refused row costs nothing but itself: the transaction goes on, and 10 + 5 = 15 rows
        // are committed.
        Insert(11, 5);
        indexes.Finish();
    }
    EXPECT_EQ(Indexes(), m_indexes);
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Rows(), 15);
    EXPECT_EQ(Indexes(), m_indexes);
}

ZYR_INSTANTIATE_DATABASE_TESTS(DbDeferredIndexesTest);

} // namespace ZYR_UNITY_ID
} // namespace
