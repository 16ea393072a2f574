/*
 * Runs the wizard command over the fixture's document tree and reads back the collected chapters,
 * headings, text, sections and files. Most tests call Run with a mode and a chapter: 0 writes and
 * saves the document from that chapter down, 1 previews one chapter, 2 adds its sub-chapters, and
 * 3 shows headings and comments. The results stay in m_chapters, m_strError and the office object,
 * so a test quits the office program before a run that must not see the earlier document.
 */
#include "framework/util/ZyrFolders.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"
#include "plan/view/PlanCommandIds.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCommandIds.h"

#include <QDir>

namespace {
namespace ZYR_UNITY_ID {

using ChapterLoopTest = WrdKpTest;

// "key level own path" per collected chapter, the paths below the output folder.
QStringList Collected(const SWrdKpChapters& chapters, const QString& folder)
{
    // The lists in the chapters run in parallel: index j gives the key, level, own-file mark and
    // path of one chapter.
    QStringList rows;
    for (size_t j = 0; j < chapters.Size(); ++j) {
        QString path = chapters.paths[qsizetype(j)];
        path.remove(folder);
        // The path goes in last, so a percent sign in it cannot be taken for a place marker.
        rows << u"%1 %2 %3 %4"_s.arg(chapters.keys[j]).arg(chapters.levels[j]).arg(chapters.ownFile[j]).arg(path);
    }
    return rows;
}

TEST_P(ChapterLoopTest, TheSubtreeIsCollectedInDocumentOrderWithItsLevelsFilesAndFolders)
{
    // In the strings below, 67 has level 1 and no file of its own, so it shares Plan/Uvod with 61;
    // 68 goes on to level 2 but stays in that file too. Chapter 62 comes before 61, so the order
    // is not that of the keys.
    ASSERT_TRUE(Run(0, 60)) << m_strError.toStdString() << m_boxes.m_texts.join(u'|').toStdString();
    // Every child of the root takes level 1 and a file, hidden or not; below, a hidden or picture chapter keeps
    // its parent's level and, hidden, its parent's file.
    EXPECT_EQ(Collected(m_chapters, m_folder.path() + u'/'),
              (QStringList{u"60 0 1 Plan/"_s, u"62 1 1 Plan/Skryta"_s, u"66 2 1 Plan/Skryta/Pod_skrytou"_s,
                           u"61 1 1 Plan/Uvod"_s, u"65 2 1 Plan/Uvod/Podkapitola"_s, u"67 1 0 Plan/Uvod"_s,
                           u"68 2 0 Plan/Uvod"_s, u"63 1 1 Plan/Obrazky"_s, u"64 2 1 Plan/Obrazky/Detail"_s}));
}

TEST_P(ChapterLoopTest, EachModeWritesItsHeadingsAtTheirLevels)
{
    // In mode 0 the levels count from the starting chapter: "Pod skrytou" is at level 2 in the
    // whole document and at level 1 when the run starts at 62. The mode outweighs the option: mode
    // 1 writes a single heading although subChapters is true.
    const struct
    {
        const char* name;
        int mode;
        long chapter;
        bool subChapters;
        QStringList headings;
    } cases[] = {
        {"the whole document: hidden names and the picture chapter without heading",
         0,
         60,
         true,
         {u"2|Pod skrytou"_s, u"1|Úvod"_s, u"2|Podkapitola"_s, u"2|Hluboká"_s, u"2|Detail"_s}},
        {"the root alone writes no chapter", 0, 60, false, {}},
        {"a hidden chapter's children start at level 1", 0, 62, true, {u"1|Pod skrytou"_s}},
        {"the preview of the root writes nothing", 1, 60, true, {}},
        {"the preview of a chapter alone", 1, 61, true, {u"1|Úvod"_s}},
        {"the preview with sub-chapters", 2, 61, true, {u"1|Úvod"_s, u"2|Podkapitola"_s, u"2|Hluboká"_s}},
        {"a chapter below the root starts with its ancestor's heading", 3, 65, true, {u"1|Úvod"_s, u"2|Podkapitola"_s}},
    };
    // Each whole document replaces the previous one's file.
    m_boxes.m_answer = EZyrAnswer::Yes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the headings and the path could be those of the previous case.
        m_word.word.Quit();
        ASSERT_TRUE(Run(c.mode, c.chapter, [&](SWrdKpOptions& o) { o.bSubChapters = c.subChapters; }))
            << m_strError.toStdString();
        EXPECT_EQ(Headings(), c.headings);
        // The previews stay unsaved; the whole document is saved under its name.
        EXPECT_EQ(m_word.word.GetActiveDocument().strPath.isEmpty(), c.mode != 0);
    }
}

TEST_P(ChapterLoopTest, TheCommentPreviewShowsHeadingsAndCommentsOnly)
{
    // One stored description serves both chapter 61 and its sub-chapter 65, hence the count of 2
    // in the second half.
    const long description = StoreDocument("{\\rtf1\\ansi Popis kapitoly\\par}");
    Exec(u"UPDATE KpObj SET nDocPopKpOb = %1 WHERE nKpObj IN (61, 65)"_s.arg(description));
    ASSERT_TRUE(Run(3, 61)) << m_strError.toStdString();
    EXPECT_TRUE(Text().contains(u"Poznámka k úvodu"_s)) << Text().toStdString();
    EXPECT_FALSE(Text().contains(u"Popis kapitoly"_s));

    m_word.word.Quit();
    // Mode 2 is the reverse of mode 3: descriptions appear and comments do not.
    ASSERT_TRUE(Run(2, 61)) << m_strError.toStdString();
    EXPECT_FALSE(Text().contains(u"Poznámka k úvodu"_s));
    EXPECT_EQ(Text().count(u"Popis kapitoly"_s), 2);
}

TEST_P(ChapterLoopTest, NoChapterEndsSilentlyAndAnExistingFileIsReplacedOnlyWhenAsked)
{
    // Key 0 means no chapter: the run returns false, but sets no error text and opens no document.
    EXPECT_FALSE(Run(1, 0));
    EXPECT_TRUE(m_strError.isEmpty());
    EXPECT_TRUE(m_word.word.GetDocuments().empty());

    ASSERT_TRUE(Run(0, 60));
    EXPECT_TRUE(QFile::exists(m_folder.path() + u"/Plán.docx"_s));
    EXPECT_EQ(GetProfileString(u"Word"_s, u"Cesta"_s), m_folder.path() + u'/');
    m_boxes.m_answer = EZyrAnswer::No;
    // The file of the first run is still there, so the answer No ends this run with an error.
    EXPECT_FALSE(Run(0, 60));
    EXPECT_EQ(m_strError, u"Nepodařilo se otevřít nebo uložit soubor Microsoft Word !"_s);
}

// The whole document as the menu starts it, on the command's own connection (the embedded file's is the program's):
// its wizard opens on its record before the run opens the connection, and the document is written on it.
TEST_P(ChapterLoopTest, TheWholeDocumentAsTheMenuStartsItOpensItsWizardAndWritesOnTheCommandsConnection)
{
    // Built without a database argument, so the command works on its own connection and not on one
    // that the test hands over.
    CTrWizWrdKp command;
    command.SetMsWord(&m_word.word);
    // Set inside the callback, so the test can tell that the wizard was asked at all.
    bool asked = false;
    // The callback takes the place of the dialog: it fills in the options and the chapter, and
    // returns true to let the run go on.
    command.SetWizard([&](CTrWizWrdKp& run) {
        asked = true;
        EXPECT_TRUE(run.GetWizardRecord() && run.GetWizardRecord()->IsOpen());
        SWrdKpOptions& o = run.Options();
        o.strFileName = u"Plán"_s;
        o.strFolder = m_folder.path() + u'/';
        run.SetChapter(61);
        return true;
    });
    // Emptied first, so the check below covers only the boxes shown by this run.
    m_boxes.m_texts.clear();
    EXPECT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_TRUE(asked);
    EXPECT_EQ(m_boxes.m_texts, QStringList());
    // The callback leaves bSubChapters alone, so these headings also show that sub-chapters are
    // written by default.
    EXPECT_EQ(Headings(), (QStringList{u"1|Úvod"_s, u"2|Podkapitola"_s, u"2|Hluboká"_s}));
    EXPECT_TRUE(QFile::exists(m_folder.path() + u"/Plán.docx"_s));
    // Keeps a copy of the document for a look by hand, only when the variable names a folder;
    // QFile::copy does not replace a file already there.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        QFile::copy(m_folder.path() + u"/Plán.docx"_s,
                    folder + (IsSqlite() ? u"/1422-sqlite.docx"_s : u"/1422-pg.docx"_s));
}

