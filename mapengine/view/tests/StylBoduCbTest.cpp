#include "mapengine/view/styles/StylBoduCb.h"

#include "framework/platform/values/PseudoNull.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kCombo = 9403;
constexpr int kItemWidth = 220;
constexpr int kItemHeight = 24;
// The symbol's square: the item shrunk by 2 pixels, its side the shrunk height less one.
constexpr int kSquareLeft = 2;
constexpr int kSquareSide = kItemHeight - 4 - 1;
constexpr int kTextLeft = kSquareLeft + kSquareSide + 4;

TEST(StylBoduCbTest, TheTextOffsetFollowsTheDisplayScaleAndHeight)
{
    const struct
    {
        int percent;
        int lines;
        int offset;
    } cases[] = {
        {100, 1080, 4}, {75, 2160, 4},  {101, 1080, 2}, {125, 1080, 2},  {125, 1200, 1},
        {150, 1080, 2}, {150, 1081, 1}, {175, 1440, 1}, {200, 1441, -1}, {151, 2160, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStylBoduCb::TextOffset(c.percent, c.lines), c.offset) << c.percent << " % " << c.lines;
}

struct SSymbolCombo
{
    QWidget form;
    CStylBoduVektorCb combo{&form};
    long code = kPseudoNullLong;

    SSymbolCombo()
    {
        combo.SetAllowEmpty(true);
        EXPECT_TRUE(combo.Bind(&form, kCombo, &code, nullptr));
    }
    QImage Draw(int row, bool selected)
    {
        QImage image(kItemWidth, kItemHeight, QImage::Format_RGB32);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Highlight, QColor(0, 0, 160));
        option.palette.setColor(QPalette::Text, QColor(0, 0, 0));
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        QPainter painter(&image);
        combo.DrawItem(painter, option, row);
        return image;
    }
};

// Pixels other than the background in the columns [left, right) of the item.
int Painted(const QImage& image, int left, int right)
{
    const QRgb background = image.pixel(0, 0);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right; ++x)
            painted += image.pixel(x, y) != background;
    }
    return painted;
}

// The first row with a pixel other than the background in the columns [left, right).
int TopRow(const QImage& image, int left, int right)
{
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, y) != background)
                return y;
        }
    }
    return -1;
}

TEST(StylBoduCbTest, EachSymbolItemDrawsItsSymbolInItsSquareAndItsNameBeside)
{
    SSymbolCombo symbols;
    ASSERT_EQ(symbols.combo.itemText(1), u"Kruh"_s);
    constexpr int kVectorStyles = 19;
    for (int row = 1; row <= kVectorStyles; ++row) {
        SCOPED_TRACE(symbols.combo.itemText(row).toStdString());
        for (const bool selected : {false, true}) {
            const QImage item = symbols.Draw(row, selected);
            EXPECT_EQ(item.pixel(0, 0), selected ? qRgb(0, 0, 160) : qRgb(255, 255, 255));
            EXPECT_GT(Painted(item, kSquareLeft, kSquareLeft + kSquareSide), kSquareSide * kSquareSide / 10);
            EXPECT_GT(Painted(item, kTextLeft, kItemWidth), 0);
            // Nothing between the square and the text, but for the outline's pixel of the one and
            // a glyph reaching left of the other (as "T" does).
            EXPECT_EQ(Painted(item, kSquareLeft + kSquareSide + 2, kTextLeft - 1), 0);
        }
    }
}

// The icon-only style previews the placeholder of symbol code 0: square, diamond and dot.
TEST(StylBoduCbTest, TheIconOnlyItemShowsThePlaceholderAndEmptyRowsNothing)
{
    SSymbolCombo symbols;
    const int iconOnly = symbols.combo.findText(u"*Bez vektoru, jen ikona*"_s);
    ASSERT_GT(iconOnly, 0);
    const QImage item = symbols.Draw(iconOnly, false);
    EXPECT_GT(Painted(item, kSquareLeft, kSquareLeft + kSquareSide), kSquareSide * kSquareSide / 10);
    EXPECT_GT(Painted(item, kTextLeft, kItemWidth), 0);
    for (const int row : {0, -1})
        EXPECT_EQ(Painted(symbols.Draw(row, false), 0, kItemWidth), 0) << row;
}

TEST(StylBoduCbTest, TheNameStartsByTheOffsetOfTheDisplay)
{
    SSymbolCombo symbols;
    const int row = symbols.combo.findText(u"Hvězda"_s);
    symbols.combo.m_nDpiPercent = 100;
    const int normal = TopRow(symbols.Draw(row, false), kTextLeft, kItemWidth);
    symbols.combo.m_nDpiPercent = 125;
    symbols.combo.m_nScreenHeight = 1200;
    const int scaled = TopRow(symbols.Draw(row, false), kTextLeft, kItemWidth);
    ASSERT_GE(normal, 0);
    EXPECT_EQ(normal - scaled, CStylBoduCb::TextOffset(100, 1080) - CStylBoduCb::TextOffset(125, 1200));
}

// The open list draws its items through the combo: a symbol stands left of each name. The grab
// is kept when a folder for the grabs is given.
TEST(StylBoduCbTest, TheOpenListShowsTheSymbols)
{
    SSymbolCombo symbols;
    symbols.form.resize(260, 40);
    symbols.combo.resize(240, 26);
    symbols.form.show();
    symbols.combo.showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = symbols.combo.view();
    ASSERT_TRUE(view->window()->isVisible());
    const QImage list = view->viewport()->grab().toImage();
    const QRect circle = view->visualRect(view->model()->index(1, 0));
    ASSERT_GE(circle.height(), 20);
    const QImage item = list.copy(circle);
    EXPECT_GT(Painted(item, kSquareLeft, kSquareLeft + item.height() - 5), 0);
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        view->window()->grab().save(folder + u"/StylBoduCb.png"_s);
    symbols.combo.hidePopup();
}

} // namespace ZYR_UNITY_ID
} // namespace
