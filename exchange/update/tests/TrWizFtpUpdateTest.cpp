/*
 * Runs the update command from end to end against an FTP server on the loopback. Publish puts the
 * files, the manifest and its signature into the served folder; Run calls the menu entry, and the
 * tests then compare messages, questions, database rows and the local folder. The fixture replaces
 * the wizard, the progress window, the list opener and the shell with recording hooks, which
 * TearDown takes out again. Cases within one test share the server, the database and the settings,
 * so their order matters.
 */
#include "exchange/update/TrWizFtpUpdate.h"

#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/ftp/tests/FtpTestFixture.h"
#include "exchange/import/QelXmlImport.h"
#include "exchange/import/tests/ImportFixture.h"
#include "exchange/transfer/TrFtpFollowUp.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/update/TrWizSetUpdate.h"
#include "framework/data/ZyrClock.h"
#include "framework/platform/AppProfile.h"
#include "framework/util/SystemFunctions.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The test server is started with this password and Configure writes the same one into the
// settings; the two have to agree for the login.
const QString kSecret = u"aktualizace-7"_s;
// Protects the private key file made in SetUp; Publish needs the same text to sign with that key.
const QString kKeyPassword = u"heslo vydavatele"_s;

// Waits for a file that a started stand-in writes when it is done.
bool WaitForFile(const QString& path)
{
    // Looks every 5 ms for at most 10 seconds. The result comes from a last look at the file, so
    // one that appears just at the deadline still counts.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(5);
    return QFile::exists(path);
}

// A clock whose waits last until the stand-in installer has written all it will write.
class CInstallerClock : public CZyrClock
{
public:
    explicit CInstallerClock(QString done) : m_strDone(std::move(done)) {}
    // The requested time is ignored. Once the file exists a wait returns at once, so a case that
    // uses up all its waits still runs fast; without the file each wait would take the full 10
    // seconds.
    void Sleep(qint64) const override
    {
        ++m_nSleeps;
        WaitForFile(m_strDone);
    }
    // Sleep is const in the base class, so the counter has to be mutable.
    mutable int m_nSleeps = 0;

private:
    QString m_strDone;
};

// The digest as 64 lower-case hex digits, the form in which Publish writes it into the manifest.
QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// One file for Publish to serve, together with what the manifest claims about it. Digest and size
// can be set apart from the bytes to build a manifest that does not fit its file.
struct SFile
{
    QString name;
    QByteArray bytes;
    // The digest the manifest gives; the bytes' own when empty.
    QString sha256{};
    // The size the manifest gives; none when negative.
    qint64 size = -1;
};

