/*
 * Drives the point, segment, area and ellipse tools of the map view with synthetic mouse input and
 * checks what comes out. The tests send an insert command to m_view, play clicks and moves given
 * in pixels, then read the figures collected in m_view.m_figures, the measuring text of pane 3 and
 * the tool mode. Finished shapes also stay in m_document until DeleteCurrentObject takes them
 * away. Expected vertices are derived from the mouse positions by Inserted, which builds in the
 * cursor's offset.
 */
#include "mapengine/view/drawtools/ZyrDrawTool.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "mapengine/view/drawtools/ZyrDrawObj.h"
#include "mapengine/view/mapwindow/ZyrMapViewIds.h"
#include "mapengine/view/tests/MapInputTest.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// One map unit a pixel over 1000 … 1200 both ways; the inserted point lies 6 pixels left of and 11
// below the mouse.
class ZyrDrawToolTest : public MapInputTest
{
protected:
    void SetUp() override
    {
        MapInputTest::SetUp();
        // With an origin of 1000 instead of 0, a pixel position passed on unconverted cannot pass
        // for a map coordinate.
        SetExtent({1000, 1200, 1000, 1200});
    }
    // Map y grows upwards while pixel y grows downwards, hence the subtraction. Mouse {20, 30}
    // gives x = 1000 + 20 - 6 = 1014 and y = 1200 - 30 - 11 = 1159.
    static MapPoint Inserted(QPoint mouse) { return {1000.0 + mouse.x() - 6, 1200.0 - mouse.y() - 11}; }
    static std::vector<MapPoint> Inserted(std::initializer_list<QPoint> mice)
    {
        std::vector<MapPoint> points;
        for (QPoint mouse : mice)
            points.push_back(Inserted(mouse));
        return points;
    }
    void ExpectFigure(const std::vector<MapPoint>& expected, const char* name)
    {
        // An ASSERT leaves only this helper, not the calling test, and guards the index below.
        // Exactly one entry is demanded, so m_figures must be cleared before a second figure is
        // checked. An empty expected list still requires one entry, with no points in it.
        ASSERT_EQ(m_view.m_figures.size(), 1u) << name;
        const std::vector<MapPoint>& figure = m_view.m_figures[0];
        ASSERT_EQ(figure.size(), expected.size()) << name;
        for (size_t i = 0; i < figure.size(); ++i) {
            EXPECT_DOUBLE_EQ(figure[i].x, expected[i].x) << name << " point " << i;
            EXPECT_DOUBLE_EQ(figure[i].y, expected[i].y) << name << " point " << i;
        }
    }
    QString Measure() const { return m_view.GetPaneText(3); }
};

TEST_F(ZyrDrawToolTest, ASegmentHandsItsClickedPointsOverAndShowsItsRunningLength)
{
    ZyrSendCommand(&m_view, kCmdMapInsertSegment);
    Click({20, 30});
    Move({120, 30});
    EXPECT_EQ(Measure(), u"Délka: 100 [m]"_s);
    Click({120, 30});
    // The leg still being drawn counts: 100 units already clicked plus 100 down to the mouse give
    // 200.
    Move({120, 130});
    EXPECT_EQ(Measure(), u"Délka: 200 [m]"_s);
    EXPECT_TRUE(m_view.m_figures.empty());
    // The double click adds the vertex under it and ends the figure, so the third expected point
    // needs no click of its own.
    DoubleClick({120, 130});

    ExpectFigure(Inserted({{20, 30}, {120, 30}, {120, 130}}), "segment");
    // The mode noted at the hand-over is still the insert mode; the view is back in the basic mode
    // only afterwards.
    EXPECT_EQ(m_view.m_modesAtFinish, (std::vector<short>{CZyrMapView::kModeInsertSegment}));
    EXPECT_EQ(m_view.m_nToolMode, CZyrMapView::kModeBasic);
    EXPECT_TRUE(m_view.GetSelection().empty());
    EXPECT_EQ(Measure(), QString());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The figure stays on the map until the application has taken it.
    ASSERT_EQ(m_document.GetObjects().size(), 1u);
    CZyrDrawTool::FindTool(1)->DeleteCurrentObject(&m_view);
    EXPECT_TRUE(m_document.GetObjects().empty());
}

