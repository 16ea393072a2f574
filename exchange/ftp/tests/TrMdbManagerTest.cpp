/*
 * Drives the repair of the database file through its outcomes: refused for a server, declined,
 * completed twice, stopped at the archive and stopped at the copy. Repair runs the manager with
 * callbacks that only record, and reopens the test's connections afterwards, so that Data can
 * compare the rows before and after. The counters of closed documents and reloads add up over the
 * repairs of one test, while messages and command lines start afresh with each repair.
 */
#include "exchange/ftp/TrMdbManager.h"

#include "exchange/import/tests/ImportFixture.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The database file of the test as the settings' "Mdb" names it, and the repair with a program
// folder of the test, whose command-line object and document closing are recorded.
class TrMdbManagerTest : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        // The base may skip or fail the test; the rest would then work on a database that was not
        // set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelSetShellApp(&m_shell);
        // The trailing slash matters: Archive appends its relative path directly.
        m_strProgram = m_program.path() + u'/';
        if (IsSqlite()) {
            m_strDatabase = SqliteConnectFile(ConnectString());
            QFile settings(SettingsPath());
            ASSERT_TRUE(settings.open(QIODevice::Append));
            // Append mode keeps what the file already holds. The name goes in without its
            // extension, so a file /tmp/a/data.sqlite is written as Mdb=/tmp/a/data.
            settings.write(("Mdb=" + m_strDatabase.chopped(int(strlen(".sqlite"))) + "\r\n").toUtf8());
        }
    }
    void TearDown() override
    {
        // The shell is a member of the fixture, so the global pointer to it is cleared before the
        // fixture goes.
        QelSetShellApp(nullptr);
        ImportTest::TearDown();
    }
    CTrMdbManagerHost Host()
    {
        return CTrMdbManagerHost{
            .loadCommandLine =
                [this](const QStringList& arguments, bool fullRestore) {
                    // Empty arguments are recorded as "reset"; others are joined by spaces, with "
                    // +DD" added when a full restore is asked for.
                    m_commandLines << (arguments.isEmpty() ? u"reset"_s
                                                           : arguments.join(u' ') + (fullRestore ? u" +DD"_s : u""_s));
                    Product().m_bCommandLine = !arguments.isEmpty();
                },
            .closeAllDocuments = [this] { ++m_nDocumentClosings; },
        };
    }
    // Runs the repair with the other connections of the test closed, as the program has only its own.
    bool Repair(bool answer)
    {
        Product().m_messages = CRecordingMessages();
        Product().m_messages.m_answers = {answer};
        m_commandLines.clear();
        Db().Close();
        ZyrDb().Close();
        const bool ok = CTrMdbManager(Host(), m_strProgram).Execute();
        // Reopened whatever the outcome, because Data and Rows read through these connections
        // after the repair.
        Db().OpenEx(ConnectString());
        ZyrDb().OpenEx(ConnectString());
        return ok;
    }
    QString Archive() const
    {
        return m_strProgram + u"ARCHIV/ARCHIV_XXX_"_s + QDate::currentDate().toString(u"yyyy_MM_dd"_s) + u".nst"_s;
    }
    QStringList Data()
    {
        // Sorting by key keeps the comparison independent of the order in which a rebuilt file
        // stores its rows.
        return Rows(u"SELECT gUzlu, NazUzlu FROM Uzle ORDER BY gUzlu"_s) +
               Rows(u"SELECT gOsoby, Prijmeni, nUzlu FROM Osoby ORDER BY gOsoby"_s) +
               Rows(u"SELECT gAdresy, Ulice FROM Adresy ORDER BY gAdresy"_s);
    }

    CTestShellApp m_shell;
    QTemporaryDir m_program;
    QString m_strProgram;
    QString m_strDatabase;
    QStringList m_commandLines;
    int m_nDocumentClosings = 0;
};

