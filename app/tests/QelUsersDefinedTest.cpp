/*
 * Checks on a real database when the program has users to check. The fixture creates the three
 * tables involved and a system row that holds the own node's identifier; the test then adds nodes
 * and users step by step and asks the edition again after each step.
 */
#include "app/QelShellRegistration.h"
#include "app/tests/QelShellTestSupport.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrSys.h"
#include "product/core/QelClientVersion.h"
#include "product/core/RsUziv.h"

namespace {
namespace ZYR_UNITY_ID {

class QelUsersDefinedTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The users' recordset class, as the program's start registers it.
        QelRegisterShell();
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        CRsZyrSys system(&ZyrDb());
        ZyrDb().ExecuteSQL(CreateTableStatement(system, dialect));
        // This value decides which node is the own one: the row of Uzle whose gUzlu equals
        // '{own}'.
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO ZyrSys (nZyrSys, nTypuZyrSys, NazZyrSys, HodnZyrSys) "
                                          "VALUES (100001, 0, 'Uzel', '{own}')"));
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsUzle(&ZyrDb()), dialect));
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsUziv(&ZyrDb()), dialect));
        m_app.m_pDatabase = &ZyrDb();
        QelSetShellApp(&m_app);
    }
    void TearDown() override
    {
        // The shell application refers to the database, so it is taken away before the base closes
        // up.
        QelSetShellApp(nullptr);
        UiDatabaseTest::TearDown();
    }

    CTestShellApp m_app;
};

TEST_P(QelUsersDefinedTest, UsersAreCheckedOnlyWhenTheOwnNodeHasAnActiveUser)
{
    const CQelClientVersion edition;
    // The own node's row is missing.
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uzle (nUzlu, gUzlu) VALUES (1, '{other}')"));
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uziv (nUziv, nUzlu, JeAktivni) VALUES (1, 1, 'A')"));
    // User 1 is active but belongs to node 1, whose identifier is '{other}'.
    EXPECT_EQ(edition.UsersDefined(), 0);

    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uzle (nUzlu, gUzlu) VALUES (2, '{own}')"));
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uziv (nUziv, nUzlu, JeAktivni) VALUES (2, 2, 'N')"));
    EXPECT_EQ(edition.UsersDefined(), 0) << "only an inactive user";

    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uziv (nUziv, nUzlu, JeAktivni) VALUES (3, 2, 'A')"));
    EXPECT_EQ(edition.UsersDefined(), 1);
    // The ADMIN edition answers 0 although user 3 is still active on the own node.
    EXPECT_EQ(CQelClientVersion(QStringLiteral("ADMIN")).UsersDefined(), 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelUsersDefinedTest);

} // namespace ZYR_UNITY_ID
} // namespace
