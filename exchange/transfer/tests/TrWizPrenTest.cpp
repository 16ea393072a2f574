/*
 * Drives the transfer command from its arguments to its results: a test exports the database into
 * a temporary folder, usually turns the same database into another node's, imports the file and
 * then judges the rows, the application log, the transfer log and the messages. The fixture runs
 * commands as from a command line; derived commands and scripted objects take the place of the
 * wizard, the progress window, the upload and the user's answers. Several of these are installed
 * through static setters, which TearDown clears. The log is removed before a run whose text is
 * checked, because the checks read the whole file.
 */
#include "exchange/transfer/TrWizPren.h"

#include "exchange/ftp/tests/FtpTestFixture.h"
#include "exchange/import/ZyrHeaderFile.h"
#include "exchange/import/tests/ImportFixture.h"
#include "exchange/transfer/TrFtpFollowUp.h"
#include "exchange/transfer/TrTransferFollowUp.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/FileFaultInjection.h"
#include "framework/platform/FileName.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/util/ZyrRtfFile.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/testkit/OpenSslTool.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Stock documents and plans (stock lies above this module) as the gathering reads them: by table name, with a
// lookup of the node.
class CRsTestEvidDokl : public CZyrDynCreate<CRsTestEvidDokl, CRsBase>
{
public:
    explicit CRsTestEvidDokl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"EvidDokl"_s);
        AddKeyColumn(u"nEvidDokl"_s, &m_nKey);
        AddGuidColumn(u"gEvidDokl"_s, &m_gKey);
    }
    long m_nKey = 0;
    QString m_gKey;
};

// The counterpart for plans, with its key and GUID columns named after its own table. CollectPlans
// and CollectDocuments are tested against separate tables, so a mix-up of the two shows in the
// memo.
class CRsTestEvidPlan : public CZyrDynCreate<CRsTestEvidPlan, CRsBase>
{
public:
    explicit CRsTestEvidPlan(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"EvidPlan"_s);
        AddKeyColumn(u"nEvidPlan"_s, &m_nKey);
        AddGuidColumn(u"gEvidPlan"_s, &m_gKey);
    }
    long m_nKey = 0;
    QString m_gKey;
};

// The registration runs once for the process, as the initialiser of a constant, and not once per
// test. SetUp reads the constant, so the tables are registered before a test body needs them.
const bool kRegistered = [] {
    QelRegisterTable(ZyrRecordsetClassOf<CRsTestEvidDokl>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTestEvidPlan>());
    return true;
}();

// The default profile of the exports here. Its letter case matters: the same GUID in lower case is
// refused as an unknown type of export.
const QString kWholeDatabase = u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s;

// A progress window that keeps its texts and asks to cancel at the step given (0: never).
class CRecordingProgress : public CZyrProgressCallback
{
public:
    // The texts go to a list owned by the test, because the command owns the window and the texts
    // are read after the window is gone.
    CRecordingProgress(QStringList& texts, int cancelAt) : m_texts(texts), m_nCancelAt(cancelAt) {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return ++m_nSteps; }
    void SetText(const QString& text) override { m_texts << text; }
    // The comparison is for equality, so the request stands only while the count is at the step
    // given. With 1, the first StepIt raises the count to 1 and the next TakeCancel answers true.
    bool TakeCancel() override { return m_nSteps == m_nCancelAt; }
    void SetCancelShown(bool) override {}

private:
    QStringList& m_texts;
    int m_nCancelAt;
    int m_nSteps = 0;
};

// The command whose run turns interactive once prepared from its command line, as a run from the
// wizard is; its importer may ask a question that nobody can answer.
class CInteractiveTransfer : public CTrWizPren
{
public:
    CInteractiveTransfer(CTestDataApp& app, const QString& dbName, const QString& dbVersion)
        : m_app(app), m_strDbName(dbName), m_strDbVersion(dbVersion)
    {
    }
    bool DoPrepare() override
    {
        // The base class prepares while the context still says command line, so it takes the
        // arguments given to SetCommandLine. The flag may change only after that.
        const bool prepared = CTrWizPren::DoPrepare();
        // The flag belongs to the application and outlives the command, so a test that runs
        // several of these commands has to set it back to true before each.
        m_app.m_bCommandLine = m_bStayOnCommandLine;
        // Only a run that turned interactive is given the database name and version here; one that
        // stays on the command line goes on with what the base prepared.
        if (!m_bStayOnCommandLine)
            SetImportHeader(m_strDbName, m_strDbVersion);
        return prepared;
    }
    bool m_bStayOnCommandLine = false;
    QString m_strQuestion;
    bool m_bMessages = true;

protected:
    std::unique_ptr<CZyrXmlImport> CreateImporter() override
    {
        // The question and the message switch are copied into the importer when it is made, so a
        // test has to set them on the command before Execute.
        auto importer = std::make_unique<CAskingImport>();
        importer->m_strQuestion = m_strQuestion;
        importer->m_bMessages = m_bMessages;
        return importer;
    }

private:
    class CAskingImport : public CZyrXmlImport
    {
    public:
        void BeforeImport() override
        {
            // An empty text means that no question is asked, and the import goes on as the
            // framework's own importer would.
            if (!m_strQuestion.isEmpty())
                AskUser(m_strQuestion, EZyrMessage::Question, EZyrButtons::YesNo);
        }
        void BeforeImportTable(const QString& table) override
        {
            // The base class does its own work for the table first; the message is an addition to
            // it.
            CZyrXmlImport::BeforeImportTable(table);
            // The message is tied to a single table so that an import adds it for that table and
            // not for the others. Having a message is what makes an interactive import write its
            // protocol.
            if (m_bMessages && table == u"Osoby")
                AddMessage(u"Osoby prošly kontrolou."_s);
        }
        QString m_strQuestion;
        bool m_bMessages = true;
    };
    CTestDataApp& m_app;
    QString m_strDbName;
    QString m_strDbVersion;
};

// An upload and update that answer as told and count their calls.
class CScriptedFollowUp : public CTrTransferFollowUp
{
public:
    bool Upload(CZyrTransaction&, const QString& file) override
    {
        // The file is noted before the answer is given, so a test sees the attempt even when the
        // upload is told to fail.
        m_uploaded << file;
        return m_bUploadOk;
    }
    bool Update(CZyrTransaction&, bool& prepared, QString& error) override
    {
        ++m_nUpdates;
        // With prepared false the update counts as refused before it ran, and the error text, if
        // there is one, goes into the report in place of the sentence about a failed update.
        prepared = m_bUpdatePrepared;
        error = m_strUpdateError;
        return m_bUpdateOk;
    }
    bool m_bUploadOk = true;
    bool m_bUpdateOk = true;
    bool m_bUpdatePrepared = true;
    QString m_strUpdateError;
    QStringList m_uploaded;
    int m_nUpdates = 0;
};

// An export whose page asked for the upload and the update.
class CExportWithFollowUps : public CTrWizPren
{
public:
    bool DoPrepare() override
    {
        const bool prepared = CTrWizPren::DoPrepare();
        // The request is made after the base class has prepared the command, so it stands whatever
        // the preparation did with the command's settings.
        SetExportFollowUps(true, true);
        return prepared;
    }
};