// The receiving node of the import fixture with the update server on the loopback, a publisher's
// key and the local update folder of the program, which parallel runs of this program share.
class TrWizFtpUpdateTest : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, so it has to be
        // asked for here before its results are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelSetShellApp(&m_shell);
        // Notes the template and the node that is current at the moment of opening, for example
        // "1803@1", in place of showing a list.
        CTrWizFtpUpdate::SetListOpener([this](int templateId) {
            m_opened << QString::number(templateId) + u'@' + QString::number(m_shell.m_pContext->m_nNode);
        });
        m_strLocal = QString::fromStdString(GetProgramFolder()) + u"UPDATE/"_s;
        m_pLock = std::make_unique<QLockFile>(QString::fromStdString(GetProgramFolder()) + u"UPDATE.lock"_s);
        // With zero a lock does not go stale by age, so a long case does not lose the folder to a
        // process that waits.
        m_pLock->setStaleLockTime(0);
        // The update writes beside the program, which the cases of every process share: they take turns, each as
        // soon as the last is done (the lock's own waits double up to seconds).
        while (!m_pLock->tryLock(0)) {
            // LockFailedError means that another process holds the lock and waiting helps. With
            // another error, such as a missing right, the loop would never end.
            ASSERT_EQ(m_pLock->error(), QLockFile::LockFailedError);
            QThread::msleep(10);
        }
        // Only after the lock is held: before that the folder may belong to a running case of
        // another process.
        QDir(m_strLocal).removeRecursively();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_temporary.filePath(u"config"_s));
        ASSERT_TRUE(m_server.Start()) << m_server.Error().toStdString();
        // The call returns an error text, so an empty string means success. The private key goes
        // to the file, the public one to m_strKey.
        ASSERT_EQ(CZyrCryptFunction::GenRSAKeyPair(1024, Path(u"privkey.txt"_s), kKeyPassword, m_strKey), QString());
        // The key has to fit on one line of the settings file, so its line feeds become
        // underscores.
        m_strKey.replace(u'\n', u'_');
        // Needs the port of the started server and the finished key, so it comes after both.
        Configure(true);
        CZyrFtpFile::SetWindowFactory([this](const QString& caption) -> std::unique_ptr<CZyrFtpProgressWindow> {
            return std::make_unique<CRecordingWindow>(m_window, caption);
        });
        // Stands in for the wizard: notes each candidate as type, label and version, and accepts
        // them all by returning their labels.
        CTrWizFtpUpdate::SetWizardRunner([this](const CTrWizFtpUpdate& command) -> std::optional<QStringList> {
            QStringList labels;
            for (const CZyrUpdateSet& set : command.GetCandidates()) {
                m_offered << set.m_strType + u'|' + set.m_strLabel + u'|' + set.m_strVersion;
                labels << set.m_strLabel;
            }
            return labels;
        });
    }
    void TearDown() override
    {
        // The hooks hold a pointer to this fixture, so they have to go before it does.
        CTrWizFtpUpdate::SetWizardRunner({});
        CZyrFtpFile::SetWindowFactory({});
        CTrWizFtpUpdate::SetListOpener({});
        QelSetShellApp(nullptr);
        // The lock is null when SetUp returned before making it.
        if (m_pLock)
            m_pLock->unlock();
        ImportTest::TearDown();
    }
    void Configure(bool withKey)
    {
        QFile settings(SettingsPath());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        QByteArray text = settings.readAll();
        settings.close();
        // Everything from "[Ftps]" to the end of the file is replaced, so repeated calls do not
        // pile up sections. Lines that a test has appended behind it are lost with it.
        text = text.left(text.indexOf("[Ftps]"));
        text += "[Ftps]\r\nLabel=Aktualizace\r\nHost=127.0.0.1\r\nFtps=none\r\nUser=aktual\r\nPassword=" +
                kSecret.toUtf8() + "\r\n";
        if (withKey)
            text += "UpdateKey=" + m_strKey.toLatin1() + "\r\n";
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(text);
        WriteProfileInt(u"Ftps"_s, u"Port"_s, m_server.Port());
    }
    // The manifest of one set with its files on the server, signed by the publisher.
    void Publish(const QString& type, const QString& label, const QString& version, const QString& date,
                 const std::vector<SFile>& files)
    {
        QString entries;
        for (const SFile& file : files) {
            // The node "*" addresses every node. A digest given in SFile wins over the real one,
            // and a negative size leaves the attribute out, which the manifest reader turns into
            // -1.
            entries += u"<file fileName=\"%1\" fileLabel=\"soubor\" node=\"*\" sha256=\"%2\"%3/>"_s.arg(
                file.name, file.sha256.isEmpty() ? Sha256(file.bytes) : file.sha256,
                file.size < 0 ? QString() : u" size=\"%1\""_s.arg(file.size));
            ASSERT_TRUE(WriteFileBytes(m_server.Served(m_strServerFolder + file.name), file.bytes));
        }
        // With updateType 1 the reader expects just the group "updateSets". The header names
        // windows-1250 while the text is written as UTF-8; the two agree only for ASCII, so labels
        // and file names passed in have to stay within it.
        const QString manifest =
            u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<updateQelZyr><updateHeader updateType=\"1\"/>"
            "<updateSets><set><setHeader setVer=\"%1\" setDate=\"%2\" setType=\"%3\" setLabel=\"%4\" "
            "setNote=\"Data kraje\"/><setFiles>%5</setFiles></set></updateSets></updateQelZyr>\r\n"_s.arg(
                version, date, type, label, entries);
        // Each call overwrites the manifest, so the server offers one set at a time; files of
        // earlier calls stay in the folder.
        ASSERT_TRUE(WriteFileBytes(m_server.Served(m_strServerFolder + u"Update.xml"_s), manifest.toUtf8()));
        // Signing comes last because the signature covers the bytes of the finished manifest; a
        // test that changes the manifest afterwards makes the two disagree.
        CZyrSignFile signer;
        signer.SetFile(m_server.Served(m_strServerFolder + u"Update.xml"_s));
        signer.SetSignFile(m_server.Served(m_strServerFolder + u"Update.sgn"_s));
        signer.SetPrivateKeyFile(Path(u"privkey.txt"_s));
        signer.SetPassword(kKeyPassword);
        signer.SignFile();
    }
    QByteArray PersonFile(const QString& profile) const
    {
        // The fourth header entry carries the export profile, which decides whether the update
        // asks about the receipt plan. The rows are the same for each profile, one person with the
        // key P7.
        Header header = DefaultHeader();
        header[3].second = profile;
        return TransferXml(u"nst"_s, header,
                           u"<Table Name=\"Osoby\"><Row><nOsoby>7</nOsoby><gOsoby>P7</gOsoby>"
                           "<Prijmeni>Kopecký</Prijmeni></Row></Table>"_s);
    }
    QStringList Run()
    {
        // Messages, questions and offers start empty, so a test sees those of this run only.
        // Prepared answers and the lists opened so far are kept.
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_questions.clear();
        m_offered.clear();
        CTrWizFtpUpdate::RunMenu();
        return Product().m_messages.Texts();
    }
    // What ZyrUpd records as applied, one text per row, such as "Data kraje|1|1" for label,
    // version and node.
    QStringList Applied() { return Rows(u"SELECT LabelUpd || '|' || VerUpd || '|' || nUzlu FROM ZyrUpd"_s); }

    CFtpTestServer m_server{u"pyftpdlib"_s, u"aktual"_s, kSecret};
    std::unique_ptr<QLockFile> m_pLock;
    QString m_strLocal;
    QString m_strKey;
    QStringList m_offered;
    CRecordingWindow::SLog m_window;
    CTestShellApp m_shell;
    QStringList m_opened;
    // The server's folder of the manifest and the sets.
    QString m_strServerFolder = u"UPDATE/"_s;
};

