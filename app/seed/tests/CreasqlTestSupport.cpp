/*
 * Builds the surroundings of the structure tests: an odbc.ini of their own, an application with
 * settings in a temporary folder, and a PostgreSQL target database. CreasqlTargetTest::SetUp makes
 * the target and enters it in the odbc.ini under m_strDataSource, so that a test reaches it by
 * name. CreasqlProgramTest::SetUp then also opens the program's own database, and CatalogOf reads
 * back the structure of any database for comparison.
 */
#include "app/seed/tests/CreasqlTestSupport.h"

#include "app/seed/QelDb.h"
#include "app/seed/ZyrAdo.h"
#include "framework/data/ZyrCore.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/tests/support/TestTools.h"

#include <QFile>
#include <cstdlib>

namespace {

class CCreasqlTestCore : public CZyrCore
{
public:
    using CZyrCore::CZyrCore;

protected:
    std::unique_ptr<CZyrDatabase> CreateDatabase() override { return std::make_unique<CQelDb>(); }
};

} // namespace

// An unset variable and an empty one both read as an empty value, so the flag tells the destructor
// whether to restore or to unset.
CTestDataSources::CTestDataSources()
    : m_previous(qgetenv("ODBCINI")), m_bHadPrevious(qEnvironmentVariableIsSet("ODBCINI"))
{
    // Creates the file empty, so that ODBCINI names an existing file even before the first data
    // source is added.
    QFile(m_folder.filePath(QStringLiteral("odbc.ini"))).open(QIODevice::WriteOnly);
    setenv("ODBCINI", QFile::encodeName(m_folder.filePath(QStringLiteral("odbc.ini"))).constData(), 1);
}

CTestDataSources::~CTestDataSources()
{
    if (m_bHadPrevious)
        setenv("ODBCINI", m_previous.constData(), 1);
    else
        unsetenv("ODBCINI");
}

void CTestDataSources::AddPostgreSql(const QString& name, const QString& connect)
{
    Add(name, {QStringLiteral("Driver=PostgreSQL Unicode"),
               QStringLiteral("Servername=") + ConnectStringValue(connect, QStringLiteral("Server")),
               QStringLiteral("Port=") + ConnectStringValue(connect, QStringLiteral("Port")),
               QStringLiteral("Database=") + ConnectStringValue(connect, QStringLiteral("Database"))});
}

void CTestDataSources::AddSqlite(const QString& name, const QString& file)
{
    Add(name, {QStringLiteral("Driver=SQLite3"), QStringLiteral("Database=") + file});
}

void CTestDataSources::Add(const QString& name, const QStringList& lines)
{
    QFile ini(m_folder.filePath(QStringLiteral("odbc.ini")));
    ini.open(QIODevice::WriteOnly | QIODevice::Append);
    // Each call appends one whole section, and the blank line at its end parts it from the next.
    ini.write((QLatin1Char('[') + name + QStringLiteral("]\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n"))
                  .toUtf8());
}

CCreasqlTestApp::CCreasqlTestApp()
{
    SetMessageService(&m_messages);
    QFile settings(m_folder.filePath(QStringLiteral("QelZyr.INI")));
    settings.open(QIODevice::WriteOnly);
    settings.write(QFile::encodeName(QStringLiteral("[Database]\r\nMdb=") +
                                     m_folder.filePath(QStringLiteral("QelZyr")) + QStringLiteral("\r\n")));
}

bool CCreasqlTestApp::OpenDatabase()
{
    return GetCore()->OpenDatabase();
}

QString CCreasqlTestApp::DatabaseFile() const
{
    return m_folder.filePath(QStringLiteral("QelZyr.sqlite"));
}

bool CCreasqlTestApp::IsAccessDenied(long rightCode, long) const
{
    // An empty optional equals no long, so every right is granted until a test sets one.
    return m_nDeniedRight == rightCode;
}

std::unique_ptr<CZyrCore> CCreasqlTestApp::CreateCore()
{
    return std::make_unique<CCreasqlTestCore>(m_folder.filePath(QStringLiteral("QelZyr.INI")));
}

QString CCreasqlTestApp::GetLogFilePath() const
{
    return m_folder.filePath(QStringLiteral("QelZyr.log"));
}

// Constructor and destructor stand here because the unique_ptr needs the complete CTestDatabase,
// which the header only declares.
CreasqlTargetTest::CreasqlTargetTest() = default;

CreasqlTargetTest::~CreasqlTargetTest() = default;

void CreasqlTargetTest::SetUp()
{
    m_target = std::make_unique<CTestDatabase>(TestDbKind::PostgreSql);
    if (!m_target->Unavailable().isEmpty())
        ZYR_MISSING_TOOL(m_target->Unavailable().toStdString());
    // Counts over the whole process: the first fixture uses "QelZyr Server 1", the second "QelZyr
    // Server 2".
    static int fixtures = 0;
    m_strDataSource = QStringLiteral("QelZyr Server %1").arg(++fixtures);
    m_sources.AddPostgreSql(m_strDataSource, m_target->ConnectString());
}

void CreasqlProgramTest::SetUp()
{
    CreasqlTargetTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it must be
    // asked for here.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(m_app.OpenDatabase()) << m_app.m_messages.m_texts.join('\n').toStdString();
    // Drops what the open reported, so that a test sees only its own messages.
    m_app.m_messages.m_texts.clear();
}

CZyrAdo CatalogOf(const QString& connect)
{
    CDatabase database;
    database.OpenEx(connect);
    CZyrAdo catalog;
    catalog.ReadCatalog(database);
    return catalog;
}