// The wizard as its pages leave the choice of a whole-database export that goes to the FTP server.
class CFinishedExportWizard : public CTrWizPrenSheet
{
public:
    explicit CFinishedExportWizard(QString file) : m_strFile(std::move(file)) {}
    bool Run(CTrWizPrenChoice& choice) override
    {
        // Only these three fields are set; the rest of the choice stays as the command handed it
        // in. The note is later read back from the header of the exported file.
        choice.fileName = m_strFile;
        choice.note = QStringLiteral("Týdenní záloha");
        choice.ftpUpload = true;
        return true;
    }

private:
    QString m_strFile;
};

class TrWizPrenTest : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        // A skip or a fatal failure in the base SetUp does not end this function by itself, and
        // what follows needs a working context.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(kRegistered);
        Product().m_bCommandLine = true;
        // The log outlives a single run, and AppLog returns all of it, so a test must not start
        // with older lines.
        QFile::remove(Product().LogPath());
    }
    // The static hooks may still point to objects that were local to the test body, also when an
    // assertion ended it early. Clearing them keeps the next test from calling into objects that
    // no longer exist.
    void TearDown() override
    {
        QelSetShellApp(nullptr);
        CTrWizPren::SetFollowUp(nullptr);
        CTrWizPren::SetSheetFactory({});
        CZyrFtpFile::SetWindowFactory({});
        ImportTest::TearDown();
    }
    // The exported file reaches the other office: from now on the database is the other node's,
    // and the file, unsigned, is another node's file to it.
    void BecomeTheOtherNode()
    {
        // Only the context's idea of its own node changes; the rows stay as they are. Rows of node
        // 1, own rows at the export, are from now on rows of a foreign node. The export therefore
        // has to be made first.
        Product().TestCore().TestParam().m_strOwnNodeGuid = kForeignGuid;
        Product().TestCore().TestParam().m_nOwnNode = 2;
    }
    static CTrWizPrenArguments Export(const QString& file, const QString& profile = kWholeDatabase)
    {
        // Fields that are not named keep their defaults. Passing an empty profile gives the
        // command line without a transfer GUID.
        return CTrWizPrenArguments{.bExport = true, .strFile = file, .strExportProfile = profile};
    }
    // Takes a bare name and puts it into the test folder, whereas Export expects the whole path.
    CTrWizPrenArguments Import(const QString& file = u"a.nst"_s) const
    {
        return CTrWizPrenArguments{.bImport = true, .strFile = Path(file)};
    }
    bool Run(const CTrWizPrenArguments& arguments)
    {
        // Each run gets a new command, so nothing but the database, the files and the
        // application's flags carries over from one to the next.
        CTrWizPren command;
        command.SetCommandLine(arguments);
        return command.Execute();
    }
    QString AppLog()
    {
        // A log that does not exist reads as an empty string, so a check for an empty log also
        // covers a run that wrote none.
        QFile log(Product().LogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // The content of the transfer log; none when there is no such file.
    std::optional<QByteArray> TransferLog(const QString& name) const
    {
        // No file and an empty file are different results here: a successful transfer leaves the
        // log present and empty, while a command line without a file name leaves none.
        QFile log(Path(name));
        if (!log.open(QIODevice::ReadOnly))
            return std::nullopt;
        return log.readAll();
    }
};

// A refusal is written twice: as a line of the application log and as the whole content of the
// transfer log, whose name follows from the transfer file, b.nst giving b.log. Where the file name
// itself is missing there is nothing to derive it from, so no transfer log is expected.
TEST_P(TrWizPrenTest, ACommandLineThatLacksWhatTheTransferNeedsIsRefusedInTheLogs)
{
    struct Case
    {
        const char* name;
        // No value means that SetCommandLine is not called at all, which is another case than
        // arguments that lack something. That run fails without a line in either log.
        std::optional<CTrWizPrenArguments> arguments;
        QString logLine;
        std::optional<QByteArray> transferLog;
    };
    // Each case lacks or mistakes one thing. The document key with quotes in it has to come back
    // in the refusal character for character.
    const Case cases[] = {
        {"no transfer GUID", Export(Path(u"b.nst"_s), QString()), u"Nebyl použit parametr pro gid přenosu."_s,
         "Nebyl použit parametr pro gid přenosu.\r\n"_ba},
        {"no file", Export(QString()), u"Nebyl použit parametr pro název souboru."_s, std::nullopt},
        {"neither import nor export", CTrWizPrenArguments{.strFile = Path(u"b.nst"_s)},
         u"Nebyl použit parametr pro rozlišení, zda jde o export nebo import."_s,
         "Nebyl použit parametr pro rozlišení, zda jde o export nebo import.\r\n"_ba},
        {"profile GUID in lower case", Export(Path(u"b.nst"_s), kWholeDatabase.toLower()),
         u"Nebyl nalezen typ exportu 'cb75631a-01d0-4e06-9c0e-7dd1514f0add'"_s,
         "Nebyl nalezen typ exportu 'cb75631a-01d0-4e06-9c0e-7dd1514f0add'\r\n"_ba},
        {"plan document not there",
         CTrWizPrenArguments{.bExport = true,
                             .strFile = Path(u"b.nst"_s),
                             .strExportProfile = u"14270BCC-21C7-4941-B72F-10819C11D2E7"_s,
                             .strExportNote = u"X' OR 'a'='a"_s},
         u"Nebyl nalezen dokument s klíčem 'X' OR 'a'='a'"_s, "Nebyl nalezen dokument s klíčem 'X' OR 'a'='a'\r\n"_ba},
        {"no command line", std::nullopt, QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share both log names, so a line left by one would pass for the result of the
        // next.
        QFile::remove(Product().LogPath());
        QFile::remove(Path(u"b.log"_s));
        CTrWizPren command;
        if (c.arguments)
            command.SetCommandLine(*c.arguments);
        EXPECT_FALSE(command.Execute());
        if (c.logLine.isEmpty())
            EXPECT_EQ(AppLog(), QString());
        else
            EXPECT_TRUE(AppLog().endsWith(u' ' + c.logLine + u"\r\n"_s)) << AppLog().toStdString();
        EXPECT_EQ(TransferLog(u"b.log"_s), c.transferLog);
        EXPECT_FALSE(QFile::exists(Path(u"b.nst"_s)));
    }
}

TEST_P(TrWizPrenTest, AnExportImportedBackBringsItsRowsUnderTheirGuidsAndEmptiesTheTransferLog)
{
    ASSERT_TRUE(Run(Export(Path(u"a.nst"_s))));
    EXPECT_TRUE(QFile::exists(Path(u"a.nst"_s)));
    EXPECT_EQ(TransferLog(u"a.log"_s), QByteArray());
    // The pattern is anchored at the end, so nothing may follow the report. Lines inside one entry
    // end with a line feed, the entry itself with a carriage return and a line feed.
    const QRegularExpression exported(u"Export dat byl úspěšně dokončen!\n\nPočet vyexportovaných platných záznamů: "
                                      "(\\d+)\nPočet záznamů v historii smazaných záznamů: 0\r\n$"_s);
    const QRegularExpressionMatch match = exported.match(AppLog());
    ASSERT_TRUE(match.hasMatch()) << AppLog().toStdString();
    // The number depends on the rows the database was seeded with, so only a lower bound is asked
    // for.
    EXPECT_GT(match.captured(1).toInt(), 6);

    // The rows go by plain SQL and the test adds no entry to ZyrDel, so the import has no logged
    // deletion to respect. These two rows are the two inserted ones in the report expected below.
    Exec(u"DELETE FROM Spoje WHERE gSpoje = 'S2'"_s);
    Exec(u"DELETE FROM Osoby WHERE gOsoby = 'O2'"_s);
    // The export's success line has to be gone, or it could not be told which run wrote the log.
    QFile::remove(Product().LogPath());
    BecomeTheOtherNode();
    CTrWizPren command;
    command.SetCommandLine(Import());
    ASSERT_TRUE(command.Execute()) << AppLog().toStdString();
    EXPECT_TRUE(command.IsImportDone());
    EXPECT_EQ(command.GetImportedProfileGuid(), kWholeDatabase);
    EXPECT_EQ(Rows(u"SELECT JeAdresyTrv FROM Spoje WHERE gSpoje = 'S2'"_s), QStringList{u"A"_s});
    EXPECT_EQ(Rows(u"SELECT Prijmeni FROM Osoby WHERE gOsoby = 'O2'"_s), QStringList{u"Dvořák"_s});
    EXPECT_EQ(TransferLog(u"a.log"_s), QByteArray());
    // The inserted rows are fixed at 2 and the deleted and refused ones at 0. The counts of
    // updated rows are left open, because they depend on the seeded data.
    const QRegularExpression imported(u"Import dat byl úspěšně dokončen !\n\nPočet záznamů určených pro aktualizaci: "
                                      "\\d+\nPočet záznamů určených pro smazání: 0\n\nPočet skutečně vložených "
                                      "záznamů: 2\nPočet skutečně změněných záznamů: \\d+\nPočet skutečně smazaných "
                                      "záznamů: 0\nPočet záznamů odmítnutých v souvislosti\ns historií smazaných "
                                      "záznamů: 0\r\n$"_s);
    EXPECT_TRUE(imported.match(AppLog()).hasMatch()) << AppLog().toStdString();
}

TEST_P(TrWizPrenTest, TheShellsRunReloadsTheApplicationAfterAnImportOnly)
{
    // The shell counts its reloads. The count has to stay at 0 after the export and after the
    // failed import, and to rise by one for the import that succeeds.
    CTestShellApp shell;
    QelSetShellApp(&shell);
    EXPECT_TRUE(CTrWizPren::RunRouted({}, Export(Path(u"a.nst"_s)), nullptr, {}, {}));
    EXPECT_EQ(shell.m_nReloads, 0);
    BecomeTheOtherNode();
    // No file of this name was ever written, so the import fails, and a failed import must not
    // reload the application.
    EXPECT_FALSE(CTrWizPren::RunRouted({}, Import(u"b.nst"_s), nullptr, {}, {}));
    EXPECT_EQ(shell.m_nReloads, 0);
    EXPECT_TRUE(CTrWizPren::RunRouted({}, Import(), nullptr, {}, {}));
    EXPECT_EQ(shell.m_nReloads, 1);
    // A command-line run without the transfer arguments is not carried out.
    EXPECT_FALSE(CTrWizPren::RunRouted({.exportMode = CTrWizPren::kModeTemplates}, std::nullopt, nullptr, {}, {}));
    EXPECT_EQ(shell.m_nReloads, 1);
}

// An import that brings a node new to the database waits for that node's row only when its commit kept it: an import
// whose commit is refused ends at once, tells its failure and leaves no node row to wait for.
TEST_P(TrWizPrenTest, AnImportWhoseCommitIsRefusedEndsWithoutWaitingForTheNodeRowAndTellsTheFailure)
{
    ASSERT_TRUE(Run(Export(Path(u"a.nst"_s)))) << AppLog().toStdString();
    BecomeTheOtherNode();
    // The exporting node is new to the database now: the import inserts its row.
    Exec(u"UPDATE Uzle SET gUzlu = 'B0000000-0000-0000-0000-000000000001' WHERE gUzlu = '%1'"_s.arg(kOwnGuid));
    // The clock is handed to the run. A wait for the node's row would show as a later time at the
    // end, so the comparison with the start is the check that none took place.
    const QDateTime start(QDate(2027, 1, 2), QTime(10, 0));
    const struct
    {
        const char* what;
        bool refused;
        QString nodeRows;
    } cases[] = {
        {"a commit refused", true, u"0"_s},
        {"a commit kept", false, u"1"_s},
    };
    // The refused commit comes first: it leaves the node unknown to the database, so the second
    // case starts from the same state and really inserts the row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Product().LogPath());
        CFixedClock clock(start);
        bool ok = false;
        {
            // The fault lives only in this block, so the row count below is read from an
            // undisturbed database.
            std::optional<CDbFaultInjection> fault;
            if (c.refused)
                fault.emplace(u"COMMIT"_s, u"53100"_s);
            ok = CTrWizPren::RunRouted({.clock = &clock}, Import(), nullptr, {}, {});
            // Without a fault the expression is false, as expected for the kept commit. With one
            // it shows that the run got as far as its commit and did not fail earlier for another
            // reason.
            EXPECT_EQ(fault && fault->HasFired(), c.refused);
        }
        EXPECT_EQ(ok, !c.refused) << AppLog().toStdString();
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Uzle WHERE gUzlu = '%1'"_s.arg(kOwnGuid)), QStringList{c.nodeRows});
        EXPECT_EQ(clock.CurrentMSecs(), start.toMSecsSinceEpoch()) << "no second waited for the node's row";
        const QString log = AppLog();
        EXPECT_EQ(log.contains(u"Import dat byl úspěšně dokončen !"_s), !c.refused) << log.toStdString();
        // The state code given to the fault has to reach the log, so the failure told is the
        // database's own and not just a general one.
        EXPECT_EQ(log.contains(u"53100"_s), c.refused) << log.toStdString();
    }
}

TEST_P(TrWizPrenTest, TheUploadAndTheUpdateAfterAnExportChangeOnlyItsReport)
{
    // The first four values script the follow-up. The report is the text expected between the
    // export's first sentence and its counts; it stays empty where no result report is made.
    struct Case
    {
        const char* name;
        bool uploadOk;
        bool updateOk;
        bool updatePrepared;
        QString updateError;
        bool resultReport;
        QString report;
    };
    // An update that was not prepared adds its error text or, without a text, nothing: the fourth
    // case ends after the sentence about the upload. Failures of the upload and of the update
    // still leave the export itself successful.
    const Case cases[] = {
        {"both done", true, true, true, QString(), true,
         u"\nByl proveden přenos na FTP server!\nByla spuštěna aktualizace z FTP serveru!"_s},
        {"both failed", false, false, true, QString(), true,
         u"\nPřenos na FTP server se nezdařil!\nPřenos na FTP server můžete opakovat v menu 'Nástroje'.\n"
         "Aktualizace z FTP serveru se nezdařila!\nAktualizaci z FTP serveru můžete opakovat v menu 'Nástroje'."_s},
        {"update refused before it ran", true, false, false, u"Není nastaven FTP server."_s, true,
         u"\nByl proveden přenos na FTP server!\nNení nastaven FTP server."_s},
        {"update refused without a text", true, false, false, QString(), true,
         u"\nByl proveden přenos na FTP server!"_s},
        {"no result report", true, true, true, QString(), false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Product().LogPath());
        CScriptedFollowUp followUp;
        followUp.m_bUploadOk = c.uploadOk;
        followUp.m_bUpdateOk = c.updateOk;
        followUp.m_bUpdatePrepared = c.updatePrepared;
        followUp.m_strUpdateError = c.updateError;
        // The hook keeps a pointer to a local object, so each round registers its own before its
        // command runs.
        CTrWizPren::SetFollowUp(&followUp);
        CExportWithFollowUps command;
        command.SetCommandLine(Export(Path(u"a.nst"_s)));
        if (!c.resultReport)
            command.SetNoResultReport();
        ASSERT_TRUE(command.Execute()) << AppLog().toStdString();
        EXPECT_TRUE(QFile::exists(Path(u"a.nst"_s)));
        // Without the result report neither follow-up is called, although the command asked for
        // both: the list of uploads is empty and the count of updates is 0.
        EXPECT_EQ(followUp.m_uploaded, c.resultReport ? QStringList{Path(u"a.nst"_s)} : QStringList());
        EXPECT_EQ(followUp.m_nUpdates, c.resultReport ? 1 : 0);
        if (c.resultReport)
            EXPECT_TRUE(AppLog().contains(u" Export dat byl úspěšně dokončen!"_s + c.report +
                                          u"\n\nPočet vyexportovaných platných záznamů: "_s))
                << AppLog().toStdString();
        else
            EXPECT_FALSE(AppLog().contains(u"Export dat byl"_s)) << AppLog().toStdString();
        // The file is removed so that its existence in the next round proves that round's export.
        QFile::remove(Path(u"a.nst"_s));
    }
}

TEST_P(TrWizPrenTest, TheImportVerbsChooseTheRestoreAndTheTransaction)
{
    ASSERT_TRUE(Run(Export(Path(u"a.nst"_s))));
    BecomeTheOtherNode();
    struct Case
    {
        const char* name;
        CTrWizPrenArguments arguments;
        // Whether a transaction was open on the command's database at one of the moments when a
        // progress window was made.
        bool inTransaction;
        bool localRowKept;
        // A full restore takes the own node's archive.
        bool ownArchive = false;
    };
    // The two variants are copies of this one, each with one more flag. All three therefore run
    // with progress, which the observation of the transaction depends on.
    CTrWizPrenArguments import = Import();
    import.bProgress = true;
    CTrWizPrenArguments deleteAll = import;
    deleteAll.bDeleteAll = true;
    CTrWizPrenArguments noTransaction = import;
    noTransaction.bNoTransaction = true;
    const Case cases[] = {
        {"imp", import, true, true},
        {"impdelall", deleteAll, true, false, true},
        {"impnotrans", noTransaction, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The full restore changes the own node back to the file's sender, so each case sets the
        // node again.
        BecomeTheOtherNode();
        if (c.ownArchive) {
            Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnGuid;
            Product().TestCore().TestParam().m_nOwnNode = 1;
        }
        // The row is newer than the file, so the file says nothing of it. An ordinary import
        // leaves it alone, and a restore that deletes everything first takes it away.
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice) VALUES (9, 'A9', 1, 'Nová 9')"_s);
        QFile::remove(Product().LogPath());
        CTrWizPren command;
        command.SetCommandLine(c.arguments);
        // It starts without a value. If no progress window were ever made it would stay so, and
        // the comparison with true or false would fail in either case.
        std::optional<bool> inTransaction;
        QStringList progress;
        command.SetProgressFactory([&](const QString&) -> std::unique_ptr<CZyrProgressCallback> {
            // The factory is called while the import runs, which makes it a place to look at the
            // transaction from inside. Results are joined with OR, so one open transaction among
            // several calls is enough.
            inTransaction = inTransaction.value_or(false) || command.GetDatabase()->InTransaction();
            return std::make_unique<CRecordingProgress>(progress, 0);
        });
        ASSERT_TRUE(command.Execute()) << AppLog().toStdString();
        EXPECT_EQ(inTransaction, c.inTransaction);
        EXPECT_EQ(Rows(u"SELECT Ulice FROM Adresy WHERE gAdresy = 'A9'"_s),
                  c.localRowKept ? QStringList{u"Nová 9"_s} : QStringList());
        EXPECT_EQ(Rows(u"SELECT Ulice FROM Adresy WHERE gAdresy = 'A1'"_s), QStringList{u"Hlavní 1"_s});
        EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
        // With "progress" the success line carries no counts.
        EXPECT_TRUE(AppLog().endsWith(u" Import dat byl úspěšně dokončen !\r\n"_s)) << AppLog().toStdString();
        // Two of the three cases keep the row, and the next insert uses the same key.
        Exec(u"DELETE FROM Adresy WHERE gAdresy = 'A9'"_s);
    }
}

// The own node's export, read at the other node with only its header's sender changed: imp refuses it as forged
// when it names a third node, impdelall when it names the node that restores it, and the database stays.
TEST_P(TrWizPrenTest, ARelabelledFileIsRefusedAsForgedOnEveryImportVerb)
{
    const QString third = u"33333333-2222-3333-4444-555555555555"_s;
    // The third node is a known one, so the refusal cannot come from a sender that the database
    // has never heard of.
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (3, '%1', 'Obec Třetí')"_s.arg(third));
    ASSERT_TRUE(Run(Export(Path(u"a.xml"_s))));
    QFile exported(Path(u"a.xml"_s));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray whole = exported.readAll();
    exported.close();
    const QByteArray sender = "<guzlu>" + kOwnGuid.toLatin1() + "</guzlu>";
    // If the tag were missing, the replacement below would change nothing and the cases would run
    // on the original file.
    ASSERT_TRUE(whole.contains(sender));
    BecomeTheOtherNode();
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice) VALUES (9, 'A9', 2, 'Nová 9')"_s);
    CTrWizPrenArguments import = Import(u"b.xml"_s);
    CTrWizPrenArguments deleteAll = import;
    deleteAll.bDeleteAll = true;
    const struct
    {
        const char* name;
        CTrWizPrenArguments arguments;
        QString header;
    } cases[] = {
        {"imp, a third node named", import, third},
        {"impdelall, the restoring node named", deleteAll, kForeignGuid},
    };
    // The snapshot holds the local address as well, which a restore would delete. Equality after
    // each case shows that the refusal came before any lasting change.
    const QStringList before = Rows(u"SELECT gAdresy, nUzlu, Ulice FROM Adresy ORDER BY gAdresy"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile edited(Path(u"b.xml"_s));
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The replacement changes the array it is called on, so it works on a copy and both cases
        // start from the file as exported.
        edited.write(QByteArray(whole).replace(sender, "<guzlu>" + c.header.toLatin1() + "</guzlu>"));
        edited.close();
        QFile::remove(Product().LogPath());
        EXPECT_FALSE(Run(c.arguments));
        // The message names the file, the node its header claims and the node its rows give away.
        // The last is the exporting node in both cases, whatever the header was changed to.
        EXPECT_TRUE(AppLog().contains(u"Soubor '%1' uvádí v záhlaví jako odesílatele uzel %2, ale podle vlastních "
                                      "řádků je souborem uzlu %3: soubor je podvržen a nebyl importován !"_s.arg(
                                          Path(u"b.xml"_s), c.header, kOwnGuid)))
            << AppLog().toStdString();
        EXPECT_EQ(Rows(u"SELECT gAdresy, nUzlu, Ulice FROM Adresy ORDER BY gAdresy"_s), before);
        // BecomeTheOtherNode changes only the test parameters, so the stored GUID is still the
        // first node's and must stay so after a refused restore.
        EXPECT_EQ(Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = %1"_s.arg(CRsZyrSys::kNodeGuid)),
                  QStringList{kOwnGuid});
    }
}

