#include "product/core/TablePkZdrCil.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/values/PseudoNull.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(TablePkZdrCilTest, ANewPairHoldsItsKeysWithFlagZeroAndNoName)
{
    CTablePkZdrCilArray pairs;
    CTablePkZdrCil& pair = pairs.Add(u"Osoby"_s, 7, 70);
    EXPECT_EQ(pair.m_table, u"Osoby"_s);
    EXPECT_EQ(pair.m_sourceKey, 7);
    EXPECT_EQ(pair.m_targetKey, 70);
    EXPECT_EQ(pair.m_takenOver, 0);
    EXPECT_TRUE(pair.m_name.isEmpty());
    EXPECT_EQ(&pair, pairs.Find(u"Osoby"_s, 7));
}

// A pair is named by its table, compared exactly, and its source key; a second Add of the same
// pair keeps the first translation and what the copy wrote into it.
TEST(TablePkZdrCilTest, PairsAreUniqueByTableAndSourceKey)
{
    CTablePkZdrCilArray pairs;
    CTablePkZdrCil& org = pairs.Add(u"Org"_s, 5, 0);
    org.m_targetKey = 50;
    org.m_takenOver = 1;
    org.m_name = u"Hasiči a syn"_s;
    pairs.Add(u"Osoby"_s, 5, 500);
    pairs.Add(u"Org"_s, 6, 60);

    CTablePkZdrCil& again = pairs.Add(u"Org"_s, 5, 99);
    EXPECT_EQ(&again, &org);
    EXPECT_EQ(again.m_targetKey, 50);
    EXPECT_EQ(again.m_takenOver, 1);
    EXPECT_EQ(again.m_name, u"Hasiči a syn"_s);
    EXPECT_EQ(pairs.Size(), 3);

    const struct
    {
        QString table;
        long sourceKey;
        long targetKey;
    } cases[] = {
        {u"Org"_s, 5, 50}, {u"Osoby"_s, 5, 500}, {u"Org"_s, 6, 60},   {u"org"_s, 5, 0},
        {u"Org "_s, 5, 0}, {u"Org"_s, 7, 0},     {u"Funkce"_s, 5, 0}, {QString(), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toStdString() + ' ' + std::to_string(c.sourceKey));
        EXPECT_EQ(pairs.GetTargetKey(c.table, c.sourceKey), c.targetKey);
        EXPECT_EQ(pairs.Find(c.table, c.sourceKey) != nullptr, c.targetKey != 0);
    }
}

// The copy walks the organisation pairs while taking over their persons appends more pairs.
TEST(TablePkZdrCilTest, PairsKeepTheirAddressAndOrderWhileOthersAreAppended)
{
    CTablePkZdrCilArray pairs;
    CTablePkZdrCil* first = &pairs.Add(u"Org"_s, 1, 10);
    for (long key = 1; key <= 200; ++key)
        pairs.Add(u"Osoby"_s, key, key * 10);
    EXPECT_EQ(pairs.Find(u"Org"_s, 1), first);
    EXPECT_EQ(first->m_targetKey, 10);
    ASSERT_EQ(pairs.Size(), 201);
    EXPECT_EQ(&pairs.At(0), first);
    EXPECT_EQ(pairs.At(200).m_sourceKey, 200);

    pairs.Clear();
    EXPECT_EQ(pairs.Size(), 0);
    EXPECT_EQ(pairs.GetTargetKey(u"Org"_s, 1), 0);
    EXPECT_EQ(pairs.Add(u"Org"_s, 1, 11).m_targetKey, 11);
}

class MakeEqualsConditionTest : public ZyrFixtureTest
{
};

// A missing key selects no row: the copy never reaches the rows that have no key at all.
TEST_P(MakeEqualsConditionTest, SelectsTheRowsOfTheKeyAndNoneForAMissingKey)
{
    const struct
    {
        long key;
        QStringList rows;
    } cases[] = {{1, {u"2"_s}}, {2, {}}, {kPseudoNullLong, {}}, {0, {}}};
    for (const auto& c : cases) {
        const QString condition = MakeEqualsCondition(u"nOrgStruktVys"_s, c.key);
        SCOPED_TRACE(condition.toStdString());
        EXPECT_EQ(Rows(u"SELECT nOrgStrukt FROM OrgStrukt WHERE "_s + condition), c.rows);
    }
    EXPECT_EQ(MakeEqualsCondition(u"nUzlu"_s, -3), u"nUzlu = -3"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(MakeEqualsConditionTest);

} // namespace ZYR_UNITY_ID
} // namespace
