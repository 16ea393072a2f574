/*
 * Checks report items by the ink they leave and by the way they fit text into a cell. Draw paints
 * one item on a white image and turns the pixels that are not white back into a box in units and a
 * count of red ones. The first test runs a table of items and styles through it, the second asks
 * CZyrRIText::FitText directly with cells sized from measured text and then draws one such item,
 * and the last reads only a box's size.
 */
#include "framework/report/ZyrReportItem.h"

#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrStyle.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

// The cell of the items drawn: 3000 x 400 at (1000, 1000), drawn at a tenth of a pixel per unit.
constexpr int kX = 1000;
constexpr int kY = 1000;
constexpr int kWidth = 3000;
constexpr int kHeight = 400;
// One pixel is 10 units, so the tolerance of 20 in the checks allows two pixels for smoothed edges
// and rounding.
constexpr double kScale = 0.1;

// The box stays null as long as no pixel was touched, which is how the checks tell that an item
// drew nothing. Its edges are inclusive, as QRect has them.
struct SInk
{
    QRect box; // in units
    int red = 0;
};

SInk Draw(CZyrReportItem& item, bool printing, bool lastPage)
{
    // 600 x 300 pixels cover 6000 x 3000 units, so the cell, at pixels 100 to 400 across and 100
    // to 140 down, has room on each side for ink that strays out of it.
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter ends with this block, before the image is read.
        QPainter painter(&image);
        painter.scale(kScale, kScale);
        CZyrReportDrawInfo info;
        info.SetDevice(&painter);
        info.SetPrinting(printing);
        info.SetLastPage(lastPage);
        info.SetPageNumber(3);
        info.SetOrigin(QPoint(kX, kY));
        item.Draw(info);
    }
    SInk ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            // Pixel (150, 120) becomes the square of 10 x 10 units at (1500, 1200). Uniting with a
            // null rectangle gives the other one, so the first pixel sets the box.
            ink.box |= QRect(int(x / kScale), int(y / kScale), int(1 / kScale), int(1 / kScale));
            // Grey has equal parts of each colour and does not pass, so grey edges of black text
            // are not counted as red.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                ++ink.red;
        }
    }
    return ink;
}