TEST_P(TrWizPrenTest, AnImportTellsOfItsSuccessOnlyOnceItsCommitKeptTheRows)
{
    ASSERT_TRUE(Run(Export(Path(u"a.nst"_s))));
    BecomeTheOtherNode();
    // The missing connection is the probe: it is in the file, so it is back after a committed
    // import and still missing after a failed one.
    Exec(u"DELETE FROM Spoje WHERE gSpoje = 'S2'"_s);
    struct Case
    {
        const char* name;
        bool commandLine;
        bool progress;
        bool commitFails;
    };
    const Case cases[] = {
        {"command line, the commit fails", true, false, true},
        {"command line with progress, the commit fails", true, true, true},
        {"the window, the commit fails", false, false, true},
        {"command line, committed", true, false, false},
        {"the window, committed", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Product().LogPath());
        Product().m_messages.m_messages.clear();
        // The window cases switch the flag off in the application, and each new command must be
        // prepared as from a command line.
        Product().m_bCommandLine = true;
        CInteractiveTransfer command(Product(), m_strDbName, m_strDbVersion);
        command.m_bStayOnCommandLine = c.commandLine;
        // Without importer messages the window run reports its success as a message, where the
        // check below can find it, and not in a protocol.
        command.m_bMessages = false;
        CTrWizPrenArguments arguments = Import();
        arguments.bProgress = c.progress;
        command.SetCommandLine(arguments);
        std::optional<CDbFaultInjection> fault;
        if (c.commitFails)
            fault.emplace(u"COMMIT"_s, u"HY000"_s);
        EXPECT_EQ(command.Execute(), !c.commitFails) << AppLog().toStdString();
        EXPECT_EQ(fault && fault->HasFired(), c.commitFails);
        // A command-line run tells its result in the log and a window run in a message, so both
        // are searched. The shorter phrase is enough for the message.
        const bool told = AppLog().contains(u"Import dat byl úspěšně dokončen !"_s) ||
                          Product().m_messages.Texts().join(u'|').contains(u"úspěšně dokončen"_s);
        EXPECT_EQ(told, !c.commitFails) << AppLog().toStdString();
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE gSpoje = 'S2'"_s),
                  QStringList{c.commitFails ? u"0"_s : u"1"_s});
        if (c.commandLine) {
            // An empty transfer log stands for success. After a failed commit the file may be
            // missing or hold a text, but it must not be there and empty.
            EXPECT_EQ(TransferLog(u"a.log"_s) == QByteArray(), !c.commitFails);
        }
        // The row is back after a committed case; it goes again so that the next case can tell
        // whether its own import brought it.
        Exec(u"DELETE FROM Spoje WHERE gSpoje = 'S2'"_s);
    }
}

