/*
 * Drives the Word export wizard through its four pages as a user would, against a real database,
 * and checks what each page offers, refuses and hands over. Commands are sent to the sheet,
 * message texts are collected in m_boxes, and the choices are read from the pages' controls or, at
 * the end, through Take. A page fills itself when it is activated, so the order of Next and Back
 * is part of what is tested. The second test breaks the connection during such an activation. The
 * stored output folder outlives a wizard, so each run resets it first.
 */
#include "plan/generation/view/WizWrdKp.h"

#include "framework/platform/ProgramPath.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
namespace ZYR_UNITY_ID {

// The fixture plan and a second organisation whose names hold apostrophes, with a document of its own.
class WizWrdKpTest : public WrdKpTest
{
protected:
    void SetUp() override
    {
        WrdKpTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        // Doubled apostrophes in the SQL store single ones, so the names later read Úřad 'Sever'
        // and Odbor 'B'.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (13, 'G-O-13', %1, 'Úřad ''Sever''')"_s.arg(own));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (33, 'G-Z-33', %1, 13, 'Odbor ''B''')"_s.arg(
            own));
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES "
             "(53, 'G-K-53', %1, 33, 'Plán ''X''', '2.0')"_s.arg(own));
        QelRegisterPlanGeneration();
    }

    // The Back, Next and Finish buttons that the sheet enables, as the flags 1, 2 and 4.
    static int Buttons(CWizWrdKp& wizard)
    {
        int flags = 0;
        // Buttons with other captions add nothing. Next alone gives 2, Back and Next give 3, and
        // all three give 7.
        for (const QPushButton* button : wizard.findChildren<QPushButton*>()) {
            const QString text = button->text();
            const int flag = text.contains(u"Zpět"_s)    ? 1
                             : text.contains(u"Další"_s) ? 2
                             : text == u"Dokončit"_s     ? 4
                                                         : 0;
            if (button->isEnabled())
                flags |= flag;
        }
        return flags;
    }
    // The empty first entry is included, which is why the expected lists start with an empty
    // string.
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Saves a picture of the page only when the environment variable names a folder; otherwise it
    // just lets pending events run.
    static void Grab(CWizWrdKp& wizard, const char* name)
    {
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            wizard.grab().save(folder + u"/1422-"_s + QString::fromUtf8(name) + u".png"_s);
    }
    // The entries of the program's log so far.
    QStringList LogLines()
    {
        QFile log(Product().LogPath());
        // A log that cannot be opened counts as empty, so the number of lines can serve as a mark
        // before the first entry exists.
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts)
                                             : QStringList();
    }
    static void Go(CWizWrdKp& wizard, int command)
    {
        // The command takes the place of a click; the pending events are handled before the caller
        // looks at the page.
        ZyrSendCommand(&wizard, command);
        QApplication::processEvents();
    }
};