// The page number and the summary each come twice, printing and not, since the same item must give
// opposite results: with the same style and last-page flag the summary vanishes in print and stays
// on the screen.
TEST(ZyrReportItemTest, TextItemsDrawWhereTheirStyleSays)
{
    struct SCase
    {
        const char* name;
        std::function<std::unique_ptr<CZyrReportItem>(CZyrStyle*)> make;
        std::function<void(CZyrStyle&)> style;
        bool printing;
        bool lastPage;
        std::function<void(const SInk&)> check;
    };
    // Keeps the bare pointer, which holds because each value given is a string literal; fromUtf8
    // reads the accented letters whatever the local encoding.
    auto text = [](const char* value) {
        return [value](CZyrStyle* style) {
            return std::make_unique<CZyrRIText>(QString::fromUtf8(value), kWidth, kHeight, style);
        };
    };
    const SCase cases[] = {
        {.name = "a right-aligned negative value is red at the cell's right edge",
         .make = [](CZyrStyle* style) { return std::make_unique<CZyrRITextRight>("-12,50", kWidth, kHeight, style); },
         .style = [](CZyrStyle&) {},
         .printing = false,
         .lastPage = false,
         .check =
             [](const SInk& ink) {
                 EXPECT_GT(ink.red, 0);
                 // Right of 2500, the cell's middle, and at most 4020: the short text must stand
                 // in the right half and not run over the edge at 4000.
                 EXPECT_GT(ink.box.left(), kX + kWidth / 2);
                 EXPECT_LE(ink.box.right(), kX + kWidth + 20);
             }},
        {.name = "a left-aligned negative text keeps its colour",
         .make = text("-12,50"),
         .style = [](CZyrStyle& s) { s.SetAlignment(CZyrStyle::kAlignLeft); },
         .printing = false,
         .lastPage = false,
         .check =
             [](const SInk& ink) {
                 EXPECT_EQ(ink.red, 0);
                 EXPECT_LT(ink.box.left(), kX + 100);
             }},
        {.name = "a centred text stands around the cell's middle",
         .make = text("Střed"),
         .style = [](CZyrStyle& s) { s.SetAlignCenter(); },
         .printing = false,
         .lastPage = false,
         .check = [](const SInk& ink) { EXPECT_NEAR(ink.box.center().x(), kX + kWidth / 2, 60); }},
        {.name = "a frame is 100 wider and 50 higher than the item",
         .make = text("Rámeček"),
         .style = [](CZyrStyle& s) { s.SetFrame(true); },
         .printing = false,
         .lastPage = false,
         .check =
             [](const SInk& ink) {
                 // The ink must run from 950 to 4050 across and from 975 to 1425 down: half of the
                 // extra 100 and 50 on each side.
                 EXPECT_NEAR(ink.box.left(), kX - 50, 20);
                 EXPECT_NEAR(ink.box.right(), kX + kWidth + 50, 20);
                 EXPECT_NEAR(ink.box.top(), kY - 25, 20);
                 EXPECT_NEAR(ink.box.bottom(), kY + kHeight + 25, 20);
             }},
        {.name = "the page number shows nothing on the screen",
         .make = [](CZyrStyle* style) { return std::make_unique<CZyrRIPageNo>(style); },
         .style = [](CZyrStyle&) {},
         .printing = false,
         .lastPage = false,
         .check = [](const SInk& ink) { EXPECT_TRUE(ink.box.isNull()); }},
        {.name = "the page number prints",
         .make = [](CZyrStyle* style) { return std::make_unique<CZyrRIPageNo>(style); },
         .style = [](CZyrStyle&) {},
         .printing = true,
         .lastPage = false,
         .check = [](const SInk& ink) { EXPECT_FALSE(ink.box.isNull()); }},
        {.name = "a summary is left out of the last printed page",
         .make = text("Součet"),
         .style = [](CZyrStyle& s) { s.SetHideOnLastPage(true); },
         .printing = true,
         .lastPage = true,
         .check = [](const SInk& ink) { EXPECT_TRUE(ink.box.isNull()); }},
        {.name = "a summary is shown on the screen",
         .make = text("Součet"),
         .style = [](CZyrStyle& s) { s.SetHideOnLastPage(true); },
         .printing = false,
         .lastPage = true,
         .check = [](const SInk& ink) { EXPECT_FALSE(ink.box.isNull()); }},
        {.name = "an item without a style draws nothing",
         .make = [](CZyrStyle*) { return std::make_unique<CZyrRIText>("Nic", kWidth, kHeight, nullptr); },
         .style = [](CZyrStyle&) {},
         .printing = false,
         .lastPage = false,
         .check = [](const SInk& ink) { EXPECT_TRUE(ink.box.isNull()); }},
        {.name = "a variable item without a variable draws nothing",
         .make = [](CZyrStyle* style) { return std::make_unique<CZyrRIVarNum>(nullptr, kWidth, kHeight, style); },
         .style = [](CZyrStyle&) {},
         .printing = true,
         .lastPage = false,
         .check = [](const SInk& ink) { EXPECT_TRUE(ink.box.isNull()); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrStyleItemNormal style;
        // The style is finished before the item is made, so the item's constructor and its drawing
        // see the same settings. Declared after the style, the item is also destroyed before it.
        c.style(style);
        const std::unique_ptr<CZyrReportItem> item = c.make(&style);
        c.check(Draw(*item, c.printing, c.lastPage));
    }
}

// A text wider than its cell stays inside it: on the lines the cell's height holds, narrowed as far as its widest line
// needs; only a long text of words, once narrowing would make it hard to read, is cut with an ellipsis where the
// style cuts, and a number, a telephone or a word never.
TEST(ZyrReportItemTest, ATextWiderThanItsCellIsNarrowedOrWrappedAndCutOnlyAsAWordyTextWithAnEllipsis)
{
    CZyrStyleItemNormal style;
    style.CreateGdiObjects();
    const QFont& font = style.GetFont();
    // The cell height of one line, so c.lines * line below is a cell that holds exactly that many.
    const int line = style.GetLogFont().nHeight;
    const auto width = [&font](const QString& text) { return CZyrStyle::TextWidth(font, text); };
    const QString phone = QStringLiteral("+420 603 004 004");
    const QString address = QStringLiteral("Náměstí Svobody a Jana Ámose Komenského 12, Uherské Hradiště");
    // Widths are parts of the measured text, not fixed numbers, so a case keeps its meaning with
    // whatever face the machine has: three quarters of the telephone's width asks for a scale of
    // about 0.75.
    const struct
    {
        const char* name;
        QString text;
        int width;
        int lines;
        bool ellipsis;
        QStringList drawn;
        bool narrowed;
    } cases[] = {
        {"a text that fits is drawn as it is", phone, width(phone), 1, true, {phone}, false},
        {"a telephone too wide for one line is narrowed whole", phone, width(phone) * 3 / 4, 1, true, {phone}, true},
        {"a telephone far too wide is narrowed, never cut", phone, width(phone) / 4, 1, true, {phone}, true},
        {"titles go onto the cell's second line",
         QStringLiteral("Ing., Ph.D."),
         qMax(width(QStringLiteral("Ing.,")), width(QStringLiteral("Ph.D."))),
         2,
         true,
         {QStringLiteral("Ing.,"), QStringLiteral("Ph.D.")},
         false},
        {"its own lines stand on the lines the cell holds",
         QStringLiteral("111\n222"),
         width(QStringLiteral("111")),
         2,
         true,
         {QStringLiteral("111"), QStringLiteral("222")},
         false},
        {"its own lines share one line where the cell holds one",
         QStringLiteral("111\n222"),
         width(QStringLiteral("111 222")),
         1,
         true,
         {QStringLiteral("111 222")},
         false},
        {"a long address is narrowed on its one line", address, width(address) * 2 / 3, 1, true, {address}, true},
        {"a long address of a style that does not cut is narrowed",
         address,
         width(address) / 4,
         1,
         false,
         {address},
         true},
        {"a word is narrowed, never cut",
         QStringLiteral("Procházka-Horáčková"),
         width(QStringLiteral("Procházka-Horáčková")) / 4,
         1,
         true,
         {QStringLiteral("Procházka-Horáčková")},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CZyrRIText::SFittedText fitted =
            CZyrRIText::FitText(font, c.text, c.width, c.lines * line, line, c.ellipsis);
        EXPECT_EQ(fitted.lines, c.drawn);
        EXPECT_EQ(fitted.scale < 1, c.narrowed) << fitted.scale;
        // One unit over is allowed because TextWidth gives whole units.
        for (const QString& drawn : fitted.lines)
            EXPECT_LE(width(drawn) * fitted.scale, c.width + 1) << drawn.toStdString();
    }
    // A long wordy text in a cell of a quarter of its width is cut, inside the cell.
    const CZyrRIText::SFittedText cut = CZyrRIText::FitText(font, address, width(address) / 4, line, line, true);
    ASSERT_EQ(cut.lines.size(), 1);
    EXPECT_TRUE(cut.lines[0].endsWith(QStringLiteral("..."))) << cut.lines[0].toStdString();
    EXPECT_TRUE(address.startsWith(cut.lines[0].chopped(3)));
    // The cut line may be narrowed as well, so its scaled width is compared.
    EXPECT_LE(width(cut.lines[0]) * cut.scale, width(address) / 4 + 1);

    // Drawn, the narrowed telephone's ink stays inside its cell.
    CZyrRIText item(phone, width(phone) / 2, kHeight, &style);
    const SInk ink = Draw(item, false, false);
    EXPECT_GE(ink.box.left(), kX - 20);
    EXPECT_LE(ink.box.right(), kX + width(phone) / 2 + 20);
}

// The shadow adds 120 to the width and to the height. CZyrStyle starts with m_bShadow set, so the
// plain frame is checked too: it must not get the addition from that default.
TEST(ZyrReportItemTest, ABoxWithAShadowHoldsItInItsSize)
{
    CZyrStyleFrameShadow shadow;
    CZyrStyleFrame plain;
    EXPECT_EQ(CZyrRIBox(1000, 500, &shadow).GetSize(), QSize(1120, 620));
    EXPECT_EQ(CZyrRIBox(1000, 500, &plain).GetSize(), QSize(1000, 500));
}

} // namespace ZYR_UNITY_ID
} // namespace