// A data set of another node: offered once, imported, recorded; the question of a plan's profile.
TEST_P(TrWizFtpUpdateTest, ADataSetIsOfferedImportedAndRecordedOnce)
{
    Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
            {{.name = u"kraj.xml"_s, .bytes = PersonFile(u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s)}});
    EXPECT_EQ(Run(), QStringList{u"Z FTP serveru bylo aktualizováno:\n\n- Vložen datový soubor 'Data kraje', s popisem "
                                 "'Data kraje', ze dne: 05.03.2024 10:20:30\n"_s});
    EXPECT_EQ(m_offered, QStringList{u"DATA|Data kraje|1"_s});
    EXPECT_EQ(Rows(u"SELECT Prijmeni FROM Osoby WHERE gOsoby = 'P7'"_s), QStringList{u"Kopecký"_s});
    EXPECT_EQ(Applied(), QStringList{u"Data kraje|1|1"_s});
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());

    // With the person deleted, a second import would bring the row back and be noticed. The same
    // set is not offered again, because its date is not later than the recorded one.
    Exec(u"DELETE FROM Osoby WHERE gOsoby = 'P7'"_s);
    EXPECT_EQ(Run(), QStringList{u"Nebyly nalezeny žádné nové aktualizace!"_s});
    EXPECT_TRUE(m_offered.isEmpty());
    EXPECT_TRUE(Rows(u"SELECT Prijmeni FROM Osoby WHERE gOsoby = 'P7'"_s).isEmpty());

    // A later file of the same label, with the profile of the receipt plans.
    Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:31"_s,
            {{.name = u"plan.xml"_s, .bytes = PersonFile(QString::fromUtf16(kQelExportNoGidEvidPlanPri.guid))}});
    // The set published above differs by one second, 10:20:31 against 10:20:30, with the version
    // unchanged, so the date alone makes it newer. The context is moved to node 2 to show below
    // which node the command works for.
    m_shell.m_pContext->m_nNode = 2;
    // Answers the question about the receipt plan with yes, which is what opens the list.
    Product().m_messages.m_answers.push_back(true);
    const QStringList shown = Run();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith(u"ze dne: 05.03.2024 10:20:31\n"_s)) << shown[0].toStdString();
    EXPECT_EQ(Product().m_messages.m_questions,
              QStringList{u"Při aktualizaci došlo ke změně plánu příjmů.\n\nPřejete si zobrazit plán příjmů?"_s});
    // The opener reads the node when it is called, so "@1" shows that the command has changed the
    // context from 2 back to node 1 before it opens the list.
    EXPECT_EQ(m_opened, QStringList{u"1803@1"_s});
    // Still one row: the later set takes the place of the earlier record under the same label.
    EXPECT_EQ(Applied(), QStringList{u"Data kraje|1|1"_s});
}

