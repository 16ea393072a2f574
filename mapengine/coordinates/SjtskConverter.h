#pragma once

#include "mapengine/coordinates/GeoPoint.h"

// A point of the S-JTSK grid in metres: X grows southwards, Y westwards (both positive in the
// Czech Republic). The map layers draw it as x = -Y, y = -X.
struct SSjtskPoint
{
    double X = 0.0;
    double Y = 0.0;
};

// Converts WGS-84 positions to the S-JTSK grid (Helmert to Bessel, then Křovák) and back by a
// search over the forward conversion. A short-lived object of its caller: m_nValid tells whether
// the last forward conversion lay in the accepted range.
class CSjtskConverter
{
public:
    // (0, 0) and m_nValid 0 outside 40-60 N, 5-25 E (bounds included).
    SSjtskPoint Wgs84ToSjtsk(const CGeoPoint& point);
    // (0, 0, 0) when x or y is 0; m_nValid then stays as it was. Within about 1.2 m of the point.
    CGeoPoint SjtskToWgs84(double x, double y);

    int m_nValid = 0;
};

// The haversine distance of two (latitude, longitude) points in degrees.
double GreatCircleDistanceKm(const CGeoPoint& a, const CGeoPoint& b);
// The distance of two points in metres, in kilometres.
double PlanarDistanceKm(const SSjtskPoint& a, const SSjtskPoint& b);