TEST_P(TrWizPrenTest, AnImportThatRefusedRowsEndsSayingHowManyInsteadOfSuccess)
{
    // The two street names serve as markers: they are looked up in the bytes of the exported file
    // and replaced there.
    Exec(
        u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice) VALUES (9, 'A9', 1, 'Pole 9'), (10, 'A10', 1, 'Pole 10')"_s);
    ASSERT_TRUE(Run(Export(Path(u"a.xml"_s))));
    QFile exported(Path(u"a.xml"_s));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray whole = exported.readAll();
    exported.close();
    // The angle brackets make each marker match a whole value only. If a marker were missing, the
    // replacement would do nothing and the case would test an ordinary import.
    ASSERT_TRUE(whole.contains(">Pole 9<") && whole.contains(">Pole 10<"));
    BecomeTheOtherNode();
    // The brackets are kept, so the file remains well formed and only the length of the value is
    // wrong for its column.
    const QByteArray overlong = ">" + QByteArray(2000, 'x') + "<";
    struct Case
    {
        const char* name;
        QList<QByteArray> overlong;
        QString logEnd;
        QStringList kept;
    };
    // The number in the closing line follows the number of replaced values, and the list names the
    // addresses that still came in. A refused row does not take the other one with it.
    const Case cases[] = {
        {"nothing over its column", {}, u" Import dat byl úspěšně dokončen !"_s, {u"A10"_s, u"A9"_s}},
        {"one address over its column",
         {">Pole 9<"},
         u" Import dat byl dokončen, počet odmítnutých záznamů: 1 !"_s,
         {u"A10"_s}},
        {"both addresses over their column",
         {">Pole 9<", ">Pole 10<"},
         u" Import dat byl dokončen, počet odmítnutých záznamů: 2 !"_s,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows go before each import, so the rows found afterwards are the ones this import
        // let in.
        Exec(u"DELETE FROM Adresy WHERE gAdresy IN ('A9', 'A10')"_s);
        QByteArray file = whole;
        for (const QByteArray& value : c.overlong)
            file.replace(value, overlong);
        QFile edited(Path(u"b.xml"_s));
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write(file);
        edited.close();
        QFile::remove(Product().LogPath());
        CTrWizPrenArguments arguments = Import(u"b.xml"_s);
        // With progress the report ends with its closing sentence, so the end of the log can be
        // compared directly.
        arguments.bProgress = true;
        // Refused rows do not make the command fail; they are told only in the closing line.
        EXPECT_TRUE(Run(arguments)) << AppLog().toStdString();
        EXPECT_TRUE(AppLog().endsWith(c.logEnd + u"\r\n"_s)) << AppLog().toStdString();
        // Both sides are truth values: the word for success has to be there when nothing was
        // refused and must be missing otherwise.
        EXPECT_EQ(c.overlong.isEmpty(), AppLog().contains(u"úspěšně"_s)) << AppLog().toStdString();
        EXPECT_EQ(Rows(u"SELECT gAdresy FROM Adresy WHERE gAdresy IN ('A9', 'A10') ORDER BY gAdresy"_s), c.kept);
    }
}

TEST_P(TrWizPrenTest, AnExportOntoAFullDiskFailsWithoutAWordOfSuccess)
{
    // Both kinds of file name are tried, since a failed write has to be noticed in either.
    for (const QString& file : {u"b.xml"_s, u"b.nst"_s}) {
        SCOPED_TRACE(file.toStdString());
        QFile::remove(Product().LogPath());
        CFileFaultInjection full(Path(file));
        EXPECT_FALSE(Run(Export(Path(file))));
        // Shows that the write reached the fault, so the failure is the full disk's and not an
        // earlier refusal.
        EXPECT_TRUE(full.HasFired());
        EXPECT_TRUE(AppLog().contains(u"Na disku není dost místa pro soubor '%1' !"_s.arg(Path(file))))
            << AppLog().toStdString();
        EXPECT_FALSE(AppLog().contains(u"úspěšně"_s)) << AppLog().toStdString();
        // A file written in part must not remain, as it could be taken for a finished export.
        EXPECT_FALSE(QFile::exists(Path(file)));
        // A missing log becomes an empty array, which does not contain the text, so the check
        // fails instead of reading an absent value.
        EXPECT_TRUE(TransferLog(u"b.log"_s).value_or(QByteArray()).contains("Na disku není dost místa"));
    }
}

TEST_P(TrWizPrenTest, AFileWhoseNameIsNoUtf8IsExportedAndImportedUnderItsOwnName)
{
    // The name as another program of a Windows-1250 system left it: "čísla.xml".
    const QByteArray bytes = QFile::encodeName(m_folder.path()) + "/\xE8\xEDsla.xml";
    // The two bytes are no valid UTF-8, so the decoded text has to carry them in a form that turns
    // back into the same bytes when the file is opened.
    const QString file = FileName::Decode(bytes);
    ASSERT_TRUE(Run(Export(file))) << AppLog().toStdString();
    // The file is opened by its raw bytes, past the conversion of names that the command itself
    // uses. A check through that conversion could succeed even if the name on the disk were
    // another.
    std::FILE* written = std::fopen(bytes.constData(), "rb");
    ASSERT_NE(written, nullptr) << "the file was written under another name";
    std::fclose(written);
    Exec(u"DELETE FROM Spoje WHERE gSpoje = 'S2'"_s);
    BecomeTheOtherNode();
    CTrWizPren command;
    command.SetCommandLine(CTrWizPrenArguments{.bImport = true, .strFile = file});
    ASSERT_TRUE(command.Execute()) << AppLog().toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE gSpoje = 'S2'"_s), QStringList{u"1"_s});
}

TEST_P(TrWizPrenTest, AFullRestoreKeepsTheSeedOfTheProgramWithItsDataOrNeither)
{
    // A file of a database that the program had not seeded: the restore seeds what it lacks.
    Exec(u"UPDATE ZyrSys SET HodnZyrSys = 'N' WHERE nZyrSys = 3"_s);
    ASSERT_TRUE(Run(Export(Path(u"a.nst"_s))));
    // The file now carries N and the database A. After the restore an A can therefore come only
    // from the seeding, not from the file.
    Exec(u"UPDATE ZyrSys SET HodnZyrSys = 'A' WHERE nZyrSys = 3"_s);
    // Added after the export, so the file lacks it: the row shows whether the deletion that
    // belongs to a full restore was kept or rolled back.
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice) VALUES (9, 'A9', 1, 'Nová 9')"_s);
    // The number of types is compared after the restore; the seeding must neither lose rows nor
    // add them a second time.
    const QStringList types = Rows(u"SELECT COUNT(*) FROM Typy"_s);
    CTrWizPrenArguments restore = Import();
    restore.bDeleteAll = true;
    {
        // The seed fails after the data were restored: neither stays.
        CDbFaultInjection seed(u"UPDATE Typy"_s, u"HY000"_s);
        EXPECT_FALSE(Run(restore));
        // The fault sits in the seeding, so having fired it shows that the run had got as far as
        // that.
        EXPECT_TRUE(seed.HasFired());
    }
    // The local address is back, so the failed seeding undid the restore's deletions too: both
    // belong to one transaction.
    EXPECT_EQ(Rows(u"SELECT Ulice FROM Adresy WHERE gAdresy = 'A9'"_s), QStringList{u"Nová 9"_s});
    EXPECT_EQ(Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 3"_s), QStringList{u"A"_s});
    // Committed, the restored data are seeded already, before any reload of the program.
    ASSERT_TRUE(Run(restore)) << AppLog().toStdString();
    EXPECT_EQ(Rows(u"SELECT Ulice FROM Adresy WHERE gAdresy = 'A9'"_s), QStringList());
    // The file brought N, so the A was written by the seeding within the import. No shell is set
    // here that could have reloaded the program.
    EXPECT_EQ(Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 3"_s), QStringList{u"A"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Typy"_s), types);
}

