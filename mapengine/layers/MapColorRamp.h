#pragma once

#include "mapengine/layers/MapColour.h"

#include <QString>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// A three-component vector of the relief shading.
class MapVector
{
public:
    MapVector() = default;
    MapVector(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetZ() const { return m_z; }
    void SetX(double x) { m_x = x; }
    void SetY(double y) { m_y = y; }
    void SetZ(double z) { m_z = z; }
    void Clear() { *this = MapVector(); }

    // Divides by the length when it is above 0.
    void Normalize();
    static double Dot(const MapVector& a, const MapVector& b);
    // The normalised cross product a × b.
    static MapVector Cross(const MapVector& a, const MapVector& b);

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

// One band of the elevation ramp: the colours at its two bounds.
struct MapColorInterval
{
    SMapRgb upper{255, 255, 255};
    SMapRgb lower{255, 255, 255};
    double lowerBound = 0.0;
    double upperBound = 0.0;
    // 0: colour from the ramp, shaded.
    int nMode = 0;
    // 0: logarithmic.
    int nInterpolation = 0;
};

// The colour ramp of a value grid: green low values, brown middle values, light sand high
// values, lit by a fixed light.
class MapColorRamp
{
public:
    // Two intervals over [minimum, maximum] (swapped when reversed), split at the middle.
    void Build(double minimum, double maximum);
    // Null outside 0 … count − 1.
    const MapColorInterval* GetInterval(int i) const;
    void AddInterval(std::unique_ptr<MapColorInterval> interval);
    void Clear() { m_intervals.clear(); }
    int GetCount() const { return int(m_intervals.size()); }
    // The (lower, upper) bounds of the intervals in their order.
    std::vector<std::pair<double, double>> GetBounds() const;

    const MapVector& GetLight() const { return m_light; }
    double GetDiffuse() const { return m_dDiffuse; }
    double GetAmbient() const { return m_dAmbient; }

private:
    std::deque<std::unique_ptr<MapColorInterval>> m_intervals;
    // Not normalised: exactly 0.707 on purpose.
    MapVector m_light{0.0, -0.707, 1.0};
    double m_dDiffuse = 0.7;
    double m_dAmbient = 0.7;
};

// The first pair with lower ≤ v ≤ upper, or −1; a value on a shared bound takes the lower pair.
int FindColorInterval(const std::vector<std::pair<double, double>>& bounds, double v);
