/*
 * Drives the installer through InitInstance in a temporary folder and checks what a run leaves
 * behind: the log, the target folder, the boxes, the progress steps and the final state. The
 * fixture builds a medium with an empty log and one cabinet, and a home whose environment leads
 * the installer to it. Recording or refusing prompts stand in for the user, and subclasses replace
 * ExtractAll where a test needs a certain failure or leftover. The fixture is set up once per
 * test, so a loop over cases has to reset for itself whatever state its checks depend on.
 */
#include "setup/QelZyrSetup.h"
#include "setup/ZyrSetException.h"
#include "setup/ZyrSetFolder.h"
#include "setup/ZyrSetProgressView.h"
#include "setup/ZyrSetPrompt.h"
#include "setup/ZyrSetUnattendedPrompt.h"
#include "setup/testkit/ZyrSetCabinetWriter.h"
#include "setup/testkit/ZyrSetTestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

struct SBox
{
    QString text;
    QString caption;
    // Lets EXPECT_EQ compare whole lists of boxes, so a missing, extra or reordered box fails the
    // test.
    bool operator==(const SBox&) const = default;
};

// GoogleTest finds this function through the type's namespace and prints a failed comparison as
// readable text instead of raw bytes.
void PrintTo(const SBox& box, std::ostream* out)
{
    *out << box.caption.toStdString() << ": " << box.text.toStdString();
}

// Writes into a list owned by the prompt, because the run destroys the window before the test
// reads the steps. The list must outlive the window, as the destructor still adds to it.
class CRecordedProgress : public CZyrSetProgressView
{
public:
    explicit CRecordedProgress(QStringList& steps) : m_steps(steps) {}
    ~CRecordedProgress() override { m_steps << u"closed"_s; }
    void SetStatus(const QString& text) override { m_steps << u"status "_s + text; }
    void SetRange(int lower, int upper) override { m_steps << u"range %1..%2"_s.arg(lower).arg(upper); }
    void SetStep(int step) override { m_steps << u"step %1"_s.arg(step); }
    void SetPos(int position) override { m_steps << u"pos %1"_s.arg(position); }
    void StepIt() override { m_steps << u"step it"_s; }
    // These windows never cancel, so a run here ends early only through the wizard, a question or
    // an error.
    bool CheckCancelled() override { return false; }

private:
    QStringList& m_steps;
};

// Answers the wizard with its default folder, or leaves it, and records the boxes.
class CAnsweringPrompt : public CZyrSetPrompt
{
public:
    void ShowBox(const QString& text, const QString& caption) override { m_boxes.push_back({text, caption}); }
    bool Ask(const QString& text, const QString& caption, EZyrSetButtons, bool) override
    {
        // Questions and plain boxes share one list, which keeps their order relative to each
        // other. The buttons and the default are ignored; m_bAnswer alone decides.
        m_boxes.push_back({text, caption});
        return m_bAnswer;
    }
    std::optional<QString> RunWizard(const QString& defaultFolder, bool pathOnly) override
    {
        // Recorded before the user may leave, so a wizard that is left still counts as shown.
        m_strDefault = defaultFolder;
        m_nWizards += 1;
        m_bPathOnly = pathOnly;
        if (m_bLeave)
            return std::nullopt;
        // An empty m_strFolder means that the user kept the offered default.
        return ZyrSetFolder::Normalised(m_strFolder.isEmpty() ? defaultFolder : m_strFolder);
    }
    QString ChooseFolder(const QString&) override { return QString(); }
    std::unique_ptr<CZyrSetProgressView> CreateProgress(int) override
    {
        // Pairs with the "closed" of the window's destructor, so the steps show where one window
        // ends and the next begins.
        m_steps << u"shown"_s;
        return std::make_unique<CRecordedProgress>(m_steps);
    }

    bool m_bLeave = false;
    bool m_bAnswer = true;
    QString m_strFolder;
    std::vector<SBox> m_boxes;
    QString m_strDefault;
    int m_nWizards = 0;
    bool m_bPathOnly = false;
    QStringList m_steps;
};

