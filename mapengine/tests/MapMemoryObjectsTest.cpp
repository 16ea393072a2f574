/*
 * Fills in-memory map layers through AddObject or AddPoint and checks what can then be asked of
 * them: keys, boxes, hit tests and label positions. Objects are addressed by the index in which
 * they were started, and a hit test answers with that index or -1. Area hits depend on
 * ComputeObjectBoxes having run after the last point was added. Each test builds its own layer, so
 * none relies on another.
 */
#include "mapengine/layers/MapMemoryObjects.h"

#include "framework/platform/values/Cp1250.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(MapMemoryObjectsTest, ObjectsKeysAndBoxes)
{
    CMapMemoryObjects objects;
    // Continue on an empty layer starts the first object.
    objects.AddObject(1, 1, u"a"_s, 7, 1, 70);
    objects.AddObject(5, 3, u"a"_s, 7, 1, 70);
    // The fifth argument decides where the point goes: 0 starts a new object and 1 continues the
    // current one, so these four calls make two objects of two points each.
    objects.AddObject(0, 0, u"b"_s, 8, 0, 80);
    objects.AddObject(10, 4, u"b"_s, 8, 1, 80);
    ASSERT_EQ(objects.GetObjectCount(), 2);
    EXPECT_EQ(objects.GetObject(0).size(), 2u);
    EXPECT_EQ(objects.GetObjectKey(1), 8u);
    EXPECT_EQ(objects.GetObjectData(0), 70u);
    // An index past either end gives key 0 instead of failing.
    EXPECT_EQ(objects.GetObjectKey(2), 0u);
    EXPECT_EQ(objects.GetObjectKey(-1), 0u);
    EXPECT_FALSE(objects.IsBlinking(0));

    // Before the boxes are computed every box is (0, 0) to (0, 0).
    EXPECT_FALSE(objects.ContainsPoint(9, 2));
    // (3, 2) is the centre of the first object's ellipse, spanned by (1, 1) and (5, 3), so the
    // miss comes from the boxes alone.
    EXPECT_FALSE(objects.ContainsPoint(3, 2));
    EXPECT_EQ(objects.ComputeObjectBoxes(), (MapRect{0, 10, 0, 4}));

    // The two points (0, 0) and (10, 4) span the ellipse with centre (5, 2), semi-axes 5 and 2.
    struct SCase
    {
        double x;
        double y;
        bool inside;
    };
    // For (5, 3.9) the sum is 0 + (1.9 / 2)² = 0.9025, inside; for (1, 3.5) it is 0.64 + 0.5625 =
    // 1.2025, outside although the box holds the point.
    for (const SCase& c :
         std::vector<SCase>{{9, 2, true}, {5, 2, true}, {10, 4, false}, {5, 3.9, true}, {1, 3.5, false}})
        EXPECT_EQ(objects.ContainsPoint(c.x, c.y), c.inside) << c.x << ", " << c.y;
    CMapLabel label;
    CMapMemoryObjects::LabelPoint(true, objects.GetObject(1), label);
    EXPECT_EQ(label.X, 5.0);
    EXPECT_EQ(label.Y, 2.0);
    // A flat ellipse holds the points of its axis line.
    EXPECT_TRUE(CMapMemoryObjects::PointInEllipse({3, 0}, {{0, 0}, {10, 0}}));
    EXPECT_FALSE(CMapMemoryObjects::PointInEllipse({3, 0}, {{0, 0}}));
}

