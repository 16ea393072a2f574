#include "framework/platform/tests/support/DatabaseCopier.h"

#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/tests/support/DatabaseDropper.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QStringList>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

class DatabaseCopierTest : public DatabaseTest
{
protected:
    void TearDown() override
    {
        for (const QString& name : std::as_const(m_templates))
            Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        DatabaseTest::TearDown();
    }

    // A template in the cluster that nothing connects to, holding the one row given.
    QString Template(const QString& row)
    {
        const QString name = QStringLiteral("zyrcopier_%1_%2").arg(getpid()).arg(m_templates.size());
        Exec(QStringLiteral("CREATE DATABASE %1").arg(name));
        m_templates << name;
        {
            CDatabase database;
            database.OpenEx(WithConnectStringValue(m_maintenance, QStringLiteral("Database"), name));
            database.ExecuteSQL(QStringLiteral("CREATE TABLE Vzor (Naz VARCHAR(20))"));
            database.ExecuteSQL(QStringLiteral("INSERT INTO Vzor VALUES ('%1')").arg(row));
        }
        Exec(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS false").arg(name));
        return name;
    }

    QStringList Rows(const QString& database)
    {
        CDatabase connection;
        connection.OpenEx(WithConnectStringValue(m_maintenance, QStringLiteral("Database"), database));
        return QueryRows(connection, QStringLiteral("SELECT Naz FROM Vzor"));
    }

    // The case's own database is in the same cluster: its connection serves as the maintenance one.
    const QString m_maintenance = qEnvironmentVariable("QELZYR_TEST_PG");
    QStringList m_templates;
};

// Each copy holds its own template, whether it was made ahead or when asked for; a copy made ahead that the next
// request does not take, and the one left at the end, are dropped.
TEST_P(DatabaseCopierTest, EachCopyHoldsItsTemplateAndNoCopyMadeAheadIsLeft)
{
    const QString first = Template(QStringLiteral("první"));
    const QString second = Template(QStringLiteral("druhý"));
    CDatabaseCopier& copier = CDatabaseCopier::Instance();
    struct SRequest
    {
        QString templateName;
        QStringList rows;
    };
    // The second request takes the copy made ahead, the third leaves one of the first template, the last is empty.
    const std::vector<SRequest> requests{{first, {QStringLiteral("první")}},
                                         {first, {QStringLiteral("první")}},
                                         {second, {QStringLiteral("druhý")}},
                                         {QString(), {}}};
    QStringList copies;
    for (const SRequest& request : requests) {
        const QString copy = copier.Copy(m_maintenance, request.templateName, true);
        ASSERT_FALSE(copies.contains(copy)) << copy.toStdString();
        copies << copy;
        if (request.templateName.isEmpty())
            EXPECT_THROW(Rows(copy), CDBException);
        else
            EXPECT_EQ(Rows(copy), request.rows) << request.templateName.toStdString();
    }
    copier.Finish();
    for (const QString& copy : std::as_const(copies))
        CDatabaseDropper::Instance().Drop(m_maintenance, copy);
    EXPECT_EQ(CDatabaseDropper::Instance().Finish(), QStringList{});
    // The copier's names start so; the fixture's own database is the only one left.
    const QString prefix = QStringLiteral("zyrtest_%1_c").arg(getpid());
    QStringList left;
    for (const QString& name : QueryRows(Db(), QStringLiteral("SELECT datname FROM pg_database"))) {
        if (name.startsWith(prefix))
            left << name;
    }
    EXPECT_EQ(left, QStringList{ConnectStringValue(ConnectString(), QStringLiteral("Database"))});
}

INSTANTIATE_TEST_SUITE_P(Db, DatabaseCopierTest, testing::Values(TestDbKind::PostgreSql), TestDbKindName);

} // namespace ZYR_UNITY_ID
} // namespace