// A workbook set goes to the workbook exchange as an import of the downloaded file, and is recorded.
TEST_P(TrWizFtpUpdateTest, AWorkbookSetIsImportedByTheWorkbookExchange)
{
    std::vector<CTrWizPrenWorkbook> runs;
    // The hook keeps a copy of each request and never opens the file, so the bytes published below
    // need not be a real workbook.
    CTrWizPren::SetWorkbookExchange([&runs](const CTrWizPrenWorkbook& run) {
        runs.push_back(run);
        return u"Ze souboru bylo načteno"_s;
    });
    // Declared after the vector, so it runs first on leaving: the hook is gone before the vector
    // it refers to.
    const auto uninstall = qScopeGuard([] { CTrWizPren::SetWorkbookExchange({}); });
    Publish(CZyrUpdateSet::kTypeWorkbook, u"Stavy"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
            {{.name = u"stavy.xlsx"_s, .bytes = "sešit"}});
    Run();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].mode, CTrWizPrenWorkbook::EMode::Import);
    EXPECT_EQ(runs[0].fileName, m_strLocal + u"stavy.xlsx"_s);
    EXPECT_EQ(runs[0].requiredTable, -1);
    EXPECT_EQ(Applied(), QStringList{u"Stavy|1|1"_s});
}

// A data set that brings nodes is imported without a question, as on the command line: the log says
// what was answered, and the main window shows the new rows.
TEST_P(TrWizFtpUpdateTest, ADataSetOfNodesIsImportedUnattendedAndTheMainWindowShowsIt)
{
    QStringList asked;
    // If the question were put, this would note the nodes and refuse the import, so both the empty
    // list and the imported row below show that it was not.
    CQelXmlImport::SetNodesQuestion([&](const CQelXmlImport::NodesInFile& nodes, bool) {
        for (const auto& [name, guid] : nodes)
            asked << name;
        return false;
    });
    const auto forget = qScopeGuard([] { CQelXmlImport::SetNodesQuestion({}); });
    // An old log could already hold the expected line, so the run starts without one.
    QFile::remove(Product().LogPath());
    Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
            {{.name = u"kraj.xml"_s,
              .bytes = TransferXml(u"nst"_s, DefaultHeader(),
                                   u"<Table Name=\"Uzle\"><Row><nUzlu>7</nUzlu><gUzlu>%1</gUzlu>"
                                   "<NazUzlu>Obec Lhota</NazUzlu></Row></Table><Table Name=\"Osoby\"><Row>"
                                   "<nOsoby>7</nOsoby><gOsoby>P7</gOsoby><nUzlu>7</nUzlu><Prijmeni>Kopecký</Prijmeni>"
                                   "</Row></Table>"_s.arg(kForeignGuid))}});
    // The shell may have been reloaded before, so the count is compared with its value from before
    // the run.
    const int reloads = m_shell.m_nReloads;
    EXPECT_EQ(Run().size(), 1);
    EXPECT_EQ(asked, QStringList());
    EXPECT_EQ(Rows(u"SELECT Prijmeni FROM Osoby WHERE gOsoby = 'P7'"_s), QStringList{u"Kopecký"_s});
    EXPECT_EQ(Applied(), QStringList{u"Data kraje|1|1"_s});
    EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(Product().LogPath()))
                    .contains(u"Bez obsluhy zodpovězena otázka (Ano): Seznam uzlů nalezených v přenosovém souboru: "
                              "Obec Lhota (%1)"_s.arg(kForeignGuid)));
    // One reload for the whole update, not one for each table or row.
    EXPECT_EQ(m_shell.m_nReloads, reloads + 1);
}