TEST_P(ChapterLoopTest, AStoredWordFileIsInsertedByItsContentAndItsTemporaryCopyRemoved)
{
    CRsSoub file;
    ASSERT_TRUE(file.Open());
    file.AddNew();
    file.m_strNazSoub = u"kapitola"_s;
    // The stored extension is neither what the content is nor a plain extension.
    file.m_strExtSoub = u"../doc"_s;
    file.m_DataSoub.SetData(QByteArrayLiteral("{\\rtf1\\ansi Vlo\\'9een\\'fd soubor\\par}"));
    // Read after SetData, because the length comes from the data just stored.
    file.m_nDelkaSoub = long(file.m_DataSoub.GetLength());
    ASSERT_TRUE(file.Update());
    const long description = StoreDocument("{\\rtf1\\ansi Popis\\par}");
    // The chapter gets both a file and a description, so the run has to choose between them.
    Exec(u"UPDATE KpObj SET KodTypuKpObj = 50, nSoub = %1, nDocPopKpOb = %2 WHERE nKpObj = 65"_s.arg(file.GetKey())
             .arg(description));
    // The copies that this insertion could leave, not the files of tests running beside this one.
    const auto copies = [] { return QDir(GetTempFolder()).entryList({u"Zyr*.doc"_s}, QDir::Files); };
    // Taken before the run; an equal list afterwards means that the temporary copy is gone.
    const QStringList before = copies();
    ASSERT_TRUE(Run(1, 65)) << m_strError.toStdString();
    EXPECT_TRUE(Text().contains(u"Vložený soubor"_s)) << Text().toStdString();
    EXPECT_FALSE(Text().contains(u"Popis"_s)) << "the file stands in place of the description";
    EXPECT_EQ(copies(), before);
}

