/*
 * Checks how CMapRaster opens, places, reads and colours rasters, using files written into a
 * temporary folder. A raster is opened through CheckFile and then ReadGeoreference, after which
 * its placement and no-data colour can be asked for; PrepareWindow comes next and fills the pixels
 * that GetPixel and GetImage give back. Expected values are worked out by hand in tables of cases,
 * except the grid colours, which Shaded computes. The GDAL option that some tests set is
 * process-wide and is cleared again by a scope object.
 */
#include "mapengine/layers/MapRaster.h"

#include "mapengine/layers/MapException.h"
#include "mapengine/testkit/RasterFixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Packs red into the lowest byte and leaves the top byte zero, the layout GetPixel is compared
// with: Rgb(200, 100, 50) is 0x3264C8. Nothing is masked, so each part must lie in 0 to 255 or it
// spills into its neighbour.
constexpr std::uint32_t Rgb(int red, int green, int blue)
{
    return std::uint32_t(red) | std::uint32_t(green) << 8 | std::uint32_t(blue) << 16;
}

// The shade of a flat area under the fixed light.
constexpr double kFlatShade = 0.707 * 0.7 * 0.8 + 0.7 * 0.7;

// The world files GDAL would read itself are left to the layer: only the file's own georeference
// counts for GDAL.
class CInternalGeorefOnly
{
public:
    CInternalGeorefOnly() { CPLSetConfigOption("GDAL_GEOREF_SOURCES", "INTERNAL"); }
    // Null clears the option instead of bringing back an earlier value, so two of these scopes
    // must not be nested: the inner one would end the setting for the outer.
    ~CInternalGeorefOnly() { CPLSetConfigOption("GDAL_GEOREF_SOURCES", nullptr); }
};

class MapRasterTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    // Opened with its georeference read.
    static void Open(CMapRaster& raster)
    {
        raster.CheckFile();
        raster.ReadGeoreference();
    }

    // Gives the text of a CMapException, or a null string when the action ran through, so
    // comparing with QString() means "did not fail". An exception of another type is not caught
    // here and fails the test.
    static QString Failure(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const CMapException& error) {
            return error.GetText();
        }
        return QString();
    }

    // GoogleTest builds a new fixture object for each test, so tests never see each other's files,
    // and the folder goes away with the object.
    QTemporaryDir m_folder;
};

