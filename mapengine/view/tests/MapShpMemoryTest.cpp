/*
 * Builds layers of points, lines and areas in memory, without a shapefile, and checks their
 * pixels, hits and labels. Each test fills a layer through its unique_ptr, hands it to AddToView()
 * and goes on with the returned reference, since the pointer is empty after the move. Lines and
 * areas grow vertex by vertex: the argument before the last is 0 for the vertex that starts an
 * object and 1 for one that continues it. Labels are built once the vertices are complete.
 */
#include "mapengine/view/layers/MapShpMemory.h"

#include "framework/platform/values/Cp1250.h"
#include "mapengine/view/tests/MapLayerViewTest.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr QRgb kWhite = kWhiteRgb;

using MapShpMemoryTest = MapLayerViewTest;

TEST_F(MapShpMemoryTest, HiddenPhaseChangesOnlyTheBlinkingPoints)
{
    auto points = std::make_unique<CMapShpMemoryPoints>();
    points->AddPoint(15, 25, u"stálý"_s, 1, 10, 0);
    // The fifth argument is the value that GetObjectData() returns, 20 here, and the last one
    // makes the point blink.
    points->AddPoint(35, 25, u"blikající"_s, 2, 20, 1);
    CMapStyle& style = points->m_style;
    style.m_nSymbol = 1;
    style.m_fPointSize = 12;
    style.m_nFlags = CMapStyle::kDraw | CMapStyle::kFill | CMapStyle::kPoints;
    style.m_main = {255, 0, 0};
    style.m_point = {0, 0, 255};
    style.m_blink = {0, 255, 0};
    CMapShpMemoryPoints& layer = AddToView(std::move(points));
    EXPECT_TRUE(layer.IsInMemory());
    EXPECT_EQ(layer.GetObjectData(1), 20u);
    layer.m_nBlinking = 1;
    // The phase is set for the whole layer, yet the first point must keep its red fill and blue
    // outline. The second changes to a green fill and a red outline.
    layer.m_nHidden = 1;
    const QImage hidden = Paint();
    const QPoint steady = At(15, 25);
    const QPoint blinking = At(35, 25);
    EXPECT_EQ(Rgb(hidden, steady), qRgb(255, 0, 0) & kWhite);
    EXPECT_EQ(Rgb(hidden, steady + QPoint(-6, 0)), qRgb(0, 0, 255) & kWhite);
    EXPECT_EQ(Rgb(hidden, blinking), qRgb(0, 255, 0) & kWhite);
    EXPECT_EQ(Rgb(hidden, blinking + QPoint(-6, 0)), qRgb(255, 0, 0) & kWhite);
    // Half a unit beside the centre still hits the second point, while (25, 25) is 10 units from
    // both points and misses.
    EXPECT_EQ(layer.HitTest(35.5, 25.5).nIndex, 1);
    EXPECT_TRUE(layer.HitTest(25, 25).IsEmpty());
}

TEST_F(MapShpMemoryTest, LinesNeedTheirOutlineFlagAreasDoNot)
{
    auto lines = std::make_unique<CMapShpMemoryLines>();
    lines->AddObject(5, 40, u"silnice"_s, 1, 0, 0);
    lines->AddObject(45, 40, u"silnice"_s, 1, 1, 0);
    lines->m_style.m_nFlags = CMapStyle::kDraw;
    lines->m_style.m_fLineWidth = 3;
    CMapShpMemoryLines& line = AddToView(std::move(lines));
    auto areas = std::make_unique<CMapShpMemoryPolygons>();
    // Two opposite corners of a box describe an ellipse, here with its centre at (25, 15) and half
    // axes of 15 and 10.
    areas->AddObject(10, 5, u"elipsa"_s, 2, 0, 0);
    areas->AddObject(40, 25, u"elipsa"_s, 2, 1, 0);
    areas->m_style.m_main = {0, 0, 255};
    areas->m_style.m_nFillKind = CMapStyle::kFillTranslucent;
    CMapShpMemoryPolygons& area = AddToView(std::move(areas));
    EXPECT_TRUE(area.ContainsPoint(25, 15));
    // A corner of the box gives 1 + 1 = 2 in the ellipse equation, where the rim has 1, so it lies
    // outside.
    EXPECT_FALSE(area.ContainsPoint(40, 25));
    const QImage image = Paint();
    EXPECT_EQ(Rgb(image, At(25, 40)), kWhite) << "no outline flag, no line";
    const QRgb inside = Rgb(image, At(25, 15));
    // 170 is what blue with alpha 85 leaves of the white background's red, with one step allowed
    // for rounding.
    EXPECT_NEAR(qRed(inside), 170, 1);
    EXPECT_EQ(qBlue(inside), 255);
    // The reference leads to the layer inside the view, so the next Paint() shows the line without
    // adding it again.
    line.m_style.m_nFlags = CMapStyle::kDraw | CMapStyle::kOutline;
    EXPECT_EQ(Rgb(Paint(), At(25, 40)), 0u);
    EXPECT_EQ(line.HitTest(25, 40.3).nIndex, 0);
    EXPECT_EQ(area.HitTest(25, 15).nIndex, 0);
    EXPECT_TRUE(area.HitTest(40, 25).IsEmpty());
}

