#pragma once

#include "mapengine/layers/MapColour.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <optional>

class CMapStyle;
class QPainter;

// A layer's point symbol drawn once into a picture and copied onto every point: the rasterizer
// costs far more per symbol than copying its pixels, and drawn source-over both give the picture.
class CMapPointSprite
{
public:
    // Whether copies land on whole pixels: the painter is only moved, by the map path's half pixel
    // on top of whole pixels.
    static bool Fits(const QPainter& painter);
    // Forgets the picture, so that the next symbol is drawn anew (the style may have changed).
    void Reset()
    {
        m_image = QImage();
        m_bDrawn = false;
    }
    // Draws the symbol anew when the pen, brush, colour, code or size differ from the picture's.
    void Prepare(const QPen* pen, const QBrush* brush, const CMapStyle& style, const SMapRgb& colour, unsigned code,
                 int size);
    // The picture centred on the point as DrawPointSymbol would draw the symbol there.
    void Draw(QPainter& painter, const QPoint& point) const;
    // The pixels the picture covers around its point; empty before the first Prepare.
    QRect GetBounds() const { return m_image.isNull() ? QRect() : QRect(-m_origin, m_image.size()); }

private:
    QImage m_image;
    QPoint m_origin;
    bool m_bDrawn = false;
    std::optional<QPen> m_pen;
    std::optional<QBrush> m_brush;
    SMapRgb m_colour{};
    unsigned m_nCode = 0;
    int m_nSize = 0;
};