// The shipped installer whose extraction fails with the message, when one is given.
class CFailingSetup : public CQelZyrSetup
{
public:
    using CQelZyrSetup::CQelZyrSetup;
    // The base method is not called, so even a successful run of this class unpacks nothing. The
    // version file that the cases look for therefore comes from another step of the run.
    void ExtractAll() override
    {
        // An unset message lets the run go on, while an empty one still throws: that is the silent
        // stop, which is logged but shows no box.
        if (m_failure)
            throw CZyrSetException(*m_failure);
    }
    std::optional<QString> m_failure;
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    // The marker text keeps a missing file apart from an empty one, which reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The failure line of a run, in Windows-1250.
const QByteArray kAbortLine = "ERROR P\xF8"
                              "ed\xE8"
                              "asn\xE9 ukon\xE8"
                              "en\xED u\x9Eivatelem!\r\n";

// An installer folder with its empty log and a cabinet of the main program, the user's folders
// beside it.
class ZyrSetAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_strProgram = m_folder.path() + u"/medium/Setup"_s;
        m_strLog = m_strProgram + u".log"_s;
        // Made before any installer runs, since the default target is expected below the data
        // folder that this home names.
        m_home = std::make_unique<CZyrSetTestHome>(m_folder.path());
        ASSERT_TRUE(m_home->IsValid());
        m_strData = m_home->DataFolder();
        ASSERT_TRUE(QDir().mkpath(m_folder.path() + u"/medium"_s));
        // The temporary QFile closes at once and leaves an empty log behind.
        ASSERT_TRUE(QFile(m_strLog).open(QIODevice::WriteOnly));
        CZyrSetCabinetWriter writer;
        // The literal is split after \x7f because E is a hexadecimal digit and would otherwise be
        // read as part of the escape.
        writer.Add({"APL\\QelZyr", "\x7f"
                                   "ELF program"});
        // The limit of 1,048,576 bytes is far above the data, so the chain is the single file
        // QelZyr1.cab.
        ASSERT_FALSE(writer.Write(m_folder.path() + u"/medium/"_s, u"QelZyr"_s, 1 << 20).isEmpty());
    }

    QTemporaryDir m_folder;
    // Declared after m_folder and so destroyed before it: the environment is restored while the
    // folder still exists. The pointer lets SetUp check the folder before building on it.
    std::unique_ptr<CZyrSetTestHome> m_home;
    QString m_strProgram;
    QString m_strLog;
    QString m_strData;
    CAnsweringPrompt m_prompt;
};

TEST_F(ZyrSetAppTest, TheUpdatesRunLogsTheFolderAndTheEndAndRecordsTheVersion)
{
    CQelZyrSetup setup(m_prompt, m_strProgram);
    // InitInstance returns false after a successful run too, so success is read from the log,
    // IsFailed and IsInstalled. The word after "-addpath" is added to the folder name: QelZyr830
    // becomes QelZyr830Qmt.
    EXPECT_FALSE(setup.InitInstance({u"log"_s, u"-addpath"_s, u"Qmt"_s}));
    const QString target = m_strData + u"/QelZyr830Qmt/"_s;
    EXPECT_EQ(m_prompt.m_strDefault, m_strData + u"/QelZyr830Qmt"_s);
    EXPECT_TRUE(m_prompt.m_bPathOnly);
    EXPECT_EQ(setup.GetSourceFolder(), m_folder.path() + u"/medium/"_s);
    EXPECT_EQ(setup.GetTargetFolder(), target);
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(Read(m_strLog), "OK PATH: " + target.toUtf8() + "\r\nOK \r\n");
    EXPECT_EQ(Read(target + u"QelZyr.version"_s), "8.30\n");
    EXPECT_EQ(Read(target + u"QelZyr"_s), "\x7f"
                                          "ELF program");
    EXPECT_TRUE(m_prompt.m_boxes.empty());
    EXPECT_FALSE(setup.IsFailed());
    // Two windows follow each other, and the first is closed before the second is shown. Each is
    // stepped to the end of its range: the one file of the cabinet takes two steps of 0..2, and
    // the second stage takes three of 0..3.
    EXPECT_EQ(m_prompt.m_steps,
              QStringList({u"shown"_s, u"step 1"_s, u"range 0..2"_s, u"status Kontroluji:    APL\\QelZyr"_s,
                           u"status Kopíruji do:    "_s + target + u"QelZyr"_s, u"step it"_s, u"step it"_s, u"closed"_s,
                           u"shown"_s, u"step 1"_s, u"range 0..3"_s, u"step it"_s, u"step it"_s,
                           u"status Provádím aktualizaci desktopu ..."_s, u"step it"_s, u"closed"_s}));
}

