/*
 * Intersects infinite lines and tests a point against a segment's y range.
 */
#include "maps/engine/MapSegment.h"

#include <algorithm>

bool MapSegment::IntersectLines(const MapSegment& other, MapPoint& out) const
{
    out = MapPoint();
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
    // A horizontal first line has a1 = 0, so x comes from the second, whose a2 is then nonzero
    // because det is.
    const double x = a1 != 0.0 ? (-b1 * y - c1) / a1 : (-c2 - b2 * y) / a2;
    out = {x, y};
    return true;
}

bool MapSegment::SpansY(const MapPoint& p) const
{
    return std::min(Y1, Y2) <= p.y && p.y <= std::max(Y1, Y2) && (p.x != X2 || p.y != Y2);
}
