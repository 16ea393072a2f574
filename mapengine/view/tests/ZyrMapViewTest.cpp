/*
 * Checks the state of CZyrMapView without looking at pixels: transforms, extents, scale, history,
 * layer slots, drawing order and the texts of the panes. The fixture holds one view that has no
 * size until Show is called, and two tests use exactly that state. Most windows are square, often
 * 370 pixels, because at the 37 pixels per centimetre asserted below that makes 10 cm and keeps
 * the expected scales simple. Rectangles are written as XMin, XMax, YMin, YMax.
 */
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include "mapengine/testkit/RasterFixtures.h"
#include "mapengine/view/layers/MapImage.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/tests/TestLayers.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ZyrMapViewTest : public ::testing::Test
{
protected:
    void Show(int width, int height)
    {
        // The events are processed so that the window has its size before the test sets an extent,
        // which is fitted to that size.
        m_view.resize(width, height);
        m_view.show();
        QApplication::processEvents();
    }
    int Add(const MapRect& bounds, bool area = false)
    {
        return m_view.AddLayer(std::make_unique<CTestShapes>(bounds, area), 1, -1, -1);
    }
    // Counts the occupied slots among the first 16, more than a test here fills. An empty slot
    // gives a null entry.
    int LayerCount() const
    {
        int count = 0;
        for (int i = 0; i < 16; ++i)
            count += m_view.GetEntry(i) != nullptr;
        return count;
    }

    CZyrMapView m_view;
};

