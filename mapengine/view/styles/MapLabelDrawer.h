#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

struct CMapLabel;

// How a layer's labels look: the font of the chosen way (the outlined way is bold only at
// weight 700), the text colour, and the outline of the plain way's halo.
struct SMapLabelStyle
{
    QFont font;
    QColor text = Qt::black;
    QColor outline = Qt::white;
    int nOutlineWidth = 4;
    bool bHalo = false;
    // Outlined text (white outline, with halo a shadow too) instead of plain text.
    bool bOutlined = false;
};

// Receives every label a layer chose to draw, with its anchor in window pixels (the label
// offset already applied) and its angle in degrees; the painter draws it, a test records it.
class CMapLabelDrawer
{
public:
    virtual ~CMapLabelDrawer() = default;
    virtual void DrawLabel(const SMapLabelStyle& style, CMapLabel& label, const QString& text, QPoint anchor, int angle,
                           const QRect& clip) = 0;
};
