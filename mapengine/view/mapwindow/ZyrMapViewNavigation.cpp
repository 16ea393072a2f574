// The zooms and pans of the map view, on the mouse point and pan target that the handlers set.
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "mapengine/view/drawtools/MapTracker.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <QScopedValueRollback>
#include <cstdlib>

namespace {

// The cursor kind and mode that a zoom shows while it works, restored after it.
class CZoomCursor
{
public:
    // Both values change at once through the references and go back when the object dies; the
    // visible cursor follows only once SetToolCursor runs again.
    CZoomCursor(short& cursorKind, short& mode, short zoomMode) : m_kind(cursorKind, 0), m_mode(mode, zoomMode) {}

private:
    QScopedValueRollback<short> m_kind;
    QScopedValueRollback<short> m_mode;
};

} // namespace

// Centres the new view on the map point under the mouse. With a zoom factor of 0.25 an extent 1000
// wide becomes 750 going in or about 1333 going out, so one step each way restores the size. The
// factor has to stay below 1: at 1 the zoom out would divide by zero.
void CZyrMapView::ZoomAboutMousePoint(bool in)
{
    // Comes before the extent changes, so that the history keeps the view being left.
    PushHistory();
    const double centreX = m_extent.XMin + m_mousePoint.x() * m_dUnitsPerPixelX;
    // Pixel rows grow downwards and map Y upwards, hence the subtraction from YMax.
    const double centreY = m_extent.YMax - m_mousePoint.y() * m_dUnitsPerPixelY;
    const double k = 1 - m_dZoomFactor;
    const double factor = in ? k : 1 / k;
    const double halfWidth = (m_extent.XMax - m_extent.XMin) * factor / 2;
    const double halfHeight = (m_extent.YMax - m_extent.YMin) * factor / 2;
    ZoomToExtent({centreX - halfWidth, centreX + halfWidth, centreY - halfHeight, centreY + halfHeight}, false);
    PrepareRasterLayers();
    OnDrawFinished();
}

void CZyrMapView::ZoomIn()
{
    {
        const CZoomCursor cursor(m_nCursorKind, m_nToolMode, kModeZoomIn);
        SetToolCursor();
        ZoomAboutMousePoint(true);
    }
    // Runs after the inner scope has restored kind and mode; inside it, the zoom cursor would stay
    // on the screen.
    SetToolCursor();
}

void CZyrMapView::ZoomOut()
{
    {
        const CZoomCursor cursor(m_nCursorKind, m_nToolMode, kModeZoomOut);
        SetToolCursor();
        ZoomAboutMousePoint(false);
    }
    SetToolCursor();
}

void CZyrMapView::FullExtent()
{
    {
        const CZoomCursor cursor(m_nCursorKind, m_nToolMode, kModeZoomOut);
        SetToolCursor();
        PushHistory();
        m_extent = m_fullExtent;
        ZoomToExtent(m_fullExtent, false);
        PrepareRasterLayers();
        OnDrawFinished();
    }
    SetToolCursor();
}

void CZyrMapView::ZoomByRect()
{
    if (!m_pTracker)
        m_pTracker = std::make_unique<CMapTracker>(this);
    // The zoom happens in the callback, once the tracker hands over a rectangle.
    m_pTracker->TrackRubberBand(m_mousePoint, [this](const QRect& rect) { ZoomToTrackedRect(rect); });
}

void CZyrMapView::ZoomToTrackedRect(const QRect& rect)
{
    // A band of 9 pixels or less both ways is a click, not a rectangle.
    if (rect.width() <= 9 && rect.height() <= 9)
        return;
    PushHistory();
    // One past QRect::right(), so the last pixel column counts in full. With x 100, width 50, XMin
    // 1000 and 2 units per pixel, the new X range is 1200 to 1300.
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    const MapRect zoomed{m_extent.XMin + rect.x() * m_dUnitsPerPixelX, m_extent.XMin + right * m_dUnitsPerPixelX,
                         m_extent.YMax - bottom * m_dUnitsPerPixelY, m_extent.YMax - rect.y() * m_dUnitsPerPixelY};
    ZoomToExtent(zoomed, false);
    const CZyrWaitCursor wait;
    PrepareRasterLayers();
    OnDrawFinished();
}

// Opens a pan that PanEnd must close: PanEnd restores the cursor and mode saved here, measures the
// move against the extent pushed here and lifts the redraw suspension.
void CZyrMapView::PanBegin()
{
    m_nSavedCursorKind = m_nCursorKind;
    m_nSavedMode = m_nToolMode;
    m_nCursorKind = 0;
    m_nToolMode = kModePan;
    SetToolCursor();
    m_panStart = m_mousePoint;
    m_panCurrent = QPoint();
    m_panTarget = QPoint();
    PushHistory();
    SetRedrawSuspended(1);
}

