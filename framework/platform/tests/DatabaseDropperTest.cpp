#include "framework/platform/tests/support/DatabaseDropper.h"

#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QStringList>

namespace {
namespace ZYR_UNITY_ID {

class DatabaseDropperTest : public DatabaseTest
{
};

// A case's database is gone from the cluster once the run has waited for the drops; a drop that fails is told by its
// database, and the drops after it still run.
TEST_P(DatabaseDropperTest, TheCasesDatabasesAreGoneOnceTheDropsAreDone)
{
    const QString maintenanceConnect = qEnvironmentVariable("QELZYR_TEST_PG");
    CDatabase maintenance;
    maintenance.OpenEx(maintenanceConnect);
    const QString present = QStringLiteral("SELECT datname FROM pg_database WHERE datname = '%1'");
    CDatabaseDropper::Instance().Drop(
        WithConnectStringValue(maintenanceConnect, QStringLiteral("Port"), QStringLiteral("1")),
        QStringLiteral("zyrtest_unreachable"));
    QString name;
    {
        const CTestDatabase other(GetParam());
        name = ConnectStringValue(other.ConnectString(), QStringLiteral("Database"));
        ASSERT_EQ(QueryRows(maintenance, present.arg(name)), QStringList{name});
    }
    const QStringList errors = CDatabaseDropper::Instance().Finish();
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors.front().startsWith(QStringLiteral("zyrtest_unreachable: "))) << errors.front().toStdString();
    EXPECT_EQ(QueryRows(maintenance, present.arg(name)), QStringList{});
    EXPECT_EQ(CDatabaseDropper::Instance().Finish(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Db, DatabaseDropperTest, testing::Values(TestDbKind::PostgreSql), TestDbKindName);

} // namespace ZYR_UNITY_ID
} // namespace
