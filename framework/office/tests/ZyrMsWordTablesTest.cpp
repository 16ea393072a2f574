#include "OfficeTestSupport.h"

#include <cmath>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

// A table as the tests compare it: per row the cells' texts and widths in twips.
struct SCellView
{
    QString text;
    long twips = 0;

    bool operator==(const SCellView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SCellView& cell)
{
    return out << '"' << cell.text.toStdString() << "\" " << cell.twips;
}

using CTableView = std::vector<std::vector<SCellView>>;

CTableView View(const CZyrDocTable& table)
{
    CTableView view;
    for (const CZyrDocRow& row : table.rows) {
        std::vector<SCellView>& cells = view.emplace_back();
        for (const CZyrDocCell& cell : row.cells) {
            QStringList texts;
            for (const CZyrDocParagraph& paragraph : cell.paragraphs)
                texts << paragraph.Text();
            cells.push_back({.text = texts.join(u'|'), .twips = std::lround(cell.dWidth * 20)});
        }
    }
    return view;
}

long Twips(double cm)
{
    return std::lround(cm * kZyrPointsPerCm * 20);
}

const long k45 = Twips(4.5);

struct STableCase
{
    const char* name;
    std::function<void(CZyrMsWord&)> build;
    CTableView table;
};

void RunTableCases(const std::vector<STableCase>& cases)
{
    for (const STableCase& c : cases) {
        SCOPED_TRACE(c.name);
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        c.build(t.word);
        EXPECT_EQ(View(FirstTable(t.word.GetActiveDocument().model)), c.table);
    }
}

TEST(ZyrMsWordTables, CellMovesRowsAndColumnsGrowTheTable)
{
    RunTableCases({
        {.name = "cell moves append rows after the last cell",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.TypeText(QStringLiteral("a"));
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.TypeText(QStringLiteral("b"));
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.TypeText(QStringLiteral("c"));
             },
         .table = {{{"a", k45}}, {{"b", k45}}, {{"c", k45}}}},
        {.name = "a word right and a column, six times, adds cells in creation order",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.TypeText(QStringLiteral("0"));
                 for (int i = 1; i <= 6; ++i) {
                     w.MoveRightWords(EZyrExtend::Move, 1);
                     w.InsertTableColumn(1.0);
                     w.TypeText(QString::number(i));
                 }
             },
         .table = {{{"0", k45}, {"1", 567}, {"2", 567}, {"3", 567}, {"4", 567}, {"5", 567}, {"6", 567}}}},
        {.name = "a column inside goes left of the cell, as wide",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.TypeText(QStringLiteral("a"));
                 w.InsertTableColumnPlain();
                 w.TypeText(QStringLiteral("n"));
             },
         .table = {{{"n", k45}, {"a", k45}}}},
        {.name = "a row goes above the selected one; from after the table below the last",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.TypeText(QStringLiteral("a"));
                 w.InsertTableRow();
                 w.TypeText(QStringLiteral("above"));
                 w.EndOfDocument();
                 w.InsertTableRow();
                 w.TypeText(QStringLiteral("below"));
             },
         .table = {{{"above", k45}}, {{"a", k45}}, {{"below", k45}}}},
        {.name = "down one line from the cell reaches the paragraph after the table",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.MoveDownLines(EZyrExtend::Move, 1);
                 w.InsertTableRow();
                 w.TypeText(QStringLiteral("new"));
             },
         .table = {{{"", k45}}, {{"new", k45}}}},
        {.name = "an empty paragraph after a table joins the new table to it",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.TypeText(QStringLiteral("a"));
                 w.EndOfDocument();
                 w.InsertTable(2.0, 0);
                 w.TypeText(QStringLiteral("b"));
             },
         .table = {{{"a", k45}}, {{"b", 1134}}}},
    });
}

