/*
 * Checks where font and shading calls on table selections end up: in the text, in the paragraph
 * marks, in the paragraphs or in the cells. Each case replays its calls on a new document;
 * ParagraphsOf then turns the body into one line per paragraph, which is compared with the
 * expected lines, and the cell shading is compared separately. The last part writes a document to
 * a file, reads it back and expects the same lines again.
 */
#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocxReader.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

// Formats of paragraph marks and paragraph shading.

QString FontOf(const CZyrDocCharFormat& format)
{
    // A format that sets neither name nor size gives " 0", the blank and zero seen in many of the
    // expected lines.
    return format.strFont + u' ' + QString::number(format.dSize);
}

// Per paragraph of the body, cells included: "text|font of its first run|font of its mark", and
// "|shading" when it is shaded.
std::vector<std::string> ParagraphsOf(const CZyrDocModel& model)
{
    std::vector<std::string> paragraphs;
    for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(model.m_sections.front().body)) {
        QString view = paragraph->Text() + u'|';
        // A paragraph without inlines has no first run, so its middle field stays empty, as in
        // "||Arial 9".
        if (!paragraph->inlines.empty())
            view += FontOf(paragraph->inlines.front().format);
        view += u'|' + FontOf(paragraph->markFormat);
        // Unset and 0 both count as unshaded. The dereference below is valid because only a set
        // value can differ from 0.
        if (paragraph->format.nShading.value_or(0) != 0)
            view += u'|' + QString::number(*paragraph->format.nShading);
        paragraphs.push_back(view.toStdString());
    }
    return paragraphs;
}

struct SMarkCase
{
    const char* name;
    std::function<void(CZyrMsWord&)> build;
    std::vector<std::string> paragraphs;
    // Shading of the first table's cells, row by row.
    std::vector<int> cellShading;
};

// A table of one row of two cells.
void TwoCells(CZyrMsWord& w)
{
    w.InsertTable(3.0, 0);
    // The table starts with one cell, and this call adds the second.
    w.InsertTableColumnPlain();
}

TEST(ZyrMsWordMarks, FontsOnCellsReachTheirMarksAndShadingTheParagraphs)
{
    // The last line of each list is the paragraph that follows the table, which the calls leave
    // empty and without a font: "|| 0".
    const std::vector<SMarkCase> cases{
        {.name = "a font on a selected row sets the cells' marks; empty cells type in it",
         .build =
             [](CZyrMsWord& w) {
                 TwoCells(w);
                 w.SelectRow();
                 w.SetFont(QStringLiteral("Arial"), 9);
                 // A move from a selected row goes to its first cell, so "a" lands there and "b"
                 // in the second.
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.TypeText(QStringLiteral("a"));
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.TypeText(QStringLiteral("b"));
             },
         .paragraphs = {"a|Arial 9|Arial 9", "b|Arial 9|Arial 9", "|| 0"},
         .cellShading = {0, 0}},
        {.name = "a font on a collapsed selection changes only what is typed there",
         .build =
             [](CZyrMsWord& w) {
                 TwoCells(w);
                 // Nothing is selected, so the font holds for the typing that follows and the mark
                 // stays at " 0"; moving to the next cell drops it.
                 w.SetFont(QStringLiteral("Arial"), 9);
                 w.TypeText(QStringLiteral("a"));
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.TypeText(QStringLiteral("b"));
             },
         .paragraphs = {"a|Arial 9| 0", "b| 0| 0", "|| 0"},
         .cellShading = {0, 0}},
        {.name = "a row added by a cell move keeps the marks of the last row",
         .build =
             [](CZyrMsWord& w) {
                 TwoCells(w);
                 w.SelectRow();
                 w.SetFont(QStringLiteral("Arial"), 9);
                 w.MoveRightCells(EZyrExtend::Move, 2);
                 // The move of two cells above ended in the last cell; one more step adds a row,
                 // and "c" goes into its first cell.
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.TypeText(QStringLiteral("c"));
             },
         .paragraphs = {"||Arial 9", "||Arial 9", "c|Arial 9|Arial 9", "||Arial 9", "|| 0"},
         .cellShading = {0, 0, 0, 0}},
        {.name = "a new paragraph of an empty one keeps its mark",
         .build =
             [](CZyrMsWord& w) {
                 TwoCells(w);
                 w.SelectRow();
                 w.SetFont(QStringLiteral("Arial"), 9);
                 // Collapses the selection to its start, the first cell, so the new paragraph
                 // makes that cell hold two, both with the Arial mark.
                 w.MoveLeftChars(EZyrExtend::Move, 1);
                 w.TypeParagraph();
                 w.TypeText(QStringLiteral("d"));
             },
         .paragraphs = {"||Arial 9", "d|Arial 9|Arial 9", "||Arial 9", "|| 0"},
         .cellShading = {0, 0}},
        {.name = "shading in the text of a cell shades the paragraph, on a row the cells",
         .build =
             [](CZyrMsWord& w) {
                 TwoCells(w);
                 w.TypeText(QStringLiteral("p"));
                 // The cursor stands in text, so the paragraph takes the shading. The same call on
                 // the selected row below shades the cells and leaves the second cell's paragraph
                 // unshaded.
                 w.SetShading10();
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.SelectRow();
                 w.SetShading10();
             },
         .paragraphs = {"p| 0| 0|10", "|| 0", "|| 0"},
         .cellShading = {10, 10}},
        {.name = "a one-cell row selected is a cell",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(3.0, 0);
                 // With a single cell the row selection must still count as a cell selection: the
                 // shading goes to the cell, and its paragraph shows none.
                 w.SelectRow();
                 w.SetShading10();
                 w.ClearShading();
                 w.SetShading10();
             },
         .paragraphs = {"|| 0", "|| 0"},
         .cellShading = {10}},
    };
    for (const SMarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        c.build(t.word);
        const CZyrDocModel& model = t.word.GetActiveDocument().model;
        EXPECT_EQ(ParagraphsOf(model), c.paragraphs);
        std::vector<int> shading;
        // Flattens the rows in order, so a row added during the case shows up as further entries.
        for (const CZyrDocRow& row : FirstTable(model).rows)
            for (const CZyrDocCell& cell : row.cells)
                shading.push_back(cell.nShading);
        EXPECT_EQ(shading, c.cellShading);
    }

    // Outside a table the selected paragraph is shaded, and the file keeps shading and marks.
    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    TwoCells(t.word);
    t.word.SelectRow();
    t.word.SetFont(QStringLiteral("Arial"), 9);
    t.word.EndOfDocument();
    t.word.TypeText(QStringLiteral("konec"));
    // Extends the selection from the end of "konec" back to its start, so the shading is applied
    // to selected text outside the table.
    t.word.HomeKey(EZyrExtend::Extend);
    t.word.SetShading10();
    const std::vector<std::string> before = ParagraphsOf(t.word.GetActiveDocument().model);
    // The text after the table has neither the Arial of the row nor its mark, only the shading.
    EXPECT_EQ(before.back(), "konec| 0| 0|10");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("znacky.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(t.word.GetActiveDocument().model, path));
    CZyrDocModel read;
    QString error;
    ASSERT_TRUE(CZyrDocxReader::ReadFile(path, read, error)) << error.toStdString();
    // The marks of the empty cells have no text to carry their font, so they match only if the
    // file stores the marks themselves.
    EXPECT_EQ(ParagraphsOf(read), before);
}

} // namespace ZYR_UNITY_ID
} // namespace
