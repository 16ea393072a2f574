#pragma once

#include "maps/engine/MapRect.h"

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
