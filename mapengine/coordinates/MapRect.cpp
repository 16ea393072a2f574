/*
 * Compares points, boxes and segments with a rectangle given by its plain bounds.
 */
#include "mapengine/coordinates/MapRect.h"

#include <cmath>

void MapRect::Set(double xMin, double xMax, double yMin, double yMax)
{
    XMin = xMin;
    XMax = xMax;
    YMin = yMin;
    YMax = yMax;
}

void MapRect::Get(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    xMin = XMin;
    xMax = XMax;
    yMin = YMin;
    yMax = YMax;
}

bool MapRect::Contains(double x, double y) const
{
    return XMin <= x && x <= XMax && YMin <= y && y <= YMax;
}

bool MapRect::IntersectsBox(double x, double y, double dx, double dy) const
{
    return x + dx >= XMin && x - dx <= XMax && y - dy <= YMax && y + dy >= YMin;
}

bool MapRect::HitsSegment(const MapPoint& point, double t, const MapPoint& a, const MapPoint& b) const
{
    // The box test cuts off the infinite line beyond the segment's ends and spares far points the
    // root.
    if (!IntersectsBox(point.x, point.y, t, t))
        return false;
    // The cross product of AB and AP over the length of AB is the distance from the line: A (0,
    // 0), B (10, 0) and point (5, 3) give 30 / 10 = 3.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double distance = std::abs((b.y - a.y) * (point.x - a.x) - (b.x - a.x) * (point.y - a.y)) / length;
    // A zero-length segment gives no finite distance, and NaN compares false.
    return distance <= t;
}

void ClearRect4(MapRect& rect)
{
    rect = MapRect();
}
