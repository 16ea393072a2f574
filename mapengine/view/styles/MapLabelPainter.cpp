/*
 * Draws a label as a text path centred on its anchor, with any shadow, halo or outline beneath the
 * fill. The label keeps the size of its last drawn text, which lets the next call skip a label
 * outside the clip before the costly tracing.
 */
#include "mapengine/view/styles/MapLabelPainter.h"

#include "mapengine/layers/MapLabel.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// The shadow of outlined labels with halo, half transparent.
const QColor kShadow(128, 128, 0, 128);
constexpr int kShadowThickness = 3;

} // namespace

void CMapLabelPainter::DrawLabel(const SMapLabelStyle& style, CMapLabel& label, const QString& text, QPoint anchor,
                                 int angle, const QRect& clip)
{
    // A label whose last size lies wholly outside the clip is not traced again.
    const int halfWidth = label.lastSize[2] / 2;
    const int halfHeight = label.lastSize[3] / 2;
    if (label.lastSize[2] > 0 && label.lastSize[3] > 0 &&
        (anchor.x() - halfWidth - 1 > clip.right() || anchor.x() + halfWidth + 1 < clip.left() ||
         anchor.y() + halfHeight + 1 < clip.top() || anchor.y() - halfHeight - 1 > clip.bottom()))
        return;

    QPainterPath path;
    path.addText(0, 0, style.font, text);
    const QRectF box = path.boundingRect();
    // The path starts at the text's baseline; moving its box centre to the origin makes the anchor
    // both the middle of the text and the pivot of the rotation.
    path.translate(-box.center());
    // Sizes are held as whole numbers, so a change below one pixel can keep the old entry.
    if (label.lastSize[2] != int(box.width()) || label.lastSize[3] != int(box.height())) {
        label.lastSize[0] = label.lastSize[1] = 0;
        label.lastSize[2] = int(box.width());
        label.lastSize[3] = int(box.height());
    }

    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.translate(anchor);
    // QPainter turns clockwise for positive angles, so the minus makes label angles
    // counter-clockwise.
    if (angle != 0)
        m_painter.rotate(-angle);
    m_painter.setBrush(Qt::NoBrush);
    if (style.bOutlined) {
        if (style.bHalo) {
            m_painter.strokePath(path.translated(1, 1), QPen(kShadow, kShadowThickness));
            m_painter.fillPath(path.translated(1, 1), kShadow);
        }
        m_painter.strokePath(path, QPen(Qt::white, style.bHalo ? 4 : 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else if (style.bHalo) {
        m_painter.strokePath(path,
                             QPen(style.outline, style.nOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // Filled last, covering the inner half of the stroke: a 4 pixel outline shows about 2 pixels
    // around the letters.
    m_painter.fillPath(path, style.text);
    m_painter.restore();
}
