#include "framework/data/system/RsZyrDel.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

// Places of three nodes (1, 2 and none) and the deletion log.
class ZyrDeletionLogTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CreateTable(CRsZyrDel(&ZyrDb()));
        Exec(QStringLiteral("CREATE TABLE Mista (nMista %1, gMista %2, nUzlu %1)").arg(Type("int"), Type("text")));
        ASSERT_TRUE(ZyrDb().BeginTrans());
        for (int key = 1; key <= 120; ++key)
            ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Mista VALUES (%1, 'G-%1', %2)")
                                   .arg(key)
                                   .arg(key % 3 == 0 ? QStringLiteral("NULL") : QString::number(key % 3)));
        ASSERT_TRUE(ZyrDb().CommitTrans());
    }
    bool DeletePlaces(CZyrDatabase& database, const QString& condition, const QString& guidColumn = "gMista")
    {
        database.SetSqlTable(QStringLiteral("Mista"));
        database.SetSqlColumns(QStringLiteral("nMista"));
        database.SetSqlWhere(condition);
        return database.DeleteWithHistory(guidColumn);
    }
    QStringList Log(const QString& condition = QStringLiteral("1 = 1"))
    {
        return Rows(QStringLiteral("SELECT gDel, NazTabulky, nUzlu FROM ZyrDel WHERE %1 ORDER BY gDel").arg(condition));
    }
};

TEST_P(ZyrDeletionLogTest, EveryDeletedRowIsLoggedWithItsOwnNode)
{
    EXPECT_TRUE(DeletePlaces(ZyrDb(), QStringLiteral("nMista > 1000")));
    EXPECT_TRUE(Log().isEmpty());

    EXPECT_TRUE(DeletePlaces(ZyrDb(), QStringLiteral("nMista <= 120")));
    EXPECT_TRUE(Rows(QStringLiteral("SELECT nMista FROM Mista")).isEmpty());
    EXPECT_EQ(Log().size(), 120); // read in rowsets of 50, 50 and 20
    EXPECT_EQ(Log(QStringLiteral("gDel IN ('G-1', 'G-2', 'G-3', 'G-120')")),
              QStringList({"G-1|Mista|1", "G-120|Mista|<NULL>", "G-2|Mista|2", "G-3|Mista|<NULL>"}));
    // The helper's table and columns are the caller's again.
    EXPECT_EQ(ZyrDb().GetSqlTable(), QStringLiteral("Mista"));
    EXPECT_EQ(ZyrDb().GetSqlColumns(), QStringLiteral("nMista"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM ZyrDel WHERE w_datupd IS NULL")), QStringList({"0"}));

    // A row that comes back with its GUID and is deleted again is logged once, with its node now.
    Exec(QStringLiteral("INSERT INTO Mista VALUES (1, 'G-1', 2)"));
    EXPECT_TRUE(DeletePlaces(ZyrDb(), QStringLiteral("nMista = 1")));
    EXPECT_EQ(Log(QStringLiteral("gDel = 'G-1'")), QStringList({"G-1|Mista|2"}));
    EXPECT_EQ(Log().size(), 120);
}

TEST_P(ZyrDeletionLogTest, WithoutTheLogTableItIsAPlainDelete)
{
    Exec(QStringLiteral("DROP TABLE ZyrDel"));
    std::unique_ptr<CZyrDatabase> database = OtherConnection();
    EXPECT_FALSE(database->HasDeletionLog());
    EXPECT_TRUE(DeletePlaces(*database, QStringLiteral("nMista > 100")));
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM Mista")), QStringList({"100"}));
    EXPECT_FALSE(DeletePlaces(*database, QStringLiteral("Chybi > 1")));
    EXPECT_FALSE(database->GetSqlError().isEmpty());
}

TEST_P(ZyrDeletionLogTest, ARowsetThatCannotBeReadDeletesNothing)
{
    try {
        DeletePlaces(ZyrDb(), QStringLiteral("nMista > 100"), QStringLiteral("gChybi"));
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError, QStringLiteral("Záznamy ke smazání se nepodařilo načíst !\nMista gChybi"));
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM Mista")), QStringList({"120"}));
}

TEST_P(ZyrDeletionLogTest, AFailedLogRowFailsTheDeleteSoThatTheCallerRollsBack)
{
    Exec(QStringLiteral("DROP TABLE ZyrDel"));
    Exec(QStringLiteral("CREATE TABLE ZyrDel (gDel %1, NazTabulky %1, nUzlu %2, w_datupd %3, Povinny %2 NOT NULL)")
             .arg(Type("text"), Type("int"), Type("timestamp")));
    ASSERT_TRUE(ZyrDb().BeginTrans());
    EXPECT_FALSE(DeletePlaces(ZyrDb(), QStringLiteral("nMista > 100")));
    EXPECT_FALSE(ZyrDb().GetSqlError().isEmpty());
    ASSERT_TRUE(ZyrDb().Rollback());
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM Mista")), QStringList({"120"}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrDeletionLogTest);

} // namespace ZYR_UNITY_ID
} // namespace
