/*
 * Checks the data-type table through its three public functions: translation in both directions,
 * the results for unknown input, and the content and order of the offered list.
 */
#include "maps/engine/MapDataTypes.h"

#include "framework/platform/PseudoNull.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MapDataTypesTest, EachTypeHasItsNameAndEachNameItsType)
{
    // All 19 types by ascending code, including the two that are not offered, because the lookups
    // must know those too.
    const struct
    {
        long code;
        QString name;
    } cases[] = {
        {0, u"Organizace"_s},
        {1, u"Budovy nebo areály"_s},
        {2, u"Sklady"_s},
        {3, u"Místa vzniku plošně"_s},
        {4, u"Pracoviště"_s},
        {5, u"Místa vzniku bodově"_s},
        {6, u"Ohrožená oblast"_s},
        {7, u"Místa vzniku úsekově"_s},
        {10, u"Dopravny"_s},
        {11, u"Traťové úseky"_s},
        {12, u"Železniční mosty"_s},
        {13, u"Železniční tunely"_s},
        {14, u"Vlaky"_s},
        {15, u"Tratě"_s},
        {16, u"Vlečky"_s},
        {100, u"Body"_s},
        {101, u"Úseky"_s},
        {102, u"Plochy"_s},
        {255, u"Zákres"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataTypeName(c.code), c.name) << c.code;
        // Also proves the names distinct: if two types shared one, the lookup would return the
        // first code for both.
        EXPECT_EQ(DataTypeFromName(c.name), c.code) << c.name.toStdString();
    }
}

TEST(MapDataTypesTest, CodesAndTextsOfNoTypeGiveNothing)
{
    // The codes lie just outside the used runs 0-7, 10-16 and 100-102, and just below 255.
    for (const long code : {-1L, 8L, 9L, 17L, 103L, 254L, kPseudoNullLong})
        EXPECT_TRUE(DataTypeName(code).isEmpty()) << code;
    // An empty text, a wrong case, a trailing blank and an unknown word must all miss.
    for (const QString& name : {QString(), u"body"_s, u"Sklady "_s, u"Vrstva"_s})
        EXPECT_EQ(DataTypeFromName(name), kPseudoNullLong) << name.toStdString();
}

TEST(MapDataTypesTest, TheListsOfferEveryTypeButTrainsAndDrawings)
{
    const QStringList names = DataTypeOfferedNames();
    // List equality also compares positions, so reordering the table breaks this test.
    EXPECT_EQ(names,
              QStringList({u"Body"_s, u"Úseky"_s, u"Plochy"_s, u"Organizace"_s, u"Budovy nebo areály"_s, u"Sklady"_s,
                           u"Pracoviště"_s, u"Místa vzniku plošně"_s, u"Dopravny"_s, u"Traťové úseky"_s,
                           u"Železniční mosty"_s, u"Železniční tunely"_s, u"Místa vzniku bodově"_s,
                           u"Ohrožená oblast"_s, u"Místa vzniku úsekově"_s, u"Tratě"_s, u"Vlečky"_s}));
}

} // namespace
