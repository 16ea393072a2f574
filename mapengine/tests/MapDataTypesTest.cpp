/*
 * Pins the fixed tables behind the data-type and object-kind functions: rows pair a code with the
 * name, kind and list position expected for it, and loops run them through the lookups in both
 * directions. Texts are compared exactly, so a changed letter, code or order shows up here.
 * Unknown input has its own expected answers: an empty name, kNull or kDataTypeNone, depending on
 * the function.
 */
#include "mapengine/objects/MapDataTypes.h"

#include "framework/platform/values/PseudoNull.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr long kNull = kPseudoNullLong;

TEST(MapDataTypesTest, EachCodeHasItsNameKindAndListPositionAndEachNameItsCode)
{
    // A position of −1 marks a code without a place in the list. Code 255 is the odd row: named
    // and listed, but without an object kind.
    const struct
    {
        long code;
        QString name;
        long kind;
        int position;
    } cases[] = {
        {0, u"Organizace"_s, 0, 3},
        {1, u"Budovy nebo areály"_s, 0, 4},
        {2, u"Sklady"_s, 0, 5},
        {3, u"Místa vzniku plošně"_s, 2, 7},
        {4, u"Pracoviště"_s, 0, 6},
        {5, u"Místa vzniku bodově"_s, 0, 14},
        {6, u"Ohrožená oblast"_s, 2, 15},
        {7, u"Místa vzniku úsekově"_s, 1, 16},
        {10, u"Dopravny"_s, 0, 8},
        {11, u"Traťové úseky"_s, 1, 9},
        {12, u"Železniční mosty"_s, 0, 10},
        {13, u"Železniční tunely"_s, 0, 11},
        {14, u"Vlaky"_s, 0, 12},
        {15, u"Tratě"_s, 1, 17},
        {16, u"Vlečky"_s, 1, 18},
        {100, u"Body"_s, 0, 0},
        {101, u"Úseky"_s, 1, 1},
        {102, u"Plochy"_s, 2, 2},
        {255, u"Zákres"_s, kNull, 13},
        // Codes without meaning, and the program's own "none".
        {8, QString(), kNull, -1},
        {9, QString(), kNull, -1},
        {17, QString(), kNull, -1},
        {99, QString(), kNull, -1},
        {1000, QString(), kNull, -1},
        {kNull, QString(), kNull, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataTypeName(c.code), c.name) << c.code;
        EXPECT_EQ(DataTypeNameOrEmpty(c.code), c.name) << c.code;
        EXPECT_EQ(DataTypeToMapObjKind(c.code), c.kind) << c.code;
        if (c.position >= 0) {
            EXPECT_EQ(DataTypeNameList(c.position), c.name) << c.position;
        }
        // Unnamed codes are left out, since they share the empty name, which leads back to kNull
        // and not to 8 or 9.
        if (!c.name.isEmpty()) {
            EXPECT_EQ(DataTypeFromName(c.name), c.code) << c.code;
            EXPECT_EQ(DataTypeFromNameOrNone(c.name), c.code) << c.code;
        }
    }
    // The rows above fill positions 0 to 18, so 19 is the first one past the end.
    for (const int position : {-1, 19, 100})
        EXPECT_EQ(DataTypeNameList(position), QString()) << position;
    // Names compare exactly.
    for (const QString& name : {QString(), u"body"_s, u"Sklady "_s, u"Vrstva"_s}) {
        EXPECT_EQ(DataTypeFromName(name), kNull) << name.toStdString();
        EXPECT_EQ(DataTypeFromNameOrNone(name), kDataTypeNone) << name.toStdString();
    }
    // The listed names in list order, without those at positions 12 and 13, Vlaky and Zákres.
    EXPECT_EQ(DataTypeOfferedNames(),
              QStringList({u"Body"_s, u"Úseky"_s, u"Plochy"_s, u"Organizace"_s, u"Budovy nebo areály"_s, u"Sklady"_s,
                           u"Pracoviště"_s, u"Místa vzniku plošně"_s, u"Dopravny"_s, u"Traťové úseky"_s,
                           u"Železniční mosty"_s, u"Železniční tunely"_s, u"Místa vzniku bodově"_s,
                           u"Ohrožená oblast"_s, u"Místa vzniku úsekově"_s, u"Tratě"_s, u"Vlečky"_s}));

    // The two families use separate numbers, 0 to 2 and 3 to 7, so a kind of one has no name in
    // the other. Bod occurs in both and gives 0 or 3, depending on the function asked.
    const struct
    {
        long kind;
        QString mapObjName;
        QString shpObjName;
    } kinds[] = {
        {0, u"Bod"_s, QString()},     {1, u"Úsek"_s, QString()},     {2, u"Plocha"_s, QString()},
        {3, QString(), u"Bod"_s},     {4, QString(), u"Čára"_s},     {5, QString(), u"Čtverec"_s},
        {6, QString(), u"Polygon"_s}, {7, QString(), u"Elipsa"_s},   {-1, QString(), QString()},
        {8, QString(), QString()},    {kNull, QString(), QString()},
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(MapObjKindName(k.kind), k.mapObjName) << k.kind;
        EXPECT_EQ(ShpObjKindName(k.kind), k.shpObjName) << k.kind;
        if (!k.mapObjName.isEmpty()) {
            EXPECT_EQ(MapObjKindFromName(k.mapObjName), k.kind);
        }
        if (!k.shpObjName.isEmpty()) {
            EXPECT_EQ(ShpObjKindFromName(k.shpObjName), k.kind);
        }
    }
    // The first name differs only in case; the second belongs to the other family.
    EXPECT_EQ(MapObjKindFromName(u"bod"_s), kNull);
    EXPECT_EQ(ShpObjKindFromName(u"Úsek"_s), kNull);
}

} // namespace ZYR_UNITY_ID
} // namespace
