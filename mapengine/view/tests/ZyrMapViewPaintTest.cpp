/*
 * Paints a CZyrMapView into an image and checks its pixels, the draw counts of test layers, the
 * hit tests and the message boxes. Most cases write GeoTIFF files into a temporary folder, add
 * layers to the fixture's view and call Paint, which fixes the extent so that expected pixel
 * positions can be worked out by hand. Layers are handed over with std::move, so the tests keep a
 * raw pointer to read counters, good only while the view holds the layer. Cases that expect
 * messages create a CUiTestApp first and read the boxes it collected.
 */
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "mapengine/coordinates/SjtskConverter.h"
#include "mapengine/testkit/RasterFixtures.h"
#include "mapengine/view/layers/MapImage.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"
#include "mapengine/view/tests/TestLayers.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <proj.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A 4 × 4 raster of ten-metre pixels from (0, 40) down to (40, 0), each pixel its own colour.
QRgb PixelColour(int i, int j)
{
    // For the indexes 0 to 3 each channel stays within a byte: red runs from 40 to 190, green from
    // 30 to 210 and blue from 200 down to 80. Pixel (1, 2) is (90, 150, 160).
    return qRgb(40 + 50 * i, 30 + 60 * j, 200 - 40 * i);
}

class ZyrMapViewPaintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test body be skipped, so no case runs without its raster.
        ASSERT_TRUE(WriteRaster(m_folder.filePath(u"small.tif"_s),
                                SRasterFixture(4, 4, 3).Geo(0, 10, 40, -10).Values([](int b, int i, int j) {
                                    // Bands count from 1, so 1, 2 and 3 give the red, green and
                                    // blue of the same pixel colour.
                                    const QRgb colour = PixelColour(i, j);
                                    return b == 1 ? qRed(colour) : b == 2 ? qGreen(colour) : qBlue(colour);
                                })));
        m_view.resize(200, 200);
        m_view.show();
        QApplication::processEvents();
    }
    // The view shows −5 … 45 in both directions, 4 pixels a metre.
    QImage Paint()
    {
        // The order matters: the raster is prepared for the extent set just before, and the grab
        // then paints what was prepared. Map point (20, 20) lands on pixel ((20 + 5) · 4, (45 −
        // 20) · 4) = (100, 100).
        m_view.ZoomToExtent({-5, 45, -5, 45}, false);
        m_view.PrepareRasterLayers();
        m_view.OnDrawFinished();
        const QImage image = m_view.grab().toImage();
        KeepGrab(image);
        return image;
    }

    // Declared before the view and so destroyed after it: the layers are gone before the folder
    // and its files are deleted.
    QTemporaryDir m_folder;
    CZyrMapView m_view;
};

TEST_F(ZyrMapViewPaintTest, ARasterPixelAppearsWhereItsGeotransformPutsIt)
{
    m_view.AddLayer(std::make_unique<CMapImage>(m_folder.filePath(u"small.tif"_s)), 1, -1, -1);
    const QImage image = Paint();
    ASSERT_EQ(image.size(), QSize(200, 200));
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            // Raster pixel (i, j) spans map x 10i … 10i + 10 and y 40 − 10j down to 30 − 10j.
            const QPoint topLeft = m_view.MapToDevice({10.0 * i, 40.0 - 10 * j});
            // A raster pixel is 10 m · 4 = 40 screen pixels wide. The samples 2, 7 … 37 stay two
            // pixels off its edges, so rounding at a border cannot pick up the neighbour's colour.
            for (int dy = 2; dy < 38; dy += 5)
                for (int dx = 2; dx < 38; dx += 5)
                    ASSERT_EQ(image.pixel(topLeft + QPoint(dx, dy)) & 0xFFFFFF, PixelColour(i, j) & 0xFFFFFF)
                        << "raster pixel " << i << ", " << j;
        }
    }
    // Pixel (10, 10) is map point (−2.5, 42.5) and (190, 190) is (42.5, −2.5), both outside the
    // raster's 0 … 40. The mask drops the alpha byte.
    EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu) << "the background around the raster";
    EXPECT_EQ(image.pixel(190, 190) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(m_view.IsPictureValid());
}

