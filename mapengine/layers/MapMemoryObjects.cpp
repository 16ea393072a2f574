/*
 * Keeps points, or lines and areas, in parallel vectors and answers questions about their extent,
 * hits and labels. AddPoint and AddObject append to the same texts, keys and values, so one
 * instance must hold only one of the two kinds for the indexes to agree. The area hit tests read
 * stored corners, so ComputeObjectBoxes must run after the last AddObject and before HitTestAreas
 * or ContainsPoint.
 */
#include "mapengine/layers/MapMemoryObjects.h"

#include "framework/platform/values/Cp1250.h"
#include "mapengine/coordinates/MapSegment.h"
#include "mapengine/shapefiles/ShpRecord.h"

#include <map>

void CMapMemoryObjects::AddPoint(double x, double y, const QString& text, unsigned key, unsigned value, int blink)
{
    m_points.push_back({x, y});
    m_texts.push_back(Cp1250::Encode(text));
    m_keys.push_back(key);
    m_values.push_back(value);
    // Reduced to 0 or 1 because IsBlinking compares with 1. AddObject stores no flag, so lines and
    // areas never blink.
    m_blink.push_back(blink != 0 ? 1 : 0);
}

void CMapMemoryObjects::AddObject(double x, double y, const QString& text, unsigned key, int continued, unsigned value)
{
    // A continuing call without any object yet still starts one, so its point is not lost. The
    // text, key and value of a continuing call are otherwise ignored. Calls with continued 0, 1,
    // 1, 0 give two objects, of three and one points.
    if (!continued || m_objects.empty()) {
        m_objects.emplace_back();
        m_lower.push_back({});
        m_upper.push_back({});
        m_texts.push_back(Cp1250::Encode(text));
        m_keys.push_back(key);
        m_values.push_back(value);
    }
    m_objects.back().push_back({x, y});
}

unsigned CMapMemoryObjects::GetObjectKey(int i) const
{
    return i >= 0 && i < int(m_keys.size()) ? m_keys[size_t(i)] : 0;
}

unsigned CMapMemoryObjects::GetObjectData(int i) const
{
    return i >= 0 && i < int(m_values.size()) ? m_values[size_t(i)] : 0;
}

bool CMapMemoryObjects::IsBlinking(int i) const
{
    return i >= 0 && i < int(m_blink.size()) && m_blink[size_t(i)] == 1;
}

namespace {

void Widen(MapRect& extent, const MapPoint& p, bool& first)
{
    // The first point replaces the all-zero rectangle. Merely widening it would pull the origin
    // in: a single point at (500, 700) would give a box from 0 to 500 and 0 to 700.
    if (first) {
        extent = {p.x, p.x, p.y, p.y};
        first = false;
        return;
    }
    extent.Set(std::min(extent.XMin, p.x), std::max(extent.XMax, p.x), std::min(extent.YMin, p.y),
               std::max(extent.YMax, p.y));
}

} // namespace

MapRect CMapMemoryObjects::ComputePointExtent() const
{
    MapRect extent;
    bool first = true;
    for (const MapPoint& p : m_points)
        Widen(extent, p, first);
    return extent;
}

MapRect CMapMemoryObjects::ComputeObjectBoxes()
{
    MapRect extent;
    bool first = true;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        MapRect box;
        // Restarts for each object, while the flag of the whole extent is cleared only once.
        bool firstOfObject = true;
        for (const MapPoint& p : m_objects[i]) {
            Widen(box, p, firstOfObject);
            Widen(extent, p, first);
        }
        m_lower[i] = {box.XMin, box.YMin};
        m_upper[i] = {box.XMax, box.YMax};
    }
    return extent;
}

int CMapMemoryObjects::HitTestPoints(double x, double y, double hx, double hy) const
{
    for (int i = GetPointCount() - 1; i >= 0; --i) {
        const MapPoint& p = m_points[size_t(i)];
        if (MapRect{p.x - hx, p.x + hx, p.y - hy, p.y + hy}.Contains(x, y))
            return i;
    }
    return -1;
}

