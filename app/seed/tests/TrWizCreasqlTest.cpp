#include "app/seed/TrWizCreasql.h"

#include "app/seed/WizCreasqlConnection.h"
#include "app/seed/ZyrAdo.h"
#include "app/seed/tests/CreasqlTestSupport.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

const QString kSkripty = QStringLiteral("_SQLSkripty/");

// Views of the embedded database that the runner meets in name order: VA stands on VB, VB on VC,
// so each pass creates one of them.
const QStringList kViews = {
    QStringLiteral("CREATE VIEW VA AS SELECT COUNT(*) AS Pocet FROM VB"),
    QStringLiteral("CREATE VIEW VB AS SELECT gUzlu FROM VC"),
    QStringLiteral("CREATE VIEW VC AS SELECT nUzlu, gUzlu FROM Uzle"),
};

// Counts the steps of the progress window and lets the user cancel at one of its looks.
class CScriptedProgress : public CTrWizCreasql::CProgress
{
public:
    struct State
    {
        QStringList opened;
        int steps = 0;
        int looks = 0;
        int cancelAtLook = 0; // none
        bool closed = false;
    };
    explicit CScriptedProgress(State& state) : m_state(state) {}
    void Open(const QString& caption, const QString& status, int steps) override
    {
        m_state.opened = {caption, status, QString::number(steps)};
    }
    void Step() override { ++m_state.steps; }
    bool IsCancelled() override { return ++m_state.looks == m_state.cancelAtLook; }
    void Close() override { m_state.closed = true; }

private:
    State& m_state;
};

// The program on the embedded database of the product's own tables, and an empty PostgreSQL
// database of the test cluster behind a data source.
class TrWizCreasqlTest : public CreasqlProgramTest
{
protected:
    void AddToEmbedded(const QStringList& statements)
    {
        CDatabase embedded;
        embedded.OpenEx(SqliteConnectString(m_app.DatabaseFile()));
        for (const QString& sql : statements)
            embedded.ExecuteSQL(sql);
    }

    // The wizard as a user finishes it: the data source chosen with the cluster's login, Finish
    // pressed when the page allowed Next.
    CTrWizCreasql::Wizard FinishingWizard()
    {
        return [this](CWizCreasqlConnection& connection) {
            ++m_nWizardShown;
            connection.Enter();
            connection.Browse(m_strDataSource, ConnectStringValue(m_target->ConnectString(), QStringLiteral("Uid")),
                              ConnectStringValue(m_target->ConnectString(), QStringLiteral("Pwd")));
            return (connection.GetWizardButtons() & CWizCreasqlConnection::kButtonNext) != 0;
        };
    }

    QString Path(const QString& relative) const { return QDir(m_app.Folder()).filePath(relative); }

    int m_nWizardShown = 0;
};

using TrWizCreasqlRunTest = CreasqlTargetTest;

