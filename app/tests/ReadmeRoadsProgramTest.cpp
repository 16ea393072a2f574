#include "app/tests/AppTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The built program started as a newcomer starts it, on a database no start has opened, with a settings file that
// holds only what the README tells to write: for PostgreSQL the connect string that scripts/pg-test-cluster.sh
// prints, put after "Sql=", alone or with the database login of "Login=Ano"; for the embedded database "Mdb=.".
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

    // Starts the program; once the first start's work is in the database (or the program has ended) it is given
    // time to show a box, whose text it logs before it shows it; then it is ended.
    SRun Run(const QStringList& settings)
    {
        QFile file(ProgramPath(u".INI"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((settings.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        file.close();
        QProcess program;
        PrepareProgramProcess(program, m_folder);
        program.start(ProgramPath(u""_s), QStringList());
        SRun run;
        QElapsedTimer waited;
        waited.start();
        constexpr qint64 kStartLimit = 120000;
        const auto logged = [&] {
            QFile log(ProgramPath(u".log"_s));
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        };
        while (!program.waitForFinished(500) && DatabaseState() != u"seeded"_s && Reported(logged()).isEmpty() &&
               waited.elapsed() < kStartLimit) {
        }
        // The user check and the main window follow the seed within moments.
        run.running = !program.waitForFinished(5000);
        if (run.running) {
            program.kill();
            program.waitForFinished();
        } else {
            run.exitCode = program.exitCode();
        }
        run.output = QString::fromLocal8Bit(program.readAll());
        run.log = logged();
        return run;
    }

    // The log's lines that are not the first open's own reports of the tables it made.
    static QStringList Reported(const QString& log)
    {
        QStringList lines;
        for (const QString& line : log.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
            if (!line.contains(u" Vytvořena tabulka "_s))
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
    EXPECT_EQ(Reported(run.log), QStringList()) << run.output.toStdString();
    EXPECT_EQ(DatabaseState(), u"seeded"_s);
}

TEST_P(ReadmeRoadsProgramTest, TheDatabaseLoginOfLoginAnoSeedsTheDatabaseAndOpensTheMainWindow)
{
    const SRun run = Run(Settings(true));
    EXPECT_TRUE(run.running) << run.exitCode << run.log.toStdString() << run.output.toStdString();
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
}

ZYR_INSTANTIATE_DATABASE_TESTS(ReadmeRoadsProgramTest);

} // namespace ZYR_UNITY_ID
} // namespace
