/*
 * Checks what a user gets from the main tree's store, inventory, accounting and document items:
 * the template behind the item, the windows in the opened frame and the rows its list loads. Tests
 * that look at rows first write them with SQL under the own node, then set the tree selection,
 * open the item and read the list back. Tests that open several items in a loop share the
 * fixture's record of the last opened template, through which the previous frame is deleted before
 * the next one opens. The test of the year entries fills a tree branch directly and opens no
 * frame.
 */
#include "app/QelMainTreeContent.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelTreeBranches.h"
#include "product/entity/QelTreeItem.h"
#include "stock/documents/view/EvidDoklPolPodList.h"
#include "stock/documents/view/EvidDoklPolPreList.h"
#include "stock/documents/view/EvidDoklPolPriList.h"
#include "stock/documents/view/EvidDoklPolQmtList.h"
#include "stock/records/view/EvidInventForm.h"
#include "stock/records/view/EvidInventList.h"
#include "stock/records/view/EvidInventSkupForm.h"
#include "stock/records/view/EvidInventSkupList.h"
#include "stock/records/view/EvidInventZukaForm.h"
#include "stock/records/view/EvidSkladyForm.h"
#include "stock/records/view/EvidSkladyList.h"
#include "stock/records/view/EvidUctList.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/StockTreeItemIds.h"

#include <QTreeWidgetItem>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The record stores and the inventory groups as a user opens them: from their main-tree items.
class RecordStoreTreeTest : public AppStartedTest
{
protected:
    // The template of the item, opened on the own node; its frame, null when none opened.
    CZyrTemplateFrame* OpenItem(long item, int expectedTemplate)
    {
        const int templateId = CQelMainTreeContent::GetItemTemplate(item);
        // A mismatch is recorded but does not stop the helper, which goes on with the template the
        // tree really maps to. An ASSERT could not be used here, as it needs a function returning
        // void.
        EXPECT_EQ(templateId, expectedTemplate);
        // The rows the tests insert belong to the own node, so it has to be the current one before
        // a list opens.
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        // A failed opening returns before m_nOpened is set, so the member names a template only
        // after it was opened.
        if (!Manager().OpenTemplate(templateId, nullptr))
            return nullptr;
        m_nOpened = templateId;
        return Manager().FindTemplate(templateId)->FindOpenFrame();
    }

    // Id of the template last opened by OpenItem, 0 when there is none to close. The looping tests
    // delete that template's frame and reset this to 0 before the next item.
    int m_nOpened = 0;
};

TEST_P(RecordStoreTreeTest, TheStoresItemOpensTheStoreFormAboveItsList)
{
    CZyrTemplateFrame* frame = OpenItem(kItemEvidencniSklady, kTplEvidSkladyForm);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(FindChildOfClass<CEvidSkladyForm>(frame), nullptr);
    EXPECT_NE(FindChildOfClass<CEvidSkladyList>(frame), nullptr);
}

TEST_P(RecordStoreTreeTest, TheGroupsItemOpensTheGroupFormAboveItsList)
{
    CZyrTemplateFrame* frame = OpenItem(kItemInventurniSkupiny, kTplEvidInventSkupForm);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(FindChildOfClass<CEvidInventSkupForm>(frame), nullptr);
    EXPECT_NE(FindChildOfClass<CEvidInventSkupList>(frame), nullptr);
}