TEST_P(TrWizPrenTest, TheImportReportsByHowItRan)
{
    ASSERT_TRUE(Run(Export(Path(u"a.nst"_s))));
    BecomeTheOtherNode();
    struct Case
    {
        const char* name;
        bool commandLine;
        bool progress;
        QString question;
        bool messages;
        // It begins with the space that parts the text from the front of the log line. The
        // transfer log has no such front part, so the space is cut off there by mid(1).
        QString logEnd;
        bool protocol;
        QString shown;
    };
    const QString question = u"Neshodují se verze ?"_s;
    // On the command line a question that cannot be asked ends up as text in the log, after the
    // word ERROR when progress is on. An interactive run gives either a protocol or a message,
    // depending on whether the importer had messages.
    const Case cases[] = {
        {"silent with progress, the importer could not ask", true, true, question, true, u" ERROR "_s + question, false,
         QString()},
        {"silent, the importer could not ask", true, false, question, true, u" "_s + question, false, QString()},
        {"interactive with messages", false, false, QString(), true, QString(), true, QString()},
        {"interactive without messages", false, false, QString(), false, QString(), false,
         u"Import dat byl úspěšně dokončen !\n\nPočet záznamů určených pro aktualizaci: "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Product().LogPath());
        QFile::remove(Path(u"a.rtf"_s));
        // An interactive case switches this flag off for the whole application, so it is set again
        // before each command.
        Product().m_bCommandLine = true;
        Product().m_messages.m_messages.clear();
        CInteractiveTransfer command(Product(), m_strDbName, m_strDbVersion);
        command.m_bStayOnCommandLine = c.commandLine;
        command.m_strQuestion = c.question;
        command.m_bMessages = c.messages;
        CTrWizPrenArguments arguments = Import();
        arguments.bProgress = c.progress;
        command.SetCommandLine(arguments);
        QStringList progress;
        command.SetProgressFactory([&](const QString&) -> std::unique_ptr<CZyrProgressCallback> {
            return std::make_unique<CRecordingProgress>(progress, 0);
        });
        QStringList opened;
        // The opener takes the place of the program that would show the protocol. It notes the
        // path and reports success, so the test sees whether and what would have been opened.
        command.SetFileOpener([&](const QString& path) {
            opened << path;
            return true;
        });
        // The result is true in all four cases, also where the importer could not ask: what
        // happened has to be read from the logs.
        EXPECT_TRUE(command.Execute()) << Product().m_messages.Texts().join(u'\n').toStdString();
        if (!c.logEnd.isEmpty()) {
            EXPECT_TRUE(AppLog().endsWith(c.logEnd + u"\r\n"_s)) << AppLog().toStdString();
            // For example ' ERROR Neshodují se verze ?' in the application log stands as 'ERROR
            // Neshodují se verze ?' and a line end in the transfer log.
            EXPECT_EQ(TransferLog(u"a.log"_s), (c.logEnd.mid(1) + u"\r\n"_s).toUtf8());
        }
        EXPECT_EQ(opened, c.protocol ? QStringList{Path(u"a.rtf"_s)} : QStringList());
        if (c.protocol) {
            QFile rtf(Path(u"a.rtf"_s));
            ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
            const QByteArray text = rtf.readAll();
            // These are RTF control words: bold type and a font size given in half-points, so 28
            // means 14 points.
            EXPECT_TRUE(text.contains("\\b") && text.contains("\\fs28")) << text.toStdString();
            EXPECT_TRUE(text.contains(("Import souboru: " + Path(u"a.nst"_s)).toLocal8Bit()));
            // The search stops before the letter š, because RTF writes letters outside ASCII as
            // escapes and the plain word would not be found.
            EXPECT_TRUE(text.contains("Osoby pro"));
        }
        const QStringList shown = Product().m_messages.Texts();
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
            // Only the beginning is compared, since the counts that follow depend on the seeded
            // rows.
            EXPECT_TRUE(shown[0].startsWith(c.shown)) << shown[0].toStdString();
        }
    }
}