TEST_P(TrMdbManagerTest, TheEmbeddedFileIsRebuiltFromItsArchiveAndKeptAsABackupCopy)
{
    // On a server the refusal comes before the question: the prepared answer stays unused and no
    // archive folder appears.
    if (!IsSqlite()) {
        const QStringList before = Data();
        EXPECT_FALSE(Repair(true));
        EXPECT_EQ(Product().m_messages.Texts(), QStringList{CTrMdbManager::kServerRefused});
        EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
        EXPECT_TRUE(m_commandLines.isEmpty());
        EXPECT_FALSE(QFile::exists(m_strProgram + u"ARCHIV"_s));
        EXPECT_EQ(Data(), before);
        return;
    }
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (40, 'O40', 1, 'Smazaný')"_s);
    Exec(u"DELETE FROM Osoby WHERE gOsoby = 'O40'"_s);
    // Read after the delete, so a row O40 that came back with the rebuilt file would make the
    // comparison fail.
    const QStringList before = Data();
    // Keeps the later comparisons from passing on empty or nearly empty lists.
    ASSERT_GT(before.size(), 6);

    EXPECT_FALSE(Repair(false));
    EXPECT_EQ(Product().m_messages.m_questions,
              QStringList{u"Opravdu chcete provést opravu a komprimaci mdb databáze?"_s});
    EXPECT_TRUE(m_commandLines.isEmpty());
    EXPECT_FALSE(QFile::exists(Archive()));

    // The archive name carries only the date, so the second run meets the archive and the backup
    // of the first.
    for (const char* run : {"first", "second on the same day"}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(Repair(true)) << Product().m_messages.Texts().join(u'\n').toStdString();
        EXPECT_EQ(Product().m_messages.Texts(), QStringList{CTrMdbManager::kRepaired});
        // The order is fixed: the export and then the import, each between two resets. Only the
        // import asks for the full restore, hence the single "+DD".
        EXPECT_EQ(
            m_commandLines,
            QStringList({u"reset"_s,
                         u"exp "_s + Archive() +
                             u" CB75631A-01D0-4E06-9C0E-7DD1514F0ADD Archiv pro opravu a komprimaci MDB databáze "
                             "progress"_s,
                         u"reset"_s, u"reset"_s, u"imp "_s + Archive() + u" NONE NONE progress +DD"_s, u"reset"_s}));
        EXPECT_FALSE(Product().m_bCommandLine);
        EXPECT_EQ(Data(), before);
        EXPECT_TRUE(QFile::exists(Archive()));
        const QString backup = CTrMdbManager::BackupPath(Archive());
        // Cutting three characters removes "nst" but keeps the dot: ARCHIV_XXX_2024_03_05.nst
        // becomes ARCHIV_XXX_2024_03_05.sqlite.
        EXPECT_EQ(backup, Archive().chopped(3) + u"sqlite"_s);
        CDatabase copy;
        ASSERT_TRUE(copy.OpenEx(SqliteConnectString(backup)));
        EXPECT_EQ(QueryRows(copy, u"SELECT gOsoby, Prijmeni, nUzlu FROM Osoby ORDER BY gOsoby"_s),
                  Rows(u"SELECT gOsoby, Prijmeni, nUzlu FROM Osoby ORDER BY gOsoby"_s));
        // The next run uses the same backup name, so the copy is not left open.
        copy.Close();
    }
    // One for each confirmed repair; the declined one before the loop added nothing.
    EXPECT_EQ(m_nDocumentClosings, 2);
    EXPECT_EQ(m_shell.m_nReloads, 2);
}

TEST_P(TrMdbManagerTest, AnArchiveThatCannotBeWrittenStopsTheRepairBeforeTheFileIsTouched)
{
    if (!IsSqlite())
        GTEST_SKIP() << "the server is refused before any archive";
    // A folder in the archive's place refuses the file even to a privileged user.
    ASSERT_TRUE(QDir().mkpath(Archive()));
    const QStringList before = Data();
    EXPECT_FALSE(Repair(true));
    const QString shown = Product().m_messages.Texts().join(u'\n');
    EXPECT_TRUE(shown.startsWith(CTrMdbManager::kArchiveFailed)) << shown.toStdString();
    // Zero shows that the archive is written before any document is closed.
    EXPECT_EQ(m_nDocumentClosings, 0);
    EXPECT_FALSE(Product().m_bCommandLine);
    EXPECT_FALSE(QFile::exists(CTrMdbManager::BackupPath(Archive())));
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(m_shell.m_nReloads, 0);
}

TEST_P(TrMdbManagerTest, AConnectionStillOpenOnTheFileKeepsTheOldFileInPlace)
{
    if (!IsSqlite())
        GTEST_SKIP() << "the server is refused before any archive";
    const QStringList before = Data();
    // Repair closes only the fixture's own two connections, so this one still holds the file while
    // the manager works.
    const std::unique_ptr<CZyrDatabase> other = OtherConnection();
    ASSERT_TRUE(other->IsOpen());
    EXPECT_FALSE(Repair(true));
    EXPECT_EQ(Product().m_messages.Texts(),
              QStringList{u"Databázový soubor '"_s + m_strDatabase + u"' se nepodařilo zkopírovat!"_s});
    EXPECT_FALSE(QFile::exists(CTrMdbManager::BackupPath(Archive())));
    // The old connection and the reopened one must agree, which shows that both still read the
    // same data.
    EXPECT_EQ(QueryRows(*other, u"SELECT gOsoby, Prijmeni, nUzlu FROM Osoby ORDER BY gOsoby"_s),
              Rows(u"SELECT gOsoby, Prijmeni, nUzlu FROM Osoby ORDER BY gOsoby"_s));
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(m_shell.m_nReloads, 0) << "nothing was restored";
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrMdbManagerTest);

} // namespace ZYR_UNITY_ID
} // namespace
