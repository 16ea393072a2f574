#include "framework/ui/lists/ZyrListModel.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// The texts of every row, cells joined by "|", as the view reads them.
QStringList Shown(const CZyrListModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.data(model.index(row, column)).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// Rows keep only their filled cells: whatever order cells are written, emptied or their columns removed in, each
// column shows its own text and an empty one nothing.
TEST(ZyrListModel, EachColumnShowsItsOwnTextWhateverTheOrderOfWritingEmptyingAndRemoving)
{
    CZyrListModel model;
    for (const char* caption : {"A", "B", "C", "D"})
        model.AppendColumn(QString::fromLatin1(caption), 0);
    std::vector<CZyrListModel::Row> rows;
    rows.push_back({7, {{1, "b1"}, {3, "d1"}}});
    rows.push_back({8, {}});
    model.AppendRows(std::move(rows));
    model.InsertRow(1, 9, "a2");
    model.InsertRow(3, 10, "");
    EXPECT_EQ(Shown(model), (QStringList{"|b1||d1", "a2|||", "|||", "|||"}));
    EXPECT_EQ(model.GetKey(1), 9);

    model.SetCell(1, 3, "d2");
    model.SetCell(1, 2, "c2");
    model.SetCell(0, 1, "B1");
    model.SetCell(0, 0, "a1");
    model.SetCell(2, 2, "c3");
    EXPECT_EQ(Shown(model), (QStringList{"a1|B1||d1", "a2||c2|d2", "||c3|", "|||"}));

    model.SetCell(1, 2, "");
    model.SetCell(3, 1, "");
    model.SetCell(0, 4, "beyond the columns");
    EXPECT_EQ(Shown(model), (QStringList{"a1|B1||d1", "a2|||d2", "||c3|", "|||"}));

    model.RemoveColumn(1);
    EXPECT_EQ(Shown(model), (QStringList{"a1||d1", "a2||d2", "|c3|", "||"}));
    EXPECT_EQ(model.GetCell(0, 2), "d1");
    EXPECT_EQ(model.GetCell(2, 1), "c3");
    model.RemoveColumn(0);
    EXPECT_EQ(Shown(model), (QStringList{"|d1", "|d2", "c3|", "|"}));
}

} // namespace ZYR_UNITY_ID
} // namespace