TEST_P(TrWizPrenTest, TheImportsOwnCountsGoToTheLogAndTheProtocolUnderTheirReasons)
{
    ASSERT_TRUE(Run(Export(Path(u"a.nst"_s))));
    BecomeTheOtherNode();
    // Here a person of the file's sender became the own node's, and the own node's person with
    // its connection is gone.
    Exec(u"UPDATE Osoby SET nUzlu = 2 WHERE gOsoby = 'O2'"_s);
    // The connection is deleted before the person, so that no row is left that refers to a missing
    // one.
    Exec(u"DELETE FROM Spoje WHERE gSpoje = 'S3'"_s);
    Exec(u"DELETE FROM Osoby WHERE gOsoby = 'O3'"_s);
    // The deletions are logged under node 2, which is the own node here, so the file of node 1
    // returns rows that their own node has deleted.
    Exec(u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu) VALUES ('S3', 'Spoje', 2), ('O3', 'Osoby', 2)"_s);
    // The last text expects 0 for refusals through the deletion history: the two returned rows are
    // counted under the reasons of their own tables and not a second time there.
    const QStringList reasons = {
        u"Tabulka 'Osoby': záznamy vlastního uzlu, které soubor jiného uzlu měnil, zůstaly beze změny: 1"_s,
        u"Tabulka 'Osoby': záznamy vlastního uzlu, které soubor jiného uzlu vrátil, ale které zde již nejsou, nebyly "
        u"importovány: 1"_s,
        u"Tabulka 'Spoje': záznamy vlastního uzlu, které soubor jiného uzlu vrátil, ale které zde již nejsou, nebyly "
        u"importovány: 1"_s,
        u"s historií smazaných záznamů: 0"_s,
    };
    // The import must not change a single person, so this snapshot holds after each run, and the
    // second run starts from the same state as the first.
    const QStringList rows = Rows(u"SELECT gOsoby, nUzlu, Prijmeni FROM Osoby ORDER BY gOsoby"_s);
    for (const bool commandLine : {true, false}) {
        SCOPED_TRACE(commandLine ? "command line" : "user interface");
        QFile::remove(Product().LogPath());
        QFile::remove(Path(u"a.rtf"_s));
        Product().m_bCommandLine = true;
        CInteractiveTransfer command(Product(), m_strDbName, m_strDbVersion);
        command.m_bStayOnCommandLine = commandLine;
        command.m_bMessages = false;
        command.SetCommandLine(Import());
        // The interactive run writes a protocol and wants to open it; the opener only answers that
        // it did.
        command.SetFileOpener([](const QString&) { return true; });
        ASSERT_TRUE(command.Execute()) << AppLog().toStdString();
        // The protocol holds the texts as its format writes them.
        QByteArray told = AppLog().toUtf8();
        // The counts go to a different place in each way of running: the application log on the
        // command line, the protocol in the user interface.
        if (!commandLine) {
            QFile rtf(Path(u"a.rtf"_s));
            ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
            told = rtf.readAll();
        }
        // The protocol escapes letters outside ASCII, so the expected text passes through RtfText
        // before it is searched there; the log is compared as UTF-8.
        for (const QString& reason : reasons)
            EXPECT_TRUE(told.contains(commandLine ? reason.toUtf8() : RtfText(reason))) << reason.toStdString() << "\n"
                                                                                        << told.toStdString();
        EXPECT_EQ(Rows(u"SELECT gOsoby, nUzlu, Prijmeni FROM Osoby ORDER BY gOsoby"_s), rows);
    }
}

