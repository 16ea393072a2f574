#include "mapengine/view/styles/PointSymbol.h"

#include "mapengine/view/styles/MapStyle.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kCanvas = 80;
constexpr int kCentre = 40;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kFill = 0xFFFF0000;
constexpr QRgb kOutline = 0xFF0000FF;

// The symbol on the map path, red fill and blue outline, centred on a white canvas.
QImage Draw(unsigned code, int size, const CMapStyle* style = nullptr, bool map = true)
{
    QImage image(kCanvas, kCanvas, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    const QPen pen(QColor(kOutline), 1);
    const QBrush brush{QColor(kFill)};
    painter.setPen(pen);
    painter.setBrush(brush);
    if (map)
        painter.translate(0.5, 0.5);
    DrawPointSymbol(painter, {.x = kCentre, .y = kCentre, .colour = {0, 128, 0}}, &pen, &brush, style, code, size, map);
    return image;
}

// The painted pixels outside the square of half side reach around the centre, and whether any
// pixel is the pure fill colour.
struct SPainted
{
    int nInside = 0;
    int nOutside = 0;
    bool bFilled = false;
};

SPainted Count(const QImage& image, int reach)
{
    SPainted painted;
    for (int y = 0; y < kCanvas; ++y) {
        for (int x = 0; x < kCanvas; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == kWhite)
                continue;
            painted.bFilled = painted.bFilled || pixel == kFill;
            const bool in = std::abs(x - kCentre) <= reach && std::abs(y - kCentre) <= reach;
            ++(in ? painted.nInside : painted.nOutside);
        }
    }
    return painted;
}

QByteArray PngOf(int width, int height, QRgb colour)
{
    QImage icon(width, height, QImage::Format_ARGB32);
    icon.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    return bytes;
}

TEST(PointSymbolTest, EverySymbolStaysInItsBox)
{
    for (const bool map : {true, false}) {
        for (const int size : {5, 12, 20}) {
            for (unsigned code = 1; code <= 23; ++code) {
                if (code == 9)
                    continue;
                SCOPED_TRACE(testing::Message() << "code " << code << ", size " << size << (map ? " map" : " plain"));
                // The triangles and the small crosses reach one pixel beyond the half size.
                const SPainted painted = Count(Draw(code, size, nullptr, map), size / 2 + 2);
                EXPECT_GT(painted.nInside, 0);
                EXPECT_EQ(painted.nOutside, 0);
            }
        }
    }
}

TEST(PointSymbolTest, SmallCrossesAreLinesAndNoCodeDrawsNothing)
{
    for (const unsigned code : {4u, 10u}) {
        EXPECT_FALSE(Count(Draw(code, 5), 10).bFilled) << code;
        EXPECT_TRUE(Count(Draw(code, 6), 10).bFilled) << code;
    }
    for (const unsigned code : {9u, 24u, unsigned(-1)})
        EXPECT_EQ(Count(Draw(code, 12), kCanvas).nInside, 0) << code;
    // Size 0 and 1: one pixel in the point colour.
    for (const int size : {0, 1}) {
        const QImage image = Draw(2, size);
        EXPECT_EQ(image.pixel(kCentre, kCentre), qRgb(0, 128, 0));
        EXPECT_EQ(Count(image, 0).nOutside, 0);
    }
}

TEST(PointSymbolTest, OutlineRuleAndPlaceholder)
{
    CMapStyle style;
    style.m_main = {9, 9, 9};
    style.m_point = {9, 9, 9};
    // Equal colours: a circle is filled only, a square filled and outlined.
    const QImage circle = Draw(2, 20, &style);
    EXPECT_EQ(circle.pixel(kCentre, kCentre), kFill);
    EXPECT_EQ(circle.pixel(kCentre - 9, kCentre) & 0xFF, 0u) << "no blue outline";
    const QImage square = Draw(1, 20, &style);
    EXPECT_EQ(square.pixel(kCentre - 10, kCentre), kOutline);

    // Code 0 on the map: the 32-pixel placeholder without a usable icon, only the icon with one.
    EXPECT_EQ(Draw(0, 8).pixel(kCentre - 16, kCentre + 10), kOutline);
    style.SetIconImage(QByteArray("no picture"), 0, 0);
    EXPECT_EQ(Draw(0, 8, &style).pixel(kCentre - 16, kCentre + 10), kOutline);
    style.SetIconImage(PngOf(6, 4, 0xFF00FF00), 0, 0);
    const QImage icon = Draw(0, 8, &style);
    EXPECT_EQ(icon.pixel(kCentre - 16, kCentre + 10), kWhite);
    // Its top-left corner on the point.
    EXPECT_EQ(icon.pixel(kCentre, kCentre), 0xFF00FF00);
    EXPECT_EQ(icon.pixel(kCentre + 5, kCentre + 3), 0xFF00FF00);
    EXPECT_EQ(icon.pixel(kCentre - 1, kCentre - 1), kWhite);
    // The plain path always draws the square, diamond and dot, never the icon.
    EXPECT_EQ(Draw(0, 8, &style, false).pixel(kCentre - 4, kCentre + 2), kOutline);
    // Code 9 draws no shape, but the icon still.
    EXPECT_EQ(Draw(9, 8, &style).pixel(kCentre + 1, kCentre + 1), 0xFF00FF00);
}

TEST(PointSymbolTest, LandscapeRectangleDiffersByPath)
{
    struct SCase
    {
        int size;
        bool map;
        int top;
        int bottom;
    };
    for (const SCase& c :
         std::vector<SCase>{{12, true, -3, 3}, {12, false, -3, 3}, {20, true, -7, 3}, {20, false, -5, 5}}) {
        const QImage image = Draw(13, c.size, nullptr, c.map);
        int top = kCanvas;
        int bottom = -1;
        for (int y = 0; y < kCanvas; ++y) {
            if (image.pixel(kCentre, y) != kWhite) {
                top = std::min(top, y - kCentre);
                bottom = std::max(bottom, y - kCentre);
            }
        }
        EXPECT_EQ(top, c.top) << c.size << (c.map ? " map" : " plain");
        EXPECT_EQ(bottom, c.bottom) << c.size << (c.map ? " map" : " plain");
    }
}

TEST(PointSymbolTest, IconSizeAndScaleList)
{
    EXPECT_EQ(MapIconImage(QByteArray(), 0, 7).GetSize(), 16);
    EXPECT_EQ(MapIconImage(QByteArray(), 0, -5).GetSize(), 1);
    EXPECT_FALSE(MapIconImage(QByteArray("x"), 0, 0).IsOk());
    const std::vector<int> scales = MapScaleList();
    ASSERT_EQ(scales.size(), 36u);
    EXPECT_EQ(scales.front(), 1);
    EXPECT_EQ(scales.back(), 7500000);
    EXPECT_TRUE(std::is_sorted(scales.begin(), scales.end()));
}

TEST(PointSymbolTest, SymbolRadiusOfTheStyle)
{
    CMapStyle style;
    style.m_fPointSize = 9.5f;
    EXPECT_EQ(style.GetSymbolRadius(), (9 + 1) / 2 + 1);
    style.SetIconImage(QByteArray(), 0, 7);
    EXPECT_EQ(style.GetSymbolRadius(), (16 + 1) / 2 + 1);
    EXPECT_FLOAT_EQ(style.GetSymbolSize(), 16.0f);
}

} // namespace ZYR_UNITY_ID
} // namespace