// Nothing that the publisher's key does not vouch for is imported or recorded.
TEST_P(TrWizFtpUpdateTest, WhatTheSignedManifestDoesNotVouchForIsRefused)
{
    const QByteArray file = PersonFile(u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s);
    // One byte is changed and the length stays the same, so only the digest can tell the two files
    // apart.
    QByteArray altered = file;
    altered[altered.size() - 3] = 'X';
    const QString digestText = u"Chyba při aktualizaci 'Data kraje':\n\nSoubor 'kraj.xml' neodpovídá kontrolnímu "
                               "součtu uvedenému v souboru Update.xml !\n\nPřejete si pokračovat v aktualizaci?"_s;
    // The cases run in this order on one server and one settings file, and some build on the state
    // left before them: "no signature" removes the signature of the case above it, and "no key"
    // leaves settings that "no manifest" has to restore.
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        QStringList shown;
        QStringList questions;
    } cases[] = {
        {"file altered on the server",
         [&] {
             Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
                     {{.name = u"kraj.xml"_s, .bytes = file}});
             ASSERT_TRUE(WriteFileBytes(m_server.Served(u"UPDATE/kraj.xml"_s), altered));
         },
         {u"Informacemi z FTP serveru nebylo nic aktualizováno!"_s},
         {digestText}},
        {"file without a digest",
         [&] {
             // The digest is given as "-", since an empty one would make Publish fill in the right
             // value.
             Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
                     {{.name = u"kraj.xml"_s, .bytes = file, .sha256 = u"-"_s}});
         },
         {u"Informacemi z FTP serveru nebylo nic aktualizováno!"_s},
         {digestText}},
        {"manifest altered",
         [&] {
             Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
                     {{.name = u"kraj.xml"_s, .bytes = file}});
             // The date is changed after signing, so the manifest stays well formed and only the
             // signature can refuse it.
             QByteArray manifest = ReadFileBytes(m_server.Served(u"UPDATE/Update.xml"_s));
             manifest.replace("10:20:30", "10:20:39");
             ASSERT_TRUE(WriteFileBytes(m_server.Served(u"UPDATE/Update.xml"_s), manifest));
         },
         {u"Soubor 'Update.xml' neodpovídá elektronickému podpisu !"_s},
         {}},
        {"no signature",
         [&] { ASSERT_TRUE(QFile::remove(m_server.Served(u"UPDATE/Update.sgn"_s))); },
         {u"Soubor 'Update.xml' neodpovídá elektronickému podpisu !"_s},
         {}},
        {"no key",
         [&] { Configure(false); },
         {u"Není nastaven veřejný klíč pro kontrolu aktualizací ('UpdateKey' v souboru ini) !"_s},
         {}},
        {"no manifest",
         [&] {
             // Puts the key back that the case before took out, so that the run gets as far as
             // looking for the manifest.
             Configure(true);
             ASSERT_TRUE(QFile::remove(m_server.Served(u"UPDATE/Update.xml"_s)));
         },
         {u"Na FTP serveru není k dispozici žádná aktualizace!"_s},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_EQ(Run(), c.shown);
        EXPECT_EQ(Product().m_messages.m_questions, c.questions);
        EXPECT_TRUE(Rows(u"SELECT Prijmeni FROM Osoby WHERE gOsoby = 'P7'"_s).isEmpty());
        EXPECT_TRUE(Applied().isEmpty());
        // A refused file must not stay in the local folder either, not even the one whose download
        // was complete.
        EXPECT_FALSE(QFile::exists(m_strLocal + u"kraj.xml"_s));
    }
    // After an export the transfer command reports what the update said.
    Configure(false);
    Product().m_messages.m_messages.clear();
    // Starts as true, so the false expected below must have been set by the call.
    bool prepared = true;
    QString error;
    EXPECT_FALSE(CTrFtpFollowUp().Update(*m_pCommand, prepared, error));
    EXPECT_FALSE(prepared);
    EXPECT_EQ(error, u"Není nastaven veřejný klíč pro kontrolu aktualizací ('UpdateKey' v souboru ini) !"_s);
    // The text went into the error argument, so it must not be shown as a message as well.
    EXPECT_TRUE(Product().m_messages.m_messages.empty());

    // On a command line run the menu entry refuses at once and writes its reason to the log
    // instead of asking or showing anything.
    Product().m_bCommandLine = true;
    QFile::remove(Product().LogPath());
    EXPECT_FALSE(CTrWizFtpUpdate::RunMenu());
    EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(Product().LogPath()))
                    .endsWith(u" Aktualizaci z FTP serveru nelze provést při běhu z příkazové řádky !\r\n"_s));
}