TEST_P(TrWizPrenTest, OnlyManagersAndAdministratorsTransferAndAWorkbookNeedsTheExchange)
{
    struct Case
    {
        const char* name;
        // The list's own array, which a stored initializer list would outlive.
        std::optional<std::vector<int>> rights;
        QString file;
        bool ran;
        QString logEnd;
    };
    const Case cases[] = {
        {"user with write right only", std::vector<int>{2, 3}, u"a.nst"_s, false,
         u" Přenos dat může provést jen uživatel s právem manažera nebo administrátora!\r\n"_s},
        {"manager", std::vector<int>{1}, u"a.nst"_s, true, u" Export dat byl"_s},
        {"no user object", std::nullopt, u"a.nst"_s, true, u" Export dat byl"_s},
        {"workbook", std::vector<int>{0}, u"Stavy.XLSX"_s, false,
         u" Nepodařilo se otevřít MS Excel pro přenos !\r\n"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Product().LogPath());
        CTestShellApp shell;
        // Without a value the shell is left with no user object at all, which is another case than
        // a user without rights: the transfer then runs.
        if (c.rights) {
            auto user = std::make_unique<CTestShellUser>();
            for (const int code : *c.rights)
                user->AddRight(code, -1);
            shell.m_pUser = std::move(user);
        }
        QelSetShellApp(&shell);
        // The workbook case is an import and the others are exports. Nothing creates the workbook,
        // as the run is expected to be refused.
        const bool workbook = c.file.endsWith(u"XLSX"_s);
        const bool ran = Run(workbook ? Import(c.file) : Export(Path(c.file)));
        // The shell is local to this round, so the hook is cleared before the shell is destroyed.
        QelSetShellApp(nullptr);
        EXPECT_EQ(ran, c.ran);
        if (c.logEnd.isEmpty()) {
            EXPECT_EQ(AppLog(), QString());
        } else if (c.logEnd.endsWith(u"\r\n"_s)) {
            // A text that ends with a line end must close the log. One without it is only the
            // beginning of a report and is searched for inside.
            EXPECT_TRUE(AppLog().endsWith(c.logEnd)) << AppLog().toStdString();
        } else {
            EXPECT_TRUE(AppLog().contains(c.logEnd)) << AppLog().toStdString();
        }
        // A command-line run has nobody to show a message to, so the refusals may appear in the
        // log only.
        EXPECT_TRUE(Product().m_messages.m_messages.empty());
        QFile::remove(Path(u"a.nst"_s));
    }
}

