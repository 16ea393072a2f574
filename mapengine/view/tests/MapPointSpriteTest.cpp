#include "mapengine/view/styles/MapPointSprite.h"

#include "mapengine/view/styles/MapStyle.h"
#include "mapengine/view/styles/PointSymbol.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kCanvas = 90;

// Two overlapping symbols of the code on white, on the map path, drawn one by one or copied.
QImage Draw(unsigned code, int size, const QPen* pen, const QBrush* brush, bool copies)
{
    QImage image(kCanvas, kCanvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    const CMapStyle style;
    const SMapRgb colour{0, 128, 0};
    CMapPointSprite sprite;
    for (const QPoint point : {QPoint(40, 40), QPoint(40 + size / 2, 43)}) {
        if (copies) {
            sprite.Prepare(pen, brush, style, colour, code, size);
            sprite.Draw(painter, point);
        } else {
            DrawPointSymbol(painter, {.x = point.x(), .y = point.y(), .colour = colour}, pen, brush, &style, code, size,
                            true);
        }
    }
    return image;
}

int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < kCanvas; ++y) {
        for (int x = 0; x < kCanvas; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Every symbol code, small and large, outlined and filled or not, with a translucent fill: the
// copies give the picture that drawing each symbol gives, up to the rounding of blending twice.
TEST(MapPointSpriteTest, CopiesGiveThePictureOfDrawingEverySymbol)
{
    const QPen thin(QColor(0, 0, 255), 1);
    const QPen wide(QColor(0, 0, 255), 3);
    const QBrush red{QColor(255, 0, 0)};
    const QBrush translucent{QColor(255, 0, 0, 85)};
    const struct
    {
        const QPen* pen;
        const QBrush* brush;
    } paints[] = {{&thin, &red}, {&wide, &translucent}, {nullptr, &red}, {&thin, nullptr}};
    for (unsigned code = 0; code <= 23; ++code) {
        for (const int size : {1, 5, 12, 20}) {
            for (const auto& paint : paints) {
                SCOPED_TRACE(testing::Message() << "code " << code << " size " << size);
                const QImage drawn = Draw(code, size, paint.pen, paint.brush, false);
                const QImage copied = Draw(code, size, paint.pen, paint.brush, true);
                EXPECT_LE(LargestDifference(drawn, copied), 2);
            }
        }
    }
}

// Copies land on whole pixels only through a painter that is moved and not scaled, by whole
// pixels plus the map path's half pixel.
TEST(MapPointSpriteTest, OnlyAPainterMovedByHalfAPixelTakesCopies)
{
    const struct
    {
        QTransform transform;
        bool fits;
    } cases[] = {
        {QTransform::fromTranslate(0.5, 0.5), true},
        {QTransform::fromTranslate(12.5, -3.5), true},
        {QTransform(), false},
        {QTransform::fromTranslate(0.25, 0.5), false},
        {QTransform::fromTranslate(0.5, 0.5).scale(2, 2), false},
    };
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    for (const auto& c : cases) {
        QPainter painter(&image);
        painter.setTransform(c.transform);
        EXPECT_EQ(CMapPointSprite::Fits(painter), c.fits) << c.transform.dx() << "," << c.transform.dy();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