TEST_F(ZyrDrawToolTest, FiguresEndOnTheRightButtonAndDraggingAddsPoints)
{
    struct SCase
    {
        const char* name;
        int command;
        std::function<void(MapInputTest&)> draw;
        std::vector<MapPoint> figure;
    };
    const SCase cases[] = {
        {"a point at once", kCmdMapInsertPoint,
         [](MapInputTest& t) {
             t.Click({20, 30});
         },
         Inserted({{20, 30}})},
        {"a segment ended by the right button", kCmdMapInsertSegment,
         [](MapInputTest& t) {
             t.Click({20, 30});
             t.Move({70, 80});
             // The right press ends the figure and its own position becomes the last vertex,
             // though no left click was made there.
             t.Press({70, 80}, Qt::RightButton);
         },
         Inserted({{20, 30}, {70, 80}})},
        {"a segment dragged with the button held", kCmdMapInsertSegment,
         [](MapInputTest& t) {
             // Dragging yields four vertices: the press at 20, one a single pixel further at 21,
             // then one for each move, at 40 and 60. The release and the double click at {60, 30}
             // add no duplicate.
             t.Press({20, 30});
             t.Move({40, 30}, Qt::LeftButton);
             t.Move({60, 30}, Qt::LeftButton);
             t.Release({60, 30});
             t.DoubleClick({60, 30});
         },
         Inserted({{20, 30}, {21, 30}, {40, 30}, {60, 30}})},
    };
    for (const SCase& c : cases) {
        m_view.m_figures.clear();
        ZyrSendCommand(&m_view, c.command);
        c.draw(*this);
        ExpectFigure(c.figure, c.name);
        EXPECT_EQ(m_view.m_nToolMode, CZyrMapView::kModeBasic) << c.name;
        // Takes the finished shape off the map whichever tool drew it, so that nothing is carried
        // into the next case.
        for (int code : {1, 2, 3})
            CZyrDrawTool::FindTool(code)->DeleteCurrentObject(&m_view);
    }

    // The right button cancels the point insert.
    m_view.m_figures.clear();
    ZyrSendCommand(&m_view, kCmdMapInsertPoint);
    Press({20, 30}, Qt::RightButton);
    EXPECT_TRUE(m_view.m_figures.empty());
    EXPECT_EQ(m_view.m_nToolMode, CZyrMapView::kModeBasic);
}

TEST_F(ZyrDrawToolTest, AnAreaShowsItsPerimeterAndNeedsThreePoints)
{
    CUiTestApp app;
    ZyrSendCommand(&m_view, kCmdMapInsertArea);
    Click({20, 30});
    Move({120, 30});
    // The closing edge counts.
    EXPECT_EQ(Measure(), u"Obvod: 200 [m]"_s);
    // Two vertices are too few for an area. The warning appears, yet a figure is still handed
    // over, as one entry without points.
    DoubleClick({120, 30});
    ASSERT_EQ(app.m_messages.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_messages.m_boxes[0].text, u"Musí být zadány alespoň tři body !"_s);
    EXPECT_EQ(app.m_messages.m_boxes[0].kind, EZyrMessage::Warning);
    ExpectFigure({}, "two points");
    CZyrDrawTool::FindTool(2)->DeleteCurrentObject(&m_view);

    m_view.m_figures.clear();
    ZyrSendCommand(&m_view, kCmdMapInsertArea);
    Click({20, 30});
    Move({120, 30});
    Click({120, 30});
    Move({120, 130});
    // Two legs of 100 and a closing diagonal of about 141.4 make 341.4, shown as 341.
    EXPECT_EQ(Measure(), u"Obvod: 341 [m]"_s);
    DoubleClick({120, 130});
    ExpectFigure(Inserted({{20, 30}, {120, 30}, {120, 130}}), "triangle");
    EXPECT_EQ(app.m_messages.m_boxes.size(), 1u);

    // Drawn over the map, filled light grey, until the application takes it away.
    const QImage image = m_view.grab().toImage();
    KeepGrab(image);
    // With the offset applied, the triangle's corners lie at pixels {14, 41}, {114, 41} and {114,
    // 141}. Its slanted edge follows y = x + 27, so {100, 70} is inside and {30, 120} below the
    // edge, outside.
    EXPECT_EQ(image.pixel(100, 70), qRgb(192, 192, 192));
    EXPECT_EQ(image.pixel(30, 120), qRgb(255, 255, 255));
}