TEST_P(WizWrdKpTest, TheFourPagesChooseTheProcessorDocumentChapterAndOutput)
{
    // With no stored folder, page 4 has to fall back on the program's directory.
    WriteProfileString(u"Word"_s, u"Cesta"_s, QString());
    CWizWrdKp wizard;
    // The file name contains the current time, so the clock is fixed before the last page can be
    // activated.
    wizard.m_pagePar.SetClock([] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)); });
    wizard.AddPages();
    wizard.Start();
    QApplication::processEvents();
    EXPECT_EQ(wizard.windowTitle(), u"Vytvoření nového MS Word dokumentu."_s);

    // Page 1: the own node comes chosen; each empty field is refused by its caption.
    CWizWrdKpZpr& processor = wizard.m_pageZpr;
    EXPECT_EQ(Buttons(wizard), 2);
    EXPECT_EQ(Items(processor.Organisations()), (QStringList{QString(), u"Krajský úřad"_s, u"Úřad 'Sever'"_s}));
    // Each case fills one field more than the one before, so the refusal moves on to the next
    // empty field.
    const struct
    {
        const char* name;
        int node;
        QString organisation;
        QString box;
    } refusals[] = {
        {"no node", 0, QString(), u"Pole \"Název uzlu\" není vyplněné !"_s},
        {"no organisation", 1, QString(), u"Pole \"Název organizace zpracovatele\" není vyplněné !"_s},
        {"no processor", 1, u"Krajský úřad"_s, u"Pole \"Název zpracovatele\" není vyplněné !"_s},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        processor.Nodes()->setCurrentIndex(c.node);
        processor.Organisations()->setCurrentText(c.organisation);
        // This has to follow the choice of the organisation: an only processor is chosen
        // automatically, and the third case needs that choice undone.
        processor.Processors()->setCurrentIndex(0);
        m_boxes.m_texts.clear();
        Go(wizard, kCmdWizNext);
        // A refused Next leaves the wizard on its page.
        EXPECT_EQ(wizard.GetActiveIndex(), 0);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.box});
    }
    processor.Organisations()->setCurrentText(u"Úřad 'Sever'"_s);
    EXPECT_EQ(processor.GetProcessor(), u"Odbor 'B'"_s) << "an organisation's only processor is chosen";
    Grab(wizard, "1-zpracovatel");
    Go(wizard, kCmdWizNext);
    ASSERT_EQ(wizard.GetActiveIndex(), 1);

    // Page 2: the documents of the processor, its names reaching the database as values.
    CWizWrdKpKp& document = wizard.m_pageKp;
    EXPECT_EQ(Buttons(wizard), 3);
    EXPECT_EQ(Items(document.Names()), (QStringList{QString(), u"Plán 'X'"_s}));
    EXPECT_EQ(Items(document.Versions()), (QStringList{QString(), u"2.0"_s}));
    // Only the version goes back to its empty entry, so the refusal must name that field.
    document.Versions()->setCurrentIndex(0);
    m_boxes.m_texts.clear();
    Go(wizard, kCmdWizNext);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Verze dokumentu\" není vyplněné !"_s});
    // Going back and choosing another processor shows that page 2 reads its lists again: the
    // document of the first choice must be gone from them.
    Go(wizard, kCmdWizBack);
    processor.Organisations()->setCurrentText(u"Krajský úřad"_s);
    processor.Processors()->setCurrentText(u"Odbor A"_s);
    Go(wizard, kCmdWizNext);
    EXPECT_EQ(Items(document.Names()), (QStringList{QString(), u"Krizový plán"_s}));
    // The test selects nothing here; the processor's only document comes chosen.
    EXPECT_EQ(document.GetDocument(), 50);
    Grab(wizard, "2-dokument");
    Go(wizard, kCmdWizNext);
    ASSERT_EQ(wizard.GetActiveIndex(), 2);

    // Page 3: the document's chapter tree.
    CWizWrdKpKpobj& chapter = wizard.m_pageKpobj;
    EXPECT_EQ(Buttons(wizard), 3);
    ASSERT_EQ(chapter.Tree()->topLevelItemCount(), 1);
    // The three chapters directly below root chapter 60, in their stored order: 62, 61 and 63.
    EXPECT_EQ(chapter.Tree()->topLevelItem(0)->childCount(), 3);
    EXPECT_TRUE(chapter.SubChapters()->isChecked());
    // Index 1 is the second of them, chapter 61, which GetChapter returns after Next.
    chapter.Tree()->setCurrentItem(chapter.Tree()->topLevelItem(0)->child(1));
    Grab(wizard, "3-kapitola");
    Go(wizard, kCmdWizNext);
    ASSERT_EQ(wizard.GetActiveIndex(), 3);
    EXPECT_EQ(chapter.GetChapter(), 61);

    // Page 4: name and folder are offered anew on every activation.
    CWizWrdKpPar& output = wizard.m_pagePar;
    // Finish is enabled on this last page and on none before it.
    EXPECT_EQ(Buttons(wizard), 7);
    EXPECT_EQ(output.FileName()->text(), u"Krizový plán, ver. 1.0, 7.3.2026 09.05.04"_s);
    EXPECT_EQ(output.Folder()->text(), ProgramDirectory() + u'/');
    // Both the typed name and the old folder must give way when the page is entered again: the
    // name is built anew and the folder is the one stored in the meantime.
    output.FileName()->setText(u"Jiný"_s);
    WriteProfileString(u"Word"_s, u"Cesta"_s, m_folder.path() + u'/');
    Go(wizard, kCmdWizBack);
    Go(wizard, kCmdWizNext);
    EXPECT_EQ(output.FileName()->text(), u"Krizový plán, ver. 1.0, 7.3.2026 09.05.04"_s);
    EXPECT_EQ(output.Folder()->text(), m_folder.path() + u'/');

    // HTML output has neither title page nor contents; switched off again they stay unchecked.
    output.TitlePage()->setChecked(true);
    // Both boxes are checked first, so that switching to HTML has something to clear.
    output.Contents()->setChecked(true);
    output.Html()->click();
    EXPECT_FALSE(output.TitlePage()->isChecked() || output.TitlePage()->isEnabled());
    EXPECT_FALSE(output.Contents()->isChecked() || output.Contents()->isEnabled());
    Grab(wizard, "4-parametry-html");
    output.Html()->click();
    EXPECT_TRUE(output.TitlePage()->isEnabled() && output.Contents()->isEnabled());
    EXPECT_FALSE(output.TitlePage()->isChecked() || output.Contents()->isChecked());

    // The file dialog keeps the chosen file's title and folder.
    QString offered;
    // Stands in for the file dialog: it records what the page proposes and returns a path with two
    // dots in its file name.
    output.SetFileChooser([&](const QString& extension, const QString& filter, const QString& path) {
        offered = extension + u' ' + filter + u' ' + path;
        return u"/data/plany/Havarijní.plán.docx"_s;
    });
    output.OnBrowse();
    // The proposed path is folder and name without an extension; that is passed separately.
    EXPECT_EQ(offered,
              u"docx MS Word (*.docx)|*.docx|| "_s + m_folder.path() + u"/Krizový plán, ver. 1.0, 7.3.2026 09.05.04"_s);
    // Only the last extension is cut off, so Havarijní.plán.docx keeps its inner dot, and the
    // folder keeps its closing slash.
    EXPECT_EQ(output.FileName()->text(), u"Havarijní.plán"_s);
    EXPECT_EQ(output.Folder()->text(), u"/data/plany/"_s);
    output.Contents()->setChecked(true);
    Grab(wizard, "4-parametry");

    SWrdKpOptions options;
    // Collects the choices of the pages into one structure. The subchapters switch was never
    // touched and arrives checked, as page 3 offered it.
    wizard.Take(options);
    EXPECT_EQ(options.strFileName, u"Havarijní.plán"_s);
    EXPECT_TRUE(options.bContents && options.bSubChapters && !options.bHtml && !options.bTitlePage);
    // Joining the four names lets one comparison show which of them differs.
    EXPECT_EQ(options.strNazKp + u'|' + options.strIdeVerKp + u'|' + options.strNazOrg + u'|' + options.strNazZpr,
              u"Krizový plán|1.0|Krajský úřad|Odbor A"_s);
    wizard.reject();
}

