#include "app/tests/AppTestSupport.h"
#include "product/core/RsUziv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The line the program logs once its main window shows.
const QString kMainWindowShown = u"Hlavní okno programu je otevřeno."_s;

// An X display of the case's own, for a program that shows real windows, and the tool that types into them from
// outside the program as a user's keyboard would, and whose clipboard tells what a field holds.
class CTestDisplay
{
public:
    ~CTestDisplay()
    {
        m_server.kill();
        m_server.waitForFinished();
    }
    // Why the display cannot be had; empty once it is up.
    QString Start()
    {
        for (const QString& tool : {u"Xvfb"_s, u"xdotool"_s, u"xclip"_s}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                return tool + u" is not installed (scripts/install-deps.sh installs it)"_s;
        }
        // The server writes its free display's number when it takes connections.
        m_server.start(u"Xvfb"_s,
                       {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s});
        QElapsedTimer waited;
        waited.start();
        while (!m_server.canReadLine() && m_server.state() != QProcess::NotRunning && waited.elapsed() < 20000)
            m_server.waitForReadyRead(200);
        m_strName = u':' + QString::fromLatin1(m_server.readLine()).trimmed();
        return m_strName.size() > 1 ? QString() : u"Xvfb did not start: "_s + m_server.readAllStandardError();
    }
    QString Name() const { return m_strName; }
    // The text the display's clipboard holds.
    QString Clipboard() const
    {
        QProcess tool;
        tool.setProcessEnvironment(Environment());
        tool.start(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s});
        if (!tool.waitForFinished(5000)) {
            tool.kill();
            tool.waitForFinished();
        }
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    // Runs xdotool once for each command (its "type" and "key" take every word after them, so they chain with
    // nothing); what failed, empty when all did.
    QString Tool(const QList<QStringList>& commands) const
    {
        for (const QStringList& command : commands) {
            QProcess tool;
            tool.setProcessEnvironment(Environment());
            tool.setProcessChannelMode(QProcess::MergedChannels);
            tool.start(u"xdotool"_s, command);
            if (!tool.waitForFinished(30000)) {
                tool.kill();
                tool.waitForFinished();
                return u"xdotool did not finish: "_s + command.join(u' ');
            }
            if (tool.exitCode() != 0)
                return u"xdotool "_s + command.join(u' ') + u": "_s + QString::fromLocal8Bit(tool.readAll());
        }
        return QString();
    }

private:
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, m_strName);
        return environment;
    }

    QProcess m_server;
    QString m_strName;
};