// The inventories of the stores and those of the logistics department open from their items, each form above
// its list.
TEST_P(RecordStoreTreeTest, TheInventoriesItemsOpenTheirFormAboveTheirList)
{
    // The form is looked up by CEvidInventForm in both cases, and the cast then tells them apart:
    // it must succeed for the logistics item and fail for the stores' item. The result is true
    // only if the right form and the right list are both in the frame.
    const auto formAndList = [](CZyrTemplateFrame* frame, bool logistics) {
        const CEvidInventForm* form = FindChildOfClass<CEvidInventForm>(frame);
        const bool listed = logistics ? FindChildOfClass<CEvidInventZukaList>(frame) != nullptr
                                      : FindChildOfClass<CEvidInventList>(frame) != nullptr;
        return form && listed && (dynamic_cast<const CEvidInventZukaForm*>(form) != nullptr) == logistics;
    };
    for (const auto& [item, templateId] : {std::pair{kItemInventury, kTplEvidInventFormList},
                                           std::pair{kItemInventuryZuka, kTplEvidInventZukaFormList}}) {
        SCOPED_TRACE(item);
        // Nothing is open in the first round. Later rounds delete the previous frame, so the
        // windows found below belong to the item under test.
        if (m_nOpened)
            delete Manager().FindTemplate(m_nOpened)->FindOpenFrame();
        m_nOpened = 0;
        CZyrTemplateFrame* frame = OpenItem(item, templateId);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(formAndList(frame, item == kItemInventuryZuka));
        // With QELZYR_GRAB_DIR set, a picture of each frame is stored as the template id plus .png
        // in that folder, which must exist already. Without the variable the test only checks the
        // windows.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(templateId));
    }
}

TEST_P(RecordStoreTreeTest, AKindsItemListsTheYearsOfTheNodesDocumentsNewestFirst)
{
    const long own = QelGetParam()->GetOwnNode();
    // The second node gives receipt 504 an owner other than the own node, so that its year 2023
    // can show whether the branch keeps to one node.
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-UZ-OTHER', 'Cizí uzel')"_s.arg(own + 1));
    // Receipts of 2024, 2026 and 2024; an issue of 2025; another node's receipt of 2023.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl) VALUES "
         "(500, 'G-ED-500', %1, 0, '001', '2024-03-01 00:00:00'), (501, 'G-ED-501', %1, 0, '002', "
         "'2026-01-15 00:00:00'), (502, 'G-ED-502', %1, 0, '003', '2024-11-30 00:00:00'), "
         "(503, 'G-ED-503', %1, 1, '001', '2025-05-05 00:00:00'), (504, 'G-ED-504', %2, 0, '001', "
         "'2023-02-02 00:00:00')"_s.arg(own)
             .arg(own + 1));
    // Each call builds a tree of its own, so the years of one kind cannot mix with those of
    // another. The texts are copied out because the items go away with the root at the end of the
    // call.
    const auto years = [own](long kindItem) {
        QTreeWidgetItem root;
        QTreeWidgetItem* kind = QelAddTreeItem(&root, u"Doklady"_s, kTreeRegister, kindItem);
        QelFillTreeBranch(kBranchStockYears, kind, {.key = own});
        QStringList texts;
        for (int i = 0; i < kind->childCount(); ++i)
            texts << kind->child(i)->text(0);
        return texts;
    };
    // Receipts 500 and 502 are both of 2024 and give one entry, 501 gives 2026 placed before it,
    // and 504 of the other node adds nothing.
    EXPECT_EQ(years(kItemPrijmy), QStringList({u"2026"_s, u"2024"_s}));
    EXPECT_EQ(years(kItemVydeje), QStringList({u"2025"_s}));
    // No document of this kind was inserted, so the branch stays empty.
    EXPECT_EQ(years(kItemPrevody), QStringList());
}

