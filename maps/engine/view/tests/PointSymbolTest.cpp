#include "maps/engine/view/PointSymbol.h"

#include "framework/platform/PseudoNull.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kCanvas = 64;
constexpr QRgb kBackground = 0xFFFFFFFF;

// The symbol drawn in the middle of a white canvas, black outline and grey fill.
QImage DrawSymbol(long style, double size)
{
    QImage image(kCanvas, kCanvas, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setBrush(Qt::lightGray);
    DrawPointSymbol(painter, QPointF(kCanvas / 2.0, kCanvas / 2.0), size, style, Qt::black);
    return image;
}

// How many pixels differ from the background inside and outside the square (grown by the pen).
std::pair<int, int> PaintedPixels(const QImage& image, double size)
{
    const double half = size / 2 + 2;
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kBackground)
                continue;
            const bool in = std::abs(x + 0.5 - kCanvas / 2.0) <= half && std::abs(y + 0.5 - kCanvas / 2.0) <= half;
            ++(in ? inside : outside);
        }
    }
    return {inside, outside};
}

TEST(PointSymbolTest, EachStyleDrawsItsSymbolInsideItsSquareOnly)
{
    constexpr long kVectorStyles = 19;
    for (const double size : {12.0, 31.0}) {
        for (long style = 0; style < kVectorStyles; ++style) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", size " << size);
            const auto [inside, outside] = PaintedPixels(DrawSymbol(style, size), size);
            // At least a tenth of the square is drawn: a symbol, not a stray dot.
            EXPECT_GT(inside, int(size * size / 10));
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST(PointSymbolTest, StylesWithoutAVectorSymbolDrawNothing)
{
    for (const long style : {19L, -1L, kPseudoNullLong}) {
        const auto [inside, outside] = PaintedPixels(DrawSymbol(style, 20), 20);
        EXPECT_EQ(inside + outside, 0) << style;
    }
}

// The styles are told apart by their shapes: no two draw the same pixels.
TEST(PointSymbolTest, NoTwoStylesDrawTheSameSymbol)
{
    std::vector<QImage> drawn;
    for (long style = 0; style < 19; ++style)
        drawn.push_back(DrawSymbol(style, 24));
    for (size_t a = 0; a < drawn.size(); ++a) {
        for (size_t b = a + 1; b < drawn.size(); ++b)
            EXPECT_NE(drawn[a], drawn[b]) << a << " and " << b;
    }
}

TEST(PointSymbolTest, TheDrawerPlacesTheSymbolAndAppliesItsTransparency)
{
    QImage image(kCanvas, kCanvas, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    CPointSymbolPainter drawer;
    drawer.SetPosition(QPointF(20, 20));
    drawer.SetColour(Qt::blue);
    drawer.SetTransparency(50);
    QPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    drawer.Draw(painter, 1, 32);
    painter.end();
    // The square's two pixels wide outline covers x 3 and 4; nothing reaches the canvas's right part.
    const QColor edge = image.pixelColor(4, 20);
    EXPECT_EQ(edge.blue(), 255);
    EXPECT_NEAR(edge.alpha(), 128, 2);
    EXPECT_EQ(image.pixelColor(20, 20).alpha(), 0);
    for (int y = 0; y < kCanvas; ++y)
        EXPECT_EQ(image.pixelColor(48, y).alpha(), 0) << y;
}

} // namespace