TEST(MapMemoryObjectsTest, ContainsPointTakesTheAreasFromTheLast)
{
    CMapMemoryObjects objects;
    // The comparison yields 0 for the first vertex (10, 10) alone, so the other three continue the
    // same ring.
    for (const MapPoint& p : std::vector<MapPoint>{{10, 10}, {10, 20}, {20, 20}, {20, 10}})
        objects.AddObject(p.x, p.y, u"ctverec"_s, 1, p.x != 10 || p.y != 10, 0);
    for (const MapPoint& p : std::vector<MapPoint>{{30, 10}, {40, 10}, {35, 20}})
        objects.AddObject(p.x, p.y, u"trojuhelnik"_s, 2, p.x != 30, 0);
    objects.ComputeObjectBoxes();
    struct SCase
    {
        double x;
        double y;
        int area;
    };
    // The closing edge of an unclosed ring counts, so the last edges are found too.
    for (const SCase& c : std::vector<SCase>{{15, 15, 0}, {11, 19, 0}, {35, 12, 1}, {31, 19, -1}, {25, 15, -1}}) {
        // (31, 19) lies in the triangle's box but outside the triangle, which at Y 19 reaches only
        // from X 34.5 to 35.5.
        EXPECT_EQ(objects.HitTestAreas(c.x, c.y, 0, 0), c.area) << c.x << ", " << c.y;
        EXPECT_EQ(objects.ContainsPoint(c.x, c.y), c.area >= 0);
    }
    // Widened boxes only admit the exact test.
    EXPECT_EQ(objects.HitTestAreas(20.5, 15, 1, 1), -1);
}

TEST(MapMemoryObjectsTest, PointLabelsOfOneKeyAtOnePlace)
{
    CMapMemoryObjects objects;
    objects.AddPoint(1, 1, u"Škola"_s, 5, 0, 0);
    objects.AddPoint(1, 1, u"Školka"_s, 5, 0, 1);
    objects.AddPoint(1, 1, u"Jesle"_s, 5, 0, 0);
    objects.AddPoint(2, 2, u"Škola"_s, 5, 0, 0);
    objects.AddPoint(2, 2, u"Úřad"_s, 6, 0, 0);
    std::deque<CMapLabel> labels;
    objects.BuildPointLabels(labels);
    // Every point keeps a label, if an empty one, so label and point indexes stay in step.
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(Cp1250::Decode(labels[0].text), u"Škola (a další ...)"_s);
    EXPECT_EQ(labels[0].X, 1.0);
    EXPECT_TRUE(labels[1].text.isEmpty());
    EXPECT_TRUE(labels[2].text.isEmpty());
    EXPECT_EQ(labels[2].X, 0.0);
    // The same key at another place, and another key at the same place, are labelled.
    EXPECT_EQ(Cp1250::Decode(labels[3].text), u"Škola"_s);
    EXPECT_EQ(labels[3].X, 2.0);
    EXPECT_EQ(Cp1250::Decode(labels[4].text), u"Úřad"_s);
    EXPECT_TRUE(objects.IsBlinking(1));
    EXPECT_EQ(objects.ComputePointExtent(), (MapRect{1, 2, 1, 2}));
    EXPECT_EQ(objects.HitTestPoints(1.1, 0.9, 0.2, 0.2), 2) << "the last point at the place";
    // Both places are 0.5 away in X and Y, beyond the reach of 0.2.
    EXPECT_EQ(objects.HitTestPoints(1.5, 1.5, 0.2, 0.2), -1);
}

TEST(MapMemoryObjectsTest, LineHitsAndLabels)
{
    CMapMemoryObjects objects;
    objects.AddObject(0, 0, u"a"_s, 1, 0, 0);
    objects.AddObject(10, 0, u"a"_s, 1, 1, 0);
    objects.AddObject(10, 2, u"a"_s, 1, 1, 0);
    EXPECT_EQ(objects.HitTestLines(5, 0.4, 0.5), 0);
    EXPECT_EQ(objects.HitTestLines(5, 0.6, 0.5), -1);
    // The second segment, X 10 from Y 0 to 2, is 0.3 away, so later segments are tested as well.
    EXPECT_EQ(objects.HitTestLines(10.3, 1, 0.5), 0);
    CMapLabel label;
    CMapMemoryObjects::LabelPoint(false, objects.GetObject(0), label);
    // The label sits in the middle of the first segment, which is also the longest. Half of the
    // whole length of 12 would be at (6, 0).
    EXPECT_EQ(label.X, 5.0);
    EXPECT_EQ(label.Y, 0.0);
    EXPECT_EQ(label.nAngle, 0);
}

} // namespace ZYR_UNITY_ID
} // namespace