TEST_P(ChapterLoopTest, AChapterOfTheOtherOrientationStartsASectionOfItsOwn)
{
    // Only 65 is switched, so 68 after it must return to the first orientation, which makes three
    // sections out of three headings.
    Exec(u"UPDATE KpObj SET Log015 = 'A' WHERE nKpObj = 65"_s);
    ASSERT_TRUE(Run(2, 61)) << m_strError.toStdString();
    QStringList sections;
    for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections)
        sections << QString::number(section.page.nOrientation) + u' ' + ZyrDocStoryText(section.body).simplified();
    EXPECT_EQ(sections, (QStringList{u"0 Úvod"_s, u"1 Podkapitola"_s, u"0 Hluboká"_s}));
}

// Needs no database, as ModeOfCommand is static, so it is a plain TEST outside the fixture.
TEST(ChapterLoopModes, TheRoutedCommandsChooseTheirModes)
{
    EXPECT_EQ(CTrWizWrdKp::ModeOfCommand(kCmdWordDocument), 0);
    EXPECT_EQ(CTrWizWrdKp::ModeOfCommand(kCmdWordPreviewChapter), 1);
    EXPECT_EQ(CTrWizWrdKp::ModeOfCommand(kCmdWordPreviewSubchapters), 2);
    EXPECT_EQ(CTrWizWrdKp::ModeOfCommand(kCmdWordPreviewComment), 3);
}

// Parameterised tests run only once they are instantiated, which happens here for the databases.
ZYR_INSTANTIATE_DATABASE_TESTS(ChapterLoopTest);

} // namespace ZYR_UNITY_ID
} // namespace
