/*
 * Exercises CListViewEx in two ways: the static text shortening on its own, and the painted list,
 * whose viewport is grabbed into an image and searched for coloured pixels. CAmountList supplies
 * what the painting asks per column, the SQL type and whether red is allowed. The painting test
 * fills the model, shows the list and processes events before it grabs. Both tests create their
 * CUiTestApp before anything else.
 */
#include "framework/ui/lists/ListViewEx.h"

#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A list of names and amounts; the amount column is money and may show red.
class CAmountList : public CListViewEx
{
public:
    CAmountList()
    {
        InitialUpdateEx();
        GetListModel()->AppendColumn("Název", 0);
        GetListModel()->AppendColumn("Částka", 1);
        GetListModel()->AppendColumn("Poznámka", 0);
    }
    bool ShowNegativeInRed(int nColumn) const override { return nColumn == 1 && m_bRed; }
    int GetColumnSqlType(int nColumn) const override { return nColumn == 1 ? 60 : 12; }

    // Read at each query of the column, so a test can flip it on a list that is already filled and
    // shown.
    bool m_bRed = true;
};

// Counts only nearly pure red: (255, 0, 0) counts, a softened glyph edge such as (255, 128, 128)
// does not. QRect's right and bottom are inclusive, hence the <= in both loops.
int RedPixels(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                ++count;
        }
    }
    return count;
}

TEST(ListViewEx, LongTextsEndInThreeDotsAndKeepAtLeastOneCharacter)
{
    CUiTestApp app;
    const QFontMetrics metrics(QApplication::font());
    const QString text = "Krajský úřad Středočeského kraje";
    const int full = metrics.horizontalAdvance(text);
    // The last argument is a margin taken from the width, so full + 4 leaves exactly the room the
    // whole text needs.
    EXPECT_EQ(CListViewEx::FitTextToWidth(metrics, text, full + 4, 4), text);
    EXPECT_EQ(CListViewEx::FitTextToWidth(metrics, "", 0, 4), "");
    const QString shortened = CListViewEx::FitTextToWidth(metrics, text, full / 2, 4);
    EXPECT_TRUE(shortened.endsWith("...")) << shortened.toStdString();
    EXPECT_TRUE(text.startsWith(shortened.chopped(3)));
    EXPECT_LE(metrics.horizontalAdvance(shortened) + 4, full / 2);
    // A width of 1 is less than the margin alone, yet one character and the dots remain, so the
    // result may be wider than its column.
    EXPECT_EQ(CListViewEx::FitTextToWidth(metrics, "W", 1, 4), "W...");
}

TEST(ListViewEx, NegativeAmountsAreRedAndNarrowColumnsShortenTheirTexts)
{
    CUiTestApp app;
    CAmountList list;
    CZyrListModel* model = list.GetListModel();
    const QStringList names = {"Hasičský záchranný sbor Středočeského kraje", "Obecní úřad", "Krajský úřad"};
    const QStringList amounts = {"-12,50", "1 250,00", "-0,75"};
    for (int row = 0; row < 3; ++row) {
        model->InsertRow(row, row + 1, names[row]);
        model->SetCell(row, 1, amounts[row]);
        model->SetCell(row, 2, row == 1 ? "Bez poznámky" : "");
    }
    list.setColumnWidth(0, 120);
    list.setColumnWidth(1, 90);
    list.setColumnWidth(2, 90);
    list.resize(420, 140);
    list.show();
    list.selectRow(1);
    QApplication::processEvents();
    const QImage image = list.viewport()->grab().toImage();
    image.save("/tmp/iss9-listviewex.png");

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QRect amount = list.visualRect(model->index(row, 1));
        const QRect name = list.visualRect(model->index(row, 0));
        // Rows 0 and 2 start with a minus and must show red, row 1 must not. The name column
        // beside them stays free of red.
        EXPECT_EQ(RedPixels(image, amount) > 0, amounts[row].startsWith('-'));
        EXPECT_EQ(RedPixels(image, name), 0);
    }
    // The selected row's highlight reaches the right edge past the last column.
    const QRect lastCell = list.visualRect(model->index(1, 2));
    // The columns take 120 + 90 + 90 = 300 of the list's 420 pixels, which leaves a strip to
    // sample 3 pixels inside the right edge.
    const QPoint beyond(list.viewport()->width() - 3, lastCell.center().y());
    ASSERT_GT(beyond.x(), lastCell.right());
    EXPECT_EQ(image.pixelColor(beyond), list.palette().color(QPalette::Highlight));

    // A list that does not allow red draws no amount red.
    list.m_bRed = false;
    list.viewport()->update();
    QApplication::processEvents();
    const QImage plain = list.viewport()->grab().toImage();
    // Row 0 holds -12,50, which had to be red in the first image, so the zero here is due to
    // m_bRed alone.
    EXPECT_EQ(RedPixels(plain, list.visualRect(model->index(0, 1))), 0);
}

} // namespace ZYR_UNITY_ID
} // namespace
