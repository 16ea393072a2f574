/*
 * Checks which rows an entity list shows, which commands it allows and which stored sort it
 * accepts. The context in Param() has to be set before OpenList, because a list takes its node,
 * rights and overview kind from it while opening and hands it back empty. From then on the list
 * works from its own copy, which is why several lists with different nodes can be open together
 * here.
 */
#include "app/entity/BaseList.h"

#include "app/tests/EntityBaseTestSupport.h"
#include "framework/platform/AppProfile.h"
#include "framework/ui/ZyrCommandIds.h"

using namespace Qt::StringLiterals;

namespace {

class BaseListTest : public EntityBaseTest
{
};

TEST_P(BaseListTest, TheListShowsItsNodesRowsWithTheSharedOnesAndChangesOnlyTheOwnNode)
{
    enum ENode
    {
        kOwn,
        kOther,
        kNone
    };
    struct Case
    {
        const char* name;
        ENode node;
        bool allNodes;
        bool nodeScoped;
        QStringList rows;
        bool nodeColumn;
        bool canAdd;
        bool canDelete;
    };
    // The node limits the rows only while nodeScoped is set and allNodes is not. New needs the own
    // node, whereas Delete is also enabled when no node was given.
    const Case cases[] = {
        {"own node", kOwn, false, true, {u"sdílený"_s, u"vlastní"_s}, false, true, true},
        {"another node", kOther, false, true, {u"cizí"_s, u"sdílený"_s}, false, false, false},
        {"no node", kNone, false, true, {u"cizí"_s, u"sdílený"_s, u"vlastní"_s}, false, false, true},
        {"scope cleared by the list",
         kOther,
         false,
         false,
         {u"cizí"_s, u"sdílený"_s, u"vlastní"_s},
         false,
         false,
         false},
        {"all nodes",
         kOwn,
         true,
         true,
         {u"cizí|Cizí uzel"_s, u"sdílený|"_s, u"vlastní|Vlastní uzel"_s},
         true,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since the list opened in the previous one emptied the context.
        Param().SetCurNode(c.node == kOwn ? m_nOwnNode : c.node == kOther ? m_nOtherNode : 0);
        CZkouskyList* list = OpenList(c.allNodes, c.nodeScoped);
        EXPECT_EQ(Names(list, c.nodeColumn), c.rows);
        // The node name comes first.
        EXPECT_EQ(list->FindColumn(u"NazUzlu"_s) == 1, c.nodeColumn);
        // Delete depends on a current row, so one is chosen before the commands are read.
        list->SetCurrentRow(0);
        EXPECT_EQ(list->IsCommandEnabled(kCmdNew), c.canAdd);
        EXPECT_EQ(list->IsCommandEnabled(kCmdDelete), c.canDelete);
    }
}

TEST_P(BaseListTest, AListKeepsTheContextItWasOpenedForAndTheNextOneDoesNotInheritIt)
{
    Param().SetCurNode(m_nOtherNode);
    Param().SetCurZpr(7);
    CZkouskyList* first = OpenList();
    EXPECT_EQ(Names(first), (QStringList{u"cizí"_s, u"sdílený"_s}));
    // Its initial update handed the context back empty.
    EXPECT_EQ(Param().GetCurNode(), 0);
    EXPECT_EQ(Param().GetCurZpr(), 0);
    EXPECT_EQ(first->GetCurNode(), m_nOtherNode);

    // Opened without setting a node, so it shows the rows of all nodes. Had the first list's
    // context lingered, "vlastní" would be absent and the right code would be 11 instead of 9.
    CZkouskyList* next = OpenList();
    EXPECT_EQ(Names(next), (QStringList{u"cizí"_s, u"sdílený"_s, u"vlastní"_s}));
    EXPECT_EQ(first->GetRecordset()->GetRightCode(), 11);
    EXPECT_EQ(first->GetRecordset()->GetRightRecord(), 7);
    EXPECT_EQ(next->GetRecordset()->GetRightCode(), 9);

    // A change of the context after a list opened reaches the next list only.
    Param().SetCurNode(m_nOwnNode);
    CZkouskyList* own = OpenList();
    EXPECT_EQ(Names(own), (QStringList{u"sdílený"_s, u"vlastní"_s}));
    EXPECT_EQ(Names(first), (QStringList{u"cizí"_s, u"sdílený"_s}));
}

TEST_P(BaseListTest, EachOverviewKindKeepsItsSortAndASortByTheNodeNameNeedsTheNodeColumn)
{
    struct Case
    {
        long overviewKind;
        bool allNodes;
        const char* version;
        QString storedSort;
        QString readSort;
    };
    // The kind is padded to three digits, so 12 gives "012", while 1234 stays as it is. A stored
    // sort by NazUzlu reads back empty when the list has no such column, as in the second case.
    const Case cases[] = {
        {0, true, "000", u"NazUzlu"_s, u"NazUzlu"_s},
        {12, false, "012", u"NazUzlu"_s, QString()},
        {1234, false, "1234", u"Zkousky.NazZkousky"_s, u"Zkousky.NazZkousky"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Param().SetCurNode(m_nOwnNode);
        Param().SetOverviewKind(c.overviewKind);
        CZkouskyList* list = OpenList(c.allNodes);
        EXPECT_EQ(list->GetSettingsVersion(), QString::fromLatin1(c.version));
        // The version is part of the key, so the kinds do not overwrite each other's sort.
        const QString key = u"sort"_s + list->GetSettingsVersion();
        WriteProfileString(list->GetLayoutSection(), key, c.storedSort);
        EXPECT_EQ(list->ReadProfileString(list->GetLayoutSection(), key), c.readSort);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(BaseListTest);

} // namespace
