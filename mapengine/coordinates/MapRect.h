#pragma once

// A point in map units (S-JTSK metres in the map form, or degrees in a degree map).
struct MapPoint
{
    double x = 0.0;
    double y = 0.0;
};

// An axis-parallel rectangle in map units; all four 0 is the empty rectangle of the map view and
// its layers. Nothing keeps the minima below the maxima: the tests simply compare.
struct MapRect
{
    double XMin = 0.0;
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;

    void Set(double xMin, double xMax, double yMin, double yMax);
    void Get(double& xMin, double& xMax, double& yMin, double& yMax) const;
    bool IsEmpty() const { return XMin == 0.0 && XMax == 0.0 && YMin == 0.0 && YMax == 0.0; }
    bool operator==(const MapRect&) const = default;

    // All bounds inclusive.
    bool Contains(double x, double y) const;
    // The box x ± dx, y ± dy touches or overlaps the rectangle.
    bool IntersectsBox(double x, double y, double dx, double dy) const;
    // Called on the bounding rectangle of the segment AB: the point lies within t of that
    // rectangle and within t of the infinite line through A and B (a zero-length AB never hits).
    bool HitsSegment(const MapPoint& point, double t, const MapPoint& a, const MapPoint& b) const;
};

void ClearRect4(MapRect& rect);