TEST_F(MapRasterTest, WorldFilesAreNamedInTheirOrderAndReadWithDecimalCommas)
{
    // The order matters because the first name that exists wins. The second candidate takes the
    // first and last letter of the extension plus w, so tif gives tfw and jpg gives jgw, and the
    // case of the base name is kept.
    EXPECT_EQ(WorldFileCandidates(u"/d/MAP.tif"_s), (QStringList{u"/d/MAP.tifw"_s, u"/d/MAP.tfw"_s, u"/d/MAP.wld"_s}));
    EXPECT_EQ(WorldFileCandidates(u"/d/map.jpg"_s), (QStringList{u"/d/map.jpgw"_s, u"/d/map.jgw"_s, u"/d/map.wld"_s}));

    struct SCase
    {
        QByteArray text;
        std::array<double, 6> values;
    };
    // Words may be parted by spaces, tabs or line ends alike, and words that are missing at the
    // end read as 0: the second text has four words, so the last two values are 0.
    const SCase cases[] = {
        {"0,5\n0\n0\n-0,5\n100,25\n200,75\n", {0.5, 0, 0, -0.5, 100.25, 200.75}},
        {"  2.0\t0 0\r\n-2 ", {2, 0, 0, -2, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        const SMapWorldFile world = ParseWorldFile(c.text);
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(world.values[i], c.values[size_t(i)]) << c.text.constData() << " word " << i + 1;
    }
}

TEST_F(MapRasterTest, TheRasterIsPlacedByItsGeoreferenceOrItsWorldFile)
{
    const SRasterFixture plain(4, 3, 3);
    // A georeference names the outer corner of the top left pixel, a world file its centre. With
    // 2-unit pixels the corner (1000, 5001) and the centre (1001, 5000) are the same placement,
    // and the centre of the last of three rows lies at 5000 - 2 * 2 = 4996. That is why geo.tif,
    // plain.tif and photo.jpg share their expected numbers.
    const SRasterFixture georeferenced = SRasterFixture(4, 3, 3).Geo(1000, 2, 5001, -2);
    ASSERT_TRUE(WriteRaster(Path(u"geo.tif"_s), georeferenced));
    ASSERT_TRUE(WriteRaster(Path(u"plain.tif"_s), plain));
    WriteText(Path(u"plain.tfw"_s), "2\n0\n0\n-2\n1001\n5000\n");
    ASSERT_TRUE(WriteRaster(Path(u"photo.jpg"_s), plain));
    WriteText(Path(u"photo.wld"_s), "2\n0\n0\n-2\n1001\n5000\n");
    ASSERT_TRUE(WriteRaster(Path(u"bare.tif"_s), plain));
    ASSERT_TRUE(WriteRaster(Path(u"MAP.tif"_s), plain));
    WriteText(Path(u"MAP.tfw"_s), "0,5\n0\n0\n-0,5\n100,25\n200,75\n");
    ASSERT_TRUE(WriteRaster(Path(u"both.tif"_s), plain));
    WriteText(Path(u"both.tifw"_s), "3\n0\n0\n-3\n10\n20\n");
    WriteText(Path(u"both.tfw"_s), "5\n0\n0\n-5\n50\n60\n");

    struct SCase
    {
        const char* file;
        // True keeps GDAL from reading a world file itself, so that the layer's own search for one
        // decides the result.
        bool internalOnly;
        // Pixel width and height, first column x, bottom row y.
        double expected[4];
    };
    // A raster with no placement at all gets unit pixels, with its first column and bottom row at
    // 0. In the last two cases the bottom row is again two steps below the world file's y: 200.75
    // - 2 * 0.5 = 199.75 and 20 - 2 * 3 = 14.
    const SCase cases[] = {
        {"geo.tif", false, {2, 2, 1001, 4996}},
        {"plain.tif", false, {2, 2, 1001, 4996}},
        {"photo.jpg", false, {2, 2, 1001, 4996}},
        {"bare.tif", false, {1, 1, 0, 0}},
        // The layer's own reading: the second name, then the first before the second.
        {"MAP.tif", true, {0.5, 0.5, 100.25, 199.75}},
        {"both.tif", true, {3, 3, 10, 14}},
    };
    for (const SCase& c : cases) {
        // Declared before the raster, so the option is set before the file is opened and cleared
        // after the raster is gone. The optional leaves the other cases with GDAL's usual lookup.
        std::optional<CInternalGeorefOnly> internal;
        if (c.internalOnly)
            internal.emplace();
        CMapRaster raster(Path(QString::fromLatin1(c.file)));
        ASSERT_NO_THROW(Open(raster)) << c.file;
        EXPECT_DOUBLE_EQ(raster.GetPixelWidth(), c.expected[0]) << c.file;
        EXPECT_DOUBLE_EQ(raster.GetPixelHeight(), c.expected[1]) << c.file;
        EXPECT_DOUBLE_EQ(raster.GetFirstColumnX(), c.expected[2]) << c.file;
        EXPECT_DOUBLE_EQ(raster.GetBottomRowY(), c.expected[3]) << c.file;
        EXPECT_EQ(raster.GetColumns(), 4);
        EXPECT_EQ(raster.GetRows(), 3);
        // Holds for bare.tif too: the unit placement it falls back to counts as a georeference.
        EXPECT_TRUE(raster.IsGeoreferenced());
    }
}

TEST_F(MapRasterTest, OpeningRefusesMissingFilesOtherTypesAndPixelsWithoutSize)
{
    const SRasterFixture plain(2, 2, 1);
    ASSERT_TRUE(WriteRaster(Path(u"upper.Tif"_s), plain));
    ASSERT_TRUE(WriteRaster(Path(u"other.jpeg"_s), plain));
    ASSERT_TRUE(WriteRaster(Path(u"flat.tif"_s), plain));
    // A pixel width of 0 with a valid height, which is enough to have the file refused.
    WriteText(Path(u"flat.tfw"_s), "0\n0\n0\n-1\n0\n0\n");
    // With GDAL kept away from world files, the zero width in flat.tfw reaches the layer through
    // its own reading.
    const CInternalGeorefOnly internal;

    // Each name gets a fresh raster, so no state passes from one failure to the next. The empty
    // name bypasses Path, which would turn it into the path of the folder.
    const auto failure = [this](const QString& name) {
        CMapRaster raster(name.isEmpty() ? QString() : Path(name));
        return Failure([&] { Open(raster); });
    };
    EXPECT_EQ(failure(QString()), u"Nebylo nastaveno jméno souboru !"_s);
    EXPECT_EQ(failure(u"none.tif"_s), u"Soubor '"_s + Path(u"none.tif"_s) + u"' nebyl nalezen !"_s);
    EXPECT_EQ(failure(u"other.jpeg"_s), u"Typ 'JPEG' není podporovaný !"_s);
    // A mixed-case extension is accepted, whereas jpeg is refused although jpg is a supported
    // name.
    EXPECT_EQ(failure(u"upper.Tif"_s), QString());
    EXPECT_EQ(failure(u"flat.tif"_s), u"Chyba při otevírání souboru '"_s + Path(u"flat.tif"_s) + u"' !"_s);

    // The name, the existence and the type of this file are all in order, so the refusal has to
    // come from opening its content.
    WriteText(Path(u"broken.tif"_s), "not a raster");
    EXPECT_EQ(failure(u"broken.tif"_s),
              u"Soubor '"_s + Path(u"broken.tif"_s) + u"' se nepodařilo otevřít pro gegrafické zpracování !"_s);
}

TEST_F(MapRasterTest, AWindowIsReadAtMostAtTheBudgetAndOnlyWhereItShows)
{
    const SRasterFixture large = SRasterFixture(10000, 10000, 1).Geo(0, 1, 10000, -1).Sparse();
    ASSERT_TRUE(WriteRaster(Path(u"large.tif"_s), large));
    CMapRaster raster(Path(u"large.tif"_s));
    Open(raster);
    // The budget limits columns times rows. For a square window the side is about the root of
    // 350000, or 592 pixels, each standing for 10000 / 592 = 16.9 units. The tolerances leave room
    // for rounding the side either way.
    raster.PrepareWindow(0, 0, 10000, 10000, 350000);
    EXPECT_NEAR(raster.GetColumns(), 592, 1);
    EXPECT_NEAR(raster.GetRows(), 592, 1);
    EXPECT_NEAR(raster.GetPixelWidth(), 16.9, 0.1);
    // The image holds three entries per pixel even though the file has one band.
    EXPECT_EQ(raster.GetImage().size(), size_t(raster.GetColumns()) * size_t(raster.GetRows()) * 3);

    // Left of the raster nothing is read and nothing remains to draw.
    CMapRaster left(Path(u"large.tif"_s));
    Open(left);
    left.PrepareWindow(-500, 0, -100, 400, 350000);
    EXPECT_EQ(left.GetColumns(), 0);
    EXPECT_EQ(left.GetRows(), 0);
    EXPECT_TRUE(left.GetImage().empty());
    // An empty result still counts as prepared, so whether there is something to draw must be
    // judged by the size and not by this flag.
    EXPECT_TRUE(left.IsPrepared());
}

TEST_F(MapRasterTest, TheSameExtentTwiceReadsOnce)
{
    const SRasterFixture small = SRasterFixture(4, 4, 3).Geo(0, 1, 4, -1);
    ASSERT_TRUE(WriteRaster(Path(u"once.tif"_s), small));
    CMapRaster raster(Path(u"once.tif"_s));
    Open(raster);
    raster.PrepareWindow(0, 0, 4, 4, 1000);
    // Closing lets go of the file but not of the extent already read, which is what the next two
    // calls tell apart.
    raster.Close();
    ASSERT_TRUE(QFile::remove(Path(u"once.tif"_s)));
    // Without its file the raster still answers the extent it has read, and only that one.
    EXPECT_EQ(Failure([&] { raster.PrepareWindow(0, 0, 4, 4, 1000); }), QString());
    // A different extent has to open the file again, and the file is gone.
    EXPECT_EQ(Failure([&] { raster.PrepareWindow(0, 0, 2, 2, 1000); }),
              u"Soubor '"_s + Path(u"once.tif"_s) + u"' se nepodařilo otevřít pro gegrafické zpracování !"_s);
}

TEST_F(MapRasterTest, NoDataGivesTheTransparentColour)
{
    struct SCase
    {
        const char* name;
        SRasterFixture fixture;
        bool transparent;
        SMapRgb colour;
    };
    // The no-data value becomes a colour in different ways: with a palette it is an index, here
    // entry 2; with three bands it is used for each channel; with one 16-bit band its low byte is
    // used, 300 - 256 = 44. Without a no-data value the colour is black and the flag is off.
    const SCase cases[] = {
        {"palette",
         SRasterFixture(2, 2, 1).NoData(2).Palette({{0, 0, 0, 255}, {1, 1, 1, 255}, {10, 20, 30, 255}}),
         true,
         {10, 20, 30}},
        {"rgb", SRasterFixture(2, 2, 3).NoData(7), true, {7, 7, 7}},
        {"one band, low byte", SRasterFixture(2, 2, 1, GDT_Int16).NoData(300), true, {44, 44, 44}},
        {"none", SRasterFixture(2, 2, 3), false, {0, 0, 0}},
    };
    for (const SCase& c : cases) {
        const QString path = Path(QString::fromLatin1(c.name) + u".tif"_s);
        ASSERT_TRUE(WriteRaster(path, c.fixture)) << c.name;
        CMapRaster raster(path);
        // The transparent colour is known once the georeference is read; no window has to be
        // prepared first.
        Open(raster);
        EXPECT_EQ(raster.IsTransparent(), c.transparent) << c.name;
        EXPECT_EQ(raster.GetTransparentColour(), c.colour) << c.name;
    }
}

TEST_F(MapRasterTest, PaletteAndScaledRastersBecomeRgb)
{
    // The value is the column plus one, so the two pixels hold the indexes 1 and 2, and entry 0 is
    // not used.
    const SRasterFixture palette = SRasterFixture(2, 1, 1)
                                       .Values([](int, int i, int) { return i + 1.0; })
                                       .Geo(0, 1, 1, -1)
                                       .Palette({{0, 0, 0, 255}, {200, 100, 50, 255}, {5, 15, 25, 255}});
    ASSERT_TRUE(WriteRaster(Path(u"palette.tif"_s), palette));
    CMapRaster indexed(Path(u"palette.tif"_s));
    Open(indexed);
    indexed.PrepareWindow(0, 0, 2, 1, 100000);
    EXPECT_EQ(indexed.GetPixel(0, 0), Rgb(200, 100, 50));
    EXPECT_EQ(indexed.GetPixel(0, 1), Rgb(5, 15, 25));

    // Two 16-bit bands scaled over 0 … 510: the halves round to even; 0 is the default no-data
    // value and stays as it is.
    const double values[] = {0, 1, 3, 5};
    const SRasterFixture scaled = SRasterFixture(4, 1, 2, GDT_Int16)
                                      .Values([&](int, int i, int) { return values[i]; })
                                      .Geo(0, 1, 1, -1)
                                      .Statistics(0, 510);
    ASSERT_TRUE(WriteRaster(Path(u"scaled.tif"_s), scaled));
    CMapRaster raster(Path(u"scaled.tif"_s));
    Open(raster);
    raster.PrepareWindow(0, 0, 4, 1, 100000);
    ASSERT_EQ(raster.GetColumns(), 4);
    // Both bands hold the same values, so red and green agree. Blue has no band behind it and is
    // full.
    const std::uint32_t expected[] = {Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(2, 2, 255), Rgb(2, 2, 255)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(raster.GetPixel(0, i), expected[i]) << "value " << values[i];
}

// The expected grid colour: a mix of two ramp colours at position t, from 0 for the lower to 1 for
// the upper, then multiplied by the shade s. The product is truncated, not rounded: a channel of
// 10 under the flat shade of 0.88592 is 8.86 and becomes 8.
std::uint32_t Shaded(double s, const SMapRgb& lower, const SMapRgb& upper, double t)
{
    const auto mix = [&](int l, int u) { return int(std::trunc(s * ((1 - t) * l + t * u))); };
    return Rgb(mix(lower.red, upper.red), mix(lower.green, upper.green), mix(lower.blue, upper.blue));
}

TEST_F(MapRasterTest, GridValuesAreColouredByTheRampAndShaded)
{
    const SMapRgb green{10, 100, 10};
    const SMapRgb brown{199, 130, 61};
    // Truncated to an integer this is 0xFFFFD8F1 in two's complement, hence the byte 0xF1 below.
    const double noData = -9999;
    // The low byte of the truncated no-data value.
    const std::uint32_t kNoDataColour = Rgb(0xF1, 0xF1, 0xF1);
    struct SCase
    {
        const char* name;
        int columns;
        int rows;
        std::function<double(int, int)> value;
        // Written to the file as its statistics; it fixes the ramp independently of the values the
        // grid really holds.
        std::pair<double, double> range;
        // Row from the top, column, expected colour.
        int row;
        int column;
        std::uint32_t expected;
    };
    // Equal values everywhere leave no slope, so the shade expected is kFlatShade.
    const auto flat = [](double v) { return [v](int, int) { return v; }; };
    // The position on the ramp is logarithmic. In a range of 0 to 100 the value 30 lies at log 30
    // / log 50 = 0.869, which mixes red to 174.3 and, shaded, gives 154. The value 50 reaches
    // position 1, the upper colour of the first interval.
    const SCase cases[] = {
        {"the middle takes the first interval", 3, 3, flat(50), {0, 100}, 1, 1, Shaded(kFlatShade, green, brown, 1)},
        {"the minimum from 1 up is the lower colour",
         3,
         3,
         flat(1),
         {1, 101},
         1,
         1,
         Shaded(kFlatShade, green, brown, 0)},
        {"a negative minimum",
         3,
         3,
         flat(-5),
         {-5, 95},
         1,
         1,
         Shaded(kFlatShade, green, brown, std::log(6.0) / std::log(50.0))},
        {"outside the range", 3, 3, flat(200), {0, 100}, 1, 1, Rgb(0, 0, 0)},
        {"value 0 is the default no-data", 3, 3, flat(0), {-10, 100}, 1, 1, Rgb(0, 0, 0)},
        {"a no-data neighbour above",
         3,
         3,
         [=](int i, int j) { return i == 0 && j == 0 ? noData : 50.0; },
         {0, 100},
         1,
         0,
         kNoDataColour},
        {"a valid neighbourhood beside it",
         3,
         3,
         [=](int i, int j) { return i == 0 && j == 0 ? noData : 50.0; },
         {0, 100},
         2,
         0,
         Shaded(kFlatShade, green, brown, 1)},
        {"one pixel is its own neighbour",
         1,
         1,
         flat(30),
         {0, 100},
         0,
         0,
         Shaded(kFlatShade, green, brown, std::log(30.0) / std::log(50.0))},
        {"one row", 3, 1, flat(30), {0, 100}, 0, 1, Shaded(kFlatShade, green, brown, std::log(30.0) / std::log(50.0))},
        {"minimum equal to maximum", 3, 3, flat(20), {20, 20}, 1, 1, Shaded(kFlatShade, green, brown, 0)},
    };
    for (const SCase& c : cases) {
        // The bottom edge lies at y 0 and pixels are one unit wide, so the window prepared below
        // covers the grid exactly, and the large budget keeps it at one pixel per cell.
        SRasterFixture grid = SRasterFixture(c.columns, c.rows, 1, GDT_Float32)
                                  .Values([&](int, int i, int j) { return c.value(i, j); })
                                  .Geo(0, 1, c.rows, -1)
                                  .Statistics(c.range.first, c.range.second);
        // The case name decides whether a no-data value is written, so renaming a case can change
        // what it tests. The case on value 0 must stay without one, since it relies on the
        // default.
        if (QString::fromLatin1(c.name).contains(u"neighbour"_s))
            grid.NoData(noData);
        const QString path = Path(QString::fromLatin1(c.name).replace(u' ', u'_') + u".tif"_s);
        ASSERT_TRUE(WriteRaster(path, grid)) << c.name;
        CMapRaster raster(path);
        Open(raster);
        EXPECT_DOUBLE_EQ(raster.GetMinimum(), c.range.first) << c.name;
        raster.PrepareWindow(0, 0, c.columns, c.rows, 1000000);
        ASSERT_EQ(raster.GetColumns(), c.columns) << c.name;
        EXPECT_EQ(raster.GetPixel(c.row, c.column), c.expected) << c.name;
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
