/*
 * Converts WGS-84 positions to S-JTSK by direct computation and S-JTSK back to WGS-84 by search,
 * and measures distances in both systems. The search has no inverse formulas: it runs the forward
 * conversion on the corners of a shrinking square and moves towards the nearest result. Each
 * forward call sets m_nValid anew, so after a search the flag tells only about the last corner
 * tried.
 */
#include "mapengine/coordinates/SjtskConverter.h"

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kToRadians = kPi / 180.0;

constexpr double kWgsA = 6378137.0;
constexpr double kWgsBOverA = 0.9966471893352525;
// Scale, rotations in radians (kOmegaX is about 5 arc seconds) and shifts in metres form one
// transformation and belong together.
constexpr double kHelmertScale = 0.999996457;
constexpr double kOmegaX = 2.423200589058494e-05;
constexpr double kOmegaY = 7.692829566373672e-06;
constexpr double kOmegaZ = 2.55065325768538e-05;
constexpr double kDeltaX = -570.69;
constexpr double kDeltaY = -85.69;
constexpr double kDeltaZ = -462.84;
constexpr double kBesselA = 6377397.15508;
constexpr double kBesselBOverA = 0.9966572268184174;
// The reciprocal of kBesselBOverA; the two must change together.
constexpr double kBesselAOverB = 1.0033539847919968;
constexpr double kKrovakE = 0.081696831215303;
constexpr double kKrovakAlpha = 1.000597498371542;
constexpr double kKrovakK2 = 1.00685001861538;
// Sine and cosine of the same angle, as are the VQ pair below, so each pair changes as one.
constexpr double kSinUQ = 0.863499969506341;
constexpr double kCosUQ = 0.504348889819882;
constexpr double kSinVQ = 0.420215144586493;
constexpr double kCosVQ = 0.907424504992097;
constexpr double kKrovakN = 0.97992470462083;
constexpr double kRho0 = 12310230.12797036;

constexpr double kMinLatitude = 40.0;
constexpr double kMaxLatitude = 60.0;
constexpr double kMinLongitude = 5.0;
constexpr double kMaxLongitude = 25.0;

constexpr double kSearchLatitude = 49.0;
constexpr double kSearchLongitude = 14.0;
constexpr double kSearchStep = 5.0;
constexpr double kStepFactor = 0.55;
constexpr double kEndStep = 0.00001;
constexpr int kMaxPasses = 250;
// Far beyond any real distance in metres, so a corner that was refused loses to each converted
// one.
constexpr double kUnconvertedDistance = 1e32;

constexpr double kEarthRadiusKm = 6371.0;

// Every power of the projection as exp(y ln x), as the published procedure computes it.
double Power(double x, double y)
{
    // Needs x above 0, because of the logarithm.
    return std::exp(y * std::log(x));
}

} // namespace

SSjtskPoint CSjtskConverter::Wgs84ToSjtsk(const CGeoPoint& point)
{
    // Cleared first, so that a refused point leaves 0 behind.
    m_nValid = 0;
    if (point.Latitude < kMinLatitude || point.Latitude > kMaxLatitude || point.Longitude < kMinLongitude ||
        point.Longitude > kMaxLongitude)
        return {};

    // Geocentric coordinates on WGS-84.
    const double b = point.Latitude * kToRadians;
    const double l = point.Longitude * kToRadians;
    // Height is used without a test for the empty number, so the caller has to fill it, as the
    // search does with 0.0.
    const double h = point.Height;
    const double wgsE2 = 1.0 - kWgsBOverA * kWgsBOverA;
    // The radius of curvature across the meridian, from the ellipsoid's axis to the surface.
    const double n = kWgsA / std::sqrt(1.0 - wgsE2 * std::sin(b) * std::sin(b));
    const double x = (n + h) * std::cos(b) * std::cos(l);
    const double y = (n + h) * std::cos(b) * std::sin(l);
    const double z = (n * (1.0 - wgsE2) + h) * std::sin(b);

    // Helmert transformation to the Bessel datum.
    const double xb = (x + kOmegaZ * y - kOmegaY * z) * kHelmertScale + kDeltaX;
    const double yb = (y - kOmegaZ * x + kOmegaX * z) * kHelmertScale + kDeltaY;
    const double zb = (z + kOmegaY * x - kOmegaX * y) * kHelmertScale + kDeltaZ;

    // Geodetic coordinates on Bessel (Bowring).
    const double besselE2 = 1.0 - kBesselBOverA * kBesselBOverA;
    const double p = std::sqrt(xb * xb + yb * yb);
    const double theta = std::atan(zb * kBesselAOverB / p);
    const double sinTheta = std::sin(theta);
    const double cosTheta = std::cos(theta);
    const double t0 = (zb + besselE2 * kBesselAOverB * kBesselA * sinTheta * sinTheta * sinTheta) /
                      (p - besselE2 * kBesselA * cosTheta * cosTheta * cosTheta);
    const double besselB = std::atan(t0);
    // The half-angle form of the arctangent gives the longitude without a choice of quadrant.
    const double besselL = 2.0 * std::atan(yb / (p + xb));

    // Křovák projection.
    const double s = std::sin(besselB);
    // (1 + s)² / (1 - s²) is the squared tangent of 45° plus half the latitude, so t stays a
    // square until sinU turns it back into a sine on the sphere.
    double t = Power((1.0 - kKrovakE * s) / (1.0 + kKrovakE * s), kKrovakE) * Power(1.0 + s, 2.0) / (1.0 - s * s);
    t = kKrovakK2 * Power(t, kKrovakAlpha);
    const double sinU = (t - 1.0) / (t + 1.0);
    const double cosU = std::sqrt(1.0 - sinU * sinU);
    const double v = kKrovakAlpha * besselL;
    // Cosine and sine of the difference between the VQ angle and v, by the angle subtraction
    // formulas.
    const double cosDV = kCosVQ * std::cos(v) + kSinVQ * std::sin(v);
    const double sinDV = kSinVQ * std::cos(v) - kCosVQ * std::sin(v);
    // The spherical law of cosines gives the latitude S relative to the tilted cone's pole, and
    // sinD below the longitude around it.
    const double sinS = kSinUQ * sinU + kCosUQ * cosU * cosDV;
    const double cosS = std::sqrt(1.0 - sinS * sinS);
    const double sinD = sinDV * cosU / cosS;
    const double cosD = std::sqrt(1.0 - sinD * sinD);
    const double epsilon = kKrovakN * std::atan(sinD / cosD);
    const double rho = kRho0 * Power((1.0 + sinS) / cosS, -kKrovakN);

    m_nValid = 1;
    return {rho * std::cos(epsilon), rho * std::sin(epsilon)};
}