// The accounting items' tree items open the list of their node kind, which leaves out the cards
// that nothing is accounted on.
TEST_P(RecordStoreTreeTest, TheAccountingItemsItemsOpenTheirListsWithoutEmptyCards)
{
    const QString own = QString::number(QelGetParam()->GetOwnNode());
    // R1 has 3 pieces accounted and R0 has none, so both lists must show R1 alone.
    Db().ExecuteSQL(
        u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, MnoUct) "
        "VALUES (30, 'G-A-30', %1, 1, 'R1', 'Deky', 3), (31, 'G-A-31', %1, 1, 'R0', 'Stany', 0)"_s.arg(own));
    for (const auto& [item, templateId] :
         {std::pair{kItemUcetniPolozky, kTplEvidUctList}, std::pair{kItemUcetniPolozkyQmt, kTplEvidUctQmtList}}) {
        SCOPED_TRACE(item);
        if (m_nOpened)
            delete Manager().FindTemplate(m_nOpened)->FindOpenFrame();
        m_nOpened = 0;
        QelGetParam()->SetFromTreeItem({{0, item, u"Účetní položky"_s}});
        CZyrTemplateFrame* frame = OpenItem(item, templateId);
        ASSERT_NE(frame, nullptr);
        auto* list = FindChildOfClass<CEvidUctList>(frame);
        ASSERT_NE(list, nullptr);
        // The plain list must not be the QMT one, nor the other way round. The cast catches a
        // template that opens the wrong one of the two.
        EXPECT_EQ(dynamic_cast<CEvidUctQmtList*>(list) != nullptr, templateId == kTplEvidUctQmtList);
        list->LoadAllRows();
        // Has to stop the test on failure, since the next check reads row 0.
        ASSERT_EQ(list->GetRowCount(), 1);
        EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"IdeAnZdroje"_s)), u"R1"_s);
    }
}