TEST_F(ZyrMapViewPaintTest, ACoveringRasterHidesWhatLiesBelowFromDrawingAndQuery)
{
    // Two pixels of 100 m from (−100, 100) reach (100, −100), well past the view's −5 … 45. The
    // raster is plain blue, a colour the small raster does not contain.
    ASSERT_TRUE(WriteRaster(m_folder.filePath(u"cover.tif"_s),
                            SRasterFixture(2, 2, 3).Geo(-100, 100, 100, -100).Values([](int b, int, int) {
                                return b == 3 ? 255.0 : 0.0;
                            })));
    auto shapes = std::make_unique<CTestShapes>(MapRect{0, 40, 0, 40}, true);
    CTestShapes* below = shapes.get();
    m_view.AddLayer(std::move(shapes), 1, -1, -1);
    const int small = m_view.AddLayer(std::make_unique<CMapImage>(m_folder.filePath(u"small.tif"_s)), 1, -1, -1);
    const int cover = m_view.AddLayer(std::make_unique<CMapImage>(m_folder.filePath(u"cover.tif"_s)), 1, -1, -1);
    // Shown again, the small raster is still hidden by the one that covers the view.
    m_view.GetEntry(small)->m_nVisible = 1;
    const QImage image = Paint();
    EXPECT_EQ(image.pixel(100, 100) & 0xFFFFFF, 0x0000FFu);
    // Pixel (21, 21) is map point (0.25, 39.75), just inside the small raster's corner, so its own
    // colour would show here if it were drawn.
    EXPECT_EQ(image.pixel(21, 21) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(below->m_nDraws, 0);

    const CMapHitResult hit = m_view.HitTestLayers(QPoint(100, 100));
    EXPECT_EQ(hit.pLayer, m_view.GetEntry(cover)->GetLayer());
    // A covering raster that does not answer queries still hides the layers under it: the result
    // is empty and does not fall through to the small raster.
    m_view.GetEntry(cover)->GetLayer()->m_nQueryable = 0;
    EXPECT_TRUE(m_view.HitTestLayers(QPoint(100, 100)).IsEmpty());

    // Without the cover the small raster and the shapes below answer again.
    m_view.GetEntry(cover)->m_nVisible = 0;
    EXPECT_EQ(m_view.HitTestLayers(QPoint(100, 100)).pLayer, m_view.GetEntry(small)->GetLayer());
    m_view.GetEntry(small)->GetLayer()->m_nQueryable = 0;
    EXPECT_EQ(m_view.HitTestLayers(QPoint(100, 100)).pLayer, below);
    // The small raster leaves a margin of the view free, so the shapes under it are drawn now. The
    // count is 1 because the first Paint skipped them.
    Paint();
    EXPECT_EQ(below->m_nDraws, 1);
}

// A raster placed at the S-JTSK position that PROJ gives for a point in Prague shows that point
// where the view's transform and the system's own conversion put it.
TEST_F(ZyrMapViewPaintTest, TheMapPointUnderARasterPixelIsTheWgs84PointPlacedThere)
{
    const double longitude = 14.4213;
    const double latitude = 50.0875;
    PJ_CONTEXT* context = proj_context_create();
    PJ* raw = proj_create_crs_to_crs(context, "EPSG:4326", "EPSG:5514", nullptr);
    ASSERT_NE(raw, nullptr);
    // EPSG:4326 has latitude first. The normalised operation takes longitude before latitude, as
    // proj_coord is filled below, and it is a new object, so the raw one can be destroyed at once.
    PJ* operation = proj_normalize_for_visualization(context, raw);
    proj_destroy(raw);
    const PJ_COORD sjtsk = proj_trans(operation, PJ_FWD, proj_coord(longitude, latitude, 0, 0));
    proj_destroy(operation);
    proj_context_destroy(context);

    // EPSG:5514 is the map form already: east = −Y, north = −X. The point is the centre of the
    // raster's pixel (1, 1).
    const double east = sjtsk.xy.x;
    const double north = sjtsk.xy.y;
    // The corner lies 15 m west and north of the point, so pixel (1, 1) spans 5 m to each side of
    // it.
    ASSERT_TRUE(WriteRaster(m_folder.filePath(u"prague.tif"_s),
                            SRasterFixture(3, 3, 3).Geo(east - 15, 10, north + 15, -10).Values([](int b, int i, int j) {
                                const QRgb colour = PixelColour(i, j);
                                return b == 1 ? qRed(colour) : b == 2 ? qGreen(colour) : qBlue(colour);
                            })));
    // The first layer opens at this scale around its centre, which is the point itself, so this
    // case needs no ZoomToExtent and does not use Paint.
    m_view.m_nInitialScale = 1000;
    m_view.AddLayer(std::make_unique<CMapImage>(m_folder.filePath(u"prague.tif"_s)), 1, -1, -1);
    m_view.PrepareRasterLayers();
    m_view.OnDrawFinished();
    const QImage image = m_view.grab().toImage();
    const QPoint centre = m_view.MapToDevice({east, north});
    ASSERT_TRUE(image.rect().contains(centre));
    EXPECT_EQ(image.pixel(centre) & 0xFFFFFF, PixelColour(1, 1) & 0xFFFFFF);

    const MapPoint map = m_view.DeviceToMap(centre);
    CSjtskConverter converter;
    // The converter takes X and then Y with positive signs, so the map's north and east are both
    // swapped and negated.
    const CGeoPoint back = converter.SjtskToWgs84(-map.y, -map.x);
    // Within about 2 m.
    EXPECT_NEAR(back.Latitude, latitude, 2e-5);
    EXPECT_NEAR(back.Longitude, longitude, 3e-5);
}

// A layer of moving positions: drawn again over the picture when only the overlay is refreshed.
class CTestPositions : public CTestShapes
{
public:
    using CTestShapes::CTestShapes;
    bool IsInMemory() const override { return true; }
    bool IsBlinking() const override { return true; }
};

TEST_F(ZyrMapViewPaintTest, LabelsOfALowerLayerLieAboveTheRasterOverIt)
{
    auto shapes = std::make_unique<CTestShapes>(MapRect{0, 40, 0, 40}, true);
    CTestShapes* below = shapes.get();
    CMapLabel label;
    label.text = "Praha";
    label.SetPosition(20, 20, 0, 0);
    below->AddLabel(label);
    label.text = "Kl\xed\xe8";
    label.SetPosition(20, 8, 30, 0);
    below->AddLabel(label);
    below->m_nHalo = 1;
    m_view.AddLayer(std::move(shapes), 1, -1, -1);
    m_view.AddLayer(std::make_unique<CMapImage>(m_folder.filePath(u"small.tif"_s)), 1, -1, -1);
    const QImage image = Paint();
    // Only text can count as dark. The box covers the raster pixels 1 and 2 in both directions,
    // and the darkest of them, (90, 90, 160), has a grey of 100, far above 40. The second label,
    // anchored at pixel (100, 148), lies below the box.
    int dark = 0;
    for (int y = 90; y < 110; ++y)
        for (int x = 70; x < 130; ++x)
            dark += qGray(image.pixel(x, y)) < 40;
    EXPECT_GT(dark, 10) << "black text over the raster around its anchor (100, 100)";
    EXPECT_EQ(below->m_nDraws, 1);
}

TEST_F(ZyrMapViewPaintTest, AnOverlayPaintDrawsOnlyTheBlinkingLayersOverThePicture)
{
    auto shapes = std::make_unique<CTestShapes>(MapRect{0, 40, 0, 40}, true);
    CTestShapes* still = shapes.get();
    auto positions = std::make_unique<CTestPositions>(MapRect{0, 40, 0, 40}, false);
    CTestPositions* moving = positions.get();
    m_view.AddLayer(std::move(shapes), 1, -1, -1);
    m_view.AddLayer(std::move(positions), 1, -1, -1);
    Paint();
    ASSERT_EQ(still->m_nDraws, 1);
    ASSERT_EQ(moving->m_nDraws, 1);

    // No events are processed before the counts are read, so the overlay has to be drawn inside
    // the call itself.
    m_view.RequestRedraw();
    EXPECT_EQ(still->m_nDraws, 1) << "the picture is not rebuilt";
    EXPECT_EQ(moving->m_nDraws, 2);
    m_view.m_nToolMode = CZyrMapView::kModePan;
    m_view.RequestRedraw();
    EXPECT_EQ(moving->m_nDraws, 2) << "nothing while a pan runs";
}

TEST_F(ZyrMapViewPaintTest, AFailedRasterReadIsShownAndHidesTheLayerAndAQueryIsReported)
{
    CUiTestApp app;
    const QString path = m_folder.filePath(u"small.tif"_s);
    const int index = m_view.AddLayer(std::make_unique<CMapImage>(path), 1, -1, -1);
    CMapLayerEntry& entry = *m_view.GetEntry(index);

    m_view.OnObjectQueried(m_view.HitTestLayers(m_view.MapToDevice({20, 20})));
    ASSERT_EQ(app.m_messages.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_messages.m_boxes[0].text, u"Soubor: '"_s + path + u"'\nIndex: '-1'\nField: ''\nText: ''\n"_s);

    // With the layer closed and its file deleted, preparing the new extent has to open the path
    // again and fails.
    entry.GetLayer()->Close();
    ASSERT_TRUE(QFile::remove(path));
    m_view.ZoomToExtent({0, 20, 0, 20}, false);
    m_view.PrepareRasterLayers();
    ASSERT_EQ(app.m_messages.m_boxes.size(), 2u);
    EXPECT_EQ(app.m_messages.m_boxes[1].text,
              u"Soubor '"_s + path + u"' se nepodařilo otevřít pro gegrafické zpracování !"_s);
    EXPECT_EQ(entry.m_nVisible, 0);
}

// A layer whose drawing fails with the layer's own exception or with another one.
class CFailingShapes : public CTestShapes
{
public:
    CFailingShapes(bool own) : CTestShapes(MapRect{0, 40, 0, 40}, true), m_bOwn(own) {}
    void DrawShapes(QPainter&, const QRect&) override
    {
        // The text of a CMapException reaches the user unchanged, while another exception is
        // replaced by the general drawing message.
        if (m_bOwn)
            throw CMapException(u"Chyba na souboru 'test.shp' !"_s);
        throw std::runtime_error("broken");
    }
    bool m_bOwn;
};

TEST_F(ZyrMapViewPaintTest, AFailedPaintIsShownAfterThePaintAndTriedAgainNextTime)
{
    for (const bool own : {true, false}) {
        CUiTestApp app;
        CZyrMapView view;
        view.resize(100, 100);
        view.AddLayer(std::make_unique<CFailingShapes>(own), 1, -1, -1);
        view.show();
        QApplication::processEvents();
        view.repaint();
        // The box waits for the event loop.
        QApplication::processEvents();
        ASSERT_FALSE(app.m_messages.m_boxes.empty()) << own;
        // The last box is compared and their number is left open, since the picture stays invalid
        // and each further paint may fail and report again.
        EXPECT_EQ(app.m_messages.m_boxes.back().text,
                  own ? u"Chyba na souboru 'test.shp' !"_s : u"Chyba při kreslení vrstev !"_s);
        EXPECT_FALSE(view.IsPictureValid());
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