// What a person sees: areas, a line and points of in-memory layers with their labels.
TEST_F(MapShpMemoryTest, LabelsOfTheLayers)
{
    auto areas = std::make_unique<CMapShpMemoryPolygons>();
    // The comparison is false just for (5, 5), so the corners pass 0, 1, 1, 1 and form one object.
    // The first corner is not repeated to close the ring.
    for (const MapPoint& p : std::vector<MapPoint>{{5, 5}, {5, 30}, {30, 30}, {30, 5}})
        areas->AddObject(p.x, p.y, u"Zátopová oblast"_s, 1, p.x != 5 || p.y != 5, 0);
    areas->AddObject(32, 32, u"Ohrožené území"_s, 2, 0, 0);
    areas->AddObject(48, 46, u"Ohrožené území"_s, 2, 1, 0);
    areas->m_style.m_main = {120, 170, 255};
    areas->m_style.m_outline = {0, 0, 160};
    areas->m_style.m_nFlags = CMapStyle::kDraw | CMapStyle::kFill | CMapStyle::kOutline;
    CMapShpMemoryPolygons& area = AddToView(std::move(areas));
    area.BuildLabels();
    auto lines = std::make_unique<CMapShpMemoryLines>();
    lines->AddObject(2, 45, u"Silnice I/35"_s, 1, 0, 0);
    lines->AddObject(28, 38, u"Silnice I/35"_s, 1, 1, 0);
    lines->m_style.m_nFlags = CMapStyle::kDraw | CMapStyle::kOutline;
    lines->m_style.m_fLineWidth = 5;
    lines->m_style.m_main = {255, 210, 0};
    CMapShpMemoryLines& line = AddToView(std::move(lines));
    line.BuildLabels();
    auto points = std::make_unique<CMapShpMemoryPoints>();
    points->AddPoint(15, 25, u"Škola"_s, 7, 0, 0);
    // Has the position and the fourth argument of the point before it, so the first label speaks
    // for both and says that there are others.
    points->AddPoint(15, 25, u"Tělocvična"_s, 7, 0, 0);
    points->AddPoint(22, 10, u"Nemocnice"_s, 8, 0, 0);
    points->m_style.m_nSymbol = 21;
    points->m_style.m_fPointSize = 14;
    points->m_style.m_nFlags = CMapStyle::kDraw | CMapStyle::kFill | CMapStyle::kPoints;
    points->m_style.m_main = {255, 255, 255};
    points->m_style.m_point = {160, 0, 0};
    CMapShpMemoryPoints& point = AddToView(std::move(points));
    point.BuildLabels();
    // The label text is held as Windows-1250 bytes and has to be decoded before it is compared
    // with a QString.
    EXPECT_EQ(Cp1250::Decode(point.GetLabel(0).text), u"Škola (a další ...)"_s);
    // Area labels lie in the middle of the box: (32 + 48) / 2 = 40 and (32 + 46) / 2 = 39 for the
    // ellipse, (5 + 30) / 2 = 17.5 for the rectangle.
    EXPECT_EQ(area.GetLabel(1).X, 40.0);
    EXPECT_EQ(area.GetLabel(1).Y, 39.0);
    EXPECT_EQ(area.GetLabel(0).X, 17.5);
    // The line falls by 7 over a run of 26, and atan(-7 / 26) is about -15.1 degrees.
    EXPECT_EQ(line.GetLabel(0).nAngle, -15);
    const QImage image = Paint();
    // The position lies inside the filled rectangle, so the check shows that the areas were
    // painted, not where the text stands.
    EXPECT_NE(Rgb(image, At(17.5, 24)), kWhite);
}

} // namespace ZYR_UNITY_ID
} // namespace
