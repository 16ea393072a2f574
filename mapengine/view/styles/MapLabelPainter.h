#pragma once

#include "mapengine/view/styles/MapLabelDrawer.h"

class QPainter;

// Draws labels with the painter: the text centred on its anchor, turned by its angle, with a
// white halo or outline stroked around its path.
class CMapLabelPainter : public CMapLabelDrawer
{
public:
    explicit CMapLabelPainter(QPainter& painter) : m_painter(painter) {}
    void DrawLabel(const SMapLabelStyle& style, CMapLabel& label, const QString& text, QPoint anchor, int angle,
                   const QRect& clip) override;

private:
    QPainter& m_painter;
};
