/*
 * Checks how CQelParam holds the user's current context: what a reset clears, what a clicked tree
 * item sets and how the own node is found by its GUID. The first two tests need only the object
 * itself; the last one starts the application on a database and changes the stored GUID and the
 * node rows beneath it.
 */
#include "product/core/QelParam.h"

#include "app/tests/AppTestSupport.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/system/RsUzle.h"
#include "product/core/ids/QelTreeItemIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(QelParam, AResetClearsTheContextButKeepsTheMemory)
{
    CQelParam param;
    param.SetCurOrg(5);
    param.SetYear(2020);
    param.SetMapObjKind(100);
    param.SetPeriodFrom(CZyrDateTime(2024, 1, 1));
    param.SetTreeItemFlag(true);
    param.SetMemoryOsoby(42);
    param.m_arrMemorySily = {1, 2};
    param.Reset();
    EXPECT_EQ(param.GetCurOrg(), 0);
    EXPECT_EQ(param.GetYear(), 0);
    // The cleared map object kind is -1, unlike the other numbers, which go back to 0.
    EXPECT_EQ(param.GetMapObjKind(), -1);
    EXPECT_EQ(param.GetPeriodFrom(), CZyrDateTime::NullDate());
    EXPECT_EQ(param.GetPeriodTo(), CZyrDateTime::NullDate());
    EXPECT_FALSE(param.GetTreeItemFlag());
    EXPECT_EQ(param.GetMemoryOsoby(), 42);
    EXPECT_EQ(param.m_arrMemorySily, QList<long>({1, 2}));
}

TEST(QelParam, AClickedTreeItemSetsWhatItAndItsAncestorsStandFor)
{
    CQelParam param;
    param.SetCurSklad(3);
    // A chapter under a plan document under a processor under a node.
    param.SetFromTreeItem({{11, 100, u"Kapitola"_s}, {2, 20, u"Plán"_s}, {1, 7, u"Zpracovatel"_s}, {9, 4, u"Uzel"_s}});
    EXPECT_EQ(param.GetCurKpObj(), 100);
    EXPECT_EQ(param.GetCurKp(), 20);
    EXPECT_EQ(param.GetCurZpr(), 7);
    EXPECT_EQ(param.GetCurNode(), 4);
    // The 3 set before the click is gone: a value that no item on the path stands for is cleared.
    EXPECT_EQ(param.GetCurSklad(), 0);
    EXPECT_EQ(param.GetMainTreeItem(), 100);

    struct Case
    {
        long id;
        QString text;
        long year;
        bool flag;
    };
    for (const Case& c :
         {Case{kItemPredavaciProtokoly, u"2019"_s, 2019, false}, Case{kItemPrijmyQmt, u"Bez datumu"_s, -1, false},
          Case{kItemUcetniPolozky, u"Sklady"_s, 0, true}}) {
        // The item type stays 5, so the differences come from the id and text alone: "2019" gives
        // year 2019, a text without a date gives -1. The object is reused, so the last case also
        // shows the year going back to 0.
        param.SetFromTreeItem({{5, c.id, c.text}});
        EXPECT_EQ(param.GetYear(), c.year) << c.id;
        EXPECT_EQ(param.GetTreeItemFlag(), c.flag) << c.id;
        EXPECT_EQ(param.GetMainTreeItem(), c.id);
    }
}

class QelParamTest : public AppDatabaseTest
{
};

TEST_P(QelParamTest, TheOwnNodeGuidIsMadeOnceAndTheNodeLookedUpUntilItsRowExists)
{
    ASSERT_NE(Start(), nullptr);
    Exec(u"UPDATE ZyrSys SET HodnZyrSys = '' WHERE nZyrSys = 100001"_s);
    auto* param = dynamic_cast<CQelParam*>(App().GetCore()->GetParamGlobal());
    ASSERT_NE(param, nullptr);
    const QString guid = param->GetOwnNodeGuid();
    // 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(guid.size(), 36);
    EXPECT_EQ(guid, guid.toUpper());
    EXPECT_EQ(param->GetOwnNodeGuid(), guid);
    EXPECT_EQ(Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 100001"_s), QStringList{guid});

    // The node row that the start made belongs to the old GUID.
    Exec(u"DELETE FROM Uzle"_s);
    param->LoadOwnNode();
    // With Uzle emptied the lookup finds nothing and gives 0. That 0 is not kept as final: once
    // the row exists, GetOwnNode returns its number without another LoadOwnNode.
    EXPECT_EQ(param->GetOwnNode(), 0);
    CRsUzle nodes;
    const long node = nodes.GetNodeIdByGid(guid);
    ASSERT_GT(node, 0);
    EXPECT_EQ(param->GetOwnNode(), node);

    // Initialising again after a clear keeps the context usable.
    param->Reinitialize();
    EXPECT_TRUE(param->IsInitialized());
    EXPECT_EQ(param->GetOwnNode(), node);

    // Blanks before the stored GUID must not become part of it.
    Exec(u"UPDATE ZyrSys SET HodnZyrSys = '  "_s + guid + u"' WHERE nZyrSys = 100001"_s);
    EXPECT_EQ(param->GetOwnNodeGuid(), guid);
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelParamTest);

} // namespace ZYR_UNITY_ID
} // namespace
