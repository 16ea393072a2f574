/*
 * Compares CSjtskConverter with PROJ over a grid of points and checks its valid range, its way
 * back, the distance functions and the text of angles and points. Two PROJ references are used: a
 * pipeline built from the same constants, which has to agree within a millimetre, and the EPSG
 * operation, which may differ by up to half a metre. The converter reports success through
 * m_nValid, which the tests read after a conversion. The text checks expect a decimal comma by
 * default and a point while an English locale scope is open.
 */
#include "mapengine/coordinates/SjtskConverter.h"

#include "framework/platform/values/UserLocale.h"
#include "mapengine/coordinates/GeoPoint.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <proj.h>
#include <string>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr double kPi = 3.141592653589793;
// Radians to seconds of arc, about 206265 per radian, because PROJ's Helmert step takes its
// rotations in seconds.
constexpr double kArcSeconds = 180.0 / kPi * 3600.0;

// The grid over the Czech Republic on which the conversion is compared with PROJ.
constexpr double kSouth = 48.55;
constexpr double kNorth = 51.05;
constexpr double kWest = 12.09;
constexpr double kEast = 18.86;
// Gives 51 rows and 136 columns, 6936 points in all. The last column is at 18.84, since the east
// edge is not a whole number of steps away.
constexpr double kGridStep = 0.05;

// One deleter with an overload for each kind of PROJ handle, so ProjPtr works for all four. A
// unique_ptr does not call it for null, so a failed PROJ call can be stored and then tested.
struct SProjDeleter
{
    void operator()(PJ* p) const { proj_destroy(p); }
    void operator()(PJ_CONTEXT* c) const { proj_context_destroy(c); }
    void operator()(PJ_OBJ_LIST* l) const { proj_list_destroy(l); }
    void operator()(PJ_OPERATION_FACTORY_CONTEXT* f) const { proj_operation_factory_context_destroy(f); }
};
template <typename T> using ProjPtr = std::unique_ptr<T, SProjDeleter>;

// The system's own Helmert set and Křovák on Bessel, written as a PROJ pipeline: (lon, lat) in
// degrees to the map coordinates (-Y, -X) that PROJ's Křovák gives.
std::string OwnPipeline()
{
    // PROJ takes the inverse flattening, while the constant is the ratio of the two axes: 1 / (1 -
    // 0.99665723) is about 299.1528.
    const double besselRf = 1.0 / (1.0 - 0.9966572268184174);
    const std::string bessel = " +a=6377397.15508 +rf=" + std::to_string(besselRf);
    // The rotations are kept in radians and turned into seconds here; the first comes to about
    // 4.998.
    char helmert[512];
    std::snprintf(helmert, sizeof helmert,
                  " +step +proj=helmert +x=-570.69 +y=-85.69 +z=-462.84 +rx=%.12f +ry=%.12f +rz=%.12f +s=-3.543"
                  " +convention=coordinate_frame",
                  2.423200589058494e-05 * kArcSeconds, 7.692829566373672e-06 * kArcSeconds,
                  2.55065325768538e-05 * kArcSeconds);
    // The steps run from left to right: degrees to radians, geocentric coordinates on WGS84, the
    // Helmert shift, back to latitude and longitude on Bessel, and last the projection. The shift
    // works on geocentric coordinates, so it has to stand between the two cart steps.
    return "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=cart +ellps=WGS84" +
           std::string(helmert) + " +step +inv +proj=cart" + bessel + " +step +proj=krovak" + bessel;
}

