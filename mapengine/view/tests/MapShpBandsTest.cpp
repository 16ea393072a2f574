/*
 * Paints crowded shapefile layers once with one job processor and once with eight, and requires
 * the same pixels and the same label marks. Crowd() makes the records, AddShared() writes them to
 * a file and adds a layer on the cached data, and PaintWith() sets the processor count, paints and
 * then reads the labels. The processor count and the data cache live outside the fixture, so a
 * guard object and TearDown() reset them. A second test puts CMapPictureBands on several painters
 * and checks when a picture is divided and where the bands lie.
 */
#include "mapengine/shapefiles/MapShpDataCache.h"
#include "mapengine/shapefiles/ShapeJobs.h"
#include "mapengine/testkit/ShapeFixtures.h"
#include "mapengine/view/layers/MapPictureBands.h"
#include "mapengine/view/layers/MapShp.h"
#include "mapengine/view/tests/MapLayerViewTest.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Holds a processor count for one scope. The destructor sets 0 and not the earlier count, so two
// guards must not be nested: the inner one would end the setting of the outer one.
class CProcessors
{
public:
    explicit CProcessors(int n) { SetShapeJobProcessors(n); }
    ~CProcessors() { SetShapeJobProcessors(0); }
};

// Shapes crowded over the whole view, each over several bands of the picture and over shapes of
// other workers' records, in an order that shows when a later record is painted first.
SShapeFixture Crowd(int type)
{
    SShapeFixture crowd(type);
    for (int k = 0; k < 60; ++k) {
        // The factors scatter the records without a random source, so each run gets the same
        // shapes. Both coordinates stay from 2 to below 48: k = 3 gives fmod(51.9, 46) + 2 = 7.9
        // for x and 23.7 + 2 = 25.7 for y.
        const double x = std::fmod(k * 17.3, 46.0) + 2;
        const double y = std::fmod(k * 7.9, 46.0) + 2;
        // Two names over 60 records, 20 times Mesto and 40 times Obec, give the setting of one
        // label per name many repeats to decide on.
        const std::string name = k % 3 ? "Obec" : "Mesto";
        if (type == SHPT_POINT) {
            crowd.Add({{{x, y}}}, name);
        } else if (type == SHPT_MULTIPOINT) {
            crowd.Add({{{x, y}}, {{y, x}}, {{x, 50 - y}}}, name);
        } else if (type == SHPT_ARC) {
            // One part spans nearly the whole height and the other nearly the whole width, so a
            // single record touches many bands.
            crowd.Add({{{x, 0.5}, {y, 25}, {x, 49.5}}, {{0.5, y}, {49.5, x}}}, name);
        } else {
            // The half diagonal runs from 3 to 7, so neighbours overlap and a shape can reach
            // below zero: k = 0 has x = 2 and r = 3 and starts at -1.
            const double r = 3 + k % 5;
            // The outer ring runs clockwise and the small one the other way, which is how a
            // shapefile tells a hole from a filled part. Each ring repeats its first point to
            // close.
            crowd.Add({{{x - r, y}, {x, y + r}, {x + r, y}, {x, y - r}, {x - r, y}},
                       {{x - 1, y - 1}, {x + 1, y - 1}, {x + 1, y + 1}, {x - 1, y + 1}, {x - 1, y - 1}}},
                      name);
        }
    }
    return crowd;
}

class MapShpBandsTest : public MapLayerViewTest
{
protected:
    void TearDown() override { FreeShpDataCache(); }

    CMapShp& AddShared(const QString& name, const SShapeFixture& fixture)
    {
        // The file has to exist before the cache is asked for it. Write() takes the name without
        // the extension, the cache and the layer take it with .shp.
        fixture.Write(m_folder.filePath(name));
        const QString path = m_folder.filePath(name + u".shp"_s);
        return AddToView(std::make_unique<CMapShp>(path, GetShpDataCache().GetData(path)));
    }

    struct SDrawn
    {
        QImage picture;
        // nOrdinal and nShown of each record's label, in record order, so that two paintings can
        // be compared with ==.
        std::vector<std::pair<int, int>> labels;
    };
    SDrawn PaintWith(int processors, const CMapShp& layer)
    {
        // The guard needs a name: an unnamed object would be destroyed at once and the painting
        // would run with the count 0.
        const CProcessors set(processors);
        SDrawn drawn{.picture = Paint(), .labels = {}};
        // Read after Paint(), because painting sets these marks when a layer shows one label per
        // name.
        for (int i = 0; i < layer.GetRecordCount(); ++i)
            drawn.labels.emplace_back(layer.GetLabel(i).nOrdinal, layer.GetLabel(i).nShown);
        return drawn;
    }

    QTemporaryDir m_folder;
};

// Walks the size of the first picture, so the second must be at least as large.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += Rgb(a, {x, y}) != Rgb(b, {x, y});
    return differing;
}

// Backs up the comparison, since two blank pictures would also differ in 0 pixels.
int PaintedPixels(const QImage& image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += Rgb(image, {x, y}) != kWhiteRgb;
    return painted;
}