CGeoPoint CSjtskConverter::SjtskToWgs84(double x, double y)
{
    // A 0 in either coordinate counts as no position, and the answer is zeros, not empty numbers.
    if (x == 0.0 || y == 0.0)
        return {0.0, 0.0, 0.0};
    double latitude = kSearchLatitude;
    double longitude = kSearchLongitude;
    double step = kSearchStep;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // The corners A (-,-), B (-,+), C (+,-), D (+,+) around the current position.
        constexpr std::array<std::array<int, 2>, 4> kCorners{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
        std::array<double, 4> distances{};
        for (size_t i = 0; i < kCorners.size(); ++i) {
            const CGeoPoint candidate{latitude + kCorners[i][0] * step, longitude + kCorners[i][1] * step, 0.0};
            const SSjtskPoint result = Wgs84ToSjtsk(candidate);
            const double dx = result.X - x;
            const double dy = result.Y - y;
            // Both coordinates 0 is how a refused corner is recognised.
            distances[i] = result.X == 0.0 && result.Y == 0.0 ? kUnconvertedDistance : std::sqrt(dx * dx + dy * dy);
        }
        // Every corner that is not farther than the other three moves the position (ties move twice).
        const double half = step / 2.0;
        // Corners A and B tied move the latitude down by a whole step and leave the longitude;
        // four equal distances cancel out.
        for (size_t i = 0; i < kCorners.size(); ++i) {
            bool nearest = true;
            for (size_t j = 0; j < kCorners.size(); ++j)
                nearest = nearest && (i == j || distances[i] <= distances[j]);
            if (nearest) {
                latitude += kCorners[i][0] * half;
                longitude += kCorners[i][1] * half;
            }
        }
        // Later moves can add up to about 0.61 of the present step, more than the half step just
        // taken, so a wrong turn can still be undone; a factor of 0.5 would leave no such margin.
        // From 5 degrees the end step is reached after 22 passes, well before kMaxPasses.
        step *= kStepFactor;
        if (step <= kEndStep)
            break;
    }
    return {latitude, longitude, 0.0};
}

double GreatCircleDistanceKm(const CGeoPoint& a, const CGeoPoint& b)
{
    const double phi1 = a.Latitude * kToRadians;
    const double phi2 = b.Latitude * kToRadians;
    const double dPhi = phi2 - phi1;
    const double dLambda = (b.Longitude - a.Longitude) * kToRadians;
    // The haversine formula, which stays accurate for close points; one degree of latitude comes
    // to about 111.2 km.
    const double h = std::sin(dPhi / 2.0) * std::sin(dPhi / 2.0) +
                     std::cos(phi1) * std::cos(phi2) * std::sin(dLambda / 2.0) * std::sin(dLambda / 2.0);
    return 2.0 * kEarthRadiusKm * std::atan2(std::sqrt(h), std::sqrt(1.0 - h));
}

double PlanarDistanceKm(const SSjtskPoint& a, const SSjtskPoint& b)
{
    // The coordinates are in metres: differences of 3000 and 4000 give 5 km.
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y)) / 1000.0;
}