// EPSG:4326 to EPSG:5514 through the Czech transformation EPSG:5239, which PROJ does not always
// pick near the borders; (lon, lat) in, (east, north) out.
PJ* CzechOperation(PJ_CONTEXT* context)
{
    const ProjPtr<PJ> source(proj_create(context, "EPSG:4326"));
    const ProjPtr<PJ> target(proj_create(context, "EPSG:5514"));
    const ProjPtr<PJ> czech(proj_create(context, "urn:ogc:def:coordinateOperation:EPSG::5239"));
    // A null result means that PROJ does not know the transformation; the calling test then fails
    // with its own message.
    if (!czech)
        return nullptr;
    // The transformation is defined from S-JTSK to WGS 84, so in this direction PROJ lists it as
    // an inverse, joined by a plus sign to the projection that follows.
    const std::string wanted = std::string("Inverse of ") + proj_get_name(czech.get()) + " + ";
    // EPSG:5239 is superseded and does not cover the whole country, so PROJ offers it only when asked.
    const ProjPtr<PJ_OPERATION_FACTORY_CONTEXT> factory(proj_create_operation_factory_context(context, nullptr));
    proj_operation_factory_context_set_spatial_criterion(context, factory.get(),
                                                         PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    proj_operation_factory_context_set_discard_superseded(context, factory.get(), 0);
    const ProjPtr<PJ_OBJ_LIST> operations(proj_create_operations(context, source.get(), target.get(), factory.get()));
    for (int i = 0; operations && i < proj_list_get_count(operations.get()); ++i) {
        // The list entry is freed at the end of each round. The normalised operation returned
        // below is a new object that takes longitude first, and the caller owns it.
        ProjPtr<PJ> operation(proj_list_get(context, operations.get(), i));
        if (std::string(proj_get_name(operation.get())).starts_with(wanted))
            return proj_normalize_for_visualization(context, operation.get());
    }
    return nullptr;
}

double DistanceMetres(const SSjtskPoint& a, double x, double y)
{
    return std::sqrt((a.X - x) * (a.X - x) + (a.Y - y) * (a.Y - y));
}

TEST(SjtskConverterTest, OnTheGridOverTheCountryTheConversionAgreesWithProj)
{
    // Declared first so that it is destroyed last, after the operations created in it.
    const ProjPtr<PJ_CONTEXT> context(proj_context_create());
    const ProjPtr<PJ> own(proj_create(context.get(), OwnPipeline().c_str()));
    const ProjPtr<PJ> czech(CzechOperation(context.get()));
    ASSERT_TRUE(own) << proj_context_errno_string(context.get(), proj_context_errno(context.get()));
    ASSERT_TRUE(czech) << "PROJ offers no operation through EPSG:5239";

    double ownLargest = 0.0;
    double czechLargest = 0.0;
    double backLargest = 0.0;
    int points = 0;
    // Positions are computed from whole row numbers, so rounding errors do not add up, and the
    // slack of 1e-9 keeps the last row at 51.05 from being lost.
    for (int row = 0; kSouth + row * kGridStep <= kNorth + 1e-9; ++row) {
        for (int column = 0; kWest + column * kGridStep <= kEast + 1e-9; ++column) {
            const double latitude = kSouth + row * kGridStep;
            const double longitude = kWest + column * kGridStep;
            // A new converter starts with m_nValid at 0, so the 1 expected below has to come from
            // this conversion and not from the point before.
            CSjtskConverter converter;
            const SSjtskPoint point = converter.Wgs84ToSjtsk({latitude, longitude, 0.0});
            ASSERT_EQ(converter.m_nValid, 1);

            const PJ_COORD ownRef = proj_trans(own.get(), PJ_FWD, proj_coord(longitude, latitude, 0.0, 0.0));
            const PJ_COORD czechRef = proj_trans(czech.get(), PJ_FWD, proj_coord(longitude, latitude, 0.0, 0.0));
            // PROJ gives (-Y, -X), so both the signs and the order are turned round before
            // comparing.
            const double ownDiff = DistanceMetres(point, -ownRef.xy.y, -ownRef.xy.x);
            const double czechDiff = DistanceMetres(point, -czechRef.xy.y, -czechRef.xy.x);
            EXPECT_LT(ownDiff, 0.001) << latitude << " N " << longitude << " E";
            EXPECT_LT(czechDiff, 0.5) << latitude << " N " << longitude << " E";

            const CGeoPoint back = converter.SjtskToWgs84(point.X, point.Y);
            EXPECT_EQ(converter.m_nValid, 1);
            // The distance comes in kilometres. The way back is allowed 1.2 m, far more than the
            // millimetre asked of the way there.
            const double backDiff = GreatCircleDistanceKm({latitude, longitude, 0.0}, back) * 1000.0;
            EXPECT_LT(backDiff, 1.2) << latitude << " N " << longitude << " E";

            ownLargest = std::max(ownLargest, ownDiff);
            czechLargest = std::max(czechLargest, czechDiff);
            backLargest = std::max(backLargest, backDiff);
            ++points;
        }
    }
    std::printf("%d points: own Helmert set vs PROJ %.6f m, EPSG:5239 vs PROJ %.3f m, back and forth %.3f m\n", points,
                ownLargest, czechLargest, backLargest);
}

TEST(SjtskConverterTest, TheRangeIsInclusiveAndAZeroCoordinateConvertsToNothing)
{
    const struct
    {
        double latitude;
        double longitude;
        int valid;
    } cases[] = {
        {60.0, 25.0, 1},      {40.0, 5.0, 1},      {60.000001, 15.0, 0},
        {39.999999, 15.0, 0}, {50.0, 25.00001, 0}, {50.0, 4.99999, 0},
    };
    for (const auto& c : cases) {
        CSjtskConverter converter;
        const SSjtskPoint point = converter.Wgs84ToSjtsk({c.latitude, c.longitude, 0.0});
        EXPECT_EQ(converter.m_nValid, c.valid) << c.latitude << " " << c.longitude;
        // Outside the range the result has a zero coordinate, so a caller can tell a refusal from
        // the point as well as from m_nValid.
        EXPECT_EQ(point.X != 0.0 && point.Y != 0.0, c.valid == 1) << c.latitude << " " << c.longitude;
    }

    // One zero coordinate is enough for an all-zero position, even when the other is a real one.
    for (const auto& [x, y] : {std::pair{0.0, 743000.0}, {1043000.0, 0.0}, {0.0, 0.0}}) {
        CSjtskConverter converter;
        const CGeoPoint point = converter.SjtskToWgs84(x, y);
        EXPECT_EQ(point.Latitude, 0.0);
        EXPECT_EQ(point.Longitude, 0.0);
        EXPECT_EQ(point.Height, 0.0);
        EXPECT_EQ(converter.m_nValid, 0) << "a new converter stays invalid";
    }
}

TEST(SjtskConverterTest, PragueAndBrnoLieWhereTheGridHasThemAndComeBack)
{
    const struct
    {
        CGeoPoint position;
        double xKm;
        double yKm;
    } cases[] = {{{50.0875, 14.4213, 0.0}, 1043, 743}, {{49.1951, 16.6068, 0.0}, 1161, 598}};
    for (const auto& c : cases) {
        CSjtskConverter converter;
        const SSjtskPoint point = converter.Wgs84ToSjtsk(c.position);
        EXPECT_NEAR(point.X / 1000.0, c.xKm, 1.0);
        EXPECT_NEAR(point.Y / 1000.0, c.yKm, 1.0);
        const CGeoPoint back = converter.SjtskToWgs84(point.X, point.Y);
        EXPECT_LT(GreatCircleDistanceKm(c.position, back) * 1000.0, 1.2);

        // The other way round: a grid point back and forth within about a metre.
        const SSjtskPoint again = converter.Wgs84ToSjtsk(back);
        EXPECT_LT(DistanceMetres(point, again.X, again.Y), 1.2);
    }
}

TEST(SjtskConverterTest, TheDistancesOfTheMapView)
{
    // One degree of longitude at latitude 50 is about 111.2 km * cos 50° = 71.5 km.
    EXPECT_NEAR(GreatCircleDistanceKm({50.0, 14.0, 0.0}, {50.0, 15.0, 0.0}), 71.5, 0.05);
    EXPECT_EQ(GreatCircleDistanceKm({50.0, 14.0, 0.0}, {50.0, 14.0, 0.0}), 0.0);
    // Grid coordinates are in metres and the result in kilometres.
    EXPECT_DOUBLE_EQ(PlanarDistanceKm({0.0, 0.0}, {3000.0, 4000.0}), 5.0);
}

TEST(SjtskConverterTest, DegreesMinutesAndSecondsShowWithTheProgramsDecimalSeparator)
{
    const struct
    {
        double degrees;
        int d;
        int m;
        QString czech;
        QString english;
    } cases[] = {
        {14.5, 14, 30, u"14° 30' 00,0\""_s, u"14° 30' 00.0\""_s},
        {49.5, 49, 30, u"49° 30' 00,0\""_s, u"49° 30' 00.0\""_s},
        {50.0875, 50, 5, u"50° 05' 15,0\""_s, u"50° 05' 15.0\""_s},
        {14.4213, 14, 25, u"14° 25' 16,7\""_s, u"14° 25' 16.7\""_s},
        // Truncation leaves 24' 59.99..."; the text carries it into the minutes, and 59' into the degrees.
        {49.0 + 25.0 / 60.0, 49, 24, u"49° 25' 00,0\""_s, u"49° 25' 00.0\""_s},
        {15.0 - 0.00001 / 3600.0, 14, 59, u"15° 00' 00,0\""_s, u"15° 00' 00.0\""_s},
        {3.0, 3, 0, u"03° 00' 00,0\""_s, u"03° 00' 00.0\""_s},
    };
    for (const auto& c : cases) {
        CGpsDms dms;
        dms.FromDegrees(c.degrees);
        // The fields are truncated while the text is rounded to tenths of a second, so the two may
        // differ: just below 15 degrees the fields hold 14 and 59, but the text shows 15° 00'
        // 00,0". For 14.4213 the minutes are 25.278, so 25, and the rest is 16.68 seconds, shown
        // as 16,7.
        EXPECT_EQ(dms.Degrees, c.d) << c.degrees;
        EXPECT_EQ(dms.Minutes, c.m) << c.degrees;
        EXPECT_EQ(dms.IsNull, 0);
        EXPECT_NEAR(dms.ToDegrees(), c.degrees, 1e-12);
        EXPECT_EQ(dms.Format(), c.czech) << c.degrees;
        {
            // The locale holds for this block alone; the next case expects the comma again.
            const CUserLocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
            EXPECT_EQ(dms.Format(), c.english) << c.degrees;
        }
    }

    CGpsDms fourteenAndHalf;
    fourteenAndHalf.FromDegrees(14.5);
    EXPECT_DOUBLE_EQ(fourteenAndHalf.Seconds, 0.0);

    CGpsDms empty;
    EXPECT_EQ(empty.Format(), QString());
    empty.UpdateNullFlag();
    // The flag is not kept up to date by itself: UpdateNullFlag sets it when all the fields are
    // empty, and a single filled field is enough to clear it.
    EXPECT_EQ(empty.IsNull, 1);
    empty.Minutes = 7;
    empty.UpdateNullFlag();
    EXPECT_EQ(empty.IsNull, 0);
    // Turns the fields that are still empty into 0 and leaves the 7 as it is.
    empty.ClearNulls();
    EXPECT_EQ(empty.Degrees, 0);
    EXPECT_EQ(empty.Minutes, 7);
    EXPECT_EQ(empty.Seconds, 0.0);
}

TEST(SjtskConverterTest, APointShowsAsNorthAndEastOrAsNothingWhenACoordinateIsEmpty)
{
    EXPECT_EQ(CGeoPoint({50.0875, 14.4213, 0.0}).Format(), u"N50° 05' 15,0\" E14° 25' 16,7\""_s);
    // The letter follows the sign of the coordinate, and the degrees and minutes keep that sign as
    // well.
    EXPECT_EQ(CGeoPoint({-33.5, -70.25, 0.0}).Format(), u"S-33° -30' 00,0\" W-70° -15' 00,0\""_s);
    // One empty coordinate empties the whole text, even though the other could be shown.
    EXPECT_EQ(CGeoPoint({kPseudoNullDouble, 14.0, 0.0}).Format(), QString());
    EXPECT_EQ(CGeoPoint({50.0, kPseudoNullDouble, 0.0}).Format(), QString());
    EXPECT_EQ(CGeoPoint({kPseudoNullDouble, 14.0, 0.0}).GetLatitudeDms().IsNull, 1);

    CGpsDms latitude;
    latitude.FromDegrees(50.25);
    CGpsDms longitude;
    longitude.FromDegrees(14.75);
    CGeoPoint point;
    // The minutes come back as fractions, 15' as 0.25 and 45' as 0.75, and the height is 0 because
    // the angles carry none.
    point.SetFromDms(latitude, longitude);
    EXPECT_DOUBLE_EQ(point.Latitude, 50.25);
    EXPECT_DOUBLE_EQ(point.Longitude, 14.75);
    EXPECT_EQ(point.Height, 0.0);
}

} // namespace ZYR_UNITY_ID
} // namespace
