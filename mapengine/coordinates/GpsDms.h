#pragma once

#include "framework/platform/values/PseudoNull.h"

#include <QString>

// One angle as degrees, minutes and seconds, as the GPS fields of the map objects show it. A null
// part holds the recordsets' pseudo-null value.
struct CGpsDms
{
    int Degrees = kPseudoNullLong;
    int Minutes = kPseudoNullLong;
    double Seconds = kPseudoNullDouble;
    int IsNull = 1;

    double ToDegrees() const;
    // The parts truncated towards zero; a negative angle gives negative parts.
    void FromDegrees(double x);
    void UpdateNullFlag();
    void ClearNulls();
    // 49° 30' 00,0" with the program's decimal separator; empty when null.
    QString Format() const;
};
