/*
 * Draws small shapefile layers and checks single pixels at map positions, and also covers hit
 * tests, labels and the message about a queried object. Add() writes a fixture to the temporary
 * folder and puts a layer for it into the view; a test then changes the style of the returned
 * layer, calls Paint() and reads pixels through At() and Rgb(). A style change shows only in a
 * picture painted after it. The label test takes its data from the shared cache instead of using
 * Add().
 */
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/shapefiles/MapShpDataCache.h"
#include "mapengine/testkit/ShapeFixtures.h"
#include "mapengine/view/layers/MapShp.h"
#include "mapengine/view/tests/MapLayerViewTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Serves as the background colour and as a mask. qRgb() puts 255 into the alpha byte, while Rgb()
// gives 0 for black, so expected colours lose their alpha through & kWhite before they are
// compared.
constexpr QRgb kWhite = kWhiteRgb;

// With one shapefile layer or more written into the test's folder.
class MapShpDrawTest : public MapLayerViewTest
{
protected:
    // The view owns the layer, so the returned reference must not be used after RemoveAllLayers().
    // The null pointer passed below means that no shared data are handed over.
    CMapShp& Add(const QString& name, const SShapeFixture& fixture)
    {
        fixture.Write(m_folder.filePath(name));
        return AddToView(std::make_unique<CMapShp>(m_folder.filePath(name + u".shp"_s), nullptr));
    }

    QTemporaryDir m_folder;
};

// The outer ring runs clockwise and the inner one the other way, both closed by their first point.
// (15, 15) lies between the rings, (25, 25) in the hole and (45, 45) outside.
const std::vector<std::vector<MapPoint>> kSquareWithHole{{{10, 10}, {10, 40}, {40, 40}, {40, 10}, {10, 10}},
                                                         {{20, 20}, {30, 20}, {30, 30}, {20, 30}, {20, 20}}};

// The line is level, so an offset of whole pixels in y measures straight across its width.
SShapeFixture Line()
{
    SShapeFixture line(SHPT_ARC);
    line.Add({{{5, 25}, {45, 25}}}, "cesta");
    return line;
}

TEST_F(MapShpDrawTest, DefaultAreaStyleFillsEveryPartByItself)
{
    SShapeFixture area(SHPT_POLYGON);
    area.Add(kSquareWithHole, "les");
    Add(u"les"_s, area);
    const QImage image = Paint();
    EXPECT_EQ(Rgb(image, At(15, 15)), qRgb(241, 236, 205) & kWhite);
    // The hole is filled over, not cut out; its ring is outlined.
    EXPECT_EQ(Rgb(image, At(25, 25)), qRgb(241, 236, 205) & kWhite);
    // x = 10 is the left side of the outer ring and x = 20 that of the hole, so both pixels lie on
    // a ring.
    EXPECT_EQ(Rgb(image, At(10, 25)), 0u);
    EXPECT_EQ(Rgb(image, At(20, 25)), 0u);
    EXPECT_EQ(Rgb(image, At(45, 45)), kWhite);
}