// The document kinds' tree items open their item lists as a user meets them: the kind's item lists
// every year, a year entry that year, "Bez datumu" the undated documents; a material-reserve node
// has its own items and lists.
TEST_P(RecordStoreTreeTest, TheDocumentItemsOpenTheirItemListsByYear)
{
    const QString own = QString::number(QelGetParam()->GetOwnNode());
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
         "(30, 'G-A-30', %1, 1, 'R1', 'Deky'), (31, 'G-A-31', %1, 1, 'R2', 'Stany')"_s.arg(own));
    // Per kind a document of 2024 with two items and an undated one with one; the transfer's
    // second position of each is its incoming side.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl) VALUES "
         "(500, 'G-ED-500', %1, 0, 'P24', '2024-03-01 00:00:00'), (501, 'G-ED-501', %1, 0, 'P00', NULL), "
         "(510, 'G-ED-510', %1, 1, 'V24', '2024-04-01 00:00:00'), (511, 'G-ED-511', %1, 1, 'V00', NULL), "
         "(520, 'G-ED-520', %1, 2, 'H24', '2024-05-01 00:00:00'), (521, 'G-ED-521', %1, 2, 'H00', NULL), "
         "(530, 'G-ED-530', %1, 3, 'T24', '2024-06-01 00:00:00'), (531, 'G-ED-531', %1, 3, 'T00', NULL)"_s.arg(own));
    // One row per position, with Znam 1 on receipts and handovers and 0 on issues. Each transfer
    // has a pair: 630 with 0 and 631 with 1 for document 530, 632 and 633 for 531.
    Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
         "(600, 'G-EP-600', %1, 500, 30, 1, 1), (601, 'G-EP-601', %1, 500, 31, 1, 1), "
         "(602, 'G-EP-602', %1, 501, 30, 1, 1), (610, 'G-EP-610', %1, 510, 30, 0, 1), "
         "(611, 'G-EP-611', %1, 510, 31, 0, 1), (612, 'G-EP-612', %1, 511, 30, 0, 1), "
         "(620, 'G-EP-620', %1, 520, 30, 1, 1), (621, 'G-EP-621', %1, 520, 31, 1, 1), "
         "(622, 'G-EP-622', %1, 521, 30, 1, 1), (630, 'G-EP-630', %1, 530, 30, 0, 1), "
         "(631, 'G-EP-631', %1, 530, 31, 1, 1), (632, 'G-EP-632', %1, 531, 30, 0, 1), "
         "(633, 'G-EP-633', %1, 531, 31, 1, 1)"_s.arg(own));
    // Joins the two sides of each transfer, from the outgoing position to the incoming one: 630 to
    // 631 and 632 to 633.
    Exec(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, nEvidDoklPolDo) "
         "VALUES (640, 'G-EV-640', %1, 630, 631), (641, 'G-EV-641', %1, 632, 633)"_s.arg(own));
    const struct
    {
        long item;
        int templateId;
        // Whether the case runs on a material-reserve node; the loop sets the own node's
        // KodUrceniTpkv to 3 for true and to 0 for false.
        bool qmt;
        // The list class differs per case and dynamic_cast needs it at compile time, so each case
        // brings its own check. The lambdas capture nothing, which lets them convert to a plain
        // function pointer.
        bool (*isItsList)(CZyrListView*);
        // Text of the selected tree entry: a year, "Bez datumu", or the kind's own name for all
        // years.
        QString year;
        // Expected document numbers in sorted order, one per listed row. P24 stands twice because
        // it has positions 600 and 601, while T24 stands once although it has two positions, as a
        // transfer's pair makes one row.
        QStringList rows;
    } cases[] = {
        {kItemPrijmy,
         kTplEvidDoklPolPriList,
         false,
         [](CZyrListView* l) { return !!dynamic_cast<CEvidDoklPolPriList*>(l); },
         u"Příjmy"_s,
         {u"P00"_s, u"P24"_s, u"P24"_s}},
        {kItemPrijmy,
         kTplEvidDoklPolPriList,
         false,
         [](CZyrListView* l) { return !!dynamic_cast<CEvidDoklPolPriList*>(l); },
         u"2024"_s,
         {u"P24"_s, u"P24"_s}},
        {kItemVydeje,
         kTplEvidDoklPolVydList,
         false,
         [](CZyrListView* l) { return !!dynamic_cast<CEvidDoklPolVydList*>(l); },
         u"Bez datumu"_s,
         {u"V00"_s}},
        {kItemPredavaciProtokoly,
         kTplEvidDoklPolPreList,
         false,
         [](CZyrListView* l) { return !!dynamic_cast<CEvidDoklPolPreList*>(l); },
         u"2024"_s,
         {u"H24"_s, u"H24"_s}},
        {kItemPrevody,
         kTplEvidDoklPolPodList,
         false,
         [](CZyrListView* l) { return !!dynamic_cast<CEvidDoklPolPodList*>(l); },
         u"Převody"_s,
         {u"T00"_s, u"T24"_s}},
        {kItemPrijmyQmt,
         kTplEvidDoklPolPriQmtList,
         true,
         [](CZyrListView* l) { return !!dynamic_cast<CEvidDoklPolPriQmtList*>(l); },
         u"2024"_s,
         {u"P24"_s, u"P24"_s}},
        {kItemVydejeQmt,
         kTplEvidDoklPolVydQmtList,
         true,
         [](CZyrListView* l) { return !!dynamic_cast<CEvidDoklPolVydQmtList*>(l); },
         u"Výdeje QMT"_s,
         {u"V00"_s, u"V24"_s, u"V24"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        SCOPED_TRACE(c.year.toStdString());
        if (m_nOpened)
            delete Manager().FindTemplate(m_nOpened)->FindOpenFrame();
        m_nOpened = 0;
        // Set in every round, so a case does not depend on the node setting left by the one before
        // it.
        Exec(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(c.qmt ? 3 : 0).arg(own));
        // The node's row was just changed by plain SQL, so the caches are loaded again before the
        // item is opened.
        QelGetParam()->LoadCaches();
        // Must come before the opening, because the entry's text is what narrows the list to a
        // year or to undated documents.
        QelGetParam()->SetFromTreeItem({{0, c.item, c.year}});
        CZyrTemplateFrame* frame = OpenItem(c.item, c.templateId);
        ASSERT_NE(frame, nullptr);
        auto* list = FindChildOfClass<CZyrListView>(frame);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(c.isItsList(list));
        list->LoadAllRows();
        QStringList rows;
        for (int row = 0; row < list->GetRowCount(); ++row)
            rows << list->GetCellText(row, list->FindColumn(u"IdeEvidDokl"_s));
        // The order of the rows in the list is not under test. Sorting makes the comparison depend
        // only on which documents are listed and how often.
        rows.sort();
        EXPECT_EQ(rows, c.rows);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RecordStoreTreeTest);

} // namespace ZYR_UNITY_ID
} // namespace