int CMapMemoryObjects::HitTestLines(double x, double y, double t) const
{
    for (int i = 0; i < GetObjectCount(); ++i) {
        const std::vector<MapPoint>& object = m_objects[size_t(i)];
        // An object of a single point has no segment and is never hit.
        for (size_t k = 1; k < object.size(); ++k) {
            const MapPoint& a = object[k - 1];
            const MapPoint& b = object[k];
            const MapRect rect{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
            if (rect.HitsSegment({x, y}, t, a, b))
                return i;
        }
    }
    return -1;
}

bool CMapMemoryObjects::AreaHolds(int i, const MapPoint& point) const
{
    const std::vector<MapPoint>& object = m_objects[size_t(i)];
    // Three or more points form a polygon and two an ellipse; with fewer, PointInEllipse answers
    // false.
    return object.size() >= 3 ? PointInPart(point, object) : PointInEllipse(point, object);
}

int CMapMemoryObjects::HitTestAreas(double x, double y, double wx, double wy) const
{
    for (int i = GetObjectCount() - 1; i >= 0; --i) {
        const MapPoint& lower = m_lower[size_t(i)];
        const MapPoint& upper = m_upper[size_t(i)];
        // The box is a cheap first filter. Widening it only lets more areas through to AreaHolds,
        // which tests the unwidened shape, so a place just outside an area is still no hit.
        if (MapRect{lower.x - wx, upper.x + wx, lower.y - wy, upper.y + wy}.Contains(x, y) && AreaHolds(i, {x, y}))
            return i;
    }
    return -1;
}

bool CMapMemoryObjects::ContainsPoint(double x, double y) const
{
    return HitTestAreas(x, y, 0.0, 0.0) >= 0;
}

bool CMapMemoryObjects::PointInPart(const MapPoint& point, const std::vector<MapPoint>& object)
{
    int crossings = 0;
    // Even-odd rule: a ray from the centre of a square crosses one edge, which is odd and so
    // inside; a ray passing right through crosses two and means outside.
    for (size_t k = 1; k < object.size(); ++k)
        crossings += RayCrossesEdge(point.x, point.y, object[k - 1], object[k]) ? 1 : 0;
    // The loop covers only edges between stored neighbours, so the edge from the last point back
    // to the first is handled apart, when ClosingEdgeCounts accepts it.
    if (!object.empty() && ClosingEdgeCounts(object.front(), object.back()))
        crossings += RayCrossesEdge(point.x, point.y, object.back(), object.front()) ? 1 : 0;
    return crossings % 2 == 1;
}

bool CMapMemoryObjects::PointInEllipse(const MapPoint& point, const std::vector<MapPoint>& object)
{
    if (object.size() < 2)
        return false;
    const MapPoint& p0 = object[0];
    const MapPoint& p1 = object[1];
    // The points are opposite corners of the ellipse's box, in either order, since the half axes
    // are only used squared. For (0, 0) and (10, 6) the centre is (5, 3) with half axes 5 and 3:
    // (8, 3) gives 9/25 = 0.36 and is inside, (9, 5) gives 0.64 + 0.44 = 1.08 and is outside.
    const double a = (p1.x - p0.x) / 2;
    const double b = (p1.y - p0.y) / 2;
    const double dx = point.x - (p0.x + p1.x) / 2;
    const double dy = point.y - (p0.y + p1.y) / 2;
    // 0 / 0 is not above 1: on a flat ellipse a point on its axis line is inside.
    return !(dx * dx / (a * a) + dy * dy / (b * b) > 1);
}

void CMapMemoryObjects::BuildPointLabels(std::deque<CMapLabel>& labels) const
{
    struct SPlace
    {
        size_t nLabel = 0;
        MapPoint point;
        bool bMarked = false;
    };
    static const QByteArray kMore = Cp1250::Encode(QStringLiteral(" (a další ...)"));
    std::map<unsigned, SPlace> places;
    // The deque may already hold labels. Each point appends exactly one, empty or not, so the
    // label of point i lies at first + i; skipping one would make nLabel point at the wrong label.
    const size_t first = labels.size();
    for (size_t i = 0; i < m_points.size() && i < m_texts.size(); ++i) {
        CMapLabel label;
        label.colour = {0, 0, 0};
        const MapPoint& p = m_points[i];
        const auto found = places.find(m_keys[i]);
        // Only the latest place of each key is remembered, and coordinates must match exactly.
        // Three points of key 7 at one place give one text with the marker and two empty labels;
        // if the second lies elsewhere, all three keep their texts.
        if (found == places.end() || found->second.point.x != p.x || found->second.point.y != p.y) {
            label.text = m_texts[i];
            if (!label.text.isEmpty()) {
                label.X = p.x;
                label.Y = p.y;
            }
            places[m_keys[i]] = {.nLabel = first + i, .point = p};
        } else if (!found->second.bMarked) {
            labels[found->second.nLabel].text += kMore;
            found->second.bMarked = true;
        }
        labels.push_back(label);
    }
}

void CMapMemoryObjects::LabelPoint(bool area, const std::vector<MapPoint>& object, CMapLabel& label)
{
    // Starts from the label's present values, so whatever the chosen branch leaves unset is
    // written back unchanged.
    CMapShpLabelPosition position{.X = label.X, .Y = label.Y, .nAngle = label.nAngle};
    if (!area)
        LongestGapPosition(object, position);
    else if (object.size() == 2)
        position = {.X = (object[0].x + object[1].x) / 2, .Y = (object[0].y + object[1].y) / 2, .nAngle = label.nAngle};
    else
        CentroidPosition(object, position);
    label.X = position.X;
    label.Y = position.Y;
    label.nAngle = position.nAngle;
}
