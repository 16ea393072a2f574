/*
 * Builds the two-interval elevation ramp, finds the interval of a value, and supplies the vector
 * arithmetic for shading. FindColorInterval searches the pairs from GetBounds, which keep the
 * order of the intervals, so its result is an index for GetInterval as long as the ramp has not
 * been rebuilt or extended since.
 */
#include "mapengine/layers/MapColorRamp.h"

#include <cmath>

void MapVector::Normalize()
{
    const double length = std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z);
    // A zero vector stays zero instead of becoming NaN, so Cross of two parallel vectors gives (0,
    // 0, 0).
    if (length > 0.0) {
        m_x /= length;
        m_y /= length;
        m_z /= length;
    }
}

double MapVector::Dot(const MapVector& a, const MapVector& b)
{
    return a.m_x * b.m_x + a.m_y * b.m_y + a.m_z * b.m_z;
}

MapVector MapVector::Cross(const MapVector& a, const MapVector& b)
{
    MapVector n(a.m_y * b.m_z - b.m_y * a.m_z, b.m_x * a.m_z - a.m_x * b.m_z, b.m_y * a.m_x - a.m_y * b.m_x);
    n.Normalize();
    return n;
}

void MapColorRamp::Build(double minimum, double maximum)
{
    // Replaces the light that the header initialises, so a ramp is lit differently before and
    // after its first Build.
    m_light = MapVector(-0.707, -0.707, 0.0);
    m_dDiffuse = 0.7;
    m_dAmbient = 0.7;
    Clear();
    if (minimum > maximum)
        std::swap(minimum, maximum);
    // Build(600, 200) is swapped and gives 200–400 from green to brown and 400–600 from brown to
    // sand. Brown on both sides of the middle keeps the colours continuous.
    const double mid = (minimum + maximum) / 2;
    const SMapRgb green{10, 100, 10};
    const SMapRgb brown{199, 130, 61};
    const SMapRgb sand{241, 220, 133};
    AddInterval(std::make_unique<MapColorInterval>(MapColorInterval{
        .upper = brown, .lower = green, .lowerBound = minimum, .upperBound = mid, .nMode = 0, .nInterpolation = 0}));
    AddInterval(std::make_unique<MapColorInterval>(MapColorInterval{
        .upper = sand, .lower = brown, .lowerBound = mid, .upperBound = maximum, .nMode = 0, .nInterpolation = 0}));
}

const MapColorInterval* MapColorRamp::GetInterval(int i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return m_intervals[size_t(i)].get();
}

void MapColorRamp::AddInterval(std::unique_ptr<MapColorInterval> interval)
{
    m_intervals.push_back(std::move(interval));
}

std::vector<std::pair<double, double>> MapColorRamp::GetBounds() const
{
    std::vector<std::pair<double, double>> bounds;
    for (const auto& interval : m_intervals)
        bounds.emplace_back(interval->lowerBound, interval->upperBound);
    return bounds;
}

int FindColorInterval(const std::vector<std::pair<double, double>>& bounds, double v)
{
    for (size_t i = 0; i < bounds.size(); ++i) {
        // NaN fails both comparisons and so ends at −1, like a value outside all pairs.
        if (bounds[i].first <= v && v <= bounds[i].second)
            return int(i);
    }
    return -1;
}