TEST_F(ZyrDrawToolTest, ClosingAFigureOnItsFirstVertexKeepsItOnTheMapAndHandsNothingOver)
{
    ZyrSendCommand(&m_view, kCmdMapInsertSegment);
    Click({20, 30});
    Move({120, 30});
    Click({120, 30});
    Move({20, 30});
    // This click lands on the first vertex: it closes the figure without adding a third point, and
    // the insert mode stays on.
    Click({20, 30});
    EXPECT_TRUE(m_view.m_figures.empty());
    EXPECT_EQ(m_view.m_nToolMode, CZyrMapView::kModeInsertSegment);
    ASSERT_EQ(m_document.GetObjects().size(), 1u);
    EXPECT_EQ(static_cast<CZyrDrawPolyline*>(m_document.GetObjects()[0])->GetPoints().size(), 2u);
    // The next click starts another figure.
    Click({50, 150});
    EXPECT_EQ(m_document.GetObjects().size(), 2u);
}

TEST_F(ZyrDrawToolTest, AnEllipseGivesTheCornersOfItsTruncatedRadii)
{
    ZyrSendCommand(&m_view, kCmdMapInsertEllipse);
    Click({50, 50});
    Move({150, 50});
    EXPECT_EQ(Measure(), u"Poloměr: 100 [m]"_s);
    Click({150, 50});
    Move({50, 100});
    EXPECT_EQ(Measure(), u"Druhá poloosa: 50 [m]"_s);
    DoubleClick({50, 100});
    const MapPoint centre = Inserted(QPoint(50, 50));
    // Two opposite corners of the bounding box are handed over, upper left first. The centre is
    // {1044, 1139}, so radii of 100 and 50 give {944, 1189} and {1144, 1089}.
    ExpectFigure({{centre.x - 100, centre.y + 50}, {centre.x + 100, centre.y - 50}}, "ellipse");
    EXPECT_EQ(m_view.m_nToolMode, CZyrMapView::kModeBasic);
}

namespace {

TEST_F(ZyrDrawToolTest, AnInsertCursorShowsWhereItsPointGoes)
{
    for (int command : {kCmdMapInsertPoint, kCmdMapInsertSegment, kCmdMapInsertArea, kCmdMapInsertEllipse}) {
        ZyrSendCommand(&m_view, command);
        const QCursor cursor = m_view.cursor();
        const QImage image = cursor.pixmap().toImage();
        // The cross's arms around the point 6 pixels left of and 11 below the hot spot.
        const QPoint point = cursor.hotSpot() + QPoint(-6, 11);
        for (QPoint arm : {QPoint(4, 0), QPoint(-4, 0), QPoint(0, 4), QPoint(0, -4)})
            EXPECT_EQ(image.pixel(point + arm), qRgb(0, 0, 0)) << command;
        // Ending the tool must restore the plain arrow before the next command sets its own
        // cursor.
        m_view.EndTool();
        EXPECT_EQ(m_view.cursor().shape(), Qt::ArrowCursor) << command;
    }
}

} // namespace

} // namespace ZYR_UNITY_ID
} // namespace