// A server that offers more than the manifest's bound, a file larger than the manifest says, or one whose size the
// manifest does not give beyond the setting's bound, fills no disk: the download stops at the bound and leaves
// nothing in the program's folder.
TEST_P(TrWizFtpUpdateTest, ADownloadBeyondItsBoundIsRefusedAndLeavesNothing)
{
    const QByteArray file = PersonFile(u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s);
    // The cases differ in which bound stops the download: the settings' bound for the manifest,
    // the size in the manifest, or the settings' bound for a file without a size.
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        QString refusal;
        // What stays in the local update folder: the verified manifest at most.
        QStringList left;
    } cases[] = {
        {"a manifest beyond the bound of the settings",
         [&] {
             Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
                     {{.name = u"kraj.xml"_s, .bytes = file}});
             // The two mebibytes of blanks also spoil the signature, yet the expected text speaks
             // of the size: the bound applies during the download, before the signature is looked
             // at.
             QByteArray manifest = ReadFileBytes(m_server.Served(u"UPDATE/Update.xml"_s));
             ASSERT_TRUE(
                 WriteFileBytes(m_server.Served(u"UPDATE/Update.xml"_s), manifest + QByteArray(2 * 1024 * 1024, ' ')));
         },
         u"Soubor 'UPDATE/Update.xml' na FTP serveru je větší než povolených 1048576 bajtů: nebyl stažen !"_s,
         {}},
        {"a data file larger than the manifest says",
         [&] {
             // The smallest possible excess: the manifest allows one byte less than the file has.
             Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
                     {{.name = u"kraj.xml"_s, .bytes = file, .size = file.size() - 1}});
         },
         u"Soubor 'UPDATE/kraj.xml' na FTP serveru je větší než povolených %1 bajtů: nebyl stažen !"_s.arg(file.size() -
                                                                                                           1),
         {u"Update.sgn"_s, u"Update.xml"_s}},
        {"a data file without a size beyond the bound of the settings",
         [&] {
             // Publish takes the digest from the padded bytes, so the digest fits and the size
             // alone refuses the file.
             Publish(u"DATA"_s, u"Data kraje"_s, u"1"_s, u"05.03.2024 10:20:30"_s,
                     {{.name = u"kraj.xml"_s, .bytes = file + QByteArray(2 * 1024 * 1024, ' ')}});
         },
         u"Soubor 'UPDATE/kraj.xml' na FTP serveru je větší než povolených 1048576 bajtů: nebyl stažen !"_s,
         {u"Update.sgn"_s, u"Update.xml"_s}},
    };
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::Append));
    // The lines join the "[Ftps]" section that Configure wrote at the end of the file. One
    // megabyte here is the 1048576 bytes of the expected texts. No case below calls Configure,
    // which would remove them.
    settings.write("MaxManifestMB=1\r\nMaxUpdateFileMB=1\r\n");
    settings.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const QStringList shown = Run();
        ASSERT_EQ(shown.size(), 1);
        // The refusal is only a part of the message, so it is searched for in it.
        EXPECT_TRUE(shown[0].contains(c.refusal)) << shown[0].toStdString();
        EXPECT_TRUE(Rows(u"SELECT Prijmeni FROM Osoby WHERE gOsoby = 'P7'"_s).isEmpty());
        EXPECT_TRUE(Applied().isEmpty());
        // Hidden files are listed too, so a partial download under a dotted name would be noticed.
        // Sorting by name gives a fixed order to compare.
        EXPECT_EQ(QDir(m_strLocal).entryList(QDir::Files | QDir::Hidden, QDir::Name), c.left);
    }
}

