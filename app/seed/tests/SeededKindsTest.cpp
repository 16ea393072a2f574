/*
 * Checks which built-in rows belong to each set of kinds when a row is known only by its database
 * key. The fixture numbers the rows of four seed tables and keeps the key of each GUID. A test
 * goes from name to GUID to key, and IsSeededKind gets a callback that makes the same step from
 * GUID to key. Picked rows show where the sets end, and the set sizes catch members that the picks
 * do not name.
 */
#include "product/core/seed/SeededKinds.h"

#include "app/seed/tests/SeedTestSupport.h"
#include "product/core/seed/SeedTypeTables.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Keys as a database might have given them: the position of the row in the concatenated tables.
class SeededKindsTest : public testing::Test
{
protected:
    SeededKindsTest()
    {
        // Starts at 1 because the map gives 0 for an unknown GUID. The count runs on from table to
        // table: with 108 resource types, the first invalid type gets key 109.
        long key = 1;
        for (auto rows : {ResourceTypeRows(), InvalidTypeRows(), MeansParameterRows(), ResourceParameterRows()}) {
            for (const CSeedType& row : rows)
                m_keys.insert(row.guid.toString(), key++);
        }
    }

    // A name that is missing or not unique in the table ends as key 0, which the caller has to
    // rule out.
    long Key(std::span<const CSeedType> rows, QStringView name) const
    {
        return m_keys.value(FindSeedTypeGuid(rows, name));
    }
    bool Is(ESeededKindSet set, long key) const
    {
        return IsSeededKind(set, key, [this](const QString& guid) { return m_keys.value(guid); });
    }

    QHash<QString, long> m_keys;
};

TEST_F(SeededKindsTest, KindsBelongToTheirSets)
{
    using enum ESeededKindSet;
    struct Case
    {
        // The name alone is not enough: "Obvod [cm]" is in two tables, and only the row of the
        // resource parameters is a number parameter.
        std::span<const CSeedType> (*rows)();
        QString name;
        ESeededKindSet set;
        bool member;
    };
    const Case cases[] = {
        {ResourceTypeRows, u"Voda tekoucí pitná"_s, NeedKind, true},
        {ResourceTypeRows, u"Prostředky pro nouzové ubytování"_s, NeedKind, true},
        {ResourceTypeRows, u"Oleje"_s, NeedKind, false},
        {ResourceTypeRows, u"Potraviny"_s, NeedKind, false},
        {MeansParameterRows, u"Palivo [druh]"_s, TextParam, true},
        {MeansParameterRows, u"Doplněk názvu SÚKL"_s, TextParam, true},
        {MeansParameterRows, u"Nosnost [kg]"_s, TextParam, false},
        {InvalidTypeRows, u"Cena celkem"_s, NumberParam, true},
        {ResourceParameterRows, u"Stav tachometru"_s, NumberParam, true},
        {ResourceParameterRows, u"Obvod [cm]"_s, NumberParam, true},
        {MeansParameterRows, u"Obvod [cm]"_s, NumberParam, false},
        {ResourceParameterRows, u"V evidenci ode dne"_s, DateParam, true},
        {ResourceParameterRows, u"V evidenci ode dne"_s, NumberParam, false},
        {ResourceParameterRows, u"Doba obměny do dne"_s, DateParam, true},
        {ResourceParameterRows, u"Je v celním skladu"_s, YesNoParam, true},
        {ResourceParameterRows, u"Je vypořádáno DPH a CLO"_s, YesNoParam, true},
        {ResourceParameterRows, u"Barva"_s, YesNoParam, false},
    };
    for (const Case& c : cases) {
        const long key = Key(c.rows(), c.name);
        // Without this, a misspelt name would give key 0, and the cases that expect no membership
        // would pass without testing a row.
        ASSERT_GT(key, 0) << c.name.toStdString();
        EXPECT_EQ(Is(c.set, key), c.member) << c.name.toStdString();
    }
}

TEST_F(SeededKindsTest, SetsHaveTheirSizesAndMissingRowsMatchNothing)
{
    using enum ESeededKindSet;
    const std::pair<ESeededKindSet, int> sizes[] = {
        {NeedKind, 27}, {TextParam, 10}, {NumberParam, 10}, {DateParam, 7}, {YesNoParam, 2}};
    for (const auto& [set, size] : sizes) {
        int members = 0;
        // Iterating a QHash yields its values, here the database keys, so each row of the four
        // tables is tried against the set.
        for (long key : m_keys)
            members += Is(set, key) ? 1 : 0;
        EXPECT_EQ(members, size) << int(set);
        // A database without the built-in rows: its map gives 0 for every GUID.
        EXPECT_FALSE(IsSeededKind(set, 0, [](const QString&) { return 0L; }));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
