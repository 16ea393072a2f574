/*
 * Checks when documents left in a CZyrMsWord are handed over to the desktop and in what form: as
 * their own file, as a temporary copy, or as a mere log line. The fixture installs a hook that
 * calls HandOver when a transaction has finished; tests that run no command call HandOver
 * themselves. The opened list and the log of COfficeTestWord show what happened. Copies can lie
 * outside m_folder, so the tests delete them on their own.
 */
#include "OfficeTestSupport.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrFolders.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A command that leaves a document, saved or not, and may fail.
class CTrLeavesDocument : public CZyrTransaction
{
public:
    // The word object is kept by reference and must outlive the command. The tests pass a folder
    // with its closing slash, or an empty string for none.
    CTrLeavesDocument(CZyrMsWord& word, QString folder, bool save, bool fail)
        : CZyrTransaction(nullptr, false), m_word(word), m_strFolder(std::move(folder)), m_bSave(save), m_bFail(fail)
    {
        SetQuiet();
    }

    bool Exec() override
    {
        // The flags stand for creating, saving and read-only opening, in this order, as the calls
        // in this fixture use them.
        if (!m_word.NewDocument(m_strFolder, QStringLiteral("Hlaseni"), true, m_bSave, false))
            return false;
        // Text typed after saving would make the document differ from its file, and it would then
        // go over as a copy, so only the unsaved one gets text.
        if (!m_bSave)
            m_word.TypeText(QStringLiteral("Hlášení o události"));
        // Failure is reported only now, when the document already exists, so a test can see that a
        // failed command's document is handed over too.
        return !m_bFail;
    }

private:
    CZyrMsWord& m_word;
    QString m_strFolder;
    bool m_bSave;
    bool m_bFail;
};

class ZyrMsWordHandOver : public testing::Test
{
protected:
    void SetUp() override
    {
        CZyrTransaction::SetFinishedHook([this] { m_t.word.HandOver(); });
    }
    // The hook is shared by all transactions and captures this fixture; left in place it would
    // point to a destroyed object once the test ends.
    void TearDown() override { CZyrTransaction::SetFinishedHook({}); }

    COfficeTestWord m_t;
    QTemporaryDir m_folder;
};

TEST_F(ZyrMsWordHandOver, AnUnsavedDocumentGoesOverAsATemporaryCopy)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    // Success and failure of the command must lead to the same hand-over.
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        // The list keeps the entries of the previous pass, and the size check below expects only
        // this one.
        m_t.opened.clear();
        CTrLeavesDocument command(m_t.word, m_folder.path() + u'/', false, fail);
        // Execute passes on the result of Exec, and the finished hook has run by the time it
        // returns.
        EXPECT_EQ(command.Execute(), !fail);
        ASSERT_EQ(m_t.opened.size(), 1);
        const QString path = m_t.opened.front();
        // In the temporary folder of this process, which another running copy never writes to.
        EXPECT_EQ(QFileInfo(path).absolutePath() + u'/', GetTempFolder());
        // The copy bears the name the document was created under.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Hlaseni( \\(\\d+\\))?\\.docx$"))
                        .match(QFileInfo(path).fileName())
                        .hasMatch())
            << path.toStdString();
        // The hand-over also closes the document, and nothing may have been written to the folder
        // it was created for.
        EXPECT_TRUE(m_t.word.GetDocuments().empty());
        EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("Hlaseni.docx"))));
        // The office suite opens the copy and finds the text in it.
        const QString text = PdfPages(ToPdf(ReadAll(path)), m_folder.path()).join(QString());
        EXPECT_TRUE(text.contains(QStringLiteral("Hlášení o události"))) << text.toStdString();
        QFile::remove(path);
    }
}

TEST_F(ZyrMsWordHandOver, SavedAndOpenedDocumentsGoOverAsTheirFiles)
{
    CTrLeavesDocument command(m_t.word, m_folder.path() + u'/', true, false);
    ASSERT_TRUE(command.Execute());
    const QString saved = m_folder.filePath(QStringLiteral("Hlaseni.docx"));
    // Comparing whole lists proves at once that one thing was opened and that it was the saved
    // file itself.
    ASSERT_EQ(m_t.opened, QStringList{saved});

    // Opened read-only and unchanged: the file itself, no longer writable.
    m_t.opened.clear();
    // The last flag asks for read-only. HandOver is called directly below because no transaction
    // runs here to trigger the hook.
    ASSERT_TRUE(m_t.word.NewDocument(m_folder.path() + u'/', QStringLiteral("Hlaseni"), false, false, true));
    m_t.word.HandOver();
    ASSERT_EQ(m_t.opened, QStringList{saved});
    // Masks out the three write bits, so the check fails if even one of them is still set.
    EXPECT_FALSE(QFile::permissions(saved) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));

    // Changed after opening: a copy, and the file stays as it was.
    QFile::setPermissions(saved, QFile::ReadOwner | QFile::WriteOwner);
    // Taken before the document is opened and changed, to prove byte for byte that the hand-over
    // did not write to the file.
    const QByteArray before = ReadAll(saved);
    m_t.opened.clear();
    ASSERT_TRUE(m_t.word.NewDocument(m_folder.path() + u'/', QStringLiteral("Hlaseni.docx"), false, false, false));
    // This edit is what turns the hand-over from the file itself into a copy.
    m_t.word.TypeText(QStringLiteral("doplněk"));
    m_t.word.HandOver();
    ASSERT_EQ(m_t.opened.size(), 1);
    EXPECT_NE(m_t.opened.front(), saved);
    EXPECT_EQ(ReadAll(saved), before);
    QFile::remove(m_t.opened.front());
}