// A program set: the archive, the installer's log, the new program started with the archive.
TEST_P(TrWizFtpUpdateTest, AProgramSetRunsTheInstallerAndStartsTheNewProgram)
{
    QTemporaryDir installed;
    // The closing slash is needed because RunInstaller joins the folder and the program name as
    // they are.
    const QString newFolder = installed.path() + u'/';
    // A shell script in place of the new program: it writes its arguments one per line into a
    // temporary file and renames that at the end, so whoever waits for "args" never reads half of
    // it.
    const QByteArray program = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                               "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n";
    ASSERT_TRUE(WriteFileBytes(newFolder + u"QelZyr"_s, program));
    // RunInstaller adds the execute right only to the installer, so the new program has to have it
    // from the start.
    QFile::setPermissions(newFolder + u"QelZyr"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto installer = [&](const QByteArray& lines) {
        return "#!/bin/sh\nd=\"$(dirname \"$0\")\"\nprintf '%s\\n' \"$@\" > \"$d/setup.args\"\nprintf '" + lines +
               "' >> \"$d/Setup.log\"\ntouch \"$d/setup.done\"\n";
    };
    const QByteArray path = "OK PATH: " + newFolder.toUtf8() + "\\r\\n";
    const QStringList installedTexts = {
        u"Byla nainstalována nová verze QELZYR: '8.31'\n\nNová verze bude spuštěna a z předchozí verze do ní budou "
        "automaticky načtena data."_s,
        u"Z FTP serveru bylo aktualizováno:\n\n- Program, verze: 8.31\n"_s};
    // Each row gives the lines the installer logs and what must follow. The first row also logs
    // "OK 1", which must not be taken for the end. The row "never done" logs the folder but no
    // end, so it runs through all the waits.
    const struct
    {
        const char* name;
        QByteArray lines;
        QStringList shown;
        QString question;
        int minSleeps;
        bool started;
        int designation;
        QByteArray arguments;
    } cases[] = {
        {"installed", path + "OK 1\\r\\nOK \\r\\n", installedTexts, QString(), 0, true, 0, "log\n"},
        {"installed on a reserve node", path + "OK \\r\\n", installedTexts, QString(), 0, true, 2,
         "log\n-addpath\nQmt\n"},
        {"installed on a logistics node, from its own server folder", path + "OK \\r\\n", installedTexts, QString(), 0,
         true, 4, "log\n-addpath\nZuka\n"},
        {"error",
         "ERROR disk\\r\\n",
         {u"Informacemi z FTP serveru nebylo nic aktualizováno!"_s},
         u"Chyba při aktualizaci 'Program':\n\nChyba při instalaci: 'disk'!\n\nPřejete si pokračovat v aktualizaci?"_s,
         0,
         false,
         0,
         "log\n"},
        {"never done",
         path,
         {u"Informacemi z FTP serveru nebylo nic aktualizováno!"_s},
         u"Chyba při aktualizaci 'Program':\n\nNepodařilo se v nastaveném čase provést novou instalaci!\n\nPřejete si "
         "pokračovat v aktualizaci?"_s,
         60,
         false,
         0,
         "log\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A "setup.done" left from the last case would end the waits too early, and an old "args"
        // would pass for a fresh start of the program.
        QDir(m_strLocal).removeRecursively();
        QFile::remove(newFolder + u"args"_s);
        m_shell.m_pContext->m_nDesignation = c.designation;
        // Designation 4 reads its updates from a server folder of its own, so the set is published
        // there.
        m_strServerFolder = c.designation == 4 ? u"UPDATE/_ZUKA/"_s : u"UPDATE/"_s;
        // A program set is compared with the running program, not with the recorded set, so 8.31
        // has to be above the version this test is built with. Of the two files only the one named
        // like the installer is started; the other has no effect.
        Publish(u"QELZYR"_s, u"Program"_s, u"8.31"_s, u"01.04.2024 08:00:00"_s,
                {{.name = u"Setup"_s, .bytes = installer(c.lines)}, {.name = u"Setup.exe"_s, .bytes = "MZ"}});
        // The command holds a pointer to the clock, so the clock is made outside the inner block
        // and outlives it.
        CInstallerClock clock(m_strLocal + u"setup.done"_s);
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_questions.clear();
        {
            CTrWizFtpUpdate command;
            command.SetClock(&clock);
            // Execute returns true for a failed installation as well; the failure shows in the
            // question and in the missing record.
            EXPECT_TRUE(command.Execute());
        }
        // An installer that logged an error may still be running; its late "setup.done" would end
        // the next case's waits before that case's installer has logged anything.
        ASSERT_TRUE(WaitForFile(m_strLocal + u"setup.done"_s));
        EXPECT_EQ(Product().m_messages.Texts(), c.shown);
        EXPECT_EQ(Product().m_messages.m_questions, c.question.isEmpty() ? QStringList() : QStringList{c.question});
        // The archive is there in the failing cases too, because it is made before the installer
        // starts.
        EXPECT_TRUE(QFile::exists(m_strLocal + u"Archiv.nst"_s));
        EXPECT_EQ(ReadFileBytes(m_strLocal + u"setup.args"_s), c.arguments);
        EXPECT_GE(clock.m_nSleeps, c.minSleeps);
        // One sleep may be needed at first, if the log is read before the installer has written
        // it; after that sleep all its lines are there. So a finished or failed installation takes
        // 0 or 1 sleeps, and "never done" takes 60 or 61.
        EXPECT_LE(clock.m_nSleeps, c.minSleeps + 1);
        EXPECT_EQ(Applied(), c.started ? QStringList{u"Program|8.31|1"_s} : QStringList());
        if (c.started) {
            // The new program runs detached and may still be at work when the command has
            // returned.
            ASSERT_TRUE(WaitForFile(newFolder + u"args"_s));
            EXPECT_EQ(ReadFileBytes(newFolder + u"args"_s),
                      "impdelall\n" + (m_strLocal + u"Archiv.nst"_s).toUtf8() + "\nNONE\nNONE\nprogress\n");
            // The record is removed so that a later failing case can expect an empty table.
            Exec(u"DELETE FROM ZyrUpd"_s);
        }
    }
}

// The TEST_P cases above take their parameters from here; without an instantiation they would not
// run.
ZYR_INSTANTIATE_DATABASE_TESTS(TrWizFtpUpdateTest);

} // namespace ZYR_UNITY_ID
} // namespace
