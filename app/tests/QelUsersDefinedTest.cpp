#include "app/tests/QelShellTestSupport.h"
#include "framework/data/RsZyrSys.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/data/ZyrTableDdl.h"
#include "product/core/QelClientVersion.h"
#include "product/core/testkit/ClassStandIn.h"

#include <optional>

namespace {

// The users of a test: login, node and whether the account is active.
class CRsTestUziv : public CZyrDynCreate<CRsTestUziv>
{
public:
    explicit CRsTestUziv(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Uziv"));
        AddKeyColumn(QStringLiteral("nUziv"), &m_nUziv);
        AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
        AddColumn(QStringLiteral("JeAktivni"), &m_strJeAktivni, 1);
    }
    long m_nUziv = 0;
    long m_nUzlu = 0;
    QString m_strJeAktivni;
};

class QelUsersDefinedTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        CRsZyrSys system(&ZyrDb());
        ZyrDb().ExecuteSQL(CreateTableStatement(system, dialect));
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO ZyrSys (nZyrSys, nTypuZyrSys, NazZyrSys, HodnZyrSys) "
                                          "VALUES (100001, 0, 'Uzel', '{own}')"));
        Db().ExecuteSQL(
            QStringLiteral("CREATE TABLE Uzle (nUzlu %1 PRIMARY KEY, gUzlu %2)").arg(Type("int"), Type("text")));
        CRsTestUziv users(&ZyrDb());
        ZyrDb().ExecuteSQL(CreateTableStatement(users, dialect));
        m_users.emplace(QStringLiteral("CRsUziv"), ZyrRecordsetClassOf<CRsTestUziv>());
        m_app.m_pDatabase = &ZyrDb();
        QelSetShellApp(&m_app);
    }
    void TearDown() override
    {
        m_users.reset();
        QelSetShellApp(nullptr);
        UiDatabaseTest::TearDown();
    }

    CTestShellApp m_app;
    std::optional<CRecordsetClassStandIn> m_users;
};

} // namespace

TEST_P(QelUsersDefinedTest, UsersAreCheckedOnlyWhenTheOwnNodeHasAnActiveUser)
{
    const CQelClientVersion edition;
    // The own node's row is missing.
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uzle VALUES (1, '{other}')"));
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uziv VALUES (1, 1, 'A')"));
    EXPECT_EQ(edition.UsersDefined(), 0);

    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uzle VALUES (2, '{own}')"));
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uziv VALUES (2, 2, 'N')"));
    EXPECT_EQ(edition.UsersDefined(), 0) << "only an inactive user";

    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Uziv VALUES (3, 2, 'A')"));
    EXPECT_EQ(edition.UsersDefined(), 1);
    EXPECT_EQ(CQelClientVersion(QStringLiteral("ADMIN")).UsersDefined(), 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelUsersDefinedTest);