TEST_F(ZyrMsWordHandOver, OnlyTheOutermostCommandHandsOver)
{
    // Runs another command inside its own Exec, so that one Execute finishes while another is
    // still under way.
    struct CTrOuter : CZyrTransaction
    {
        CTrOuter(CZyrMsWord& word, QStringList& opened)
            : CZyrTransaction(nullptr, false), m_word(word), m_opened(opened)
        {
        }
        bool Exec() override
        {
            CTrLeavesDocument inner(m_word, QString(), false, false);
            // The result is of no interest here; what counts is that the inner command has
            // finished and left a document behind.
            inner.Execute();
            // Nothing is shown while the outer command still runs.
            m_nOpenedInside = static_cast<int>(m_opened.size());
            return true;
        }
        CZyrMsWord& m_word;
        QStringList& m_opened;
        // Starts at -1 so that an Exec that never ran cannot pass for "nothing opened", which is
        // 0.
        int m_nOpenedInside = -1;
    };
    CTrOuter outer(m_t.word, m_t.opened);
    ASSERT_TRUE(outer.Execute());
    EXPECT_EQ(outer.m_nOpenedInside, 0);
    // The inner command's document is not lost: it goes over once, when the outer command
    // finishes.
    ASSERT_EQ(m_t.opened.size(), 1);
    QFile::remove(m_t.opened.front());
}

TEST_F(ZyrMsWordHandOver, ACommandLineRunOnlyLogs)
{
    struct CCommandLineApp : CZyrDataApp
    {
        bool IsCommandLineRun() const override { return true; }
    };
    // Passed to no call below; it only has to exist while HandOver runs.
    const CCommandLineApp app;
    ASSERT_TRUE(m_t.word.NewDocument(QString(), QString(), true, false, false));
    m_t.word.TypeText(QStringLiteral("text"));
    m_t.word.HandOver();
    EXPECT_TRUE(m_t.opened.isEmpty());
    ASSERT_EQ(m_t.log.size(), 1);
    // Takes everything behind the first ": ", so a further ": " inside the path would be kept.
    const QString path = m_t.log.front().section(QStringLiteral(": "), 1);
    EXPECT_TRUE(m_t.log.front().startsWith(QStringLiteral("Dokument zůstal k otevření: ")));
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(m_t.word.GetDocuments().empty());
    QFile::remove(path);
}

// A document the desktop does not open is told to the user with where it lies, under its own name or "Dokument".
TEST_F(ZyrMsWordHandOver, ADocumentTheDesktopDoesNotOpenIsToldWithWhereItIs)
{
    // Records message boxes instead of showing them, so the test can read the kind and the text
    // and never waits for a user.
    struct CBoxes : CZyrMessageService
    {
        void ShowMessage(EZyrMessage kind, const QString& text) override { shown.emplace_back(kind, text); }
        EZyrAnswer Ask(EZyrMessage, const QString&, EZyrButtons, std::optional<EZyrAnswer>) override
        {
            return EZyrAnswer::No;
        }
        std::vector<std::pair<EZyrMessage, QString>> shown;
    };
    struct CLoggingApp : CZyrDataApp
    {
        // Sends the log into the test's own folder, where it starts empty and goes away with the
        // folder.
        QString GetLogFilePath() const override { return logPath; }
        QString logPath;
    };
    CLoggingApp app;
    app.logPath = m_folder.filePath(u"QelZyr.log"_s);
    CBoxes boxes;
    app.SetMessageService(&boxes);
    // Plays a desktop that refuses to open the document, which is what leads to the warning.
    m_t.word.SetOpener([](const QString&) { return false; });
    ASSERT_TRUE(m_t.word.NewDocument(QString(), QString(), true, false, false));
    m_t.word.HandOver();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().first, EZyrMessage::Warning);
    const QString text = boxes.shown.front().second;
    // The message is one line of text followed by the path, so everything behind the first line
    // break is the path.
    const QString path = text.section(u'\n', 1);
    EXPECT_EQ(text.section(u'\n', 0, 0),
              u"Dokument se nepodařilo otevřít v kancelářském programu. Je uložen v souboru:"_s);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/Dokument( \\(\\d+\\))?\\.docx$")).match(path).hasMatch())
        << path.toStdString();
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath() + u'/', GetTempFolder());
    // The log holds the warning once.
    QFile log(app.logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // A count of 1 fails both when the warning is missing and when it was logged twice.
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(u"se nepodařilo otevřít v kancelářském programu"_s), 1);
    QFile::remove(path);
}

TEST_F(ZyrMsWordHandOver, QuitClosesWithoutShowing)
{
    ASSERT_TRUE(m_t.word.NewDocument(QString(), QString(), true, false, false));
    // Drops the open document, so the HandOver that follows has nothing left to show.
    m_t.word.Quit();
    EXPECT_FALSE(m_t.word.IsStarted());
    m_t.word.HandOver();
    EXPECT_TRUE(m_t.opened.isEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
