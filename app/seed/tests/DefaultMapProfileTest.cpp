/*
 * Pins the built-in map profile: the base files with their order, path and style, and the data
 * layers with their types and colours. Both tests read the tables directly and need no database.
 */
#include "app/seed/DefaultMapProfile.h"

#include "mapengine/layers/MapColour.h"
#include "maps/MapFileStyles.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(DefaultMapProfileTest, BaseFilesRunInStepsOfTenAndEveryOneHasABuiltInStyle)
{
    const auto files = DefaultMapFiles();
    ASSERT_EQ(files.size(), 51u);
    QSet<QString> uniqueKeys;
    long order = 0;
    for (const CDefaultMapFile& file : files) {
        SCOPED_TRACE(file.file.toString().toStdString());
        order += 10;
        // The orders run 10, 20 and so on up to 510 for the 51st file, without a gap or a repeat.
        EXPECT_EQ(file.order, order);
        EXPECT_TRUE(file.file.startsWith(u".\\MAPY\\SJTSK\\"));
        EXPECT_TRUE(file.shown.isEmpty() || file.shown == u"A");
        // The style is looked up by path, upper scale and order together, so a change to one of
        // them in the profile needs the same change in the styles.
        EXPECT_NE(FindMapFileStyle(file.file.toString(), file.scaleTo, file.order), nullptr);
        // The unique key of a base file holds both scale bounds, so a file may come twice.
        const QString key = file.file.toString() + QString::asprintf("|%ld|%ld", file.scaleFrom, file.scaleTo);
        EXPECT_FALSE(uniqueKeys.contains(key));
        uniqueKeys.insert(key);
    }
}

TEST(DefaultMapProfileTest, DataLayersCoverTheDataTypesButTrainsAndDrawings)
{
    const auto layers = DefaultDataLayers();
    ASSERT_EQ(layers.size(), 17u);
    QSet<long> types;
    for (const CDefaultDataLayer& layer : layers)
        types.insert(layer.dataType);
    // The set has 17 members, as many as there are layers, so no type comes twice.
    EXPECT_EQ(types, (QSet<long>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 15, 16, 100, 101, 102}));
    const CDefaultDataLayer& sklady = layers[2];
    EXPECT_EQ(sklady.dataType, 2);
    // Red is the low byte: 199 + 5376 + 8716288 = 8721863.
    EXPECT_EQ(sklady.colour, 199 + 256 * 21 + 65536 * 133);
    EXPECT_EQ(MapRgb(255, 140, 0), 36095);
}

} // namespace ZYR_UNITY_ID
} // namespace
