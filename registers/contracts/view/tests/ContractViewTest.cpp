/*
 * Drives the contract form, its adding variant and the contract list on a test database, and
 * checks the rows written, the warnings shown and the addresses handed to the desktop. The fixture
 * gives a test two contracts, a temporary folder of its own behind TMPDIR, and a CUrlCatcher in
 * place of the desktop. Warnings gather in m_boxes and addresses in m_catcher, so a loop that
 * compares them exactly clears them first. The cases of a loop share one database: a later case
 * meets what the earlier ones saved, and their order matters.
 */
#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/FileDialogSteps.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsControlIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyForm.h"
#include "registers/contracts/view/SmlouvyList.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/contracts/view/SmlouvyProstrListCtrl.h"
#include "registers/persons/view/PersonsCaptionIds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <array>
#include <sys/stat.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Catches what the program hands to the desktop instead of starting a viewer or a browser.
class CUrlCatcher
{
public:
    CUrlCatcher()
    {
        // The opener keeps a pointer to this object, so the object must stay where it is and take
        // the opener away again when it ends.
        QelSetUrlOpener([this](const QUrl& url) {
            // Only the first file is read, at the moment it is handed over. Clearing m_urls makes
            // the next address the first one again.
            if (url.isLocalFile() && m_urls.isEmpty()) {
                QFile file(url.toLocalFile());
                if (file.open(QIODevice::ReadOnly))
                    m_firstFileBytes = file.readAll();
            }
            // Added after the read above, which takes an empty list as the sign of the first
            // address.
            m_urls << url;
            // Reports success, so that the calling code shows no warning about a viewer that
            // failed.
            return true;
        });
    }
    // With an empty function QelOpenUrl goes back to QDesktopServices.
    ~CUrlCatcher() { QelSetUrlOpener({}); }
    QList<QUrl> m_urls;
    QByteArray m_firstFileBytes;
};

// Contract 001 of the own node, contract 001 of another node, each without a stored file.
class ContractViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The written-out files go under this test's own folder: the two database kinds run at once, and each
        // replaces an older file of the same name.
        m_tmpDir = qgetenv("TMPDIR");
        // Changed before the base class sets up, so that whatever is started from there on already
        // finds the test's folder. The old value is kept for TearDown.
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
        EntityBaseTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only leaves that function; without this
        // test the insert would run with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both contracts carry the number 001 and differ in their node, so a check that finds the
        // wrong one shows up. Level 2 of the first is what the list test expects as
        // "Subdodavatel".
        Db().ExecuteSQL(
            u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy, KodSmluvniUrovne) "
            "VALUES (1, 'G-C-1', %1, '001', 'Dodávky', 2), (2, 'G-C-2', %2, '001', 'Cizí', NULL)"_s.arg(m_nOwnNode)
                .arg(m_nOtherNode));
    }
    template <typename View> View* Open(View* view, int templateId, const QString& filter)
    {
        return OpenInFrame<CRsSmlouvy>(m_frames, view, templateId, filter);
    }
    CSmlouvyForm* OpenContract(long key)
    {
        return Open(new CSmlouvyForm, kTplSmlouvyForm, u"Smlouvy.nSmlouvy = %1"_s.arg(key));
    }
    // A file of the size in the test's folder.
    QString File(const QString& name, qint64 size)
    {
        // The header is written first and the file then stretched with zero bytes: size 100 gives
        // the 9 bytes of the header line and 91 zeros. A size under 9 would cut the header itself.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.resize(size);
        return path;
    }
    // Which of the three PDF buttons the form shows.
    static QString PdfButtons(CSmlouvyForm* form)
    {
        QStringList shown;
        for (const int id : {kInsertPdf, kShowPdf, kRemovePdf}) {
            // isVisibleTo asks whether the button would show if the form did, so the answer does
            // not depend on the form's window being on the screen. The ids are joined in the order
            // insert, show, remove, and a hidden one leaves no gap.
            if (form->GetControl(id) && form->GetControl(id)->isVisibleTo(form))
                shown << QString::number(id);
        }
        return shown.join(u',');
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }

    void TearDown() override
    {
        // The base class is torn down while TMPDIR still names the test's folder; the old value
        // comes back last. An empty old value counts as not set and the variable is removed.
        EntityBaseTest::TearDown();
        if (m_tmpDir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpDir);
    }

    QTemporaryDir m_dir;
    QByteArray m_tmpDir;
    // As a member it is in place before SetUp and stays until after TearDown, so nothing a test
    // opens in between reaches the desktop.
    CUrlCatcher m_catcher;
};

