/*
 * Checks how old event types are replaced by new ones, both as GUIDs and as keys of a code tree.
 * The GUID tests take names from the seed table, so the mapping is checked against the rows that
 * seeding writes. The key test adds the two reads around the mapping, from key to GUID and from
 * the new GUID back to a key. Its fixture answers both from a small hash and can make either fail.
 */
#include "app/seed/ThreatTypeMap.h"

#include "app/seed/tests/SeedTestSupport.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/seed/SeedTypeTables.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The name has to match the table to the character, including trailing spaces and the kind of
// dash. An unknown name gives an empty GUID, which the mapping returns unchanged.
QString EventTypeGuid(QStringView name)
{
    return FindSeedTypeGuid(EventTypeRows(), name);
}

TEST(ThreatTypeMapTest, OldTypesMapToTheirNewCounterparts)
{
    struct Case
    {
        QString from;
        QString to;
    };
    const Case cases[] = {
        {u"03.03 Vichřice"_s, u"05. Extrémní vítr"_s},
        {u"12.05 Krize pojišťovnictví"_s, u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"_s},
        {u"03.01 Rozsáhlý lesní požár"_s, u"NE. Nelze zařadit do typového plánu"_s},
        {u"*QBV2.03 Vnější vojenské napadení "_s, u"NE. Nelze zařadit do typového plánu"_s},
        {u"04.01 Epidemie - hromadné nákazy osob"_s, u"07. Epidemie – hromadné nákazy osob"_s},
        // New types and rows outside the table stay.
        {u"05. Extrémní vítr"_s, u"05. Extrémní vítr"_s},
        {u"23. Vojenské napadení"_s, u"23. Vojenské napadení"_s},
        {u"TN. Typově nezařazeno"_s, u"TN. Typově nezařazeno"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapOldThreatTypeGuid(EventTypeGuid(c.from)), EventTypeGuid(c.to)) << c.from.toStdString();
    // Fixed texts on both sides, so this check does not depend on the lookup by name.
    EXPECT_EQ(MapOldThreatTypeGuid(u"FC59D02A-162B-4B2B-B5D1-4D4C9FC520C0"_s),
              u"0F6DC5E2-6A7C-450B-84E9-1F1BFBC938F6"_s);
    // The mapping compares with regard to case: a lower-case GUID is not recognised and comes back
    // as it was given.
    EXPECT_EQ(MapOldThreatTypeGuid(u"fc59d02a-162b-4b2b-b5d1-4d4c9fc520c0"_s),
              u"fc59d02a-162b-4b2b-b5d1-4d4c9fc520c0"_s);
    EXPECT_EQ(MapOldThreatTypeGuid(QString()), QString());
}

TEST(ThreatTypeMapTest, EveryOldSubtypeMapsToAValidNewType)
{
    QHash<QString, const CSeedType*> byGuid;
    for (const CSeedType& row : EventTypeRows())
        byGuid.insert(row.guid.toString(), &row);
    int oldTypes = 0;
    for (const CSeedType& row : EventTypeRows()) {
        // Only invalid leaves count as old types; invalid rows that group others are passed over.
        if (row.kind != ESeedKind::InvalidLeaf)
            continue;
        ++oldTypes;
        const CSeedType* target = byGuid.value(MapOldThreatTypeGuid(row.guid.toString()));
        ASSERT_NE(target, nullptr) << row.name.toString().toStdString();
        // An old type without a mapping would come back as itself and be found in the hash, so the
        // null check alone would not notice it. It fails here, because its own kind is
        // InvalidLeaf.
        EXPECT_EQ(target->kind, ESeedKind::Leaf) << row.name.toString().toStdString();
        EXPECT_EQ(target->level, 1) << row.name.toString().toStdString();
    }
    // Keeps the loop from passing with nothing checked, and shows when an old type is added or
    // lost.
    EXPECT_EQ(oldTypes, 56);
}

// A code tree of three rows: 1 the old "03.03 Vichřice", 2 the new "05. Extrémní vítr", 3 a
// type outside the table; either read can be made to fail.
class NewThreatTypeKeyTest : public testing::Test
{
protected:
    NewThreatTypeKeyTest()
    {
        m_rows = {{1, EventTypeGuid(u"03.03 Vichřice")},
                  {2, EventTypeGuid(u"05. Extrémní vítr")},
                  {3, EventTypeGuid(u"TN. Typově nezařazeno")}};
        // An empty optional means that the read failed. A key without a row is a successful read
        // that gives an empty GUID. The flags are looked up at each call, so a case can change
        // them after the reader is set up.
        m_tree.guidOfKey = [this](long key) -> std::optional<QString> {
            if (m_guidUnreadable)
                return std::nullopt;
            return m_rows.value(key);
        };
        m_tree.keyOfGuid = [this](const QString& guid) -> std::optional<long> {
            if (m_keyUnreadable)
                return std::nullopt;
            // Searches the hash by value; kPseudoNullLong is the answer when no row has the GUID.
            return m_rows.key(guid, kPseudoNullLong);
        };
    }

    QHash<long, QString> m_rows;
    CTypeTreeReader m_tree;
    bool m_guidUnreadable = false;
    bool m_keyUnreadable = false;
};

TEST_F(NewThreatTypeKeyTest, OldTypesMoveOthersStayAndAnUnreadableTreeKeepsTheType)
{
    struct Case
    {
        const char* name;
        long type;
        bool guidUnreadable;
        bool keyUnreadable;
        std::optional<long> result;
    };
    // Key 1 gives the old GUID, the mapping turns it into the new one, and that is found at key 2.
    // Key 99 gives an empty GUID, which no row has, so the result is kPseudoNullLong. A failed
    // read gives nullopt instead, so the caller can tell "could not read" from "no type".
    const Case cases[] = {
        {"old type", 1, false, false, 2},
        {"new type", 2, false, false, 2},
        {"type outside the table", 3, false, false, 3},
        {"no type", kPseudoNullLong, false, false, kPseudoNullLong},
        {"key without a row", 99, false, false, kPseudoNullLong},
        {"key unreadable", 1, true, false, std::nullopt},
        {"GUID unreadable", 1, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both flags are set for each case, since the fixture is shared and a failure would
        // otherwise carry over.
        m_guidUnreadable = c.guidUnreadable;
        m_keyUnreadable = c.keyUnreadable;
        EXPECT_EQ(NewThreatTypeKey(c.type, m_tree), c.result) << c.name;
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
