/*
 * Opens the product's list on three seeded rows, one of the own node, one of another node and one
 * shared without a node, and checks which rows it shows, what it lets the user change and what it
 * passes on. A list takes its scope from the shared context when it opens and keeps it, while the
 * context is emptied for the next view, so each test sets Param() just before OpenList. Rows
 * changed behind the list by direct SQL test its refresh and its change time.
 */
#include "product/entity/bases/BaseList.h"

#include "framework/platform/AppProfile.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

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
        // False when the list drops its node scope, which then shows all rows although the context
        // names a node.
        bool nodeScoped;
        QStringList rows;
        bool nodeColumn;
        bool canAdd;
        bool canDelete;
    };
    // Adding needs the own node, so it is off without a node, while deleting is off only when the
    // list stands on another node. Showing all nodes from the own node keeps both on and adds the
    // node name, which is empty for the shared row.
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
        // No node is passed as 0.
        Param().SetCurNode(c.node == kOwn ? m_nOwnNode : c.node == kOther ? m_nOtherNode : 0);
        CZkouskyList* list = OpenList(c.allNodes, c.nodeScoped);
        EXPECT_EQ(Names(list, c.nodeColumn), c.rows);
        // The node name comes first.
        EXPECT_EQ(list->FindColumn(u"NazUzlu"_s) == 1, c.nodeColumn);
        // A current row is set before the commands are asked, since deleting works on a row.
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

    // Opened on the emptied context, this list has no node and therefore shows all three rows.
    CZkouskyList* next = OpenList();
    EXPECT_EQ(Names(next), (QStringList{u"cizí"_s, u"sdílený"_s, u"vlastní"_s}));
    // The first list still has the rights of processor 7 after a second list opened without one;
    // that second list has code 9.
    EXPECT_EQ(first->GetRecordset()->GetRightCode(), 11);
    EXPECT_EQ(first->GetRecordset()->GetRightRecord(), 7);
    EXPECT_EQ(next->GetRecordset()->GetRightCode(), 9);

    // A change of the context after a list opened reaches the next list only.
    Param().SetCurNode(m_nOwnNode);
    CZkouskyList* own = OpenList();
    EXPECT_EQ(Names(own), (QStringList{u"sdílený"_s, u"vlastní"_s}));
    // The first list is read again to show that neither later open moved it to another node.
    EXPECT_EQ(Names(first), (QStringList{u"cizí"_s, u"sdílený"_s}));
}

// The stock lists opened from a record store or an inventory group read them from the context, in a
// frame of their own and inside a form alike; the next context does not change them.
TEST_P(BaseListTest, AListKeepsTheRecordStoreAndTheInventoryGroupItWasOpenedFor)
{
    Param().SetCurEvidSklad(12);
    Param().SetCurInventSkup(13);
    // Both constructors have to copy the context at once, because the Reset below clears it before
    // the lists are asked.
    const CBaseList own;
    const CBaseList embedded(nullptr);
    Param().Reset();
    EXPECT_EQ(Param().GetCurEvidSklad(), 0);
    for (const CBaseList* list : {&own, &embedded}) {
        SCOPED_TRACE(list == &own ? "own frame" : "inside a form");
        EXPECT_EQ(list->GetContext().CurEvidSklad, 12);
        EXPECT_EQ(list->GetContext().CurInventSkup, 13);
    }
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
    // The version is the overview kind filled with zeros to three digits, so 12 gives "012" and
    // 1234 stays whole. A stored sort by NazUzlu is read back as empty when the list has no node
    // column; a sort by a column of its own table is kept.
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
        // The version is part of the key, as in "sort012", so each overview kind stores a sort of
        // its own.
        const QString key = u"sort"_s + list->GetSettingsVersion();
        WriteProfileString(list->GetLayoutSection(), key, c.storedSort);
        EXPECT_EQ(list->ReadProfileString(list->GetLayoutSection(), key), c.readSort);
    }
}