void CZyrMapView::PanMove()
{
    if (m_panTarget == m_mousePoint)
        return;
    // With the mouse at 100, the target at 130 and 2 units per pixel, dx is -60: the extent goes
    // left and the content follows the pointer right.
    const double dx = (m_mousePoint.x() - m_panTarget.x()) * m_dUnitsPerPixelX;
    const double dy = (m_panTarget.y() - m_mousePoint.y()) * m_dUnitsPerPixelY;
    m_extent.Set(m_extent.XMin + dx, m_extent.XMax + dx, m_extent.YMin + dy, m_extent.YMax + dy);
    m_panCurrent = m_panTarget;
    // The next move then measures only its own increment; without this the distance already
    // covered would be added again.
    m_mousePoint = m_panTarget;
    // Redraw is suspended: the paint shows the cached picture shifted.
    if (isVisible())
        repaint();
}

void CZyrMapView::PanEnd()
{
    m_nCursorKind = m_nSavedCursorKind;
    m_nToolMode = m_nSavedMode;
    SetToolCursor();
    const CZyrWaitCursor wait;
    const bool moved = !m_panCurrent.isNull();
    // Taken before both points are cleared below; its size in pixels gives the width or height of
    // the strip to redraw.
    const QPoint shift = m_panCurrent - m_panStart;
    m_panStart = QPoint();
    m_panCurrent = QPoint();
    // Lifted ahead of the early returns, so that a pan that went nowhere does not leave redrawing
    // suspended.
    SetRedrawSuspended(0);
    if (!moved || m_history.empty())
        return;
    const MapRect begun = m_history.back();
    const MapRect current = m_extent;
    const double ex = current.XMin - begun.XMin;
    const double ey = current.YMax - begun.YMax;
    const int w = m_nClientWidth;
    const int h = m_nClientHeight;
    const int sx = std::abs(shift.x());
    const int sy = std::abs(shift.y());
    MapRect strip = current;
    if (ex == 0 && ey == 0)
        return;
    // The view went up, which bares a band at the top. If Y ran from 0 to 1000 and now runs from
    // 80 to 1080, only 1000 to 1080 is new; at 2 units per pixel that is the top 40 rows.
    if (ex == 0 && ey > 0) {
        strip.YMin = begun.YMax;
        m_redrawStrip = QRect(0, 0, w, sy);
    } else if (ex == 0) {
        strip.YMax = begun.YMin;
        m_redrawStrip = QRect(0, h - sy, w, sy);
    } else if (ey != 0) {
        // A diagonal move bares two bands that no single narrow strip covers, so the whole window
        // is redrawn with the full extent.
        m_redrawStrip = QRect(0, 0, w, h);
    } else if (ex > 0) {
        strip.XMin = begun.XMax;
        m_redrawStrip = QRect(w - sx, 0, sx, h);
    } else {
        strip.XMax = begun.XMin;
        m_redrawStrip = QRect(0, 0, sx, h);
    }
    // The extent is narrowed to the strip while the layers are prepared and painted. It is put
    // back only after repaint(), which paints at once; a deferred update() would paint with the
    // full extent instead.
    m_extent = strip;
    PrepareRasterLayers();
    OnDrawFinished();
    if (isVisible())
        repaint();
    m_extent = current;
}

void CZyrMapView::PanFromTo(QPoint start, QPoint target)
{
    m_mousePoint = start;
    m_panTarget = QPoint();
    PanBegin();
    // Set only after PanBegin, which clears the target.
    m_panTarget = target;
    PanMove();
    PanEnd();
}

// Moves by a tenth of the window. In 800 by 600, Down pans from (400, 300) to (400, 240), which
// lowers the extent by 60 pixels' worth of map.
void CZyrMapView::PanByStep(int key)
{
    const int w = m_nClientWidth;
    const int h = m_nClientHeight;
    const QPoint centre(w / 2, h / 2);
    // The content moves against the arrow: the view looks further the arrow's way.
    QPoint step;
    switch (key) {
    case Qt::Key_Down:
        step = QPoint(0, -h / 10);
        break;
    case Qt::Key_Up:
        step = QPoint(0, h / 10);
        break;
    case Qt::Key_Right:
        step = QPoint(-w / 10, 0);
        break;
    case Qt::Key_Left:
        step = QPoint(w / 10, 0);
        break;
    default:
        return;
    }
    PanFromTo(centre, centre + step);
}

// Pans across eight tenths of the window, so about a fifth of the old view stays visible: at
// height 600 Page Up drags from row 60 to row 540.
void CZyrMapView::PanByPage(int key)
{
    const int w = m_nClientWidth;
    const int h = m_nClientHeight;
    const QPoint top(w / 2, h / 10);
    const QPoint bottom(w / 2, h / 10 * 9);
    const QPoint left(w / 10, h / 2);
    const QPoint right(w / 10 * 9, h / 2);
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_Up:
        PanFromTo(top, bottom);
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
        PanFromTo(bottom, top);
        break;
    case Qt::Key_Left:
        PanFromTo(left, right);
        break;
    case Qt::Key_Right:
        PanFromTo(right, left);
        break;
    default:
        break;
    }
}

void CZyrMapView::KeyZoom(int key)
{
    // Zooms centre on the mouse point, so putting it mid-window keeps the middle of the map in
    // place.
    m_mousePoint = QPoint(m_nClientWidth / 2, m_nClientHeight / 2);
    m_panTarget = QPoint();
    if (key == Qt::Key_Plus)
        ZoomIn();
    else if (key == Qt::Key_Minus)
        ZoomOut();
}
