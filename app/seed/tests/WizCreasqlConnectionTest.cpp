/*
 * Checks the wizard page that connects to the target database: how it builds the connect string,
 * when it offers Next, and what stays after a failed or cancelled choice. The connect string is
 * compared as plain text. The other tests choose real data sources, one for a PostgreSQL database
 * and one for the embedded SQLite file, with a login created for each test. Next depends on the
 * server being recognised, not merely on an open connection.
 */
#include "app/seed/WizCreasqlConnection.h"

#include "app/seed/tests/CreasqlTestSupport.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(WizCreasqlConnectionTest, UserAndPasswordCannotAddAttributes)
{
    // A value with a semicolon or a brace is put in braces and each closing brace in it is
    // doubled: x}y;z becomes {x}}y;z}. Spaces and accented letters need no braces. An empty value
    // keeps its keyword with nothing after it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", "DSN=Cíl;UID=;PWD="},
        {"novák", "tajné heslo", "DSN=Cíl;UID=novák;PWD=tajné heslo"},
        {"a;Database=jina", "x}y;z", "DSN=Cíl;UID={a;Database=jina};PWD={x}}y;z}"},
        {"{sa}", "{", "DSN=Cíl;UID={{sa}}};PWD={{}"},
    };
    for (const auto& [user, password, text] : cases)
        EXPECT_EQ(CWizCreasqlConnection::ConnectText(QStringLiteral("Cíl"), QString::fromUtf8(user),
                                                     QString::fromUtf8(password)),
                  QString::fromUtf8(text));
}

// A PostgreSQL database of the test cluster, reached through a data source, with a login of
// its own whose password holds what would end an attribute of a connect string.
class WizCreasqlConnectionPgTest : public CreasqlTargetTest
{
protected:
    void SetUp() override
    {
        CreasqlTargetTest::SetUp();
        // A skip or a fatal failure in the base class only leaves the base's own SetUp, so it has
        // to be asked for here. The user name is then still empty, which tells TearDown that there
        // is no role to drop.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Roles belong to the whole PostgreSQL cluster and not to one database, so the process id
        // keeps test runs side by side from using the same name.
        m_strUser = QStringLiteral("zyrwiz_%1").arg(getpid());
        Admin().ExecuteSQL(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(m_strUser, m_strPassword));
        m_strOwn = m_strDataSource + QStringLiteral(" vlastni");
        m_sources.AddSqlite(m_strOwn, m_app.DatabaseFile());
    }
    void TearDown() override
    {
        // The name is set before the role is created, so IF EXISTS covers a creation that failed.
        if (!m_strUser.isEmpty())
            Admin().ExecuteSQL(QStringLiteral("DROP ROLE IF EXISTS ") + m_strUser);
    }
    // Opens on first use, so a skipped test makes no administrator connection.
    CDatabase& Admin()
    {
        if (!m_admin.IsOpen())
            m_admin.OpenEx(m_target->ConnectString());
        return m_admin;
    }

    CDatabase m_admin;
    QString m_strUser;
    QString m_strOwn;
    // The semicolon calls for braces and the closing brace has to be doubled inside them. Taken
    // literally, the text after the semicolon would be read as a Database attribute naming another
    // database.
    const QString m_strPassword = QStringLiteral("a;Database=postgres}b");
};

TEST_F(WizCreasqlConnectionPgTest, OffersNextOnlyWhileARecognisedServerIsConnected)
{
    const std::vector<COdbcDataSource> sources = CWizCreasqlConnection::DataSources();
    EXPECT_TRUE(std::any_of(sources.begin(), sources.end(),
                            [&](const COdbcDataSource& s) { return s.name == m_strDataSource; }));

    CWizCreasqlConnection page;
    page.Enter();
    EXPECT_EQ(page.GetWizardButtons(), CWizCreasqlConnection::kButtonBack);

    // Has to stop the test on failure, since the checks below query this connection.
    ASSERT_TRUE(page.Browse(m_strDataSource, m_strUser, m_strPassword))
        << m_app.m_messages.m_texts.join('\n').toStdString();
    EXPECT_EQ(page.GetServerIndex(), CWizCreasqlConnection::kServerRecognised);
    EXPECT_EQ(page.GetWizardButtons(), CWizCreasqlConnection::kButtonBack | CWizCreasqlConnection::kButtonNext);
    EXPECT_EQ(page.GetDataSourceName(), m_strDataSource);
    EXPECT_EQ(page.GetTargetKind(), DbmsKind::PostgreSql);
    // The password reached the server whole: the connection is the data source's database, as
    // the login of the wizard.
    {
        // The inner block ends the statement before Enter closes the connection it uses.
        COdbcStatement who(page.GetDatabase());
        who.ExecDirect(QStringLiteral("SELECT current_database(), current_user"));
        ASSERT_TRUE(who.Fetch());
        EXPECT_EQ(who.GetText(0), ConnectStringValue(m_target->ConnectString(), QStringLiteral("Database")));
        EXPECT_EQ(who.GetText(1), m_strUser);
    }

    // Coming back to the page drops the connection: the data source is chosen anew.
    page.Enter();
    EXPECT_FALSE(page.IsConnected());
    EXPECT_FALSE(page.GetDatabase().IsOpen());
    EXPECT_EQ(page.GetDataSourceName(), QString());
    EXPECT_EQ(page.GetWizardButtons(), CWizCreasqlConnection::kButtonBack);
    EXPECT_TRUE(m_app.m_messages.m_texts.isEmpty()) << m_app.m_messages.m_texts.join('\n').toStdString();
}

TEST_F(WizCreasqlConnectionPgTest, RefusedUnrecognisedAndCancelledChoicesLeaveOnlyBack)
{
    struct Case
    {
        const char* title;
        QString dataSource;
        QString password;
        bool connected;
        QString shownName;
        bool message;
    };
    // The embedded database connects and shows its name, yet offers no Next because its server is
    // not recognised. An empty data source stands for a cancelled choice: it closes the old
    // connection and shows no message. The wrong password has a semicolon, and the last check
    // looks only for the part before it, so a message with a cut-off password would be found too.
    const Case cases[] = {
        {"wrong password", m_strDataSource, QStringLiteral("chybné;heslo"), false, QString(), true},
        {"the embedded database", m_strOwn, QString(), true, m_strOwn, false},
        {"choice cancelled", QString(), QString(), false, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        m_app.m_messages.m_texts.clear();
        // A new page for each case, connected first, so that the closed state afterwards comes
        // from the second choice.
        CWizCreasqlConnection page;
        // A connection open before the choice is closed by it.
        ASSERT_TRUE(page.Browse(m_strDataSource, m_strUser, m_strPassword))
            << m_app.m_messages.m_texts.join('\n').toStdString();
        EXPECT_EQ(page.Browse(c.dataSource, m_strUser, c.password), c.connected);
        EXPECT_EQ(page.IsConnected(), c.connected);
        EXPECT_EQ(page.GetDatabase().IsOpen(), c.connected);
        EXPECT_EQ(page.GetServerIndex(), CWizCreasqlConnection::kServerNotRecognised);
        EXPECT_EQ(page.GetWizardButtons(), CWizCreasqlConnection::kButtonBack);
        EXPECT_EQ(page.GetDataSourceName(), c.shownName);
        EXPECT_EQ(!m_app.m_messages.m_texts.isEmpty(), c.message) << m_app.m_messages.m_texts.join('\n').toStdString();
        // No message carries the password.
        EXPECT_FALSE(m_app.m_messages.m_texts.join('\n').contains(QStringLiteral("chybné")));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
