/*
 * Checks how selections in a word-processor table grow from text into blocks of cells, and what
 * shading, merging, cutting and pasting do with such blocks. Each case starts from a fresh
 * document with a grid of two rows and three cells, runs a short series of caret moves and edits,
 * and compares the whole table with a compact text picture of its rows. Since a selection cannot
 * be seen in that picture, the cases make it visible by shading it, typing at its end or merging
 * it.
 */
#include "OfficeTestSupport.h"

#include <cmath>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

// Blocks of cells: extending over cells, merging blocks over rows, cutting and pasting cells.

// Per row its cells as "texts[#][*][^|v] twips": the cell's paragraphs joined by '/', '#' for a
// shaded paragraph, '*' for cell shading, '^' for the top of a merge over rows and 'v' for a cell continuing it.
std::vector<std::string> RowsOf(const CZyrDocTable& table)
{
    // An empty cell leaves only a space and its width, so two of them in a row read " 1701 |
    // 1701". The double space in the expected strings is therefore meaningful.
    std::vector<std::string> rows;
    for (const CZyrDocRow& row : table.rows) {
        QStringList cells;
        for (const CZyrDocCell& cell : row.cells) {
            QStringList texts;
            bool shadedParagraph = false;
            for (const CZyrDocParagraph& paragraph : cell.paragraphs) {
                texts << paragraph.Text();
                // A paragraph without a shading value of its own counts as unshaded, the same as
                // one set to 0. One shaded paragraph is enough to mark the cell.
                shadedParagraph = shadedParagraph || paragraph.format.nShading.value_or(0) != 0;
            }
            QString view = texts.join(u'/');
            if (shadedParagraph)
                view += u'#';
            if (cell.nShading != 0)
                view += u'*';
            if (cell.eVerticalMerge == EZyrVerticalMerge::First)
                view += u'^';
            if (cell.eVerticalMerge == EZyrVerticalMerge::Continued)
                view += u'v';
            // Widths are held in points and shown in twips, 20 to a point, so 85.05 points read
            // 1701. Rounding keeps small floating-point differences out of the comparison.
            cells << view + u' ' + QString::number(std::lround(cell.dWidth * 20));
        }
        rows.push_back(cells.join(QStringLiteral(" | ")).toStdString());
    }
    return rows;
}

struct SBlockCase
{
    const char* name;
    std::function<void(CZyrMsWord&)> build;
    std::vector<std::string> rows;
};

void RunBlockCases(const std::vector<SBlockCase>& cases)
{
    // A new document for each case keeps caret, selection and table changes from leaking into the
    // next one.
    for (const SBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        TypeCellGrid(t.word);
        c.build(t.word);
        EXPECT_EQ(RowsOf(FirstTable(t.word.GetActiveDocument().model)), c.rows);
    }
}

// Shades what the selection covers, then types at its end.
std::function<void(CZyrMsWord&)> ShadeAndType(std::function<void(CZyrMsWord&)> select)
{
    // The selection function is captured by value because the returned function runs long after
    // the parameter is gone. The shading shows which cells were covered and whether they were
    // taken as text (#) or as cells (*). The X lands behind the selected text without replacing
    // it, which shows where the selection ends.
    return [select](CZyrMsWord& w) {
        select(w);
        w.SetShading10();
        w.TypeText(QStringLiteral("X"));
    };
}

