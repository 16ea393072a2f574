#pragma once

#include "mapengine/layers/MapColour.h"

#include <QPoint>
#include <vector>

class CMapStyle;
class QBrush;
class QPainter;
class QPen;

// Where a point symbol goes, in device pixels, and the colour of a one-pixel symbol.
struct SMapSymbolPoint
{
    int x = 0;
    int y = 0;
    SMapRgb colour{255, 255, 255};
};

// Draws the vector symbol of a symbol code (0-23) of the size in pixels centred on the point.
// The map path (antialiased) fills with the brush and outlines with the pen, either may be
// absent, and then draws the style's icon; it expects the painter moved by half a pixel, so that
// integer vertices stand on pixel centres as on the map's device. The plain path (the point-style picker) draws
// without antialiasing with the painter's own pen and brush and no icon. Either leaves its pen,
// brush and antialiasing on the painter.
void DrawPointSymbol(QPainter& painter, const SMapSymbolPoint& point, const QPen* pen, const QBrush* brush,
                     const CMapStyle* style, unsigned code, int size, bool mapPath);

// The scale denominators offered by every scale choice of the map, ascending.
std::vector<int> MapScaleList();
