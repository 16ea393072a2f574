#include "mapengine/view/styles/MapPointSprite.h"

#include "mapengine/view/styles/MapStyle.h"
#include "mapengine/view/styles/PointSymbol.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

bool IsHalfPixel(double value)
{
    return value - std::floor(value) == 0.5;
}

template <typename T> std::optional<T> Optional(const T* value)
{
    return value ? std::optional<T>(*value) : std::nullopt;
}

// Compared in place: a copy would count a reference of the pen or brush at every point, which
// costs the threads that draw at once with copies of one pen.
template <typename T> bool Same(const std::optional<T>& held, const T* value)
{
    return value ? held && *held == *value : !held;
}

} // namespace

bool CMapPointSprite::Fits(const QPainter& painter)
{
    const QTransform& transform = painter.transform();
    return transform.type() <= QTransform::TxTranslate && IsHalfPixel(transform.dx()) && IsHalfPixel(transform.dy());
}

void CMapPointSprite::Prepare(const QPen* pen, const QBrush* brush, const CMapStyle& style, const SMapRgb& colour,
                              unsigned code, int size)
{
    if (m_bDrawn && Same(m_pen, pen) && Same(m_brush, brush) && m_colour == colour && m_nCode == code &&
        m_nSize == size)
        return;
    m_bDrawn = true;
    m_pen = Optional(pen);
    m_brush = Optional(brush);
    m_colour = colour;
    m_nCode = code;
    m_nSize = size;
    // Room for the symbol (the frame of code 0 is 32 pixels whatever the size), its outline and an
    // icon placed by any of its points; cut to what was drawn.
    const int extent = int(std::ceil(std::max({float(size), style.GetSymbolSize(), 16.0F})));
    const int reach = 2 * extent + (pen ? int(std::ceil(pen->widthF())) : 0) + 4;
    QImage canvas(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0.5, 0.5);
        DrawPointSymbol(painter, {.x = reach, .y = reach, .colour = colour}, pen, brush, &style, code, size, true);
    }
    QRect drawn;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]))
                drawn |= QRect(x, y, 1, 1);
        }
    }
    m_image = drawn.isEmpty() ? QImage() : canvas.copy(drawn);
    m_origin = QPoint(reach, reach) - drawn.topLeft();
}

void CMapPointSprite::Draw(QPainter& painter, const QPoint& point) const
{
    if (m_image.isNull())
        return;
    // Back by the painter's half pixel, so that the picture lands on whole pixels as drawn.
    painter.drawImage(QPointF(point.x() - m_origin.x() - 0.5, point.y() - m_origin.y() - 0.5), m_image);
}
