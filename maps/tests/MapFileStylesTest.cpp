/*
 * Checks how a map path is reduced to a file name and which style FindMapFileStyle gives for a
 * path and two numbers. Both tests run through a table of cases.
 */
#include "maps/MapFileStyles.h"

#include "mapengine/layers/MapColour.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The folder goes, whether split by backslashes or slashes, and only the extension changes case:
// Kraje.SHP becomes Kraje.shp with its capital K. The folder a.b shows that a dot before the last
// separator starts no extension.
TEST(MapFileStylesTest, NamesCompareWithALowerCaseExtension)
{
    struct Case
    {
        QString path;
        QString name;
    };
    const Case cases[] = {
        {u".\\MAPY\\SJTSK\\Kraje.SHP"_s, u"Kraje.shp"_s},
        {u"/data/mapy/stat.shp"_s, u"stat.shp"_s},
        {u"C:\\mapy\\a.b\\obce.Shp"_s, u"obce.shp"_s},
        {u"bez_pripony"_s, u"bez_pripony"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapFileStyleName(c.path).toStdString(), c.name.toStdString());
}

// The name must match in case, so stat.SHP is found and Stat.shp is not. The last number counts as
// well: okresni_mesta.shp has font size 14 for 33 and 12 for 34.
TEST(MapFileStylesTest, KnownFilesGetTheirStyleAndVariants)
{
    struct Case
    {
        QString path;
        long merDo;
        long porSoub;
        bool known;
        QString labelField;
        long colour;
        long fontSize;
        long pointSize;
    };
    const Case cases[] = {
        {u".\\MAPY\\SJTSK\\stat.SHP"_s, 0, 10, true, u""_s, MapRgb(255, 255, 240), 16, 5},
        {u".\\MAPY\\SJTSK\\Stat.shp"_s, 0, 10, false, {}, 0, 0, 0},
        {u".\\MAPY\\SJTSK\\silnice_mistni.shp"_s, 7500, 160, true, u"name"_s, MapRgb(220, 220, 220), 8, 5},
        {u".\\MAPY\\SJTSK\\silnice_mistni.shp"_s, 50000, 170, true, u""_s, MapRgb(211, 211, 211), 8, 5},
        {u".\\MAPY\\SJTSK\\obce_mesta.shp"_s, 250000, 420, true, u"name"_s, MapRgb(105, 105, 105), 14, 11},
        {u".\\MAPY\\SJTSK\\obce_mesta.shp"_s, 0, 430, true, u"name"_s, MapRgb(105, 105, 105), 7, 5},
        {u"okresni_mesta.shp"_s, 0, 33, true, u"Label"_s, MapRgb(105, 105, 105), 14, 7},
        {u"okresni_mesta.shp"_s, 0, 34, true, u"Label"_s, MapRgb(105, 105, 105), 12, 5},
        {u"neznamy.shp"_s, 0, 10, false, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + std::to_string(c.merDo) + " " + std::to_string(c.porSoub));
        const CMapFileStyle* style = FindMapFileStyle(c.path, c.merDo, c.porSoub);
        // Stops the test on a mismatch, before a null style could be read; expected misses skip
        // the checks below.
        ASSERT_EQ(style != nullptr, c.known);
        if (!style)
            continue;
        EXPECT_EQ(style->labelField.toString().toStdString(), c.labelField.toStdString());
        EXPECT_EQ(style->colour, c.colour);
        EXPECT_EQ(style->fontSize, c.fontSize);
        EXPECT_EQ(style->pointSize, c.pointSize);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