TEST_F(MapShpBandsTest, WorkersPaintExactlyThePictureOfOneThread)
{
    const int draw = CMapStyle::kDraw;
    const int fill = CMapStyle::kFill;
    const int outline = CMapStyle::kOutline;
    const int points = CMapStyle::kPoints;
    struct SCase
    {
        const char* what;
        int type;
        int flags;
        int symbol = 1;
        float pointSize = 9;
        float lineWidth = 1;
        int dashKind = 0;
        int fillKind = 0;
        SMapRgb outlineColour{0, 0, 0};
    };
    std::vector<SCase> cases{
        {.what = "circles", .type = SHPT_POINT, .flags = draw | points | fill},
        {.what = "squares, wide outline",
         .type = SHPT_POINT,
         .flags = draw | points | fill,
         .symbol = 3,
         .pointSize = 14,
         .lineWidth = 3},
        {.what = "crosses without fill", .type = SHPT_POINT, .flags = draw | points, .symbol = 5},
        {.what = "multipoints", .type = SHPT_MULTIPOINT, .flags = draw | points | fill, .symbol = 2},
        {.what = "cased line", .type = SHPT_ARC, .flags = draw | outline, .lineWidth = 5},
        {.what = "hair line", .type = SHPT_ARC, .flags = draw | outline, .lineWidth = 0.5},
        {.what = "line with its points", .type = SHPT_ARC, .flags = draw | outline | points, .lineWidth = 2},
    };
    for (int dash = 1; dash <= 6; ++dash)
        cases.push_back(
            {.what = "dashed line", .type = SHPT_ARC, .flags = draw | outline, .lineWidth = 3, .dashKind = dash});
    for (int kind = 0; kind <= 11; ++kind)
        cases.push_back({.what = "filled area",
                         .type = SHPT_POLYGON,
                         .flags = draw | fill | outline,
                         .lineWidth = 2,
                         .fillKind = kind});
    // Fill kind 7 ran above with a black outline on blue. Here both colours are blue, the case in
    // which the outline is left out.
    cases.push_back({.what = "translucent area, equal colours",
                     .type = SHPT_POLYGON,
                     .flags = draw | fill | outline,
                     .fillKind = 7,
                     .outlineColour = {0, 0, 255}});
    cases.push_back({.what = "outline only", .type = SHPT_POLYGON, .flags = draw | outline, .lineWidth = 1});
    cases.push_back({.what = "area with its points", .type = SHPT_POLYGON, .flags = draw | fill | points});
    int file = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(c.fillKind) + ", dash " +
                     std::to_string(c.dashKind));
        m_view.RemoveAllLayers();
        // The counter gives each case its own path, so the cache is not asked again for the path
        // of an earlier case.
        CMapShp& layer = AddShared(u"vrstva%1"_s.arg(file++), Crowd(c.type));
        layer.m_style.m_nFlags = c.flags;
        layer.m_style.m_nSymbol = c.symbol;
        layer.m_style.m_fPointSize = c.pointSize;
        layer.m_style.m_fLineWidth = c.lineWidth;
        layer.m_style.m_nDashKind = c.dashKind;
        layer.m_style.m_nFillKind = c.fillKind;
        layer.m_style.m_main = {0, 0, 255};
        layer.m_style.m_outline = c.outlineColour;
        layer.m_style.m_point = {200, 0, 0};
        layer.BuildLabels("NAZEV", true);
        layer.m_nOneLabelPerName = 1;
        const SDrawn one = PaintWith(1, layer);
        // The same layer is painted again, so this run starts with the label marks of the first
        // one and must still arrive at equal marks.
        const SDrawn many = PaintWith(8, layer);
        EXPECT_GT(PaintedPixels(one.picture), 2000);
        EXPECT_EQ(DifferingPixels(one.picture, many.picture), 0);
        EXPECT_EQ(one.labels, many.labels) << "the labels of the drawn shapes are marked alike";
    }
}

TEST_F(MapShpBandsTest, OnlyAnUnclippedPictureInMemoryIsSharedOutInBands)
{
    // Left unfilled, because the size and the kind of the device matter here and no pixel is read.
    QImage picture(100, 200, QImage::Format_RGB32);
    QPixmap pixmap(100, 200);
    struct SCase
    {
        const char* what;
        QPaintDevice* device;
        int processors;
        bool clipped;
        bool scaled;
        int bands;
    };
    // The first case is the one that gets bands. Each of the others changes one condition of it,
    // and that alone brings the count to 0.
    const std::vector<SCase> cases{
        {"a picture in memory", &picture, 8, false, false, 7},
        {"one processor", &picture, 1, false, false, 0},
        {"clipped", &picture, 8, true, false, 0},
        {"scaled", &picture, 8, false, true, 0},
        {"a pixmap", &pixmap, 8, false, false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in each round: a device takes one active painter at a time, and four cases use
        // the same picture.
        QPainter painter(c.device);
        // A plain shift does not prevent the bands and comes back as GetOffsetY(), whereas a scale
        // does prevent them.
        painter.translate(0.5, 0.5);
        if (c.clipped)
            painter.setClipRect(10, 10, 50, 50);
        if (c.scaled)
            painter.scale(2, 2);
        const CMapPictureBands bands(painter, c.processors);
        ASSERT_EQ(bands.GetCount(), c.bands);
        if (c.bands == 0)
            continue;
        EXPECT_EQ(bands.GetThreads(), 7);
        EXPECT_EQ(bands.GetOffsetY(), 0.5);
        EXPECT_EQ(bands.GetBand(0), QRect(0, 0, 100, CMapPictureBands::kRows));
        // The last band takes the rows left after six full ones, so its height is not simply
        // kRows.
        EXPECT_EQ(bands.GetBand(6), QRect(0, 6 * CMapPictureBands::kRows, 100, 200 - 6 * CMapPictureBands::kRows));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
