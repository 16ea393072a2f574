#include "framework/platform/tests/support/TestDatabase.h"

#include "framework/platform/OdbcConnectString.h"
#include "framework/platform/OdbcStatement.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <cstdlib>
#include <unistd.h>

namespace {

QAtomicInt g_databaseCounter;

} // namespace

CTestDatabase::CTestDatabase(TestDbKind kind) : m_kind(kind)
{
    if (kind == TestDbKind::Sqlite) {
        m_connect = SqliteConnectString(m_folder.filePath(QStringLiteral("test.sqlite")));
        return;
    }
    m_pgMaintenance = qEnvironmentVariable("QELZYR_TEST_PG");
    if (m_pgMaintenance.isEmpty()) {
        m_unavailable = QStringLiteral("QELZYR_TEST_PG is not set (no PostgreSQL test cluster)");
        return;
    }
    m_pgDatabase = QStringLiteral("zyrtest_%1_%2").arg(getpid()).arg(g_databaseCounter.fetchAndAddRelaxed(1));
    CDatabase maintenance;
    maintenance.OpenEx(m_pgMaintenance);
    maintenance.ExecuteSQL(QStringLiteral("CREATE DATABASE %1").arg(m_pgDatabase));
    m_connect = WithConnectStringValue(m_pgMaintenance, QStringLiteral("Database"), m_pgDatabase);
}

CTestDatabase::~CTestDatabase()
{
    if (m_pgDatabase.isEmpty())
        return;
    try {
        CDatabase maintenance;
        maintenance.OpenEx(m_pgMaintenance);
        maintenance.ExecuteSQL(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgDatabase));
    } catch (const CDBException& e) {
        ADD_FAILURE() << "dropping the test database failed: " << e.what();
    }
}

void DatabaseTest::SetUp()
{
    m_testDb = std::make_unique<CTestDatabase>(GetParam());
    if (!m_testDb->Unavailable().isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << m_testDb->Unavailable().toStdString();
        GTEST_SKIP() << m_testDb->Unavailable().toStdString();
    }
    m_db = std::make_unique<CDatabase>();
    m_db->OpenEx(m_testDb->ConnectString());
}

void DatabaseTest::TearDown()
{
    m_db.reset();
    m_testDb.reset();
}

QString DatabaseTest::Type(const char* kind) const
{
    const QString k = QString::fromLatin1(kind);
    if (k == QLatin1String("text"))
        return IsSqlite() ? QStringLiteral("VARCHAR(255) COLLATE CZECH") : QStringLiteral("VARCHAR(255)");
    if (k == QLatin1String("int"))
        return QStringLiteral("INTEGER");
    if (k == QLatin1String("double"))
        return IsSqlite() ? QStringLiteral("DOUBLE") : QStringLiteral("DOUBLE PRECISION");
    if (k == QLatin1String("timestamp"))
        return QStringLiteral("TIMESTAMP");
    if (k == QLatin1String("blob"))
        return IsSqlite() ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
    ADD_FAILURE() << "unknown column kind " << kind;
    return QString();
}

std::string TestDbKindName(const testing::TestParamInfo<TestDbKind>& info)
{
    return info.param == TestDbKind::Sqlite ? "Sqlite" : "PostgreSql";
}

void PrintTo(TestDbKind kind, std::ostream* out)
{
    *out << (kind == TestDbKind::Sqlite ? "SQLite" : "PostgreSQL");
}

QStringList QueryRows(CDatabase& database, const QString& sql)
{
    COdbcStatement statement(database);
    statement.ExecDirect(sql);
    QStringList rows;
    while (statement.Fetch()) {
        QStringList row;
        for (int c = 0; c < statement.ColumnCount(); ++c)
            row << statement.GetText(c).value_or(QStringLiteral("<NULL>"));
        rows << row.join(u'|');
    }
    return rows;
}