TEST_F(TrWizCreasqlRunTest, DropsThatFindNothingAreLoggedWithoutFailingTheRun)
{
    // Scripts as SQL Server's dialect writes them, whose drops fail where the objects are missing.
    const std::pair<const char*, const char*> files[] = {
        {"Commands/DropFK.SQL", "ALTER TABLE B DROP CONSTRAINT FK_AB\nGO\n"},
        {"Commands/DropTBL.SQL", "DROP TABLE A\nGO\nDROP TABLE B\nGO\n"},
        {"Tables/A.SQL", "DROP TABLE A\nGO\nCREATE TABLE A (\n\tnA INTEGER NOT NULL PRIMARY KEY\n)\nGO\n"},
        {"Tables/B.SQL", "DROP TABLE B\nGO\nCREATE TABLE B (\n\tnB INTEGER NOT NULL, nA INTEGER NULL\n)\nGO\n"},
        {"FKeys/A.SQL", "ALTER TABLE B ADD\n\tCONSTRAINT FK_AB FOREIGN KEY\n\t(\n\t\tnA\n\t)\n\tREFERENCES A "
                        "\n\t(\n\t\tnA\n\t)\nGO\n"},
        {"Indexes/B.SQL", "DROP INDEX B.IDX_B_nA\nGO\nCREATE INDEX IDX_B_nA ON B (\n\tnA\n) \nGO\n"},
    };
    CZyrDatabase target;
    target.OpenEx(m_target->ConnectString());
    QTemporaryDir scripts;
    for (const auto& [name, text] : files) {
        const QString path = QDir(scripts.path()).filePath(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const QString log = QDir(scripts.path()).filePath(QStringLiteral("Log.txt"));
    QFile(log).open(QIODevice::WriteOnly);

    EXPECT_TRUE(CTrWizCreasql::RunScripts(target, scripts.path() + QLatin1Char('/'), log));
    EXPECT_EQ(LoggedStatements(log), QStringList({QStringLiteral("ALTER TABLE B DROP CONSTRAINT FK_AB"),
                                                  QStringLiteral("DROP TABLE A"), QStringLiteral("DROP TABLE B")}));
    // The structure stands: the foreign key refuses a row of B without its row of A.
    target.ExecuteSQL(QStringLiteral("INSERT INTO A (nA) VALUES (1)"));
    target.ExecuteSQL(QStringLiteral("INSERT INTO B (nB, nA) VALUES (1, 1)"));
    EXPECT_THROW(target.ExecuteSQL(QStringLiteral("INSERT INTO B (nB, nA) VALUES (2, 2)")), CDBException);
}

TEST_F(TrWizCreasqlTest, CreatesEveryTableOfTheEmbeddedDatabaseOnTheServer)
{
    AddToEmbedded(kViews);
    // What an earlier run left: a script of a table that is gone, the schema file, a full log.
    QDir().mkpath(Path(kSkripty + QStringLiteral("PGSQL/Tables")));
    for (const QString& stale :
         {QStringLiteral("PGSQL/Tables/Zrusena.SQL"), QStringLiteral("Schema.xml"), QStringLiteral("Log.txt")}) {
        QFile file(Path(kSkripty + stale));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("stare");
    }

    const CZyrAdo embedded = CatalogOf(SqliteConnectString(m_app.DatabaseFile()));
    // The catalog holds every table of the product's registry and the log tables.
    QStringList tables;
    for (const CAdoPropTable& table : embedded.m_Tables)
        tables << table.m_Name;
    QStringList expectedTables = {QStringLiteral("ZyrDel"), QStringLiteral("ZyrExp")};
    for (const CZyrRecordsetInfo& info : m_app.GetDatabase()->GetTableInfos())
        expectedTables << info.table;
    tables.sort();
    expectedTables.sort();
    ASSERT_EQ(tables, expectedTables);
    const QStringList expected = CatalogStructure(embedded, true);
    // The scripts carry the foreign keys and the indexes: the code tree's reference to its parent.
    EXPECT_TRUE(expected.contains(QStringLiteral("typy index idx_typy_ix_typy_ntypuvys(ntypuvys)")));
    EXPECT_FALSE(
        expected.filter(QRegularExpression(QStringLiteral("^typy key 2 fk_\\S+ typy\\(ntypu=ntypuvys\\)$"))).isEmpty())
        << expected.filter(QStringLiteral("typy key")).join('\n').toStdString();

    // A second run on the same server drops what the first created and creates it again.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        CScriptedProgress::State progress;
        CTrWizCreasql command(FinishingWizard(), m_app.Folder());
        command.SetProgress(std::make_unique<CScriptedProgress>(progress));
        EXPECT_TRUE(command.Execute());

        EXPECT_EQ(m_app.m_messages.m_texts, QStringList{QStringLiteral("Byla vytvořena databáze QELZYR na DSN = '") +
                                                        m_strDataSource + QStringLiteral("' !")});
        m_app.m_messages.m_texts.clear();
        EXPECT_EQ(CatalogStructure(CatalogOf(m_target->ConnectString()), false), expected);
        // The drops pass over what the server lacks and the views wait for each other silently.
        EXPECT_EQ(ReadBytes(Path(kSkripty + QStringLiteral("Log.txt"))), QByteArray());
        EXPECT_FALSE(QFile::exists(Path(kSkripty + QStringLiteral("Schema.xml"))));
        QStringList scripts;
        for (const QString& file : FilesBelow(Path(kSkripty + QStringLiteral("PGSQL/Tables"))))
            scripts << file.chopped(4);
        EXPECT_EQ(scripts, expectedTables);
        EXPECT_EQ(progress.opened,
                  QStringList({QStringLiteral("Vytvoření QELZYR na SQL databázi."),
                               QStringLiteral("Probíhá vytváření QELZYR na SQL databázi ..."), QStringLiteral("4")}));
        EXPECT_EQ(progress.steps, 4);
        EXPECT_TRUE(progress.closed);
    }
}

TEST_F(TrWizCreasqlTest, AStatementThatCannotBuildItsPartFailsTheRunAndIsLoggedOnce)
{
    // A function of the embedded database that the server does not know.
    AddToEmbedded(kViews + QStringList{QStringLiteral("CREATE VIEW VD AS SELECT julianday('now') AS Den")});
    CTrWizCreasql command(FinishingWizard(), m_app.Folder());
    EXPECT_FALSE(command.Execute());

    const QString log = Path(kSkripty + QStringLiteral("Log.txt"));
    ASSERT_EQ(m_app.m_messages.m_texts.size(), 1);
    const QString message = m_app.m_messages.m_texts.front();
    EXPECT_TRUE(message.contains(QStringLiteral("'") + m_strDataSource + QStringLiteral("'"))) << message.toStdString();
    EXPECT_TRUE(message.contains(log)) << message.toStdString();
    // Tried in every pass of the views, logged only in the last one.
    const QStringList logged = LoggedStatements(log);
    ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
    EXPECT_TRUE(logged.front().startsWith(QStringLiteral("CREATE VIEW VD"))) << logged.front().toStdString();
    // The rest of the structure stands.
    const QStringList created = CatalogStructure(CatalogOf(m_target->ConnectString()), false);
    for (const QString& view : {QStringLiteral("view va"), QStringLiteral("view vb"), QStringLiteral("view vc")})
        EXPECT_TRUE(created.contains(view)) << view.toStdString();
    EXPECT_FALSE(created.contains(QStringLiteral("view vd")));
}

TEST_F(TrWizCreasqlTest, RefusalsAndCancelsLeaveTheServerAsItWas)
{
    struct Case
    {
        const char* title;
        std::optional<long> deniedRight;
        bool embedded; // the program works on its embedded database
        bool finishWizard;
        int cancelAtLook; // of the progress window; 0: never
        bool wizardShown;
        QString message; // the start of the one message shown; empty: none
        bool logCreated;
    };
    const QString denied = QStringLiteral("Uživatel '' nemá k této funkci přístupové právo!");
    const QString notEmbedded =
        QStringLiteral("Funkci lze použít pouze tehdy, je-li aplikace QEL připojena k mdb souboru !");
    const QString cancelled = QStringLiteral("Předčasné ukončení !");
    const Case cases[] = {
        {"without the administrator's right", kRightAdministrator, true, true, 0, false, denied, false},
        {"another right missing", 9L, true, true, 1, true, cancelled, true},
        {"not on the embedded database", std::nullopt, false, true, 0, false, notEmbedded, false},
        {"wizard cancelled", std::nullopt, true, false, 0, true, QString(), false},
        {"cancelled after the folders", std::nullopt, true, true, 1, true, cancelled, true},
        {"cancelled after the scripts were written", std::nullopt, true, true, 3, true, cancelled, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QDir(Path(kSkripty)).removeRecursively();
        m_app.m_messages.m_texts.clear();
        m_app.m_nDeniedRight = c.deniedRight;
        m_nWizardShown = 0;
        if (!c.embedded)
            m_app.GetDatabase()->Close();

        CScriptedProgress::State progress;
        progress.cancelAtLook = c.cancelAtLook;
        CTrWizCreasql command(
            c.finishWizard ? FinishingWizard() : [this](CWizCreasqlConnection&) { return ++m_nWizardShown < 0; },
            m_app.Folder());
        command.SetProgress(std::make_unique<CScriptedProgress>(progress));
        EXPECT_FALSE(command.Execute());

        EXPECT_EQ(m_nWizardShown > 0, c.wizardShown);
        if (c.message.isEmpty()) {
            EXPECT_EQ(m_app.m_messages.m_texts, QStringList());
        } else {
            ASSERT_EQ(m_app.m_messages.m_texts.size(), 1);
            EXPECT_TRUE(m_app.m_messages.m_texts.front().startsWith(c.message))
                << m_app.m_messages.m_texts.front().toStdString();
        }
        EXPECT_EQ(QFile::exists(Path(kSkripty + QStringLiteral("Log.txt"))), c.logCreated);
        // The scripts written so far stay; none ran.
        EXPECT_EQ(QFile::exists(Path(kSkripty + QStringLiteral("PGSQL/Tables/Uzle.SQL"))), c.cancelAtLook == 3);
        EXPECT_TRUE(CatalogOf(m_target->ConnectString()).m_Tables.empty());
        if (c.cancelAtLook != 0) {
            EXPECT_TRUE(progress.closed);
        }
        if (!c.embedded) {
            ASSERT_TRUE(m_app.GetDatabase()->Open());
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
