/*
 * Checks how mouse, wheel, keys and commands move the extent of a map view, how little is redrawn
 * for it and which commands are on offer. Most tests are tables: a case restores the extent of 0
 * to 200 both ways, acts through the helpers of MapInputTest and compares GetExtent with the
 * expected rectangle. A view pixel equals one map unit, with y reversed, so pixel {x, y} lies at
 * map {x, 200 - y}. The recording layer m_pLayer notes its drawing calls, which shows what a pan
 * had to paint.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "mapengine/view/mapwindow/ZyrMapViewIds.h"
#include "mapengine/view/tests/MapInputTest.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using ZyrMapViewNavigationTest = MapInputTest;

TEST_F(ZyrMapViewNavigationTest, ClicksWheelKeysAndDoubleClicksZoomAboutTheirPoint)
{
    struct SCase
    {
        const char* name;
        int command; // 0: the basic mode
        std::function<void(MapInputTest&)> act;
        MapRect extent;
    };
    // Zooming in halves the extent and zooming out doubles it, centred on the clicked point. The
    // click at pixel {50, 150} is map {50, 50}, and 100 units around it give 0 to 100 both ways.
    // The right double click at {50, 50} is map {50, 150}, and 400 units around it give -150 to
    // 250 and -50 to 350.
    const SCase cases[] = {
        {"click in zoom-in mode",
         kCmdMapZoomIn,
         [](MapInputTest& t) {
             t.Click({50, 150});
         },
         {0, 100, 0, 100}},
        {"click in zoom-out mode",
         kCmdMapZoomOut,
         [](MapInputTest& t) {
             t.Click({100, 100});
         },
         {-100, 300, -100, 300}},
        {"left double click",
         0,
         [](MapInputTest& t) {
             t.DoubleClick({50, 50});
         },
         {0, 100, 100, 200}},
        {"wheel forward", 0, [](MapInputTest& t) { t.Wheel(120); }, {50, 150, 50, 150}},
        {"wheel back", 0, [](MapInputTest& t) { t.Wheel(-120); }, {-100, 300, -100, 300}},
        {"right double click",
         0,
         [](MapInputTest& t) {
             t.DoubleClick({50, 50}, Qt::RightButton);
         },
         {-150, 250, -50, 350}},
        {"Ctrl with a right double click",
         0,
         [](MapInputTest& t) {
             // The expected extent is centred on the origin, not on the clicked point: with Ctrl
             // the position has no influence.
             t.DoubleClick({50, 50}, Qt::RightButton, Qt::ControlModifier);
         },
         {-1010, 1010, -1010, 1010}},
        {"keypad plus", 0, [](MapInputTest& t) { t.Key(Qt::Key_Plus, Qt::KeypadModifier); }, {50, 150, 50, 150}},
        {"keypad minus", 0, [](MapInputTest& t) { t.Key(Qt::Key_Minus, Qt::KeypadModifier); }, {-100, 300, -100, 300}},
        {"plus of the main keys", 0, [](MapInputTest& t) { t.Key(Qt::Key_Plus); }, {0, 200, 0, 200}},
    };
    for (const SCase& c : cases) {
        // Extent and mode are set afresh for each case, because a zoom command of one case would
        // otherwise change what a click does in the next.
        SetExtent({0, 200, 0, 200});
        ZyrSendCommand(&m_view, c.command ? c.command : kCmdMapBasic);
        c.act(*this);
        const MapRect e = m_view.GetExtent();
        EXPECT_NEAR(e.XMin, c.extent.XMin, 1e-9) << c.name;
        EXPECT_NEAR(e.XMax, c.extent.XMax, 1e-9) << c.name;
        EXPECT_NEAR(e.YMin, c.extent.YMin, 1e-9) << c.name;
        EXPECT_NEAR(e.YMax, c.extent.YMax, 1e-9) << c.name;
    }
}

TEST_F(ZyrMapViewNavigationTest, AnInactiveViewOnlyShowsTheCoordinates)
{
    QWidget other;
    other.show();
    // Activating another window takes the activation from the view; the assertion below makes sure
    // of it, since the rest would prove nothing otherwise.
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(m_view.IsActive());
    ZyrSendCommand(&m_view, kCmdMapZoomIn);
    Click({50, 150});
    Wheel(120);
    Key(Qt::Key_Down);
    // The zoom command, the click, the wheel and the key have all left the starting extent as it
    // was.
    EXPECT_EQ(m_view.GetExtent(), (MapRect{0, 200, 0, 200}));
    Move({50, 150});
    EXPECT_EQ(m_view.GetPaneText(1), u"Aktuální souřadnice: X: 50.00; Y: 50.00"_s);
}

TEST_F(ZyrMapViewNavigationTest, ARubberBandZoomsOnlyWhenWiderOrHigherThanNinePixels)
{
    struct SCase
    {
        const char* name;
        int command;
        Qt::KeyboardModifiers modifiers;
        QPoint from;
        QPoint to;
        bool escape;
        MapRect extent;
    };
    // One side must exceed 9 pixels, and the band then grows to the shape of the view about its
    // centre. For 10 × 3 the rows 20 to 23 are map y 177 to 180 with the centre 178.5, so a height
    // of 10 gives 173.5 to 183.5. For 3 × 10 the centre x = 21.5 gives 16.5 to 26.5, whichever way
    // the band is drawn.
    const SCase cases[] = {
        {"9 × 9", kCmdMapZoomRect, {}, {20, 20}, {29, 29}, false, {0, 200, 0, 200}},
        {"10 × 3", kCmdMapZoomRect, {}, {20, 20}, {30, 23}, false, {20, 30, 173.5, 183.5}},
        {"3 × 10 drawn upwards", kCmdMapZoomRect, {}, {23, 30}, {20, 20}, false, {16.5, 26.5, 170, 180}},
        {"Ctrl in the basic mode", kCmdMapBasic, Qt::ControlModifier, {0, 0}, {100, 100}, false, {0, 100, 100, 200}},
        {"cancelled with Escape", kCmdMapZoomRect, {}, {20, 20}, {100, 100}, true, {0, 200, 0, 200}},
    };
    for (const SCase& c : cases) {
        SetExtent({0, 200, 0, 200});
        ZyrSendCommand(&m_view, c.command);
        Press(c.from, Qt::LeftButton, c.modifiers);
        Move(c.to, Qt::LeftButton, c.modifiers);
        if (c.escape)
            Key(Qt::Key_Escape);
        // After Escape the release still arrives, and it must not zoom to the band that was given
        // up.
        Release(c.to, Qt::LeftButton, c.modifiers);
        EXPECT_EQ(m_view.GetExtent(), c.extent) << c.name;
    }
}

TEST_F(ZyrMapViewNavigationTest, APanRedrawsOnlyTheStripThatCameIntoView)
{
    struct SCase
    {
        const char* name;
        QPoint to;
        MapRect extent;
        // The one drawing call of the layer, or none.
        std::optional<CRecordingShapes::SDraw> draw;
    };
    // The extent moves against the drag: from x = 50 to 150 it goes from 0 to -100, and the strip
    // from -100 to 0 is drawn. The expected rectangles start at {0, 0} even for strips at the
    // right or lower edge, so they give the strip's size, not its place in the view. A diagonal
    // drag uncovers two edges and costs one drawing of the whole view.
    const SCase cases[] = {
        {"right", {150, 100}, {-100, 100, 0, 200}, {{{-100, 0, 0, 200}, {0, 0, 100, 200}}}},
        {"left", {20, 100}, {30, 230, 0, 200}, {{{200, 230, 0, 200}, {0, 0, 30, 200}}}},
        {"down", {50, 160}, {0, 200, 60, 260}, {{{0, 200, 200, 260}, {0, 0, 200, 60}}}},
        {"up", {50, 60}, {0, 200, -40, 160}, {{{0, 200, -40, 0}, {0, 0, 200, 40}}}},
        {"diagonal", {80, 130}, {-30, 170, 30, 230}, {{{-30, 170, 30, 230}, {0, 0, 200, 200}}}},
        {"back to the start", {50, 100}, {0, 200, 0, 200}, std::nullopt},
    };
    for (const SCase& c : cases) {
        // The check during the drag needs an empty record of draws. Nothing in this loop clears
        // m_draws, so it relies on SetExtent leaving none behind.
        SetExtent({0, 200, 0, 200});
        Press({50, 100});
        // A detour that must leave no trace: the extent depends only on where the button is
        // released, and returning to the start draws nothing.
        Move({120, 140}, Qt::LeftButton);
        Move(c.to, Qt::LeftButton);
        EXPECT_TRUE(m_pLayer->m_draws.empty()) << c.name << ": the drag only shifts the picture";
        Release(c.to);
        // Lets a pending repaint run, so that the drawing call is recorded before it is counted.
        QApplication::processEvents();
        EXPECT_EQ(m_view.GetExtent(), c.extent) << c.name;
        EXPECT_EQ(m_view.m_nToolMode, CZyrMapView::kModeBasic) << c.name;
        if (!c.draw) {
            EXPECT_TRUE(m_pLayer->m_draws.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(m_pLayer->m_draws.size(), 1u) << c.name;
        EXPECT_EQ(m_pLayer->m_draws[0].extent, c.draw->extent) << c.name;
        EXPECT_EQ(m_pLayer->m_draws[0].rect, c.draw->rect) << c.name;
    }
}

TEST_F(ZyrMapViewNavigationTest, KeysAndPanCommandsMoveTheExtentByATenthOrAPage)
{
    struct SCase
    {
        const char* name;
        std::function<void(MapInputTest&)> act;
        double dx;
        double dy;
    };
    // Both helpers return functions that run later, so key, modifiers and command are captured by
    // value.
    const auto key = [](int k, Qt::KeyboardModifiers m = {}) { return [k, m](MapInputTest& t) { t.Key(k, m); }; };
    const auto command = [](int id) { return [id](MapInputTest& t) { ZyrSendCommand(&t.m_view, id); }; };
    // A step is a tenth of the extent, 20 of 200 units, and a page is 160, which leaves 40 units
    // of the old picture in view. Ctrl turns an arrow key's step into a page.
    const SCase cases[] = {
        {"Down", key(Qt::Key_Down), 0, -20},
        {"Page Down", key(Qt::Key_PageDown), 0, -160},
        {"Ctrl+Down", key(Qt::Key_Down, Qt::ControlModifier), 0, -160},
        {"Up", key(Qt::Key_Up), 0, 20},
        {"Page Up", key(Qt::Key_PageUp), 0, 160},
        {"Right", key(Qt::Key_Right), 20, 0},
        {"Ctrl+Left", key(Qt::Key_Left, Qt::ControlModifier), -160, 0},
        {"Posun vlevo", command(kCmdMapStepLeft), -20, 0},
        {"Posun dolů", command(kCmdMapStepDown), 0, -20},
        {"Posun vpravo o stránku", command(kCmdMapPageRight), 160, 0},
        {"Posun nahoru o stránku", command(kCmdMapPageUp), 0, 160},
    };
    for (const SCase& c : cases) {
        SetExtent({0, 200, 0, 200});
        c.act(*this);
        EXPECT_EQ(m_view.GetExtent(), (MapRect{c.dx, 200 + c.dx, c.dy, 200 + c.dy})) << c.name;
        // Only the band that came into view is drawn.
        ASSERT_EQ(m_pLayer->m_draws.size(), 1u) << c.name;
        // One of dx and dy is 0 in each case, so their sum is the band's thickness: a step paints
        // 200 × 20 pixels, a page 200 × 160.
        EXPECT_EQ(m_pLayer->m_draws[0].rect.width() * m_pLayer->m_draws[0].rect.height(),
                  200 * int(std::abs(c.dx) + std::abs(c.dy)))
            << c.name;
    }
}

TEST_F(ZyrMapViewNavigationTest, AQueryClickHandsTheTopmostHitToTheHook)
{
    ZyrSendCommand(&m_view, kCmdMapQuery);
    Click({10, 10});
    ASSERT_EQ(m_view.m_queries.size(), 1u);
    EXPECT_EQ(m_view.m_queries[0].pLayer, m_pLayer);
    // With the layer no longer queryable the click hits nothing, and the hook is not called at
    // all: the count stays at 1.
    m_pLayer->m_nQueryable = 0;
    Click({10, 10});
    EXPECT_EQ(m_view.m_queries.size(), 1u);
}

TEST_F(ZyrMapViewNavigationTest, TheCommandStatesFollowTheMode)
{
    struct SState
    {
        const char* name;
        std::function<void(MapInputTest&)> prepare;
        std::vector<int> enabled;
        int marked;
    };
    std::vector<int> all;
    for (int id = kCmdMapFirst; id <= kCmdMapLast; ++id)
        all.push_back(id);
    // While an area is inserted, the full extent, the steps and the pages stay available, but the
    // other modes do not. The loops below rely on the command ids being consecutive.
    std::vector<int> duringArea = {kCmdMapFirst, kCmdMapFullExtent, kCmdMapAddFile, 25818, kCmdMapInsertArea};
    for (int id = kCmdMapStepLeft; id <= kCmdMapPageDown; ++id)
        duringArea.push_back(id);
    for (int id = 25821; id <= kCmdMapLast; ++id)
        duringArea.push_back(id);
    const SState states[] = {
        {"the basic mode", [](MapInputTest&) {}, all, kCmdMapBasic},
        {"zoom by rectangle", [](MapInputTest& t) { ZyrSendCommand(&t.m_view, kCmdMapZoomRect); }, all,
         kCmdMapZoomRect},
        {"query", [](MapInputTest& t) { ZyrSendCommand(&t.m_view, kCmdMapQuery); }, all, kCmdMapQuery},
        {"inserting an area", [](MapInputTest& t) { ZyrSendCommand(&t.m_view, kCmdMapInsertArea); }, duringArea,
         kCmdMapInsertArea},
        // The insert ends in the mode it was chosen from.
        {"without layers",
         [](MapInputTest& t) {
             t.m_view.EndTool();
             t.m_view.RemoveAllLayers();
         },
         {kCmdMapAddFile},
         kCmdMapQuery},
    };
    const int radio[] = {kCmdMapBasic,       kCmdMapZoomRect,      kCmdMapZoomIn,     kCmdMapZoomOut,      kCmdMapQuery,
                         kCmdMapInsertPoint, kCmdMapInsertSegment, kCmdMapInsertArea, kCmdMapInsertEllipse};
    // The states build on each other and nothing resets the view between them. The last one
    // expects the query mode to be marked because query was chosen before the area insert, so the
    // order of the table matters.
    for (const SState& state : states) {
        state.prepare(*this);
        for (int id = kCmdMapFirst; id <= kCmdMapLast; ++id) {
            CZyrCmdUI cmdUI(id);
            ASSERT_TRUE(m_view.OnUpdateCommand(cmdUI)) << state.name << " " << id;
            const bool enabled = std::find(state.enabled.begin(), state.enabled.end(), id) != state.enabled.end();
            EXPECT_EQ(cmdUI.IsEnabled(), enabled) << state.name << " " << id;
            const bool inRadio = std::find(std::begin(radio), std::end(radio), id) != std::end(radio);
            // Mode commands report 1 when marked and 0 otherwise; a command that is no mode must
            // leave the check at -1, untouched.
            EXPECT_EQ(cmdUI.GetCheck(), inRadio ? int(id == state.marked) : -1) << state.name << " " << id;
        }
    }
    // An id past the range is declined with false, whereas a disabled command within it still
    // counts as handled.
    CZyrCmdUI other(kCmdMapLast + 1);
    EXPECT_FALSE(m_view.OnUpdateCommand(other));
}

} // namespace ZYR_UNITY_ID
} // namespace