// Walks one contract through refusal, storing, showing and removal. The three refused files come
// before the accepted one, so an empty result in the loop means that nothing was stored, not that
// something was replaced.
TEST_P(ContractViewTest, APdfFileIsStoredWithinTheSizeLimitShownUnderTheContractNumberAndRemoved)
{
    CSmlouvyForm* form = OpenContract(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(PdfButtons(form), u"8807"_s) << "an own contract without a file";

    // The limit is met from both sides: 16385 * 1024 bytes are one kilobyte too many, 16384 * 1024
    // are exactly the limit and pass. The accepted name also ends in capitals, which the extension
    // check must not mind.
    const struct
    {
        const char* name;
        qint64 size;
        bool stored;
        const char* message;
    } cases[] = {
        {"smlouva.txt", 100, false, "nemá příponu 'pdf' !"},
        {"smlouva", 100, false, "nemá příponu 'pdf' !"},
        {"velka.pdf", 16385 * 1024, false, "je: 16385 KB)"},
        {"smlouva.PDF", 16384 * 1024, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        const QString path = File(QString::fromLatin1(c.name), c.size);
        form->StorePdf(path);
        // The inner join gives no row while the contract has no file, and value(0) of the empty
        // list is an empty text, which is what a refused case expects.
        const QString stored = Rows(u"SELECT DelkaSoub FROM Smlouvy JOIN Soub ON Soub.nSoub = Smlouvy.nSoub "
                                    "WHERE nSmlouvy = 1"_s)
                                   .value(0);
        EXPECT_EQ(stored, c.stored ? QString::number(c.size) : QString());
        if (c.message) {
            ASSERT_EQ(m_boxes.m_texts.size(), 1) << Boxes().toStdString();
            EXPECT_TRUE(m_boxes.m_texts[0].startsWith(u"Soubor '"_s + path + u"'"_s)) << Boxes().toStdString();
            EXPECT_TRUE(m_boxes.m_texts[0].endsWith(QString::fromUtf8(c.message))) << Boxes().toStdString();
        } else {
            EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
        }
    }
    // The form was browsing when the file came, so storing had to begin the editing and the save
    // had to end it.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(PdfButtons(form), u"8808,8809"_s) << "an own contract with a file";

    ZyrSendCommand(form, kShowPdf);
    ASSERT_EQ(m_catcher.m_urls.size(), 1);
    EXPECT_EQ(m_catcher.m_urls[0].fileName(), u"Smlouva 001.pdf"_s);
    EXPECT_EQ(m_catcher.m_firstFileBytes.size(), 16384 * 1024);
    EXPECT_TRUE(m_catcher.m_firstFileBytes.startsWith("%PDF-1.4"));

    // The file row's gSoub is read now because the removal deletes the row, and the deletion
    // record in ZyrDel is looked up by it.
    const QStringList stored = Rows(u"SELECT gSoub FROM Soub"_s);
    ASSERT_EQ(stored.size(), 1);
    form->RemovePdf(true);
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Smlouvy WHERE nSmlouvy = 1"_s), QStringList{u"<NULL>"_s});
    EXPECT_TRUE(Rows(u"SELECT nSoub FROM Soub"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT NazTabulky FROM ZyrDel WHERE gDel = '%1'"_s.arg(stored[0])), QStringList{u"Soub"_s})
        << "the other nodes delete it too";
    EXPECT_EQ(PdfButtons(form), u"8807"_s);
}

// The inode of the file; 0 when there is none.
ino_t Inode(const QString& path)
{
    struct stat status;
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// SQLite guards its file with POSIX locks, and a process loses all its locks on a file once it
// closes any descriptor of that file. A file dialog that looked into the database file could so
// drop the locks of the open connection. The second process would then take itself for the last
// user and delete the write-ahead log on closing, and what the program saves afterwards would be
// lost to others. The test brings these steps together and checks that the log stays and the pdf
// arrives.
TEST_P(ContractViewTest, APdfChosenInTheDatabasesFolderWhileAnotherProcessUsesTheDatabaseIsSaved)
{
    if (!IsSqlite())
        GTEST_SKIP() << "the locks of the embedded database file";
    const QString shell = QStandardPaths::findExecutable(u"sqlite3"_s);
    if (shell.isEmpty())
        ZYR_MISSING_TOOL("no sqlite3 shell");
    const QString database = Db().GetDatabaseName();
    const QString folder = QFileInfo(database).absolutePath();
    // A second run beside the program: it opens the same file, reads and ends.
    auto inOtherProcess = [&](const QString& sql) {
        // Waits for the end of the process, since its closing of the database is the moment that
        // matters. The output is trimmed because the shell ends it with a line break.
        QProcess other;
        other.start(shell, {database, sql});
        EXPECT_TRUE(other.waitForFinished(30000));
        return QString::fromUtf8(other.readAllStandardOutput()).trimmed();
    };
    QFile pdf(QDir(folder).filePath(u"smlouva.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.resize(4096);
    // Closed before the form reads it, so that all 4096 bytes are on the disk; that length is
    // looked for in the database at the end.
    pdf.close();
    CSmlouvyForm* form = OpenContract(1);
    ASSERT_NE(form, nullptr);
    const QString wal = database + u"-wal"_s;
    const ino_t log = Inode(wal);
    // Zero would mean that there is no log yet, and the comparison after the save would then prove
    // nothing.
    ASSERT_NE(log, 0u);
    QStringList listed;
    // The steps are handed over before the command is sent, because the command opens the dialog
    // and goes on only after it is closed.
    InTheFileDialog([&](QFileDialog* dialog) {
        const QStringList names = QDir(folder).entryList(QDir::Files);
        listed = ListFolder(dialog, folder, names);
        // All files of the folder, the database among them, must have been listed before the
        // second process runs; otherwise the dialog may not have come to the database file yet.
        EXPECT_EQ(listed.size(), names.size()) << names.join(u',').toStdString();
        EXPECT_EQ(inOtherProcess(u"SELECT COUNT(*) > 0 FROM sqlite_master"_s), u"1"_s);
        // The user types the name into the focused name field.
        dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(QFileInfo(pdf).fileName());
        // QFileDialog declares accept() protected while QDialog has it public. The call goes
        // through the base class and, being virtual, still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    ZyrSendCommand(form, kInsertPdf);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    // The same inode means the same file: a log deleted and created again under the old name would
    // as a rule have another one.
    EXPECT_EQ(Inode(wal), log) << "the other process left the log of the live connection";
    EXPECT_EQ(PdfButtons(form), u"8808,8809"_s);
    // Read from outside the program, so the number can only come from what was really committed.
    EXPECT_EQ(inOtherProcess(u"SELECT DelkaSoub FROM Soub"_s), u"4096"_s) << "the file reached the database";
}

TEST_P(ContractViewTest, AForeignContractShowsOnlyTheViewButtonAndOnlyWithAFile)
{
    // The row has a length but no content, so the buttons must be decided by the reference to a
    // file and the node, without the bytes.
    Db().ExecuteSQL(
        u"INSERT INTO Soub (nSoub, gSoub, nUzlu, ExtSoub, DelkaSoub) VALUES (7, 'G-S-7', %1, 'pdf', 1)"_s.arg(
            m_nOtherNode));
    Db().ExecuteSQL(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, nSoub) VALUES "
                    "(4, 'G-C-4', %1, '002', 7)"_s.arg(m_nOtherNode));
    CSmlouvyForm* withoutFile = OpenContract(2);
    ASSERT_NE(withoutFile, nullptr);
    EXPECT_EQ(PdfButtons(withoutFile), QString());
    CSmlouvyForm* withFile = OpenContract(4);
    ASSERT_NE(withFile, nullptr);
    EXPECT_EQ(PdfButtons(withFile), u"8808"_s);
}

TEST_P(ContractViewTest, OnlyAWebLinkIsOpened)
{
    CSmlouvyForm* form = OpenContract(1);
    ASSERT_NE(form, nullptr);
    auto* link = dynamic_cast<QLineEdit*>(form->GetControl(kLink));
    ASSERT_NE(link, nullptr);
    const struct
    {
        const char* text;
        const char* opened;
        const char* message;
    } cases[] = {
        {"www.example.cz", "http://www.example.cz", nullptr},
        {"https://example.cz/smlouva", "https://example.cz/smlouva", nullptr},
        {"file:///smlouva.pdf", nullptr, "Odkaz na internet 'file:///smlouva.pdf' není adresa http ani https !"},
        {"javascript:alert(1)", nullptr, "Odkaz na internet 'javascript:alert(1)' není adresa http ani https !"},
        {"", nullptr, "Odkaz na internet není vyplněn !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_boxes.m_texts.clear();
        // Cleared in each round, so that the count below is 1 or 0 for this case alone.
        m_catcher.m_urls.clear();
        link->setText(QString::fromUtf8(c.text));
        ZyrSendCommand(form, kOtevritOdkaz);
        EXPECT_EQ(m_catcher.m_urls.size(), c.opened ? 1 : 0);
        // EXPECT_EQ does not stop the test when the count is wrong, so the list is asked again
        // before its first element is used.
        if (c.opened && !m_catcher.m_urls.isEmpty()) {
            EXPECT_EQ(m_catcher.m_urls[0].toString(), QString::fromUtf8(c.opened));
        }
        EXPECT_EQ(Boxes(), c.message ? QString::fromUtf8(c.message) : QString());
    }
}

TEST_P(ContractViewTest, ANamedProviderPersonNeedsTheProviderOrganisationAndResourcesNeedASavedContract)
{
    // The filter "1 = 0" matches no row, so the form has only the new record to show and starts
    // outside browsing.
    CSmlouvyForm* form = Open(new CSmlouvyFormAdd, kTplSmlouvyFormAdd, u"1 = 0"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);
    // The number of frames is taken before the three commands; a command that opened a window for
    // the unsaved contract would raise it.
    const int frames = int(m_frames.size());
    for (const int id : {kOdstranitSily, kZdrojeProstredku, kPridatSily})
        ZyrSendCommand(form, id);
    EXPECT_EQ(int(m_frames.size()), frames);
    EXPECT_EQ(Param().GetCurSmlouvy(), 0) << "an unsaved contract sets no context";

    // Only the person is filled in and the provider organisation stays empty, which is the one
    // thing the exchange below has to refuse.
    dynamic_cast<QLineEdit*>(form->GetControl(kOsobyPosk))->setText(u"Novák"_s);
    // The exchange that a save runs after typing.
    EXPECT_FALSE(form->UpdateFormData(true));
    EXPECT_EQ(Boxes(), u"Pole \"Poskytovatel smlouvy\" není vyplněné !"_s);
    // The two contracts are those of SetUp: the refused one has left no row.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Smlouvy"_s), QStringList{u"2"_s});
}

TEST_P(ContractViewTest, TheListShowsLevelsAndFileMarksAndOffersThePdfOnlyForOneRowWithAFile)
{
    // The extension is 'exe' and there is no content, yet the list is expected to offer the
    // command: it goes by the file's presence, and the check of the content comes when the file is
    // shown.
    Db().ExecuteSQL(u"INSERT INTO Soub (nSoub, gSoub, nUzlu, ExtSoub, DelkaSoub, DataSoub) VALUES "
                    "(7, 'G-S-7', %1, 'exe', 3, NULL)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, nSoub) VALUES "
                    "(3, 'G-C-3', %1, '002', 7)"_s.arg(m_nOwnNode));
    // The node is set before the list opens, since a list scoped to the node takes only its
    // contracts: 1 and 3 are expected, 2 belongs to the other node.
    Param().SetCurNode(m_nOwnNode);
    auto* own = new CSmlouvyList;
    own->SetNodeScoped(true);
    auto* list = Open(own, kTplSmlouvyList, QString());
    ASSERT_NE(list, nullptr);
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row)
        rows << list->GetCellText(row, list->FindColumn(u"IdeSmlouvy"_s)) + u'|' +
                    list->GetCellText(row, list->FindColumn(u"varNazSmluvniUrovne"_s)) + u'|' +
                    list->GetCellText(row, list->FindColumn(u"varJeSoub"_s));
    // Sorted here so that the comparison does not depend on the order in which the list shows its
    // rows.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"001|Subdodavatel|"_s, u"002||A"_s})) << "the own node's contracts";

    // Makes the row the current one and then asks the list for the state of the command, the way a
    // menu would before it is shown.
    const auto enabled = [&](int row) {
        list->SetCurrentRow(row);
        CZyrCmdUI state(kCmdShowPdf);
        list->OnUpdateCommand(state);
        return state.IsEnabled();
    };
    for (int row = 0; row < list->GetRowCount(); ++row)
        EXPECT_EQ(enabled(row), list->GetRowKey(row) == 3) << row;
}

// Storing looks at the extension and size, so all four contents get into the database under the
// name smlouva.pdf. Showing must then tell them apart by their first bytes, along both ways that
// lead to it, the form's button and the list's command.
TEST_P(ContractViewTest, AStoredFileThatIsNoPdfIsNeitherWrittenOutNorOpenedFromTheFormOrTheList)
{
    // A QByteArray made from a literal ends at the first zero byte, so the program case stores
    // three bytes: M, Z and 0x90.
    const struct
    {
        const char* name;
        QByteArray content;
        bool fromList;
        bool opened;
    } cases[] = {
        {"a pdf from the form", "%PDF-1.4\n", false, true},
        {"a program named pdf from the form", "MZ\x90\x00", false, false},
        {"a pdf from the list", "%PDF-1.7\n", true, true},
        {"a script named pdf from the list", "#!/bin/sh\n", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSmlouvyForm* form = OpenContract(1);
        ASSERT_NE(form, nullptr);
        // From the second round on the contract still has the file of the round before, which is
        // removed to start each case from a contract without one.
        if (PdfButtons(form) != u"8807"_s)
            form->RemovePdf(true);
        const QString path = m_dir.filePath(u"smlouva.pdf"_s);
        QFile file(path);
        // Truncated because the rounds share one path; the rest of a longer content would
        // otherwise remain behind a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        form->StorePdf(path);
        ASSERT_EQ(PdfButtons(form), u"8808,8809"_s) << Boxes().toStdString();
        m_boxes.m_texts.clear();
        m_catcher.m_urls.clear();
        const QString written = GetTempFolder() + u"Smlouva 001.pdf"_s;
        // The first case writes this very file. Left in place, it would make the refused second
        // case look as if it had been written out.
        QFile::remove(written);
        if (c.fromList) {
            Param().SetCurNode(m_nOwnNode);
            auto* list = Open(new CSmlouvyList, kTplSmlouvyList, u"Smlouvy.nSmlouvy = 1"_s);
            ASSERT_NE(list, nullptr);
            list->SetCurrentRow(0);
            ZyrSendCommand(list, kCmdShowPdf);
        } else {
            ZyrSendCommand(form, kShowPdf);
        }
        EXPECT_EQ(m_catcher.m_urls.size(), c.opened ? 1 : 0);
        EXPECT_EQ(Boxes(), c.opened ? QString() : u"Uložený soubor není pdf dokument !"_s);
        EXPECT_EQ(QFile::exists(written), c.opened) << "only a pdf is written out";
    }
}

// Adds items through the form one after another. The order of the cases counts: the last one is
// refused because the first has already saved an item named Písek for this contract.
TEST_P(ContractViewTest, ItemsAreAddedOnTheFormWithTheContractsKeyOncePerNameAndNeedAName)
{
    Param().SetCurNode(m_nOwnNode);
    CSmlouvyForm* form = OpenContract(1);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetItemsList(), nullptr);
    // The items stand on the third page of the tabs, and isVisible() is true only for widgets of
    // the page shown. The events are processed so that the change of page has taken effect.
    form->GetTabs()->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(form->GetControl(kNazProstrSml)->isVisible());
    EXPECT_TRUE(form->GetItemsList()->isVisible()) << "the list stands in its place on the page";

    const struct
    {
        const char* name;
        const char* unit;
        const char* index;
        const char* message; // nullptr: the item is saved
    } cases[] = {
        {"Písek", "t", "3", nullptr},
        {"Cement", "", "", nullptr},
        {"", "ks", "", "Název prostředku"},
        // Refused by the page that shows the items, the field's name and the value, never by the table and column.
        {"Písek", "kg", "",
         "V tabulce Prostředky podle smlouvy již existuje záznam odpovídající podmínce: \"Název prostředku = Písek\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        EXPECT_TRUE(ZyrSendCommand(form, kNewItem));
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
        ::Type(*form, kNazProstrSml, QString::fromUtf8(c.name));
        ::Type(*form, kIdeMJSml, QString::fromUtf8(c.unit));
        ::Type(*form, kCenIndexSml, QString::fromUtf8(c.index));
        // The price is typed only into items meant to be saved, so the saved rows also show that
        // "12,50" comes back with its comma and both decimals.
        if (!c.message)
            ::Type(*form, kCenJednNakSml, u"12,50"_s);
        ZyrSendCommand(form, kCmdSave);
        if (c.message) {
            EXPECT_TRUE(Boxes().contains(QString::fromUtf8(c.message))) << Boxes().toStdString();
            // A refused item leaves the form in editing; it is cancelled so that the next round
            // can begin a new item from browsing.
            ZyrSendCommand(form, kCmdCancelEdit);
        } else {
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
        }
    }
    // Two rows for four attempts: the refused ones left nothing behind. Cement was saved with an
    // empty unit and index, which are stored as NULL and not as empty texts.
    EXPECT_EQ(Rows(u"SELECT nSmlouvy, NazProstrSml, IdeMJSml, CenIndexSml, CenJednNakSml FROM SmlouvyProstr "
                   "ORDER BY NazProstrSml"_s),
              (QStringList{u"1|Cement|<NULL>|<NULL>|12,50"_s, u"1|Písek|t|3|12,50"_s}));
    const CSmlouvyProstrListCtrl& list = *form->GetItemsList();
    QStringList shown;
    for (int row = 0; row < list.GetRowCount(); ++row)
        shown << list.GetCellText(row, list.FindColumn(u"NazProstrSml"_s));
    // Písek was entered first, so this order comes from the sorting and not from the order of
    // entry.
    EXPECT_EQ(shown, (QStringList{u"Cement"_s, u"Písek"_s})) << "sorted by name";
    // Saves a picture of the window when the variable names a folder; no check depends on it.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/1365-items.png"_s);
}

// GoogleTest combines the tests of a suite with its parameters when the run starts, so the tests
// below this line take part as well.
ZYR_INSTANTIATE_DATABASE_TESTS(ContractViewTest);

// A save of a stored contract whose sides name an organisation and a unit of it writes the contract's change alone:
// the units the user left alone stay the rows they are, a root of the organisation as much as a unit under one.
TEST_P(ContractViewTest, ASaveOfAStoredContractLeavesTheUnitsOfItsSidesAsTheyAre)
{
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Alfa')"_s.arg(m_nOwnNode));
    // The units form a chain, 20 at the root, 21 under 20 and 22 under 21, so that the loop can
    // try a root, a child and a grandchild.
    Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, nOrgStruktVys) VALUES "
                    "(20, 'G-U-20', %1, 10, 'Ředitelství', NULL), (21, 'G-U-21', %1, 10, 'Sklad', 20), "
                    "(22, 'G-U-22', %1, 10, 'Výdejna', 21)"_s.arg(m_nOwnNode));
    struct SCase
    {
        const char* what;
        long unit;
        QString shown;
    };
    for (const SCase& c :
         {SCase{"the organisation's root", 20, u"Ředitelství"_s}, SCase{"a unit under the root", 21, u"Sklad"_s},
          SCase{"a unit deeper down", 22, u"Výdejna"_s}}) {
        SCOPED_TRACE(c.what);
        // Each round puts the contract back to the name 'Dodávky', so that typing the new name is
        // a change again, and sets the same unit on both sides.
        Db().ExecuteSQL(u"UPDATE Smlouvy SET nOrgPosk = 10, nOrgStruktPosk = %1, nOrgPrij = 10, nOrgStruktPrij = %1, "
                        "NazSmlouvy = 'Dodávky' WHERE nSmlouvy = 1"_s.arg(c.unit));
        const QString units = u"SELECT nOrgStrukt, nOrg, NazOrgStrukt, nOrgStruktVys FROM OrgStrukt ORDER BY 1"_s;
        // The whole unit table is kept for comparison, parents included: an added, moved or
        // renamed unit would all show as a difference.
        const QStringList before = Rows(units);
        CSmlouvyForm* form = OpenContract(1);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kOrgStruktPosk)), c.shown);
        TypeAndCommit(*form, kNazSmlouvy, u"Dodávky vody"_s);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Rows(u"SELECT NazSmlouvy, nOrgStruktPosk, nOrgStruktPrij FROM Smlouvy WHERE nSmlouvy = 1"_s),
                  QStringList{u"Dodávky vody|%1|%1"_s.arg(c.unit)});
        EXPECT_EQ(Rows(units), before);
        // A second save in the same window writes its change alone too.
        TypeAndCommit(*form, kNazSmlouvy, u"Dodávky páry"_s);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Rows(u"SELECT NazSmlouvy, nOrgStruktPosk, nOrgStruktPrij FROM Smlouvy WHERE nSmlouvy = 1"_s),
                  QStringList{u"Dodávky páry|%1|%1"_s.arg(c.unit)});
        EXPECT_EQ(Rows(units), before);
    }
}

// A unit belongs to its organisation: another organisation typed on the side lets the unit go, and the save neither
// moves the unit nor adds one of its name under the organisation typed.
TEST_P(ContractViewTest, AnotherOrganisationTypedOnASideLetsItsUnitGo)
{
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Alfa')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(
        u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, nOrgStruktVys) VALUES "
        "(20, 'G-U-20', %1, 10, 'Ředitelství', NULL), (21, 'G-U-21', %1, 10, 'Sklad', 20)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"UPDATE Smlouvy SET nOrgPosk = 10, nOrgStruktPosk = 21 WHERE nSmlouvy = 1"_s);
    // Looks the unit up by name alone, without its organisation: a moved unit would show another
    // nOrg, and a copy under the typed organisation would be a second row.
    const QString units = u"SELECT nOrgStrukt, nOrg, NazOrgStrukt FROM OrgStrukt WHERE NazOrgStrukt = 'Sklad'"_s;
    CSmlouvyForm* form = OpenContract(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kOrgStruktPosk)), u"Sklad"_s);
    // No organisation is called Beta at this point; the save is expected to add it, as the join
    // below finds it by its name.
    TypeAndCommit(*form, kOrgPosk, u"Beta"_s);
    // Checked before the save: the unit must leave its field as soon as the other organisation is
    // committed.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kOrgStruktPosk)), QString());
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT o.NazOrg, s.nOrgStruktPosk FROM Smlouvy s JOIN Org o ON o.nOrg = s.nOrgPosk "
                   "WHERE s.nSmlouvy = 1"_s),
              QStringList{u"Beta|<NULL>"_s});
    EXPECT_EQ(Rows(units), QStringList{u"21|10|Sklad"_s});
}