TEST_P(TrWizPrenTest, TheGatheringTakesTheChosenRowsWithWhatTheyReferTo)
{
    // The documents belong to different nodes and the plan to node 2. The node rows expected in
    // the memo follow from this: document 2 brings node 2, document 1 brings node 1.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu) VALUES (1, 'D1', 1), (2, 'D2', 2)"_s);
    Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu) VALUES (1, 'P1', 2)"_s);
    struct Case
    {
        const char* name;
        bool documents;
        QList<long> keys;
        bool silent;
        int cancelAt;
        QString failure;
        QStringList progress;
        QStringList memo;
        // No progress window can be made.
        bool windowless = false;
    };
    // A key of 0 still counts as a step but adds nothing: the keys 2, 0, 1 give the steps 1/3 to
    // 3/3 and only two documents. A cancel at step 1 comes after that step's rows were taken, so
    // the memo already holds document 1 and node 1. A silent run shows progress for documents but
    // not for plans.
    const Case cases[] = {
        {"documents without a progress window are gathered all the same",
         true,
         {2, 1},
         false,
         0,
         QString(),
         {},
         QStringList{u"EvidDokl 2"_s, u"EvidDokl 1"_s, u"Uzle 2"_s, u"Uzle 1"_s},
         true},
        {"documents",
         true,
         {2, 0, 1},
         true,
         0,
         QString(),
         QStringList{u"Uzel: 'Sklad' ... (1/3)"_s, u"Uzel: 'Sklad' ... (2/3)"_s, u"Uzel: 'Sklad' ... (3/3)"_s},
         QStringList{u"EvidDokl 2"_s, u"EvidDokl 1"_s, u"Uzle 2"_s, u"Uzle 1"_s}},
        {"no documents", true, {}, false, 0, u"Nebyl vybrán žádný doklad pro odeslání!"_s, {}, {}},
        {"documents cancelled",
         true,
         {1, 2},
         false,
         1,
         u"Předčasné přerušení přípravy odeslání dokladů!"_s,
         QStringList{u"Uzel: 'Sklad' ... (1/2)"_s},
         QStringList{u"EvidDokl 1"_s, u"Uzle 1"_s}},
        {"plans when silent show no progress",
         false,
         {1},
         true,
         0,
         QString(),
         {},
         QStringList{u"EvidPlan 1"_s, u"Uzle 2"_s}},
        {"no plans", false, {}, true, 0, u"Nebyla vybrána žádná položka plánu pro odeslání!"_s, {}, {}},
        {"plans cancelled",
         false,
         {1},
         false,
         1,
         u"Předčasné přerušení přípravy odeslání dat !"_s,
         QStringList{u"Uzel: 'Sklad' ... (1/1)"_s},
         QStringList{u"EvidPlan 1"_s, u"Uzle 2"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Product().m_bCommandLine = c.silent;
        // The gathering is called directly, without Execute, so the command is given a transaction
        // on the product's database when it is made. The transaction is declared first and so
        // outlives the command.
        CZyrTransaction outer(Product().GetDatabase(), false);
        CTrWizPren command(&outer);
        QStringList progress;
        command.SetProgressFactory([&](const QString& caption) -> std::unique_ptr<CZyrProgressCallback> {
            EXPECT_EQ(caption, u"Příprava exportu dat"_s);
            // A factory may return no window; the rows have to be gathered all the same, with no
            // texts recorded.
            if (c.windowless)
                return nullptr;
            return std::make_unique<CRecordingProgress>(progress, c.cancelAt);
        });
        CZyrMemoRecords keys;
        for (long key : c.keys)
            keys.Add(key);
        // The memo is filled as the rows are taken, so after an exception it still shows how far
        // the gathering came.
        CZyrMemoTables memo;
        const QString failure = ThrownText([&] {
            if (c.documents)
                command.CollectDocuments(keys, memo, u"Sklad"_s);
            else
                command.CollectPlans(keys, memo, u"Sklad"_s);
        });
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(progress, c.progress);
        QStringList held;
        for (const QString& table : {u"EvidDokl"_s, u"EvidPlan"_s, u"Uzle"_s})
            for (long key : memo.GetRecords(table).GetKeys())
                held << table + u' ' + QString::number(key);
        QStringList expected = c.memo;
        // Both lists are sorted, so the comparison covers which rows were taken and not the order
        // in which the memo gives them.
        std::sort(expected.begin(), expected.end());
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, expected);
    }
}

// An export from the wizard sent to a local FTP server: the report names the upload's outcome,
// and a failed upload still reports the export as done.
TEST_P(TrWizPrenTest, AWizardExportReportsItsUploadToTheServer)
{
    QTemporaryDir profile;
    // The path of the user's settings is changed for the whole process, so that the server's
    // settings go into a temporary folder and not into the settings of whoever runs the test. This
    // has to come before the first write.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile.filePath(u"config"_s));
    // Held by a pointer so that the second case can stop the server by letting go of it.
    auto server = std::make_unique<CFtpTestServer>(u"pyftpdlib"_s, u"prenos"_s, u"tajne-heslo-42"_s);
    ASSERT_TRUE(server->Start()) << server->Error().toStdString();
    // The port is taken from the server that has just been started, so the settings always point
    // to the running one.
    WriteProfileInt(u"Ftps"_s, u"Port"_s, server->Port());
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write("\r\n[Ftps]\r\nLabel=Výměna\r\nHost=127.0.0.1\r\nFtps=none\r\nUser=prenos\r\n"
                   "Password=tajne-heslo-42\r\n");
    settings.close();
    CTrFtpFollowUp followUp;
    CTrWizPren::SetFollowUp(&followUp);
    CRecordingWindow::SLog window;
    CZyrFtpFile::SetWindowFactory([&window](const QString& caption) -> std::unique_ptr<CZyrFtpProgressWindow> {
        return std::make_unique<CRecordingWindow>(window, caption);
    });
    // Off the command line the command takes its choices from the sheet, here the finished wizard
    // installed in the loop.
    Product().m_bCommandLine = false;
    const struct
    {
        const char* name;
        QString file;
        bool serverRunning;
        QString ftpLine;
    } cases[] = {
        {"server running", u"a.nst"_s, true, u"\nByl proveden přenos na FTP server!"_s},
        {"server stopped", u"b.nst"_s, false,
         u"\nPřenos na FTP server se nezdařil!\nPřenos na FTP server můžete opakovat v menu 'Nástroje'."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stopped server is not started again, so the case that needs it running has to come
        // first.
        if (!c.serverRunning)
            server.reset();
        Product().m_messages.m_messages.clear();
        const QString file = Path(c.file);
        // The file name is captured by value, so the factory stays usable beyond this round's
        // local variable.
        CTrWizPren::SetSheetFactory([file](QObject*) { return std::make_unique<CFinishedExportWizard>(file); });
        CTrWizPren command;
        // The command succeeds in both cases: a failed upload changes the report, not the result
        // of the export.
        EXPECT_TRUE(command.Execute());
        EXPECT_TRUE(QFile::exists(file));
        const QStringList shown = Product().m_messages.Texts();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown.back().startsWith(u"Export dat byl úspěšně dokončen!"_s + c.ftpLine +
                                            u"\n\nPočet vyexportovaných platných záznamů: "_s))
            << shown.join(u'\n').toStdString();
        // Only while the server lives can its folder be looked into; the file there shows that the
        // upload took place and was not merely reported.
        if (server) {
            EXPECT_TRUE(QFile::exists(server->Served(c.file)));
        }
        CZyrHeaderFile header;
        header.SetFileName(file);
        // The note typed in the wizard has to be in the header of the file itself, whether or not
        // the upload succeeded.
        EXPECT_EQ(header.GetValues().batchNote, u"Týdenní záloha"_s);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizPrenTest);

} // namespace ZYR_UNITY_ID
} // namespace