// The connection lost while a page reads: the chapters after the second row, or the chapter that names the file
// inside its open. One message either way, in the log once; the page offers what it read.
TEST_P(WizWrdKpTest, AReadThatFailsOnAPageGivesOneMessageAndThePageOffersWhatItRead)
{
    struct Case
    {
        const char* title;
        int page; // the page whose activation reads
        // Picks the statement by a piece of its text and the fetch of it that fails.
        CDbFaultInjection::SFetch fetch;
        QString message;
    };
    // The tree is read in WBS order: G is the root, G.1 is chapter 62, and the third fetch, for
    // G.1.1, fails. The second case fails on the first fetch of root chapter 60, so no file name
    // can be made.
    const Case cases[] = {
        {"the chapter tree",
         2,
         {.containing = u"ORDER BY WbsKpObj"_s, .nth = 3},
         u"Kapitoly dokumentu se nepodařilo načíst všechny: "_s},
        {"the chapter of the file name",
         3,
         {.containing = u"KpObj.nKpObj=60"_s, .nth = 1},
         u"Chyba otevření KpObj: "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        WriteProfileString(u"Word"_s, u"Cesta"_s, QString());
        CWizWrdKp wizard;
        wizard.AddPages();
        wizard.Start();
        wizard.m_pageZpr.Organisations()->setCurrentText(u"Krajský úřad"_s);
        wizard.m_pageZpr.Processors()->setCurrentText(u"Odbor A"_s);
        std::optional<CDbFaultInjection> fault;
        qsizetype logged = 0;
        // For page 2 the loop presses Next twice and arms the fault before the second press, so
        // the earlier pages read undisturbed.
        for (int page = 1; page <= c.page; ++page) {
            if (page == c.page) {
                m_boxes.m_texts.clear();
                logged = LogLines().size();
                // 08S01 is the SQLSTATE of a lost communication link.
                fault.emplace(c.fetch, u"08S01"_s);
            }
            Go(wizard, kCmdWizNext);
            // The page becomes active even though its reading failed.
            ASSERT_EQ(wizard.GetActiveIndex(), page);
        }
        // Without this check a changed statement text would let the case run with no fault at all.
        EXPECT_TRUE(fault->HasFired());
        fault.reset();
        ASSERT_EQ(m_boxes.m_texts.size(), 1) << m_boxes.m_texts.join(u'\n').toStdString();
        // Only the beginning is compared; the rest is the text of the error itself.
        EXPECT_TRUE(m_boxes.m_texts.front().startsWith(c.message)) << m_boxes.m_texts.front().toStdString();
        // Only entries added since the mark count, and the injected error may be among them just
        // once.
        EXPECT_EQ(LogLines().mid(logged).filter(u"Vložená chyba"_s).size(), 1);
        if (c.page == 2) {
            // The document and its first chapter, read before the failure.
            const QTreeWidget* tree = wizard.m_pageKpobj.Tree();
            ASSERT_EQ(tree->topLevelItemCount(), 1);
            EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1);
            EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), u"Skrytá"_s);
        } else {
            EXPECT_EQ(wizard.m_pagePar.FileName()->text(), QString());
        }
        wizard.reject();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizWrdKpTest);

} // namespace ZYR_UNITY_ID
} // namespace
