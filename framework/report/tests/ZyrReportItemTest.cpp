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
constexpr double kScale = 0.1;

struct SInk
{
    QRect box; // in units
    int red = 0;
};

SInk Draw(CZyrReportItem& item, bool printing, bool lastPage)
{
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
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
            ink.box |= QRect(int(x / kScale), int(y / kScale), int(1 / kScale), int(1 / kScale));
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                ++ink.red;
        }
    }
    return ink;
}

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
        c.style(style);
        const std::unique_ptr<CZyrReportItem> item = c.make(&style);
        c.check(Draw(*item, c.printing, c.lastPage));
    }
}

TEST(ZyrReportItemTest, ABoxWithAShadowHoldsItInItsSize)
{
    CZyrStyleFrameShadow shadow;
    CZyrStyleFrame plain;
    EXPECT_EQ(CZyrRIBox(1000, 500, &shadow).GetSize(), QSize(1120, 620));
    EXPECT_EQ(CZyrRIBox(1000, 500, &plain).GetSize(), QSize(1000, 500));
}

} // namespace ZYR_UNITY_ID
} // namespace
