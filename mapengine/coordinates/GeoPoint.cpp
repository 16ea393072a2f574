/*
 * Moves a position between decimal degrees and degree, minute and second parts, keeping an empty
 * coordinate empty on the way to parts and text.
 */
#include "mapengine/coordinates/GeoPoint.h"

namespace {

CGpsDms DmsOf(double degrees)
{
    CGpsDms dms;
    // An empty coordinate must not be split as if it were an angle; the untouched parts keep
    // IsNull at 1.
    if (degrees != kPseudoNullDouble)
        dms.FromDegrees(degrees);
    return dms;
}

} // namespace

void CGeoPoint::SetFromDms(const CGpsDms& latitude, const CGpsDms& longitude)
{
    Latitude = latitude.ToDegrees();
    Longitude = longitude.ToDegrees();
    // Height becomes 0, not empty.
    Height = 0.0;
}

CGpsDms CGeoPoint::GetLatitudeDms() const
{
    return DmsOf(Latitude);
}

CGpsDms CGeoPoint::GetLongitudeDms() const
{
    return DmsOf(Longitude);
}

QString CGeoPoint::Format() const
{
    const CGpsDms latitude = GetLatitudeDms();
    const CGpsDms longitude = GetLongitudeDms();
    if (latitude.IsNull || longitude.IsNull)
        return QString();
    return (Latitude < 0 ? QStringLiteral("S") : QStringLiteral("N")) + latitude.Format() + QLatin1Char(' ') +
           (Longitude < 0 ? QStringLiteral("W") : QStringLiteral("E")) + longitude.Format();
}