// The built program started as a newcomer starts it, on a database no start has opened, with a settings file that
// holds only what the README tells to write: for PostgreSQL the connect string that scripts/pg-test-cluster.sh
// prints, put after "Sql=", alone or with the database login of "Login=Ano"; for the embedded database "Mdb=.";
// once the first administrator is there, "Login=User" beside them.
class ReadmeRoadsProgramTest : public AppDatabaseTest
{
protected:
    ReadmeRoadsProgramTest() { m_bEmptyDatabase = true; }

    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // On the embedded database the program is named after the case's file and lies beside it, so that "Mdb=."
        // is that file.
        m_strProgramFolder = m_folder.filePath(u"program"_s);
        m_strProgram = u"QelZyr"_s;
        if (IsSqlite()) {
            const QFileInfo file(ConnectString().section(u"Database="_s, 1).section(u';', 0, 0));
            m_strProgramFolder = file.absolutePath();
            m_strProgram = file.completeBaseName();
        }
        ASSERT_TRUE(QDir().mkpath(m_strProgramFolder));
        const QString built = QCoreApplication::applicationDirPath() + u"/QelZyr"_s;
        ASSERT_TRUE(QFile::copy(built, ProgramPath(u""_s))) << built.toStdString();
    }
    // The program's file, or the one beside it with the extension.
    QString ProgramPath(const QString& extension) const { return m_strProgramFolder + u'/' + m_strProgram + extension; }

    // The lines of the settings file as the README gives them for the road.
    QStringList Settings(bool automaticLogin) const
    {
        if (IsSqlite())
            return {u"[Database]"_s, u"Mdb=."_s};
        if (!automaticLogin)
            return {u"[Database]"_s, u"Sql="_s + ConnectString()};
        const auto attribute = [&](const QString& key) {
            return QRegularExpression(u"(?:^|;)"_s + key + u"=([^;]*)"_s, QRegularExpression::CaseInsensitiveOption)
                .match(ConnectString())
                .captured(1);
        };
        QString sql = ConnectString();
        sql.remove(QRegularExpression(u"(?:^|;)(?:Uid|Pwd)=[^;]*"_s, QRegularExpression::CaseInsensitiveOption));
        return {u"[Database]"_s, u"Sql="_s + sql, u"Login=Ano"_s, u"UserID="_s + attribute(u"Uid"_s),
                u"Pwd="_s + attribute(u"Pwd"_s)};
    }

    // What the database holds of a whole first start: the seed's mark, this node's row, the code lists and the
    // default map profile; or none of the program's tables at all.
    QString DatabaseState()
    {
        const QString tables =
            Rows(IsSqlite() ? u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'ZyrSys'"_s
                            : u"SELECT COUNT(*) FROM pg_catalog.pg_tables WHERE schemaname = current_schema() AND "
                              "tablename = 'zyrsys'"_s)
                .value(0);
        if (tables == u"0"_s)
            return u"empty"_s;
        const bool seeded =
            Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 3"_s) == QStringList{u"A"_s} &&
            Rows(u"SELECT COUNT(*) FROM Uzle u JOIN ZyrSys s ON s.nZyrSys = 100001 AND s.HodnZyrSys = u.gUzlu"_s) ==
                QStringList{u"1"_s} &&
            Rows(u"SELECT COUNT(*) FROM Typy"_s) != QStringList{u"0"_s} &&
            Rows(u"SELECT COUNT(*) FROM MapPodkl"_s) != QStringList{u"0"_s};
        return seeded ? u"seeded"_s : u"half made"_s;
    }

    struct SRun
    {
        // The program still ran, in its window's event loop, when the case ended it.
        bool running = false;
        int exitCode = -1;
        QString log;
        QString output;
    };

    // Starts the program, on the display when one is given, else offscreen; the driver, when given, acts on the
    // running program. The case waits until the main window has shown, a box's text (logged before the box shows)
    // or the program's end; a program still running then is ended.
    SRun Run(const QStringList& settings, const CTestDisplay* display = nullptr,
             const std::function<void(QProcess&)>& driver = {})
    {
        QFile file(ProgramPath(u".INI"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((settings.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        file.close();
        QProcess program;
        PrepareProgramProcess(program, m_folder);
        if (display) {
            QProcessEnvironment environment = program.processEnvironment();
            environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            environment.insert(u"DISPLAY"_s, display->Name());
            program.setProcessEnvironment(environment);
        }
        program.start(ProgramPath(u""_s), QStringList());
        if (driver)
            driver(program);
        SRun run;
        QElapsedTimer waited;
        waited.start();
        constexpr qint64 kStartLimit = 120000;
        const auto told = [&] {
            run.log = Logged();
            return run.log.contains(kMainWindowShown) || !Reported(run.log).isEmpty();
        };
        while (!program.waitForFinished(200) && !told() && waited.elapsed() < kStartLimit) {
        }
        run.running = program.state() != QProcess::NotRunning;
        if (run.running) {
            program.kill();
            program.waitForFinished();
        } else {
            run.exitCode = program.exitCode();
        }
        run.output = QString::fromLocal8Bit(program.readAll());
        run.log = Logged();
        return run;
    }
    QString Logged() const
    {
        QFile log(ProgramPath(u".log"_s));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The log's lines that are neither the first open's own reports of the tables it made and of the embedded file
    // it works on, nor the main window's.
    static QStringList Reported(const QString& log)
    {
        QStringList lines;
        for (const QString& line : log.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
            if (!line.contains(u" Vytvořena tabulka "_s) &&
                !line.contains(u" program pracuje s vestavěnou databází "_s) && !line.endsWith(u' ' + kMainWindowShown))
                lines << line;
        }
        return lines;
    }

    QString m_strProgramFolder;
    QString m_strProgram;
};

TEST_P(ReadmeRoadsProgramTest, TheConnectStringAloneSeedsTheDatabaseAndOpensTheMainWindow)
{
    const SRun run = Run(Settings(false));
    EXPECT_TRUE(run.running) << run.exitCode << run.log.toStdString() << run.output.toStdString();
    EXPECT_TRUE(run.log.contains(kMainWindowShown)) << run.log.toStdString();
    EXPECT_EQ(Reported(run.log), QStringList()) << run.output.toStdString();
    EXPECT_EQ(DatabaseState(), u"seeded"_s);
}

TEST_P(ReadmeRoadsProgramTest, TheDatabaseLoginOfLoginAnoSeedsTheDatabaseAndOpensTheMainWindow)
{
    const SRun run = Run(Settings(true));
    EXPECT_TRUE(run.running) << run.exitCode << run.log.toStdString() << run.output.toStdString();
    EXPECT_TRUE(run.log.contains(kMainWindowShown)) << run.log.toStdString();
    EXPECT_EQ(Reported(run.log), QStringList()) << run.output.toStdString();
    EXPECT_EQ(DatabaseState(), u"seeded"_s);
}

// A road that cannot log in to the database says so in Czech and leaves the database as it was.
TEST_P(ReadmeRoadsProgramTest, AWrongDatabasePasswordEndsWithACzechMessageAndLeavesTheDatabaseAsItWas)
{
    if (IsSqlite())
        GTEST_SKIP() << "the embedded database has no login";
    QStringList settings = Settings(true);
    settings.last() = u"Pwd=spatne-heslo"_s;
    const SRun run = Run(settings);
    const QStringList reported = Reported(run.log);
    ASSERT_FALSE(reported.isEmpty()) << run.output.toStdString();
    EXPECT_TRUE(reported[0].contains(u"Nepodařilo se připojit k databázi"_s)) << reported[0].toStdString();
    EXPECT_EQ(DatabaseState(), u"empty"_s);
    EXPECT_FALSE(run.log.contains(kMainWindowShown)) << run.log.toStdString();
}

// The road after the first start and the first administrator: "Login=User" beside the database's lines, the
// dialog typed into from outside the program, a wrong password first, then the right one.
TEST_P(ReadmeRoadsProgramTest, TheLoginDialogAfterTheFirstStartRefusesAWrongPasswordAndOpensTheMainWindowOnTheRightOne)
{
    CTestDisplay display;
    if (const QString reason = display.Start(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    const SRun first = Run(Settings(true));
    ASSERT_TRUE(first.log.contains(kMainWindowShown)) << first.log.toStdString() << first.output.toStdString();
    ASSERT_NE(Start(), nullptr);
    AddUser(u"spravce"_s, u"Prvni-Heslo1"_s, [](CRsUziv& user) {
        user.m_strJeAktivni = u"A"_s;
        user.m_strJeAdmin = u"A"_s;
    });
    m_pApp.reset();
    QStringList settings = Settings(true);
    if (IsSqlite())
        settings << u"Login=User"_s;
    else
        settings.replace(settings.indexOf(u"Login=Ano"_s), u"Login=User"_s);
    const QString users = u"SELECT NazUziv, HesloUziv, JeAktivni, JeAdmin FROM Uziv"_s;
    const QStringList usersBefore = Rows(users);
    ASSERT_EQ(usersBefore.size(), 1);

    struct Case
    {
        const char* name;
        QString password;
        // The box's text, which the program logs before it shows it; empty: the main window shows.
        QString message;
    };
    const Case cases[] = {
        {"a wrong password", u"prvni-heslo1"_s, u"Uživatel 'SPRAVCE' zadal chybné přihašovací heslo!"_s},
        {"the administrator's password", u"Prvni-Heslo1"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(ProgramPath(u".log"_s));
        QString failed;
        const SRun run = Run(settings, &display, [&](QProcess& program) {
            // The dialog's title in its ASCII part.
            failed = display.Tool({{u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, u"vstup do syst"_s}});
            // Keys that reach the dialog before the program has made it active are lost: the name (the field that
            // has the focus) is typed again until the field, copied, gives it back; every key after it arrives.
            bool typed = false;
            QElapsedTimer waited;
            waited.start();
            while (failed.isEmpty() && !typed && waited.elapsed() < 30000) {
                failed = display.Tool(
                    {{u"key"_s, u"ctrl+a"_s}, {u"type"_s, u"SPRAVCE"_s}, {u"key"_s, u"ctrl+a"_s, u"ctrl+c"_s}});
                typed = display.Clipboard() == u"SPRAVCE"_s;
            }
            if (failed.isEmpty() && !typed)
                failed = u"the name field never held the typed name"_s;
            if (!failed.isEmpty())
                return;
            failed = display.Tool({{u"key"_s, u"Tab"_s}, {u"type"_s, c.password}, {u"key"_s, u"Return"_s}});
            if (!failed.isEmpty() || c.message.isEmpty())
                return;
            // The box follows its logged text; its OK, pressed until it arrives, ends the program.
            while (!Logged().contains(c.message) && !program.waitForFinished(200) && waited.elapsed() < 60000) {
            }
            while (failed.isEmpty() && !program.waitForFinished(300) && waited.elapsed() < 60000)
                failed = display.Tool({{u"key"_s, u"Return"_s}});
        });
        EXPECT_EQ(failed, QString());
        const QStringList reported = Reported(run.log);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(run.running) << run.exitCode << run.output.toStdString();
            EXPECT_TRUE(run.log.contains(kMainWindowShown)) << run.log.toStdString();
            EXPECT_EQ(reported, QStringList()) << run.output.toStdString();
        } else {
            EXPECT_FALSE(run.running);
            EXPECT_NE(run.exitCode, 0);
            EXPECT_FALSE(run.log.contains(kMainWindowShown)) << run.log.toStdString();
            ASSERT_FALSE(reported.isEmpty()) << run.output.toStdString();
            EXPECT_TRUE(reported.last().endsWith(u' ' + c.message)) << reported.join(u'\n').toStdString();
            // A refused login leaves the user's row as it was; a good one may store the password's hash anew.
            EXPECT_EQ(Rows(users), usersBefore);
        }
        EXPECT_EQ(DatabaseState(), u"seeded"_s);
        EXPECT_EQ(Rows(u"SELECT NazUziv, JeAktivni, JeAdmin FROM Uziv"_s), QStringList{u"spravce|A|A"_s});
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ReadmeRoadsProgramTest);

} // namespace ZYR_UNITY_ID
} // namespace