// The table covers runs with and without the log. A logged success shows no box, while a success
// by hand shows one and leaves the log empty. An extraction error with a message shows its box in
// addition to the log line. The word "addpath" changes nothing in the run by hand: its target
// stays QelZyr830.
TEST_F(ZyrSetAppTest, TheCourseOfARunDecidesItsLogLinesAndBoxes)
{
    const QString target = m_strData + u"/QelZyr830/"_s;
    const SBox success{u"Aplikace 'QelZyr' byla úspěšně nainstalována !"_s, u"Konec instalace"_s};
    const QString caption = u"Chyba instalačního programu"_s;
    // No user, not even root, makes a folder in /proc.
    const QString readOnly = u"/proc"_s;
    const struct
    {
        const char* name;
        QStringList arguments;
        // Runs after the installer is built and before it starts. It may change the installer or,
        // through the captured fixture, the prompt.
        std::function<void(CFailingSetup&)> arrange;
        QByteArray log;
        std::vector<SBox> boxes;
        // False does not mean installed: the case with the folder in /proc expects neither the
        // failure flag nor an installation.
        bool failed;
    } cases[] = {
        {"by hand", {}, [](CFailingSetup&) {}, QByteArray(), {success}, false},
        {"by hand, with the word ignored",
         {u"addpath"_s, u"Qmt"_s},
         [](CFailingSetup&) {},
         QByteArray(),
         {success},
         false},
        {"with the log", {u"/log"_s}, [](CFailingSetup&) {}, "OK PATH: " + target.toUtf8() + "\r\nOK \r\n", {}, false},
        {"wizard left", {u"log"_s}, [&](CFailingSetup&) { m_prompt.m_bLeave = true; }, kAbortLine, {}, true},
        {"wizard left by hand", {}, [&](CFailingSetup&) { m_prompt.m_bLeave = true; }, QByteArray(), {}, true},
        {"extraction failed",
         {u"log"_s},
         [](CFailingSetup& setup) { setup.m_failure = u"Soubor 'x' není CAB !"_s; },
         "OK PATH: " + target.toUtf8() + "\r\n" + kAbortLine,
         {{u"Soubor 'x' není CAB !"_s, caption}},
         true},
        {"extraction stopped silently",
         {u"log"_s},
         [](CFailingSetup& setup) { setup.m_failure = u""_s; },
         "OK PATH: " + target.toUtf8() + "\r\n" + kAbortLine,
         {},
         true},
        {"a folder below a read-only one",
         {u"log"_s},
         [&](CFailingSetup&) { m_prompt.m_strFolder = readOnly + u"/a/b/"_s; },
         "ERROR Nelze vytvo\xF8it c\xEDlov\xFD adres\xE1\xF8: " + readOnly.toUtf8() + "/a\r\n",
         {{u"Nelze vytvořit cílový adresář: "_s + readOnly + u"/a"_s, caption}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is compared byte for byte, so it must hold nothing from the case before.
        ASSERT_TRUE(QFile(m_strLog).open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An installation kept by an earlier case would otherwise pass for one made by this case.
        QDir(m_strData).removeRecursively();
        // Clears the answers and records of the last case, such as m_bLeave. It has to come before
        // arrange, which may set them anew.
        m_prompt = CAnsweringPrompt();
        CFailingSetup setup(m_prompt, m_strProgram);
        c.arrange(setup);
        EXPECT_FALSE(setup.InitInstance(c.arguments));
        EXPECT_EQ(m_prompt.m_nWizards, 1);
        // The wizard asks for the path only exactly when the run logs, whether the switch is
        // written with a slash or without.
        EXPECT_EQ(m_prompt.m_bPathOnly, c.arguments.contains(u"log"_s) || c.arguments.contains(u"/log"_s));
        EXPECT_EQ(Read(m_strLog), c.log);
        EXPECT_EQ(m_prompt.m_boxes, c.boxes);
        EXPECT_EQ(setup.IsFailed(), c.failed);
        // The exit code: only a run that kept its installation says it installed.
        const bool installed = !c.failed && m_prompt.m_strFolder.isEmpty();
        // Only the /proc case sets m_strFolder. A wizard that was left gives failed = true and so
        // installed = false; the /proc case gives failed = false but a folder that is not empty,
        // so again false.
        EXPECT_EQ(setup.IsInstalled(), installed);
        EXPECT_EQ(QFile::exists(target + u"QelZyr.version"_s), installed);
        EXPECT_EQ(QFileInfo(target).isDir(), installed) << "the folder a failed run made is taken back";
    }
}

TEST_F(ZyrSetAppTest, AMissingLogIsMadeAndOneThatCannotBeMadeEndsTheRunBeforeItsFolderStays)
{
    ASSERT_TRUE(QFile::remove(m_strLog));
    CQelZyrSetup setup(m_prompt, m_strProgram);
    setup.InitInstance({u"log"_s});
    EXPECT_EQ(Read(m_strLog), "OK PATH: " + m_strData.toUtf8() + "/QelZyr830/\r\nOK \r\n");
    EXPECT_TRUE(m_prompt.m_boxes.empty());

    // No user, not even root, makes a file in /proc.
    m_prompt = CAnsweringPrompt();
    // Removes what the first run installed, so that the check for the folder below speaks of the
    // second run alone.
    QDir(m_strData).removeRecursively();
    // The log's name is the program's path with ".log" added, which puts this one at
    // /proc/Setup.log.
    CQelZyrSetup locked(m_prompt, u"/proc/Setup"_s);
    locked.InitInstance({u"log"_s});
    EXPECT_EQ(m_prompt.m_boxes, std::vector<SBox>({{u"Nepodařilo se otevřít pro zápis soubor '/proc/Setup.log'!"_s,
                                                    u"Chyba instalačního programu"_s}}));
    // The run was started with "log", but logging is off again once the file could not be opened.
    EXPECT_FALSE(locked.IsLog());
    // The folder was made before the path line failed; nothing was extracted into it, and it is gone again.
    EXPECT_FALSE(QFileInfo::exists(m_strData + u"/QelZyr830"_s));
    EXPECT_TRUE(m_prompt.m_steps.isEmpty());
}

// A cabinet whose fault shows only at its second entry: nothing of the run stays, not even the folder it made.
TEST_F(ZyrSetAppTest, ADamagedCabinetLeavesNoFolderAndLogsTheFailure)
{
    const QString target = m_strData + u"/QelZyr830/"_s;
    const QString cabinet = m_folder.path() + u"/medium/QelZyr1.cab"_s;
    // With the 12 bytes of the program the data comes to 5012 bytes, stored as blocks of 4096 and
    // 916. The program lies wholly in the first block, so cutting 500 bytes off the file damages
    // only the library's second part.
    const QByteArray library(5000, 'l');
    const struct
    {
        const char* name;
        QByteArray second;
        bool cut;
        QString entry;
    } cases[] = {
        {"cut in the second entry", "APL\\libzyr.so", true, u"APL\\libzyr.so"_s},
        {"a name climbing out after a good entry", "APL\\..\\..\\libzyr.so", false, u"APL\\..\\..\\libzyr.so"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile(m_strLog).open(QIODevice::WriteOnly | QIODevice::Truncate));
        m_prompt = CAnsweringPrompt();
        CZyrSetCabinetWriter writer;
        writer.Add({"APL\\QelZyr", "\x7f"
                                   "ELF program"});
        writer.Add({c.second, library});
        // Replaces the cabinet of the same name from SetUp. The writer stores names as they are
        // given, which lets the climbing name into the cabinet.
        ASSERT_FALSE(writer.Write(m_folder.path() + u"/medium/"_s, u"QelZyr"_s, 1 << 20).isEmpty());
        if (c.cut) {
            QFile file(cabinet);
            // Into the second block of the stored data, which only the library reaches.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(file.size() - 500));
        }
        CQelZyrSetup setup(m_prompt, m_strProgram);
        setup.InitInstance({u"log"_s});
        // The path line stands before the failure because the folder was chosen and logged before
        // the extraction began.
        EXPECT_EQ(Read(m_strLog), "OK PATH: " + target.toUtf8() + "\r\n" + kAbortLine);
        EXPECT_EQ(m_prompt.m_boxes, std::vector<SBox>({{u"Cabinet je poškozen !\n\nSoubor v cabinetu: "_s + c.entry,
                                                        u"Chyba instalačního programu"_s}}));
        EXPECT_FALSE(QFileInfo::exists(target));
        // Looks at the whole data folder, which is also where the menu folder would lie, so
        // leftovers beside the target are found too.
        EXPECT_TRUE(QDir(m_strData).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

// The record by which the rules compare a program's version.
QByteArray VersionedProgram(const QByteArray& version)
{
    // The marker is joined from two pieces at run time, as in the reader. The reader ends a value
    // at its line break, so the version must be followed by one.
    return QByteArray("\x7f"
                      "ELF program ") +
           QByteArray("\x1bZYR-VERSION") + "-RECORD\x1bTranslation=0405 04e2\nFileVersion=" + version + "\n";
}

bool WriteFile(const QString& path, const QByteArray& bytes, const QDateTime& time)
{
    QFile file(path);
    // The flush comes before the time is set, because data written out later would give the file a
    // new modification time.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush() &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

// A run over an older installation that the user stops at the question on the main program, after a library was
// replaced and another added: the installation is as it was.
TEST_F(ZyrSetAppTest, AFailureLateInTheRunTakesBackWhatItReplacedAndAdded)
{
    const QString target = m_strData + u"/QelZyr830/"_s;
    const QDateTime old(QDate(2020, 1, 1), QTime(8, 0));
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(WriteFile(target + u"libzyr_a.so"_s, "old library", old));
    // The installed 8.20 against the packaged 8.30 raises the question about a newer version. The
    // library carries no version record and is replaced without a question.
    ASSERT_TRUE(WriteFile(target + u"QelZyr"_s, VersionedProgram("8.20"), old));
    ASSERT_TRUE(WriteFile(target + u"QelZyr.version"_s, "8.20\n", old));
    CZyrSetCabinetWriter writer;
    // The order matters: by the time the question on the main program comes, libzyr_a.so has been
    // replaced and libzyr_b.so added, so there is something to take back.
    writer.Add({"APL\\libzyr_a.so", "new library"});
    writer.Add({"APL\\libzyr_b.so", "added library"});
    writer.Add({"APL\\QelZyr", VersionedProgram("8.30")});
    ASSERT_FALSE(writer.Write(m_folder.path() + u"/medium/"_s, u"QelZyr"_s, 1 << 20).isEmpty());
    // Refuses the question on the main program, which ends the run.
    m_prompt.m_bAnswer = false;
    CQelZyrSetup setup(m_prompt, m_strProgram);
    setup.InitInstance({u"log"_s});
    EXPECT_EQ(Read(m_strLog), "OK PATH: " + target.toUtf8() + "\r\n" + kAbortLine);
    ASSERT_EQ(m_prompt.m_boxes.size(), 2u);
    EXPECT_EQ(m_prompt.m_boxes[0].caption, u"Novější verze"_s);
    EXPECT_EQ(m_prompt.m_boxes[1], (SBox{u"Předčasné ukončení !"_s, u"Chyba instalačního programu"_s}));
    // Hidden entries are listed as well, so a backup or temporary file left under a dotted name
    // would show.
    QStringList left = QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.sort();
    // The sort is by character code, which puts capitals before small letters. The added
    // libzyr_b.so must be gone.
    EXPECT_EQ(left.join(u' ').toStdString(), "QelZyr QelZyr.version libzyr_a.so");
    EXPECT_EQ(Read(target + u"libzyr_a.so"_s), "old library");
    // The old time shows that the earlier file itself is back in every respect a user would
    // notice, not only its content.
    EXPECT_EQ(QFileInfo(target + u"libzyr_a.so"_s).lastModified(), old);
    EXPECT_EQ(Read(target + u"QelZyr"_s), VersionedProgram("8.20"));
    EXPECT_EQ(Read(target + u"QelZyr.version"_s), "8.20\n");
}

// What the call writes to the standard error output.
template <class Call> std::string StandardError(Call&& call)
{
    // The swap is made on the descriptor, so output is caught whichever stream or library writes
    // it.
    QTemporaryFile file;
    if (!file.open())
        return "<no file>";
    // Sends text that is already buffered to the real error output, so that it does not land in
    // the capture.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    call();
    // Must come before the descriptor is switched back, or buffered text of the call would miss
    // the file.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The duplicated descriptor shares its position with the file, so after the call it stands
    // behind the written text.
    file.seek(0);
    return file.readAll().toStdString();
}

TEST_F(ZyrSetAppTest, AnUnattendedRunAnswersEveryQuestionNoAndNeverWaits)
{
    const QString target = m_strData + u"/QelZyr830/"_s;
    const QString medium = m_folder.path() + u"/medium/"_s;
    // A yes-or-no question is answered "Ne" and the one about the missing cabinet "Zrušit". Each
    // refusal is followed by the box on the early end.
    const std::string same = "Stejné verze: V cílovém adresáři byla nalezena stejná verze aplikace 'QelZyr' !\n\n"
                             "Verze: 8.30\n\nChcete, aby byla současná verze v cílovém adresáři přepsána,\ni když to "
                             "bude znamenat ztrátu dat ?\n-> Ne\nChyba instalačního programu: Předčasné ukončení !\n";
    const std::string missing = "Nelze najít soubor: Nepodařilo se najít soubor " + medium.toStdString() +
                                "QelZyr1.cab !\n-> Zrušit\nChyba instalačního programu: Předčasné ukončení !\n";
    const struct
    {
        const char* name;
        // Returns whether the preparation worked, so that a case which was not set up fails at
        // once instead of testing something else.
        std::function<bool()> arrange;
        QByteArray log;
        std::string asked;
        QByteArray installed;
    } cases[] = {
        {"a new installation", [] { return true; }, "OK PATH: " + target.toUtf8() + "\r\nOK \r\n", "",
         VersionedProgram("8.30")},
        {"the same version there",
         [&] {
             // The added word tells the installed file from the packaged one. It stands after the
             // version's line break, so the version still reads as 8.30.
             return QDir().mkpath(target) && WriteFile(target + u"QelZyr"_s, VersionedProgram("8.30") + "installed",
                                                       QDateTime::currentDateTime());
         },
         "OK PATH: " + target.toUtf8() + "\r\n" + kAbortLine, same, VersionedProgram("8.30") + "installed"},
        {"no cabinet", [&] { return QFile::remove(medium + u"QelZyr1.cab"_s); },
         "OK PATH: " + target.toUtf8() + "\r\n" + kAbortLine, missing, "<missing>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile(m_strLog).open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The data folder is cleared and the cabinet written anew before arrange runs, because one
        // case puts a program into the target and another removes the cabinet.
        QDir(m_strData).removeRecursively();
        CZyrSetCabinetWriter writer;
        writer.Add({"APL\\QelZyr", VersionedProgram("8.30")});
        ASSERT_FALSE(writer.Write(medium, u"QelZyr"_s, 1 << 20).isEmpty());
        ASSERT_TRUE(c.arrange());
        CZyrSetUnattendedPrompt prompt;
        CQelZyrSetup setup(prompt, m_strProgram);
        EXPECT_EQ(StandardError([&] { setup.InitInstance({u"log"_s, u"-unattended"_s}); }), c.asked);
        EXPECT_EQ(Read(m_strLog), c.log);
        EXPECT_EQ(Read(target + u"QelZyr"_s), c.installed);
        // Only the closing line of a good run ends this way: the path line has its folder after
        // "OK" and the abort line ends in "!".
        EXPECT_EQ(setup.IsInstalled(), c.log.endsWith("OK \r\n")) << "a refused question installs nothing";
    }
}

// The shipped installer whose extraction leaves its temporary folder behind, with a file in it or none.
class CTemporarySetup : public CQelZyrSetup
{
public:
    using CQelZyrSetup::CQelZyrSetup;
    void ExtractAll() override
    {
        // A failed ASSERT returns from this method only, and the run then goes on; the method has
        // to return void for it to compile.
        ASSERT_TRUE(QDir().mkpath(GetTempFolder()));
        if (m_bLeaveFile) {
            ASSERT_TRUE(QFile(GetTempFolder() + u"mapa.shp"_s).open(QIODevice::WriteOnly));
        }
    }
    bool m_bLeaveFile = false;
};

TEST_F(ZyrSetAppTest, TheSecondStageRemovesTheEmptyTemporaryFolder)
{
    for (const bool leaveFile : {false, true}) {
        SCOPED_TRACE(leaveFile);
        CTemporarySetup setup(m_prompt, m_strProgram);
        setup.m_bLeaveFile = leaveFile;
        setup.InitInstance({u"log"_s});
        EXPECT_EQ(setup.GetTempFolder(), m_strData + u"/QelZyr830/_zyrTmp/"_s);
        // The folder is removed when it is empty and stays, with its file, when something is in
        // it.
        EXPECT_EQ(QFileInfo(setup.GetTempFolder()).isDir(), leaveFile);
        // A folder left behind does not make the run fail. Only the end is compared, as the log is
        // not emptied between the two runs.
        EXPECT_TRUE(Read(m_strLog).endsWith("\r\nOK \r\n"));
    }
}

// The base variant finishes a run in its own folder when it is given the first folder, quoted.
TEST_F(ZyrSetAppTest, TheBaseVariantFinishesInItsOwnFolderWhenGivenASource)
{
    // The first folder is relative, as a plain argument starting with "/" would be a switch.
    const QString previous = QDir::currentPath();
    // The guard restores the working folder even when an ASSERT ends the test early, and does so
    // before the fixture removes the temporary folder.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    const QString medium = u"medium/"_s;
    const struct
    {
        // A plain folder skips the wizard, with or without a switch before it, and a quote left at
        // its end is dropped: medium/" is read as medium/.
        QStringList arguments;
        QString source;
        int wizards;
    } cases[] = {
        {{medium + u'"'}, medium, 0},
        {{u"-log"_s, medium}, medium, 0},
        {{u"-log"_s}, QString(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        m_prompt = CAnsweringPrompt();
        // The base class is used directly here; CQelZyrSetup is checked at the end for contrast.
        CZyrSetApp setup(m_prompt, m_strProgram);
        setup.InitInstance(c.arguments);
        // The source stays relative, as it was given, while the target below is an absolute path.
        EXPECT_EQ(setup.GetSourceFolder(), c.source);
        EXPECT_EQ(m_prompt.m_nWizards, c.wizards);
        // The second stage shows its box even with "-log", whereas the logged run through the
        // wizard shows none.
        EXPECT_EQ(m_prompt.m_boxes.size(), c.wizards == 0 ? 1u : 0u) << "the success box after the second stage";
        if (c.wizards == 0) {
            EXPECT_EQ(setup.GetTargetFolder(), m_folder.path() + u"/medium/"_s);
        }
    }
    // The data-access variant runs the wizard whatever plain argument it is given.
    m_prompt = CAnsweringPrompt();
    CQelZyrSetup setup(m_prompt, m_strProgram);
    // The source stays the program's own folder and not media/cd/, which the test never creates.
    setup.InitInstance({u"media/cd/\""_s});
    EXPECT_EQ(m_prompt.m_nWizards, 1);
    EXPECT_EQ(setup.GetSourceFolder(), m_folder.path() + u"/medium/"_s);
}

} // namespace ZYR_UNITY_ID
} // namespace
