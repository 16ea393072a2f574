/*
 * Holds the figures that the drawing tools put on the map. Points are stored in map units and
 * turned into pixels through the view whenever they are drawn or hit, so a figure keeps its place
 * when the map is zoomed or moved. Polyline does the shared work of points, box, culling and
 * painter state, while polygon and ellipse replace only DrawShape or the way the points arise. The
 * box m_rect is in pixels and is brought up to date by RecalcRect.
 */
#include "mapengine/view/drawtools/ZyrDrawObj.h"

#include "mapengine/view/mapwindow/ZyrMapDoc.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool SamePoint(const MapPoint& a, const MapPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

double Distance(const MapPoint& a, const MapPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

CZyrDrawObj::CZyrDrawObj(const QRect& rect, CZyrMapView* view) : m_rect(rect), m_pView(view)
{
    m_pen.setCosmetic(true);
}

// A handle's hot zone is 6 by 6 pixels and half open: a handle at x = 100 is hit from 97 to 102.
// Where zones overlap, the lowest handle number wins.
int CZyrDrawObj::HitTest(QPoint point, bool selected) const
{
    if (selected) {
        for (int n = 1; n <= GetHandleCount(); ++n) {
            const QPoint handle = GetHandle(n);
            if (point.x() >= handle.x() - 3 && point.x() < handle.x() + 3 && point.y() >= handle.y() - 3 &&
                point.y() < handle.y() + 3)
                return n;
        }
        return 0;
    }
    const bool inside = point.x() >= m_rect.left() && point.x() < m_rect.left() + m_rect.width() &&
                        point.y() >= m_rect.top() && point.y() < m_rect.top() + m_rect.height();
    return inside ? 1 : 0;
}

// Takes the figure out of the document and the view's selection before deleting it, so neither
// keeps a dangling pointer. Callers must drop their own pointer afterwards.
void CZyrDrawObj::Remove()
{
    if (m_pDocument)
        m_pDocument->RemoveObject(this);
    // A view that is not one of the document's still lets go of it.
    std::erase(m_pView->GetSelection(), this);
    delete this;
}

// ---- Polyline.

CZyrDrawPolyline::CZyrDrawPolyline(const QRect& rect, CZyrMapView* view) : CZyrDrawObj(rect, view)
{
    // The base class fills by default; an open line must not. The polygon's constructor runs later
    // and turns filling on again, also for the ellipse.
    m_nFill = 0;
}

QPoint CZyrDrawPolyline::GetHandle(int n) const
{
    // Handle 1 is m_points[0]; n has to lie between 1 and GetHandleCount().
    return m_pView->MapToDevice(m_points[size_t(n - 1)]);
}

void CZyrDrawPolyline::AddPoint(QPoint pixel)
{
    const MapPoint point = m_pView->DeviceToMap(pixel);
    if (!m_points.empty() && SamePoint(point, m_points.back()))
        return;
    m_points.push_back(point);
    // RecalcRect repaints only when the box changes. A point that falls inside the present box
    // still adds a segment, so it needs its own repaint.
    if (!RecalcRect())
        m_pView->InvalidateDrawObj(this);
}

void CZyrDrawPolyline::RemoveLastPoint()
{
    if (!m_points.empty())
        m_points.pop_back();
}

bool CZyrDrawPolyline::RecalcRect()
{
    if (m_points.empty())
        return false;
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (const MapPoint& point : m_points) {
        const QPoint pixel = m_pView->MapToDevice(point);
        left = std::min(left, pixel.x());
        top = std::min(top, pixel.y());
        right = std::max(right, pixel.x());
        bottom = std::max(bottom, pixel.y());
    }
    // Pixels (10, 10) and (30, 25) give a box of 20 by 15; a single point or a level line gives a
    // side of 0.
    const QRect rect(QPoint(left, top), QSize(right - left, bottom - top));
    if (rect == m_rect)
        return false;
    // Invalidated on both sides of the assignment: first while m_rect is still the old box, then
    // with the new one.
    m_pView->InvalidateDrawObj(this);
    m_rect = rect;
    m_pView->InvalidateDrawObj(this);
    return true;
}

void CZyrDrawPolyline::MoveHandleTo(int handle, QPoint point)
{
    // A handle already on that pixel is left alone, which keeps its exact map coordinates instead
    // of rounding them to the pixel.
    if (handle < 1 || handle > GetHandleCount() || GetHandle(handle) == point)
        return;
    m_points[size_t(handle - 1)] = m_pView->DeviceToMap(point);
    RecalcRect();
    m_pView->InvalidateDrawObj(this);
}

void CZyrDrawPolyline::Draw(QPainter& painter)
{
    if (m_points.empty())
        return;
    // Culling works in map units from the points themselves, because m_rect is only as current as
    // the last RecalcRect. A box that just touches the extent is still drawn.
    MapRect box{m_points[0].x, m_points[0].x, m_points[0].y, m_points[0].y};
    for (const MapPoint& point : m_points)
        box.Set(std::min(box.XMin, point.x), std::max(box.XMax, point.x), std::min(box.YMin, point.y),
                std::max(box.YMax, point.y));
    const MapRect& extent = m_pView->GetExtent();
    if (box.XMin > extent.XMax || box.XMax < extent.XMin || box.YMin > extent.YMax || box.YMax < extent.YMin)
        return;
    std::vector<QPoint> pixels;
    pixels.reserve(m_points.size());
    for (const MapPoint& point : m_points)
        pixels.push_back(m_pView->MapToDevice(point));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(m_nFill ? m_brush : QBrush(Qt::NoBrush));
    painter.setPen(m_nOutline ? m_pen : QPen(Qt::NoPen));
    DrawShape(painter, pixels);
    painter.restore();
}

void CZyrDrawPolyline::DrawShape(QPainter& painter, const std::vector<QPoint>& pixels)
{
    painter.drawPolyline(pixels.data(), int(pixels.size()));
}

// ---- Polygon.

CZyrDrawPolygon::CZyrDrawPolygon(const QRect& rect, CZyrMapView* view) : CZyrDrawPolyline(rect, view)
{
    m_nFill = 1;
}

void CZyrDrawPolygon::DrawShape(QPainter& painter, const std::vector<QPoint>& pixels)
{
    painter.drawPolygon(pixels.data(), int(pixels.size()));
}

// ---- Ellipse.

void CZyrDrawEllipse::SetCentre(QPoint pixel)
{
    // No rebuild here: a centre without a radius point has no shape yet.
    m_centre = m_pView->DeviceToMap(pixel);
    m_nHasCentre = 1;
}

void CZyrDrawEllipse::SetRadiusPoint(QPoint pixel)
{
    m_radiusPoint = m_pView->DeviceToMap(pixel);
    m_nHasRadius = 1;
    Rebuild();
}

void CZyrDrawEllipse::SetSecondAxisPoint(QPoint pixel)
{
    m_secondAxisPoint = m_pView->DeviceToMap(pixel);
    m_nHasSecondAxis = 1;
    Rebuild();
}

// The handle number is ignored. The second axis end moves once it has been set, and until then the
// radius end does.
void CZyrDrawEllipse::MoveHandleTo(int, QPoint point)
{
    if (point == m_pView->MapToDevice(m_secondAxisPoint))
        return;
    if (m_nHasSecondAxis)
        SetSecondAxisPoint(point);
    else
        SetRadiusPoint(point);
}

void CZyrDrawEllipse::Rebuild()
{
    // Until both centre and radius are known the figure has no points, hence no handles, and Draw
    // skips it.
    m_points.clear();
    if (!m_nHasCentre || !m_nHasRadius)
        return;
    MapPoint first = m_centre;
    MapPoint second = m_centre;
    if (!SamePoint(m_radiusPoint, m_centre)) {
        // With centre (100, 200) and radius point (103, 204.5) the distance 5.4 becomes 5, and the
        // corners are (95, 205) and (105, 195). A second axis of 2.9 becomes 2 and gives (95, 202)
        // and (105, 198).
        const double r = std::trunc(Distance(m_radiusPoint, m_centre));
        const double r2 = m_nHasSecondAxis ? std::trunc(Distance(m_secondAxisPoint, m_centre)) : r;
        first = {m_centre.x - r, m_centre.y + r2};
        second = {m_centre.x + r, m_centre.y - r2};
    }
    m_points = {first, second};
    RecalcRect();
}

void CZyrDrawEllipse::DrawShape(QPainter& painter, const std::vector<QPoint>& pixels)
{
    const QPoint second = pixels.size() > 1 ? pixels[1] : QPoint();
    painter.drawEllipse(QRect(pixels[0], second).normalized());
}