// The receiver's responsible person, a name of no person, is told on leaving the field that the save adds it; the
// receiver organisation, a name of no organisation, typed after it or before it, the save adds both and the contract
// names them: the person typed stays in its field while the organisation is typed.
TEST_P(ContractViewTest, AResponsiblePersonToldAsAddedIsAddedWhicheverOfTheSidesFieldsIsTypedFirst)
{
    const struct
    {
        const char* name;
        bool personFirst;
    } cases[] = {{"the person first", true}, {"the organisation first", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The names differ between the rounds because the first save adds its names to the
        // registers, and the second round needs names that nobody has yet. The quotes inside the
        // organisation's name also try out how such a text gets through to the database.
        const QString organisation = c.personFirst ? u"Vodárny 'Jih'"_s : u"Vodárny 'Sever'"_s;
        const QString person = c.personFirst ? u"Dvořák"_s : u"Dvořáková"_s;
        CSmlouvyForm* form = OpenContract(1);
        ASSERT_NE(form, nullptr);
        m_boxes.m_texts.clear();
        const std::pair<int, QString> personField = {kOsobyPrij, person};
        const std::pair<int, QString> organisationField = {kOrgPrij, organisation};
        // The same two fields are typed in either order, and everything checked afterwards is the
        // same for both.
        for (const auto& [id, text] :
             c.personFirst ? std::array{personField, organisationField} : std::array{organisationField, personField})
            TypeAndCommit(*form, id, text);
        // Only the presence of this message is asked for, because the typed organisation may bring
        // a message of its own.
        EXPECT_TRUE(
            m_boxes.m_texts.contains(ZyrUiFormatString(kStrAddedToCodeList, ZyrUiString(kCapOsobaPrijemce), person)))
            << Boxes().toStdString();
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kOsobyPrij)), person);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Rows(u"SELECT o.NazOrg, p.Prijmeni FROM Smlouvy s JOIN Org o ON o.nOrg = s.nOrgPrij "
                       "JOIN Osoby p ON p.nOsoby = s.nOsobyPrij WHERE s.nSmlouvy = 1"_s),
                  QStringList{organisation + u'|' + person});
        // Exactly one person of the name: announcing the addition and saving must not each create
        // a row.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE Prijmeni = %1"_s.arg(SqlTextLiteral(person))),
                  QStringList{u"1"_s});
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kOsobyPrij)), person);
        // Closed so that the second round works in a new window on the same contract and not
        // beside this one.
        form->window()->close();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