TEST_F(MapShpDrawTest, AreaFillKinds)
{
    struct SCase
    {
        const char* what;
        // 5 is 7 without the bit 2, the fill flag that the third case leaves out.
        int flags;
        int fillKind;
        SMapRgb outline;
        QRgb inside;
        bool outlined;
    };
    // Alpha 85 of blue over white.
    const QRgb translucent = qRgb(170, 170, 255) & kWhite;
    const std::vector<SCase> cases{
        {"fill kind 7, equal colours: translucent, no outline", 7, 7, {0, 0, 255}, translucent, false},
        {"fill kind 7, other outline", 7, 7, {0, 0, 0}, translucent, true},
        {"no fill flag but an outline: translucent under it", 5, 0, {0, 0, 0}, translucent, true},
        {"solid", 7, 0, {0, 0, 0}, qRgb(0, 0, 255) & kWhite, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes the same file again, so the layer made from it is removed first. This
        // also keeps earlier areas out of the picture.
        m_view.RemoveAllLayers();
        SShapeFixture area(SHPT_POLYGON);
        area.Add({kSquareWithHole[0]}, "a");
        CMapShp& layer = Add(u"plocha"_s, area);
        layer.m_style.m_nFlags = c.flags;
        layer.m_style.m_nFillKind = c.fillKind;
        layer.m_style.m_main = {0, 0, 255};
        layer.m_style.m_outline = c.outline;
        const QImage image = Paint();
        const QRgb inside = Rgb(image, At(25, 25));
        // Red and green blend to 255 * (255 - 85) / 255 = 170 and may round to a neighbour. Blue
        // is 255 in the fill and in the background, so it must match exactly.
        EXPECT_NEAR(qRed(inside), qRed(c.inside), 1);
        EXPECT_NEAR(qGreen(inside), qGreen(c.inside), 1);
        EXPECT_EQ(qBlue(inside), qBlue(c.inside));
        // The edge's pixel is black under an outline, else the translucent fill's edge.
        const QRgb edge = Rgb(image, At(10, 25));
        // Without an outline, a partly covered edge pixel keeps more of the white, so its red lies
        // between 170 for full cover and 255 for none.
        if (c.outlined)
            EXPECT_EQ(edge, 0u);
        else
            EXPECT_GE(qRed(edge), 170);
    }
    // A hatch of vertical lines in the main colour on opaque white.
    m_view.RemoveAllLayers();
    SShapeFixture area(SHPT_POLYGON);
    area.Add({kSquareWithHole[0]}, "a");
    CMapShp& hatched = Add(u"srafy"_s, area);
    hatched.m_style.m_nFillKind = 1;
    hatched.m_style.m_main = {0, 0, 255};
    const QImage image = Paint();
    // Counts pure pixels; a blended pixel beside a hatch line counts as neither. The row runs from
    // x = 15 to 35 and so stays clear of the outline at 10 and 40.
    int blue = 0;
    int white = 0;
    for (int x = At(15, 25).x(); x < At(35, 25).x(); ++x) {
        const QRgb pixel = Rgb(image, {x, At(15, 25).y()});
        blue += pixel == (qRgb(0, 0, 255) & kWhite);
        white += pixel == kWhite;
    }
    EXPECT_GT(blue, 5);
    EXPECT_GT(white, 5);
}

TEST_F(MapShpDrawTest, CasedAndDashedLines)
{
    const SMapRgb yellow{255, 255, 0};
    const QRgb yellowRgb = qRgb(255, 255, 0) & kWhite;
    CMapShp& layer = Add(u"cesta"_s, Line());
    layer.m_style.m_fLineWidth = 5;
    layer.m_style.m_main = yellow;
    const QImage cased = Paint();
    const QPoint middle = At(25, 25);
    // A black line 5 pixels wide, a yellow one 3 pixels wide over it.
    EXPECT_EQ(Rgb(cased, middle), yellowRgb);
    // A width of 5 covers the offsets -2 to 2 and a width of 3 covers -1 to 1, so 2 shows the
    // casing and 4 the background.
    EXPECT_EQ(Rgb(cased, middle + QPoint(0, 1)), yellowRgb);
    EXPECT_EQ(Rgb(cased, middle + QPoint(0, -1)), yellowRgb);
    EXPECT_EQ(Rgb(cased, middle + QPoint(0, 2)), 0u);
    EXPECT_EQ(Rgb(cased, middle + QPoint(0, -2)), 0u);
    EXPECT_EQ(Rgb(cased, middle + QPoint(0, 4)), kWhite);

    // Dashed: one yellow dashed line 5 pixels wide.
    layer.m_style.m_nDashKind = 2;
    const QImage dashed = Paint();
    // Yellow and white both have red 255 and black has 0, so the check holds on dashes and gaps
    // alike and fails on a casing.
    for (int x = At(10, 25).x(); x < At(40, 25).x(); ++x)
        ASSERT_GT(qRed(Rgb(dashed, {x, middle.y() + 2})), 128) << "no black casing at " << x;
    int gaps = 0;
    int dashes = 0;
    // The span leaves out 5 map units at either end of the line, so the white pixels counted are
    // gaps and not the background beyond it.
    for (int x = At(10, 25).x(); x < At(40, 25).x(); ++x) {
        const QRgb pixel = Rgb(dashed, {x, middle.y()});
        gaps += pixel == kWhite;
        dashes += pixel == yellowRgb;
    }
    EXPECT_GT(gaps, 10);
    EXPECT_GT(dashes, 10);

    // Width 2: one yellow line of the main colour; equal colours: the outline colour.
    layer.m_style.m_nDashKind = 0;
    layer.m_style.m_fLineWidth = 2;
    EXPECT_EQ(Rgb(Paint(), middle), yellowRgb);
    layer.m_style.m_outline = yellow;
    layer.m_style.m_fLineWidth = 5;
    const QImage same = Paint();
    // This pixel was black in the first picture, when the outline colour differed from the main
    // colour.
    EXPECT_EQ(Rgb(same, middle + QPoint(0, 2)), yellowRgb);
}

TEST_F(MapShpDrawTest, PointSymbolsAndTheHiddenPhase)
{
    SShapeFixture points;
    points.Add({{{25, 25}}}, "bod").Add({{{45, 5}}}, "roh");
    CMapShp& layer = Add(u"body"_s, points);
    layer.m_style.m_nSymbol = 1;
    layer.m_style.m_fPointSize = 12;
    layer.m_style.m_nFlags = CMapStyle::kDraw | CMapStyle::kFill | CMapStyle::kPoints;
    layer.m_style.m_main = {255, 0, 0};
    layer.m_style.m_point = {0, 0, 255};
    // Has no effect on the first picture and becomes the fill once the hidden phase is set.
    layer.m_style.m_blink = {0, 255, 0};
    const QImage shown = Paint();
    const QPoint centre = At(25, 25);
    EXPECT_EQ(Rgb(shown, centre), qRgb(255, 0, 0) & kWhite);
    // Size 12 reaches 6 pixels from the centre, so the outline lies at -6 and the background
    // begins before -8.
    EXPECT_EQ(Rgb(shown, centre + QPoint(-6, 0)), qRgb(0, 0, 255) & kWhite);
    EXPECT_EQ(Rgb(shown, centre + QPoint(-8, 0)), kWhite);
    // Hidden phase of a blinking layer: outline in the main colour, fill in the blink colour.
    layer.m_nBlinking = 1;
    layer.m_nHidden = 1;
    const QImage hidden = Paint();
    EXPECT_EQ(Rgb(hidden, centre), qRgb(0, 255, 0) & kWhite);
    EXPECT_EQ(Rgb(hidden, centre + QPoint(-6, 0)), qRgb(255, 0, 0) & kWhite);
}

TEST_F(MapShpDrawTest, HitTests)
{
    CMapShp& line = Add(u"cesta"_s, Line());
    Paint();
    // Width 1 counts as 3 pixels: about 2 pixels on either side.
    const double unit = m_view.GetUnitsPerPixelY();
    // The offsets are pixels turned into map units by the scale of the view: 1.5 pixels is within
    // reach, 3 pixels is beyond it.
    EXPECT_EQ(line.HitTest(25, 25 + 1.5 * unit).nIndex, 0);
    EXPECT_TRUE(line.HitTest(25, 25 + 3 * unit).IsEmpty());
    // With queries switched off, even a position exactly on the line gives no hit.
    line.m_nQueryable = 0;
    EXPECT_TRUE(line.HitTest(25, 25).IsEmpty());

    SShapeFixture area(SHPT_POLYGON);
    // nIndex counts the records from 0 in the order of adding, so the small square is 0 and the
    // square with the hole is 1.
    area.Add({{{1, 1}, {1, 4}, {4, 4}, {4, 1}, {1, 1}}}, "a").Add(kSquareWithHole, "b");
    CMapShp& areas = Add(u"plochy"_s, area);
    EXPECT_EQ(areas.HitTest(25, 25).nIndex, 1) << "inside the last ring, the hole";
    EXPECT_EQ(areas.HitTest(2, 2).nIndex, 0);
    EXPECT_EQ(areas.HitTest(2, 2).pLayer, &areas);
    EXPECT_TRUE(areas.HitTest(45, 45).IsEmpty());
}

TEST_F(MapShpDrawTest, LabelsOfOneNameAndTheSharedData)
{
    SShapeFixture points;
    // The record with an empty name still has a label, with empty text, so label numbers stay
    // equal to record numbers.
    points.Add({{{10, 10}}}, "Praha").Add({{{20, 20}}}, "Brno").Add({{{30, 30}}}, "");
    points.Write(m_folder.filePath(u"mesta"_s));
    const QString path = m_folder.filePath(u"mesta.shp"_s);
    CMapShpData* shared = GetShpDataCache().GetData(path);
    CMapShp& added = AddToView(std::make_unique<CMapShp>(path, shared));
    added.BuildLabels("NAZEV", true);
    EXPECT_EQ(added.GetLabel(2).text, "");
    EXPECT_EQ(added.GetLabel(1).text, "Brno");
    EXPECT_EQ(added.GetLabel(1).X, 20.0);
    // The radius is taken from the style and not written as a number, so the check does not depend
    // on the default symbol size.
    EXPECT_EQ(added.m_nLabelOffset, -added.m_style.GetSymbolRadius());
    // An attribute the file lacks must throw, and ADD_FAILURE() is reached only if it does not.
    // The message has to carry both the path and the attribute name.
    try {
        added.BuildLabels("JMENO", false);
        ADD_FAILURE();
    } catch (const CMapException& e) {
        EXPECT_EQ(e.GetText(), u"Chyba na souboru '"_s + path + u"': atribut +'JMENO' neexistuje !"_s);
    }
    // Each name occurs once here, so the first label is expected to have ordinal 1 and to be
    // shown. The marks are read after Paint().
    added.m_nOneLabelPerName = 1;
    Paint();
    EXPECT_EQ(added.GetLabel(0).nOrdinal, 1);
    EXPECT_EQ(added.GetLabel(0).nShown, 1);
    // This fixture has no TearDown() of its own, so the test empties the cache itself, after the
    // last painting and label check.
    FreeShpDataCache();
}

TEST_F(MapShpDrawTest, AQueriedObjectIsReportedWithItsLabelOrEveryAttribute)
{
    SShapeFixture points;
    // Fields, records and rows belong together: a row holds one value per field, for the record at
    // the same index.
    points.fields = {{.name = "NAZEV"}, {.name = "POCET"}, {.name = "OBEC"}};
    points.records = {{.parts = {{{10, 10}}}}, {.parts = {{{20, 20}}}}};
    // The bytes are Windows-1250, where ED is í and E8 is č, and the message must show them as
    // Unicode. The two blanks in the second row must come out as an empty value.
    points.rows = {{"Praha", "12", "Kl\xed\xe8"}, {"Brno", "7", "  "}};
    struct SCase
    {
        const char* attribute;
        int index;
        QString field;
        QString text;
    };
    // The cases share one layer and BuildLabels() leaves its attribute set, so the cases without
    // an attribute have to come first.
    const SCase cases[] = {
        {"", 1, u""_s, u"\n\nNAZEV: 'Brno'\nPOCET: '7'\nOBEC: ''\n\n"_s},
        {"", 0, u""_s, u"\n\nNAZEV: 'Praha'\nPOCET: '12'\nOBEC: 'Klíč'\n\n"_s},
        {"OBEC", 0, u"OBEC"_s, u"Klíč"_s},
    };
    CMapShp& layer = Add(u"mesta"_s, points);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.attribute);
        // Without built labels the message lists each field with its value and leaves Field empty;
        // with them it gives the one attribute.
        if (*c.attribute)
            layer.BuildLabels(c.attribute, true);
        // Made anew for each case, so that m_boxes holds just the message of this query.
        CUiTestApp app;
        m_view.OnObjectQueried({.nIndex = c.index, .nSecond = 0, .pLayer = &layer});
        ASSERT_EQ(app.m_messages.m_boxes.size(), 1u);
        EXPECT_EQ(app.m_messages.m_boxes[0].text, u"Soubor: '"_s + layer.GetFileName() + u"'\nIndex: '"_s +
                                                      QString::number(c.index) + u"'\nField: '"_s + c.field +
                                                      u"'\nText: '"_s + c.text + u"'\n"_s)
            << app.m_messages.m_boxes[0].text.toStdString();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
