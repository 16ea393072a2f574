#include "app/tests/AppTestSupport.h"
#include "product/core/QelParam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The built program run as the operator runs it from a scheduler: "QelZyr transaction 1391 <GUID>" on the test
// database, with its settings and its log in a folder of its own. Node B holds a line, a traffic point, a section
// with a bridge "Most "Na Vrchu"" and a car series.
class InfraTakeOverProgramTest : public AppDatabaseTest
{
protected:
    static constexpr long kNodeB = 900;
    static inline const QString kNodeBGuid = u"G-UZEL-PROGRAM-B"_s;

    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(Start(), nullptr);
        m_nOwn = QelGetParam()->GetOwnNode();
        m_strOwnGuid = QelGetParam()->GetOwnNodeGuid();
        // The program under test is the only one on the database while it runs.
        m_pApp.reset();
        for (
            const QString& sql : {
                u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%B, '%G', 'Uzel B')"_s,
                u"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, nUzlu, IdeTrate, NazTrate) VALUES "
                "(9011, 'G-PT-11', %B, 'T1', 'Trať 1')"_s,
                u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, IdeDopravny, NazDopravny) VALUES "
                "(9031, 'G-PD-31', %B, 'D1', 'Dopravna 1'), (9032, 'G-PD-32', %B, 'D2', 'Dopravna 2')"_s,
                u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraDopravnyZ, "
                "nInfraDopravnyDo, nInfraTrate, DelkaUseku) VALUES (9041, 'G-PU-41', %B, 'U1', 9031, 9032, 9011, 1200)"_s,
                u"INSERT INTO InfraMosty (nInfraMostu, gInfraMostu, nUzlu, nInfraUseku, IdeMostu, NazMostu) VALUES "
                "(9071, 'G-PM-71', %B, 9041, 'M1', 'Most \"Na Vrchu\"')"_s,
                u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, NazRadyVozu) VALUES "
                "(9101, 'G-PVV-101', %B, 1, '410', 'Plošinový')"_s,
            })
            Exec(QString(sql).replace(u"%B"_s, QString::number(kNodeB)).replace(u"%G"_s, kNodeBGuid));
        // A copy of the program in its own folder, so that its settings and log beside it are the case's; the
        // libraries stay where the build put them.
        m_strProgramFolder = m_folder.filePath(u"program"_s);
        ASSERT_TRUE(QDir().mkpath(m_strProgramFolder));
        const QString built = QCoreApplication::applicationDirPath() + u"/QelZyr"_s;
        ASSERT_TRUE(QFile::copy(built, m_strProgramFolder + u"/QelZyr"_s)) << built.toStdString();
        WriteSettings(m_strProgramFolder + u"/QelZyr.INI"_s, DatabaseEntries(ConnectString()));
    }

    struct SRun
    {
        int exitCode = -1;
        // The lines the run added to the program's log.
        QString log;
    };

    SRun Run(const QString& guid)
    {
        const QString logPath = m_strProgramFolder + u"/QelZyr.log"_s;
        QFile::remove(logPath);
        QProcess program;
        PrepareProgramProcess(program, m_folder);
        program.start(m_strProgramFolder + u"/QelZyr"_s, {u"transaction"_s, u"1391"_s, guid});
        SRun run;
        if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "the program did not end: " << program.readAll().toStdString();
            program.kill();
            program.waitForFinished();
            return run;
        }
        run.exitCode = program.exitCode();
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly))
            run.log = QString::fromUtf8(log.readAll());
        return run;
    }

    // The own node's rows of the copied tables with their marker.
    QStringList OwnCopies()
    {
        QStringList lines;
        for (const QString& sql : {
                 u"SELECT IdeTrate, w_osoins FROM InfraTrate WHERE nUzlu = %1 ORDER BY IdeTrate"_s,
                 u"SELECT IdeDopravny, w_osoins FROM InfraDopravny WHERE nUzlu = %1 ORDER BY IdeDopravny"_s,
                 u"SELECT u.IdeUseku, z.IdeDopravny, d.IdeDopravny, t.IdeTrate, u.w_osoins FROM InfraUseky u "
                 "LEFT JOIN InfraDopravny z ON z.nInfraDopravny = u.nInfraDopravnyZ AND z.nUzlu = %1 "
                 "LEFT JOIN InfraDopravny d ON d.nInfraDopravny = u.nInfraDopravnyDo AND d.nUzlu = %1 "
                 "LEFT JOIN InfraTrate t ON t.nInfraTrate = u.nInfraTrate AND t.nUzlu = %1 WHERE u.nUzlu = %1"_s,
                 u"SELECT m.NazMostu, u.IdeUseku, m.w_osoins FROM InfraMosty m "
                 "LEFT JOIN InfraUseky u ON u.nInfraUseku = m.nInfraUseku AND u.nUzlu = %1 WHERE m.nUzlu = %1"_s,
                 u"SELECT IdeRadyVozu, NazRadyVozu, w_osoins FROM VlakyVozy WHERE nUzlu = %1"_s,
             })
            lines << Rows(sql.arg(m_nOwn));
        return lines;
    }

    long m_nOwn = 0;
    QString m_strOwnGuid;
    QString m_strProgramFolder;
};

const QStringList kCopied = {
    u"T1|Transaction-1493"_s,
    u"D1|Transaction-1493"_s,
    u"D2|Transaction-1493"_s,
    u"U1|D1|D2|T1|Transaction-1493"_s,
    u"Most Na Vrchu|U1|Transaction-1493"_s,
    u"410|Plošinový|Transaction-1493"_s,
};

// The run copies node B into the own node and ends with 0; a run with an empty GUID takes the copy away again.
TEST_P(InfraTakeOverProgramTest, TheProgramCopiesTheNodeAndAnEmptyGuidRemovesTheCopy)
{
    ASSERT_TRUE(OwnCopies().isEmpty());
    SRun run = Run(kNodeBGuid);
    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_EQ(OwnCopies(), kCopied) << run.log.toStdString();
    // The start line with its parameters and nothing after it: no error was logged.
    const QStringList lines = run.log.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 1) << run.log.toStdString();
    EXPECT_TRUE(lines[0].endsWith(u" Spuštěno s parametry: transaction 1391 "_s + kNodeBGuid)) << run.log.toStdString();

    run = Run(QString());
    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_EQ(OwnCopies(), QStringList()) << run.log.toStdString();
}

// A GUID that names no other node ends the run with 1, its text in the log and the database as it was.
TEST_P(InfraTakeOverProgramTest, AWrongGuidFailsTheRunAndChangesNothing)
{
    ASSERT_EQ(Run(kNodeBGuid).exitCode, 0);
    const QStringList before = OwnCopies();
    ASSERT_EQ(before, kCopied);
    const struct
    {
        QString guid;
        QString logged;
    } cases[] = {
        {u"G-NIKDE"_s, u"Nepodařilo se najít zdrojový uzel pro GID = 'G-NIKDE' !"_s},
        {u"G-O'NIKDE"_s, u"Nepodařilo se najít zdrojový uzel pro GID = 'G-O'NIKDE' !"_s},
        {m_strOwnGuid, u"Zdrojový a cílový uzel je shodný !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guid.toStdString());
        const SRun run = Run(c.guid);
        EXPECT_EQ(run.exitCode, 1) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(u"Spuštěno s parametry: transaction 1391 "_s + c.guid)) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(c.logged)) << run.log.toStdString();
        EXPECT_EQ(OwnCopies(), before);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(InfraTakeOverProgramTest);

} // namespace ZYR_UNITY_ID
} // namespace
