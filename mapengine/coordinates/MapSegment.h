#pragma once

#include "mapengine/coordinates/MapRect.h"

// A pair of map points, also taken as the infinite line through them.
struct MapSegment
{
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;

    MapPoint GetStart() const { return {X1, Y1}; }
    MapPoint GetEnd() const { return {X2, Y2}; }
    // The crossing of the two infinite lines; false (and (0, 0)) when they are parallel.
    bool IntersectLines(const MapSegment& other, MapPoint& out) const;
    // The point's y lies within the segment's y range and the point is not the end point, so a
    // ray through a vertex counts that vertex once, as the start of the next edge.
    bool SpansY(const MapPoint& p) const;
};

// Whether the edge A–B crosses the horizontal ray from (x, y) towards larger x, the ray being
// the line through (x, y) and (3x, y) as the area tests take it.
bool RayCrossesEdge(double x, double y, const MapPoint& a, const MapPoint& b);
// Whether a ring's closing edge counts: the first and the last point have all four
// coordinates other than 0.
bool ClosingEdgeCounts(const MapPoint& first, const MapPoint& last);