TEST(ZyrMsWordCellBlocks, ExtendingOverCellsMakesBlocks)
{
    // From the start of "ab", two characters cover the text, the third passes its end and turns
    // the selection into a block of that cell, and the fourth adds "cd". Counted in words, the
    // first covers "ab" and the second already reaches "cd". Surplus steps are dropped at the
    // row's end and never go on into the next row.
    RunBlockCases({
        {.name = "characters up to the end of the text stay text: the paragraph is shaded",
         .build = ShadeAndType([](CZyrMsWord& w) { w.MoveRightChars(EZyrExtend::Extend, 2); }),
         .rows = {"abX# 1701 | cd 1701 | ef 1701", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "the character passing the end makes the block of the anchor cell",
         .build = ShadeAndType([](CZyrMsWord& w) { w.MoveRightChars(EZyrExtend::Extend, 3); }),
         .rows = {"abX* 1701 | cd 1701 | ef 1701", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "each further character adds a cell",
         .build = ShadeAndType([](CZyrMsWord& w) { w.MoveRightChars(EZyrExtend::Extend, 4); }),
         .rows = {"ab* 1701 | cdX* 1701 | ef 1701", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "from inside the text the block begins at the cell's start",
         .build =
             [](CZyrMsWord& w) {
                 w.MoveRightChars(EZyrExtend::Move, 1);
                 // Of these three characters the first takes "b", the second passes the end of the
                 // cell and the third adds the next cell. The merged text starts with "ab", so the
                 // "a" before the anchor belongs to the block too.
                 w.MoveRightChars(EZyrExtend::Extend, 3);
                 w.MergeCells();
             },
         .rows = {"ab/cd 3402 | ef 1701", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "characters stop at the row's end",
         .build = ShadeAndType([](CZyrMsWord& w) { w.MoveRightChars(EZyrExtend::Extend, 9); }),
         .rows = {"ab* 1701 | cd* 1701 | efX* 1701", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "words: the unit from the end of the text takes in the next cell",
         .build = ShadeAndType([](CZyrMsWord& w) { w.MoveRightWords(EZyrExtend::Extend, 2); }),
         .rows = {"ab* 1701 | cdX* 1701 | ef 1701", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "words stop at the row's end",
         .build = ShadeAndType([](CZyrMsWord& w) { w.MoveRightWords(EZyrExtend::Extend, 6); }),
         .rows = {"ab* 1701 | cd* 1701 | efX* 1701", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "a line down from a cell makes the column of both rows",
         .build = ShadeAndType([](CZyrMsWord& w) {
             // The block spans the same column in both rows; it does not run through "ef" and "gh"
             // as a text selection would.
             w.MoveRightCells(EZyrExtend::Move, 1);
             w.MoveDownLines(EZyrExtend::Extend, 1);
         }),
         .rows = {"ab 1701 | cd* 1701 | ef 1701", "gh 1701 | ijX* 1701 | kl 1701"}},
        {.name = "a line down from a block of two cells makes the rectangle",
         .build = ShadeAndType([](CZyrMsWord& w) {
             w.MoveRightWords(EZyrExtend::Extend, 2);
             w.MoveDownLines(EZyrExtend::Extend, 1);
         }),
         .rows = {"ab* 1701 | cd* 1701 | ef 1701", "gh* 1701 | ijX* 1701 | kl 1701"}},
    });
}

TEST(ZyrMsWordCellBlocks, MergesOverRowsAndCutAndPaste)
{
    RunBlockCases({
        {.name = "a rectangle over two rows merges down the column, the texts in the top cell",
         .build =
             [](CZyrMsWord& w) {
                 w.MoveRightWords(EZyrExtend::Extend, 2);
                 w.MoveDownLines(EZyrExtend::Extend, 1);
                 // The texts are gathered row by row as separate paragraphs, and the width is the
                 // sum of both columns, 2 * 1701 = 3402. The lower row keeps an empty continuing
                 // cell of the same width, so both rows still have matching edges. The caret ends
                 // at the start of the merged cell, which the typed ">" shows.
                 w.MergeCells();
                 w.TypeText(QStringLiteral(">"));
             },
         .rows = {">ab/cd/gh/ij^ 3402 | ef 1701", "v 3402 | kl 1701"}},
        {.name = "empty cells give nothing to the merged cell",
         .build =
             [](CZyrMsWord& w) {
                 w.MoveRightChars(EZyrExtend::Extend, 3);
                 // Empties the first cell so that the merge with "gh" below has nothing to take
                 // from it. The result is "gh" and not "/gh": an empty cell adds no paragraph.
                 w.Cut();
                 w.MoveDownLines(EZyrExtend::Extend, 1);
                 w.MergeCells();
             },
         .rows = {"gh^ 1701 | cd 1701 | ef 1701", "v 1701 | ij 1701 | kl 1701"}},
        {.name = "a cut block of cells is emptied, the caret at its first cell",
         .build =
             [](CZyrMsWord& w) {
                 w.MoveRightChars(EZyrExtend::Extend, 4);
                 w.Cut();
                 w.TypeText(QStringLiteral("X"));
             },
         .rows = {"X 1701 |  1701 | ef 1701", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "pasted cells fill the cells from the caret's one rightwards and stay selected",
         .build =
             [](CZyrMsWord& w) {
                 w.MoveRightChars(EZyrExtend::Extend, 4);
                 w.Cut();
                 w.MoveDownLines(EZyrExtend::Move, 1);
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 // Pasting replaces the texts of "ij" and "kl" and inserts no new cells. Shading
                 // right afterwards proves that both filled cells are still selected.
                 w.Paste();
                 w.SetShading10();
             },
         .rows = {" 1701 |  1701 | ef 1701", "gh 1701 | ab* 1701 | cd* 1701"}},
        {.name = "one pasted cell stays selected as a block of cells",
         .build =
             [](CZyrMsWord& w) {
                 w.MoveRightChars(EZyrExtend::Extend, 3);
                 w.Cut();
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.Paste();
                 // With the pasted cell selected as a block, one more character takes in "ef" at
                 // once. Had the paste left a plain caret, this step would have selected text
                 // only, and the merge would not give "ab/ef".
                 w.MoveRightChars(EZyrExtend::Extend, 1);
                 w.MergeCells();
             },
         .rows = {" 1701 | ab/ef 3402", "gh 1701 | ij 1701 | kl 1701"}},
        {.name = "cut text of one paragraph is pasted at the caret",
         .build =
             [](CZyrMsWord& w) {
                 w.MoveRightChars(EZyrExtend::Extend, 1);
                 w.Cut();
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 // After the move to the cell, one character to the right leaves the caret behind
                 // "cd" and not after the "c", so the cut "a" ends up last.
                 w.MoveRightChars(EZyrExtend::Move, 1);
                 w.Paste();
             },
         .rows = {"b 1701 | cda 1701 | ef 1701", "gh 1701 | ij 1701 | kl 1701"}},
    });

    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    TypeCellGrid(t.word);
    const std::vector<std::string> before = RowsOf(FirstTable(t.word.GetActiveDocument().model));
    // Cells that do not fit into the row are refused, and nothing changes.
    t.word.MoveRightWords(EZyrExtend::Extend, 2);
    // Cutting and pasting in the same place puts the table back as it was while keeping two cells
    // ready to paste, so the earlier picture can still be used for the comparison.
    t.word.Cut();
    t.word.Paste();
    t.word.MoveRightCells(EZyrExtend::Move, 3);
    EXPECT_THROW(t.word.Paste(), CZyrComError);
    EXPECT_EQ(RowsOf(FirstTable(t.word.GetActiveDocument().model)), before);
    // Cells of unequal edges are no rectangle.
    t.word.MoveDownLines(EZyrExtend::Move, 1);
    t.word.MoveLeftCells(EZyrExtend::Move, 2);
    // Changing the width of one cell in the lower row moves its edges away from those above. A
    // selection over both rows then has no common left and right edge, and the merge must throw.
    t.word.SetCellWidth(2.0);
    t.word.MoveUpLines(EZyrExtend::Extend, 1);
    EXPECT_THROW(t.word.MergeCells(), CZyrComError);
}

} // namespace ZYR_UNITY_ID
} // namespace
