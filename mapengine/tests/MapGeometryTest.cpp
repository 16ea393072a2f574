/*
 * Checks the rectangle and line arithmetic on literal coordinates, without a fixture or shared
 * state beyond one constant box. The rectangle test gathers its results in a table and compares
 * them afterwards, while the line test calls the code inside its loop. Both lean on boundary
 * values, where a strict comparison in place of an inclusive one would change the answer.
 */
#include "mapengine/coordinates/MapRect.h"
#include "mapengine/coordinates/MapSegment.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// MapRect takes XMin, XMax, YMin, YMax in this order.
const MapRect kBox{0.0, 10.0, 0.0, 5.0};

TEST(MapGeometryTest, RectangleTestsIncludeTheirBounds)
{
    struct SCase
    {
        const char* name;
        bool actual;
        bool expected;
    };
    // The box has no height, so (5, 0.5) lies outside it and hits only through the tolerance of
    // 1.0.
    const MapRect segmentBox{0.0, 10.0, 0.0, 0.0};
    const SCase cases[] = {
        {"point on the edge", kBox.Contains(10.0, 5.0), true},
        {"point outside", kBox.Contains(10.001, 2.0), false},
        {"order is XMin, XMax, YMin, YMax", kBox.Contains(7.0, 4.0), true},
        {"box touching the edge", kBox.IntersectsBox(12.0, 2.0, 2.0, 0.1), true},
        {"box just beyond", kBox.IntersectsBox(12.0, 2.0, 1.9, 0.1), false},
        {"point near the segment", segmentBox.HitsSegment({5.0, 0.5}, 1.0, {0.0, 0.0}, {10.0, 0.0}), true},
        {"point too far from the line", segmentBox.HitsSegment({5.0, 1.5}, 1.0, {0.0, 0.0}, {10.0, 0.0}), false},
        // Measured to the infinite line: beyond B but within t of the box.
        {"on the line beyond the end", segmentBox.HitsSegment({10.8, 0.0}, 1.0, {0.0, 0.0}, {10.0, 0.0}), true},
        {"zero-length segment", MapRect{}.HitsSegment({0.0, 0.0}, 1.0, {0.0, 0.0}, {0.0, 0.0}), false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;

    MapRect cleared = kBox;
    ClearRect4(cleared);
    EXPECT_TRUE(cleared.IsEmpty());
    double a = 0, b = 0, c = 0, d = 0;
    // Get hands the bounds out in the constructor's order, so feeding them straight back must give
    // an equal box.
    kBox.Get(a, b, c, d);
    EXPECT_EQ((MapRect{a, b, c, d}), kBox);
}

TEST(MapGeometryTest, LinesCrossUnlessParallelAndSpansYLeavesOutTheEndPoint)
{
    struct SCase
    {
        MapSegment line;
        MapSegment other;
        bool crosses;
        MapPoint at;
    };
    const SCase cases[] = {
        {{0, 2, 10, 2}, {3, -1, 3, 9}, true, {3, 2}}, {{3, -1, 3, 9}, {0, 2, 10, 2}, true, {3, 2}},
        {{0, 0, 4, 4}, {0, 4, 4, 0}, true, {2, 2}},   {{0, 0, 4, 4}, {0, 1, 4, 5}, false, {0, 0}},
        {{0, 0, 4, 4}, {1, 1, 3, 3}, false, {0, 0}},
    };
    for (const SCase& c : cases) {
        // Starting from (9, 9) shows that the point is written even when the result is false: the
        // parallel y = x and y = x + 1, and the coincident lines, both leave (0, 0).
        MapPoint out{9, 9};
        EXPECT_EQ(c.line.IntersectLines(c.other, out), c.crosses);
        EXPECT_DOUBLE_EQ(out.x, c.at.x);
        EXPECT_DOUBLE_EQ(out.y, c.at.y);
    }

    const MapSegment edge{1, 0, 3, 4};
    EXPECT_TRUE(edge.SpansY(edge.GetStart()));
    EXPECT_FALSE(edge.SpansY(edge.GetEnd()));
    // X plays no part here: the edge runs from X 1 to 3, yet (0, 2) counts. Y 4 counts too at (0,
    // 4), so it is the end point (3, 4) itself that is left out, not its height.
    EXPECT_TRUE(edge.SpansY({0, 2}));
    EXPECT_TRUE(edge.SpansY({0, 4}));
    EXPECT_FALSE(edge.SpansY({0, 4.5}));
}

} // namespace ZYR_UNITY_ID
} // namespace