TEST_P(BaseListTest, AViewOpenedFromAListOfAllNodesWorksOnTheNodeOfTheRow)
{
    COpenRecorder recorder;
    Param().SetCurNode(m_nOwnNode);
    CZkouskyList* all = OpenList(true);
    // Row 2 belongs to the other node, so the open must carry that node and not the own node the
    // list was opened with.
    all->SetCurrentRow(all->FindRowByKey(2));
    all->OpenDocument(CZkouskyList::kFormTemplate, nullptr);
    // The context is cleared so that the next list starts from nothing but the node set after it.
    Param().Reset();
    Param().SetCurNode(m_nOtherNode);
    CZkouskyList* other = OpenList();
    other->OpenDocument(kTplZdrojeProstrForm, nullptr);
    Param().Reset();
    CZkouskyList* anyNode = OpenList();
    anyNode->OpenDocument(kTplZdrojeProstrForm, nullptr);
    // A list without a node hands on no node and the own node's role (designation 0: no variant).
    const std::vector<std::pair<int, long>> expected = {{CZkouskyList::kFormTemplate, m_nOtherNode},
                                                        {kTplZdrojeProstrQmtForm, m_nOtherNode},
                                                        {kTplZdrojeProstrForm, 0}};
    EXPECT_EQ(OpenedNodes(recorder), expected);
}

TEST_P(BaseListTest, ARowOfAnotherNodeInAListOfAllNodesIsNotDeleted)
{
    Param().SetCurNode(m_nOwnNode);
    CZkouskyList* list = OpenList(true);
    list->SetCurrentRow(list->FindRowByKey(2));
    // The command is enabled from the list's own node, so the refusal has to come when it runs,
    // from the node of the row.
    ASSERT_TRUE(list->IsCommandEnabled(kCmdDelete));
    // The user confirms the deletion.
    CCollectedBoxes boxes;
    // With Yes as the answer, the row can survive only because the list refuses, not because the
    // user declined.
    boxes.m_answer = EZyrAnswer::Yes;
    Product().SetMessageService(&boxes);
    ZyrSendCommand(list, kCmdDelete);
    // The fixture's service is put back before the local one is destroyed, or the product would
    // keep a dangling pointer.
    Product().SetMessageService(&m_boxes);
    EXPECT_TRUE(boxes.m_texts.contains(u"Vybraný záznam nelze vymazat, protože patří cizímu uzlu!"_s))
        << boxes.m_texts.join(u'\n').toStdString();
    EXPECT_EQ(Rows(u"SELECT NazZkousky FROM Zkousky WHERE nZkousky = 2"_s), QStringList{u"cizí"_s});
}

TEST_P(BaseListTest, TheListReloadsOnlyWhenItsTableGotANewRow)
{
    Param().SetCurNode(m_nOwnNode);
    CZkouskyList* list = OpenList();
    // Key 10 is new to the table, which is what makes the next refresh read the rows again.
    Db().ExecuteSQL(u"INSERT INTO Zkousky (nZkousky, NazZkousky, nUzlu) VALUES (10, 'nový', %1)"_s.arg(m_nOwnNode));
    list->OnPeriodicRefresh();
    EXPECT_EQ(Names(list), (QStringList{u"nový"_s, u"sdílený"_s, u"vlastní"_s}));
    // A changed row without a new key leaves the list as it is.
    Db().ExecuteSQL(u"UPDATE Zkousky SET NazZkousky = 'přejmenovaný' WHERE nZkousky = 1"_s);
    list->OnPeriodicRefresh();
    EXPECT_EQ(Names(list), (QStringList{u"nový"_s, u"sdílený"_s, u"vlastní"_s}));
    Db().ExecuteSQL(u"INSERT INTO Zkousky (nZkousky, NazZkousky, nUzlu) VALUES (11, 'další', NULL)"_s);
    list->OnPeriodicRefresh();
    // The reload for key 11 also brings in the earlier rename of row 1, and the new row shows
    // because it has no node and is therefore shared.
    EXPECT_EQ(Names(list), (QStringList{u"další"_s, u"nový"_s, u"přejmenovaný"_s, u"sdílený"_s}));
}

