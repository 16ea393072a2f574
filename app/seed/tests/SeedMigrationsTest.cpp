#include "app/seed/SeedMigrations.h"

#include "app/seed/tests/SeedTestSupport.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(SeedMigrationsTest, VersionsCompareByTheirNumericComponents)
{
    struct Case
    {
        QString left;
        QString right;
        std::optional<int> order;
    };
    const Case cases[] = {
        {u"6.2"_s, u"6.14"_s, -1},  {u"6.14"_s, u"6.2"_s, 1},   {u"10.0"_s, u"7.60"_s, 1}, {u"8.30"_s, u"8.30"_s, 0},
        {u"8.3"_s, u"8.3.0"_s, 0},  {u"7.6"_s, u"7.60"_s, -1},  {u""_s, u"6.14"_s, {}},    {u"7.x"_s, u"7.60"_s, {}},
        {u"7..6"_s, u"7.60"_s, {}}, {u"-7.6"_s, u"7.60"_s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareDbVersions(c.left, c.right), c.order) << c.left.toStdString() << " " << c.right.toStdString();
}

TEST(SeedMigrationsTest, OlderImportedDataGetTheirMigrations)
{
    struct Case
    {
        QString imported;
        CSeedMigrations migrations;
    };
    const Case cases[] = {
        {u"6.13"_s, {true, true}},    {u"6.2"_s, {true, true}},    {u"6.14"_s, {false, true}},
        {u"7.20"_s, {false, true}},   {u"7.59"_s, {false, true}},  {u"7.60"_s, {false, false}},
        {u"8.30"_s, {false, false}},  {u"10.0"_s, {false, false}}, {u""_s, {false, false}},
        {u" 7.20 "_s, {false, true}}, {u"7.2a"_s, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imported.toStdString());
        const CSeedMigrations migrations = SeedMigrationsFor(c.imported);
        EXPECT_EQ(migrations.buildingAddressTypes, c.migrations.buildingAddressTypes);
        EXPECT_EQ(migrations.threatTypes, c.migrations.threatTypes);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