TEST_F(ZyrMapViewTest, PixelsAndMapUnitsTransformWithRoundingHalfAwayFromZero)
{
    Show(370, 370);
    m_view.ZoomToExtent({0, 370, 0, 370}, false);
    struct SCase
    {
        MapPoint map;
        QPoint pixel;
    };
    // At one pixel a unit, y is 370 minus the map value. 359.5 gives 10.5 and so 11, while 380.5
    // gives −10.5 and so −11, where rounding halves upwards would give −10. Points outside the
    // window are transformed too, not clipped.
    const SCase cases[] = {
        {{10.5, 359.5}, {11, 11}},
        {{-10.5, 380.5}, {-11, -11}},
        {{10.4, 359.6}, {10, 10}},
        {{370, 0}, {370, 370}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(m_view.MapToDevice(c.map), c.pixel) << c.map.x << " " << c.map.y;
    const MapPoint point = m_view.DeviceToMap(QPoint(37, 37));
    EXPECT_DOUBLE_EQ(point.x, 37);
    EXPECT_DOUBLE_EQ(point.y, 333);
}

TEST_F(ZyrMapViewTest, AnExtentIsWidenedToTheWindowsAspectAndReadAsAScale)
{
    Show(370, 370);
    m_view.ShowScale();
    // Without an extent there is no scale to read, and the pane shows a dash.
    EXPECT_EQ(m_view.GetPaneText(2), u"Měřítko: -"_s);

    ASSERT_EQ(CZyrMapView::ScreenPixelsPerCm(), 37);
    // 370 units on 370 pixels are 37 m for each centimetre of 37 pixels, hence 1:3700. The
    // thousands are parted by a no-break space.
    m_view.ZoomToExtent({0, 370, 0, 370}, false);
    m_view.ShowScale();
    EXPECT_EQ(m_view.GetPaneText(2), u"Měřítko: 1:3\u00A0700"_s);

    // The height grows from 370 to 740 around its middle, 185, which gives −185 … 555.
    m_view.ZoomToExtent({0, 740, 0, 370}, false);
    EXPECT_EQ(m_view.GetExtent(), (MapRect{0, 740, -185, 555}));
    // Swapped limits are put in order first. The width of 100 then grows to 370 around its middle,
    // 50, which gives −135 … 235.
    m_view.ZoomToExtent({100, 0, 370, 0}, false);
    EXPECT_EQ(m_view.GetExtent(), (MapRect{-135, 235, 0, 370}));

    // x is −135 + 37 = −98 and y is 370 − 37 = 333. Metres are shown with two decimals, degrees
    // below with six.
    m_view.ShowCoordinates(QPoint(37, 37));
    EXPECT_EQ(m_view.GetPaneText(1), u"Aktuální souřadnice: X: -98.00; Y: 333.00"_s);
    m_view.m_nCoordinateSystem = CZyrMapView::kDegrees;
    m_view.ZoomToExtent({14, 15, 49.5, 50.5}, false);
    m_view.ShowCoordinates(QPoint(0, 370));
    EXPECT_EQ(m_view.GetPaneText(1), u"Aktuální souřadnice: X: 14.000000; Y: 49.500000"_s);
    // 37 pixels are 0.1 degree of longitude, about 7.07 km at 50.5° N.
    EXPECT_NEAR(m_view.GetScale(), 707300, 700);
}

TEST_F(ZyrMapViewTest, TheHistoryKeepsTheLastTwentyExtents)
{
    Show(100, 100);
    // Each change stores the extent it leaves, so the current one, 25, is not in the history.
    // Square extents in a square window are not widened and can be compared exactly.
    for (int i = 1; i <= 25; ++i)
        m_view.ZoomToExtent({0, double(i), 0, double(i)}, true);
    ASSERT_EQ(m_view.GetHistory().size(), 20u);
    // The extent before change 6 is the oldest kept: the one change 5 set.
    EXPECT_EQ(m_view.GetHistory().front(), (MapRect{0, 5, 0, 5}));
    EXPECT_EQ(m_view.GetHistory().back(), (MapRect{0, 24, 0, 24}));
}

TEST_F(ZyrMapViewTest, ARemovedSlotIsReusedAndAreaLayersLieUnderTheOthers)
{
    Show(200, 200);
    EXPECT_EQ(Add({0, 10, 0, 10}), 0);
    EXPECT_EQ(Add({0, 20, 0, 20}, true), 1);
    EXPECT_EQ(Add({0, 30, 0, 30}), 2);
    EXPECT_EQ(Add({0, 40, 0, 40}, true), 3);
    // Area layers come first in the order and are drawn first. Within each group the order of
    // adding is kept.
    EXPECT_EQ(m_view.GetDrawingOrder(), (std::deque<int>{1, 3, 0, 2}));

    m_view.RemoveLayer(2);
    EXPECT_EQ(m_view.GetEntry(2), nullptr);
    EXPECT_EQ(m_view.GetDrawingOrder(), (std::deque<int>{1, 3, 0}));
    // The freed index is given out again, so an index kept from a removed layer may later mean
    // another one.
    EXPECT_EQ(Add({0, 5, 0, 5}), 2);
    EXPECT_EQ(m_view.GetDrawingOrder(), (std::deque<int>{1, 3, 0, 2}));
    // The full extent never shrinks.
    EXPECT_DOUBLE_EQ(m_view.GetFullExtent().XMax, 40.2);
    EXPECT_EQ(m_view.AddLayer(nullptr, 1, -1, -1), -1);
}

TEST_F(ZyrMapViewTest, ALayerThatFailsToOpenLeavesTheViewAsItWas)
{
    Show(200, 200);
    Add({0, 10, 0, 10});
    const MapRect extent = m_view.GetExtent();
    auto failing = std::make_unique<CTestShapes>(MapRect{50, 60, 50, 60}, false);
    failing->m_bFailOpen = true;
    try {
        // The exception passes through to the caller. Everything checked below has to be as before
        // the call: slots, order, redrawing and extent.
        m_view.AddLayer(std::move(failing), 1, -1, -1);
        ADD_FAILURE() << "no exception";
    } catch (const CMapException& error) {
        EXPECT_EQ(error.GetText(), u"Soubor 'test.shp' nebyl nalezen !"_s);
    }
    EXPECT_EQ(LayerCount(), 1);
    EXPECT_EQ(m_view.GetDrawingOrder(), (std::deque<int>{0}));
    EXPECT_FALSE(m_view.IsRedrawSuspended());
    EXPECT_EQ(m_view.GetExtent(), extent);
}

TEST_F(ZyrMapViewTest, TheFirstLayerOpensAtTheInitialScaleAroundItsCentreAndTheNextDoesNotMove)
{
    Show(370, 370);
    m_view.m_nInitialScale = 5000;
    Add({1000, 2000, 3000, 4000});
    const MapRect extent = m_view.GetExtent();
    EXPECT_DOUBLE_EQ((extent.XMin + extent.XMax) / 2, 1500);
    EXPECT_DOUBLE_EQ((extent.YMin + extent.YMax) / 2, 3500);
    // 37 pixels show 50 m, up to the truncation of the read-out.
    EXPECT_NEAR(m_view.GetScale(), 5000, 1);
    EXPECT_NEAR(extent.XMax - extent.XMin, 500, 1e-9);
    // The initial scale is used up by the first layer and reset to −1, so the second one leaves
    // the extent alone.
    EXPECT_EQ(m_view.m_nInitialScale, -1);

    Add({-5000, 9000, -5000, 9000});
    EXPECT_EQ(m_view.GetExtent(), extent);
    // The width of 14000 gives a margin of 70, so the left edge is −5000 − 70.
    EXPECT_DOUBLE_EQ(m_view.GetFullExtent().XMin, -5070);

    m_view.RemoveAllLayers();
    EXPECT_TRUE(m_view.IsExtentEmpty());
    EXPECT_TRUE(m_view.GetHistory().empty());
}

TEST_F(ZyrMapViewTest, ARasterCoveredByTheNewTopRasterIsHidden)
{
    QTemporaryDir folder;
    ASSERT_TRUE(WriteRaster(folder.filePath(u"inner.tif"_s), SRasterFixture(2, 2, 3).Geo(10, 1, 12, -1)));
    ASSERT_TRUE(WriteRaster(folder.filePath(u"outer.tif"_s), SRasterFixture(2, 2, 3).Geo(0, 10, 20, -10)));
    // The same ground as the outer raster but with a no-data value, which alone decides that it
    // hides nothing. The inner raster spans only 10 … 12 in both directions.
    ASSERT_TRUE(WriteRaster(folder.filePath(u"keyed.tif"_s), SRasterFixture(2, 2, 3).Geo(0, 10, 20, -10).NoData(0)));
    Show(200, 200);
    const int inner = m_view.AddLayer(std::make_unique<CMapImage>(folder.filePath(u"inner.tif"_s)), 1, -1, -1);
    m_view.AddLayer(std::make_unique<CMapImage>(folder.filePath(u"keyed.tif"_s)), 1, -1, -1);
    EXPECT_EQ(m_view.GetEntry(inner)->m_nVisible, 1) << "a raster with a transparent colour covers nothing";
    m_view.AddLayer(std::make_unique<CMapImage>(folder.filePath(u"outer.tif"_s)), 1, -1, -1);
    EXPECT_EQ(m_view.GetEntry(inner)->m_nVisible, 0);
}

TEST_F(ZyrMapViewTest, ALayerIsShownInsideItsScaleRange)
{
    CMapLayerEntry entry(&m_view);
    struct SCase
    {
        int from;
        int to;
        int scale;
        int inScale;
    };
    // The lower limit is excluded and the upper one included, so of two layers with the ranges
    // 1000–5000 and 5000–10000 just the first shows at 5000. A limit of −1 is open.
    const SCase cases[] = {
        {1000, 5000, 1000, 0}, {1000, 5000, 1001, 1}, {1000, 5000, 5000, 1},
        {1000, 5000, 5001, 0}, {-1, 5000, 1, 1},      {1000, -1, 1000000, 1},
    };
    for (const SCase& c : cases) {
        entry.SetScaleRange(c.from, c.to);
        entry.UpdateInScale(c.scale);
        EXPECT_EQ(entry.m_nInScale, c.inScale) << c.from << "-" << c.to << " at " << c.scale;
    }
}

TEST_F(ZyrMapViewTest, BeforeTheWindowHasASizeTheExtentIsKeptAndTheFirstPaintFitsIt)
{
    m_view.ZoomToExtent({0, 200, 0, 100}, false);
    EXPECT_EQ(m_view.GetExtent(), (MapRect{0, 200, 0, 100}));
    // Without a size both factors are 0 instead of the result of a division by zero, and a scale
    // cannot be turned into an extent, so the present one comes back.
    EXPECT_EQ(m_view.GetPixelsPerUnitX(), 0.0);
    EXPECT_EQ(m_view.ExtentForScale(5000), (MapRect{0, 200, 0, 100}));
    EXPECT_EQ(m_view.GetUnitsPerPixelY(), 0.0);

    Show(100, 100);
    m_view.repaint();
    // The window is square, so the height of 100 is widened to 200 around 50. That puts 200 units
    // on 100 pixels, or 0.5 pixel a unit.
    EXPECT_EQ(m_view.GetExtent(), (MapRect{0, 200, -50, 150}));
    EXPECT_DOUBLE_EQ(m_view.GetPixelsPerUnitX(), 0.5);
}

// A window that zooms before it is shown (a new map window asked for a scale and centre) shows
// them once it has its size; a later extent asked for wins over the waiting scale.
TEST_F(ZyrMapViewTest, AScaleAskedForBeforeTheWindowHasASizeIsTakenAtTheFirstPaint)
{
    struct SCase
    {
        const char* name;
        bool extentAfter;
    };
    for (const SCase& c : {SCase{"scale and centre", false}, SCase{"an extent afterwards", true}}) {
        SCOPED_TRACE(c.name);
        CZyrMapView view;
        view.AddLayer(std::make_unique<CTestShapes>(MapRect{0, 10000, 0, 10000}, true), 1, -1, -1);
        view.ZoomTo(25000, MapPoint{5000, 4000});
        if (c.extentAfter)
            view.ZoomToExtent({0, 200, 0, 100}, false);
        view.resize(view.sizeHint());
        view.show();
        QApplication::processEvents();
        view.repaint();
        const MapRect extent = view.GetExtent();
        ASSERT_GT(extent.XMax, extent.XMin);
        // The window takes its size hint, whose shape is not fixed here. Widening keeps the
        // centre, so the centre is what can be compared.
        if (c.extentAfter) {
            EXPECT_NEAR((extent.XMin + extent.XMax) / 2, 100, 1);
            EXPECT_NEAR((extent.YMin + extent.YMax) / 2, 50, 1);
        } else {
            EXPECT_NEAR(view.GetScale(), 25000, 250);
            EXPECT_NEAR((extent.XMin + extent.XMax) / 2, 5000, 1);
            EXPECT_NEAR((extent.YMin + extent.YMax) / 2, 4000, 1);
        }
    }
}

TEST_F(ZyrMapViewTest, AMeasureIsShownInWholeMetres)
{
    Show(100, 100);
    // The legs are 5 and 1000.9, together 1005.9. The pane shows 1005, so the fraction is cut off
    // and not rounded.
    m_view.ShowMeasure(u"Délka"_s, {{0, 0}, {3, 4}, {3, 1004.9}});
    EXPECT_EQ(m_view.GetPaneText(3), u"Délka: 1\u00A0005 [m]"_s);
    // A single point has no length and gives a dash, while ClearMeasure leaves the pane empty.
    m_view.ShowMeasure(u"Délka"_s, {{5, 5}});
    EXPECT_EQ(m_view.GetPaneText(3), u"Délka: -"_s);
    m_view.ClearMeasure();
    EXPECT_TRUE(m_view.GetPaneText(3).isEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