TEST_P(BaseListTest, AProductOpenRequestSwitchesTheListToAllNodesAndSetsItsScopes)
{
    struct Case
    {
        const char* name;
        bool product;
        bool searchResult;
        bool solverScope;
        bool processorScope;
        QStringList rows;
    };
    // The first case sends the plain request, so its three flags have no effect. Only the search
    // result flag turns on all nodes; the solver and processor flags are taken over one by one.
    const Case cases[] = {
        {"framework request", false, true, true, true, {u"cizí"_s, u"sdílený"_s}},
        {"search result", true, true, false, true, {u"cizí|Cizí uzel"_s, u"sdílený|"_s, u"vlastní|Vlastní uzel"_s}},
        {"scopes only", true, false, true, false, {u"cizí"_s, u"sdílený"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelParamCreate product;
        product.m_bSearchResult = c.searchResult;
        product.m_bSolverScope = c.solverScope;
        product.m_bProcessorScope = c.processorScope;
        CZyrParamCreate plain;
        Param().SetCurNode(m_nOtherNode);
        Param().SetCurZpr(4);
        // The cast gives both arms the same base class, so the conditional yields a reference and
        // the product request keeps its own class instead of being sliced.
        CZkouskyList* list = OpenList(false, true, c.product ? static_cast<const CZyrParamCreate&>(product) : plain);
        const bool allNodes = c.product && c.searchResult;
        EXPECT_EQ(list->IsAllNodes(), allNodes);
        EXPECT_EQ(Names(list, allNodes), c.rows);
        // Without product members the scopes stay those of the context: a processor, no solver.
        EXPECT_EQ(list->IsSolverScoped(), c.product && c.solverScope);
        // The context's processor 4 makes the list processor scoped unless the product request
        // says otherwise.
        EXPECT_EQ(list->IsProcessorScoped(), c.product ? c.processorScope : true);
    }
}

TEST_P(BaseListTest, TheNewestChangeTimeIsThatOfTheListsOwnRowsAndIsKeptWhenShown)
{
    Db().ExecuteSQL(u"UPDATE Zkousky SET w_datupd = NULL"_s);
    // Row 3 is the shared one, so its March time counts for the own node's list, while the later
    // May time of row 2 must not.
    Db().ExecuteSQL(u"UPDATE Zkousky SET w_datupd = {ts '2026-03-01 10:00:00'} WHERE nZkousky = 3"_s);
    Db().ExecuteSQL(u"UPDATE Zkousky SET w_datupd = {ts '2026-05-01 08:30:00'} WHERE nZkousky = 2"_s);
    Param().SetCurNode(m_nOwnNode);
    CZkouskyList* list = OpenList();
    // The other node's newer change is not among the list's rows; the own row was never changed.
    const CZyrDateTime newest = list->GetNewestChangeTime();
    EXPECT_EQ(DATE(newest), DATE(CZyrDateTime(2026, 3, 1, 10, 0, 0)));
    list->SetNewestChangeTime(newest);
    // A null time must not overwrite the time already seen.
    list->SetNewestChangeTime(CZyrDateTime::NullDate());
    EXPECT_EQ(DATE(list->GetLastSeenChange()), DATE(newest));

    Db().ExecuteSQL(u"UPDATE Zkousky SET w_datupd = NULL"_s);
    // With no change time in any row the result is the null date.
    EXPECT_TRUE(list->GetNewestChangeTime().IsNullDate());
}

ZYR_INSTANTIATE_DATABASE_TESTS(BaseListTest);

} // namespace ZYR_UNITY_ID
} // namespace
