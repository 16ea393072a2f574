/*
 * Finds where two lines cross and, built on that, whether a ray crosses an edge.
 */
#include "mapengine/coordinates/MapSegment.h"

#include <algorithm>

bool MapSegment::IntersectLines(const MapSegment& other, MapPoint& out) const
{
    out = MapPoint();
    // Each line is written as a*x + b*y + c = 0.
    const double a1 = Y2 - Y1;
    const double b1 = X1 - X2;
    const double c1 = -(a1 * X1 + b1 * Y1);
    const double a2 = other.Y2 - other.Y1;
    const double b2 = other.X1 - other.X2;
    const double c2 = -(a2 * other.X1 + b2 * other.Y1);
    const double det = a1 * b2 - a2 * b1;
    if (det == 0.0)
        return false;
    const double y = (a2 * c1 - a1 * c2) / det;
    // With det other than 0, a1 and a2 cannot both be 0, so a horizontal first line can take x
    // from the second.
    const double x = a1 != 0.0 ? (-b1 * y - c1) / a1 : (-c2 - b2 * y) / a2;
    out = {x, y};
    return true;
}

bool MapSegment::SpansY(const MapPoint& p) const
{
    return std::min(Y1, Y2) <= p.y && p.y <= std::max(Y1, Y2) && (p.x != X2 || p.y != Y2);
}

bool RayCrossesEdge(double x, double y, const MapPoint& a, const MapPoint& b)
{
    const MapSegment ray{x, y, 3 * x, y};
    const MapSegment edge{a.x, a.y, b.x, b.y};
    MapPoint crossing;
    // From (1, 1) the edge (2, 0)–(2, 2) is met at (2, 1), within its y range and to the right, so
    // it counts; a horizontal edge is parallel and does not.
    return ray.IntersectLines(edge, crossing) && edge.SpansY(crossing) && x < crossing.x;
}

bool ClosingEdgeCounts(const MapPoint& first, const MapPoint& last)
{
    return first.x != 0.0 && first.y != 0.0 && last.x != 0.0 && last.y != 0.0;
}
