#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// Draws the vector symbol of a point style (the StylBodu codes 0-18) centred on a point, inside
// the square of the given side: outlined in the colour, filled with the painter's brush. A
// style without a vector symbol draws nothing.
void DrawPointSymbol(QPainter& painter, const QPointF& centre, double size, long style, const QColor& colour);

// The point-symbol drawer of map objects and symbol lists: where, in which colour and how
// transparent (0 opaque to 100 invisible) the symbols are drawn.
class CPointSymbolPainter
{
public:
    void SetPosition(const QPointF& centre) { m_centre = centre; }
    void SetColour(const QColor& colour) { m_colour = colour; }
    void SetTransparency(int percent) { m_nTransparency = percent; }
    void Draw(QPainter& painter, long style, double size) const;

private:
    QPointF m_centre;
    QColor m_colour = Qt::black;
    int m_nTransparency = 0;
};