TEST(ZyrMsWordTables, WidthsMergesAndSplits)
{
    RunTableCases({
        {.name = "a cell width is taken from the next cell",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.InsertTableColumn(4.5);
                 w.SetCellWidth(2.0);
                 w.TypeText(QStringLiteral("x"));
             },
         .table = {{{"x", 1134}, {"", Twips(7.0)}}}},
        {.name = "a selected row merges into one cell with the texts",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.TypeText(QStringLiteral("a"));
                 w.MoveRightWords(EZyrExtend::Move, 1);
                 w.InsertTableColumn(4.5);
                 w.MoveRightWords(EZyrExtend::Move, 1);
                 w.InsertTableColumn(4.5);
                 w.TypeText(QStringLiteral("c"));
                 w.SelectRow();
                 w.MergeCells();
                 w.TypeText(QStringLiteral(">"));
             },
         .table = {{{">a|c", Twips(13.5)}}}},
        {.name = "down one line, a new row, six words extended and merged give one cell below",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(2.0, 0);
                 for (int i = 0; i < 6; ++i) {
                     w.MoveRightWords(EZyrExtend::Move, 1);
                     w.InsertTableColumn(2.0);
                 }
                 w.MoveDownLines(EZyrExtend::Move, 1);
                 w.InsertTableRow();
                 w.MoveRightWords(EZyrExtend::Extend, 6);
                 w.MergeCells();
                 w.TypeText(QStringLiteral("m"));
             },
         .table = {std::vector<SCellView>(7, SCellView{.text = "", .twips = Twips(2.0)}), {{"m", Twips(14.0)}}}},
        {.name = "a split shares the width, the text stays in the first",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.TypeText(QStringLiteral("t"));
                 w.SplitCells(1, 3);
                 w.MoveRightCells(EZyrExtend::Move, 2);
                 w.TypeText(QStringLiteral("3"));
             },
         .table = {{{"t", 850}, {"", 850}, {"3", 850}}}},
        {.name = "the width read moves the caret left",
         .build =
             [](CZyrMsWord& w) {
                 w.InsertTable(4.5, 0);
                 w.TypeText(QStringLiteral("ab"));
                 EXPECT_NEAR(w.GetCellWidth(), 4.5, 1e-9);
                 w.TypeText(QStringLiteral("|"));
             },
         .table = {{{"a|b", k45}}}},
    });
    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    EXPECT_THROW(t.word.MergeCells(), CZyrComError);
    EXPECT_THROW(t.word.InsertTableRow(), CZyrComError);
    EXPECT_EQ(t.word.GetRowNumber(), 0);
    EXPECT_EQ(t.word.GetColumnNumber(), 0);
    t.word.InsertTable(4.5, -0.5);
    EXPECT_NEAR(FirstTable(t.word.GetActiveDocument().model).dLeftIndent, -0.5 * kZyrPointsPerCm, 1e-9);
    t.word.MoveRightCells(EZyrExtend::Move, 1);
    EXPECT_EQ(t.word.GetRowNumber(), 2);
    EXPECT_EQ(t.word.GetColumnNumber(), 1);
}

TEST(ZyrMsWordTables, BordersAreSetOnBothCellsOfAnEdge)
{
    struct SCase
    {
        const char* name;
        std::function<void(CZyrMsWord&)> format;
        // Per cell of the one row of two cells: left, right, top, bottom.
        std::vector<std::array<int, 4>> borders;
    };
    const std::vector<SCase> cases{
        {.name = "a new table has single 0.5 pt edges",
         .format = [](CZyrMsWord&) {},
         .borders = {{4, 4, 4, 4}, {4, 4, 4, 4}}},
        {.name = "the right edge of the first cell is the second one's left",
         .format = [](CZyrMsWord& w) { w.SetRightBorder150(); },
         .borders = {{4, 12, 4, 4}, {12, 4, 4, 4}}},
        {.name = "a box on the selected row",
         .format =
             [](CZyrMsWord& w) {
                 w.SelectRow();
                 w.SetCellBorders225();
             },
         .borders = {{18, 18, 18, 18}, {18, 18, 18, 18}}},
        {.name = "the inside vertical line only between selected cells",
         .format =
             [](CZyrMsWord& w) {
                 w.ClearCellBorders();
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.ClearCellBorders();
                 w.SelectRow();
                 w.SetInsideVerticalBorder075();
             },
         .borders = {{0, 6, 0, 0}, {6, 0, 0, 0}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        t.word.InsertTable(4.5, 0);
        t.word.InsertTableColumnPlain();
        c.format(t.word);
        const CZyrDocRow& row = FirstTable(t.word.GetActiveDocument().model).rows.front();
        ASSERT_EQ(row.cells.size(), c.borders.size());
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const CZyrDocBorders& b = row.cells[i].borders;
            EXPECT_EQ((std::array<int, 4>{b.nLeft.value_or(-1), b.nRight.value_or(-1), b.nTop.value_or(-1),
                                          b.nBottom.value_or(-1)}),
                      c.borders[i])
                << "cell " << i;
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
