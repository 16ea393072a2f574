#pragma once

#include "framework/platform/values/PseudoNull.h"
#include "mapengine/coordinates/GpsDms.h"

#include <QString>

// A WGS-84 position: latitude and longitude in degrees, height in metres; a coordinate holding
// the empty number is empty.
struct CGeoPoint
{
    double Latitude = kPseudoNullDouble;
    double Longitude = kPseudoNullDouble;
    double Height = kPseudoNullDouble;

    void SetFromDms(const CGpsDms& latitude, const CGpsDms& longitude);
    CGpsDms GetLatitudeDms() const;
    CGpsDms GetLongitudeDms() const;
    // "N49° 30' 00,0" E14° 25' 16,7"", with S and W for negative angles; empty when a part is empty.
    QString Format() const;
};
