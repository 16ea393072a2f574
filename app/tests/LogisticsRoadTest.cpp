#include "app/MainTreeView.h"
#include "app/QelMainTreeContent.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/logistics/view/EvidZukaInventList.h"
#include "stock/logistics/view/EvidZukaList.h"
#include "stock/logistics/view/EvidZukaObratyList.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/StockTreeItemIds.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The logistics overviews as a user reaches them from the main tree of the managers' node or of a branch: a request
// R-1, a receipt order N-1 and a receipt into store S-1 of the own node, with no items.
class LogisticsRoadTest : public AppStartedTest
{
protected:
    void AfterStart(const QString& own) override
    {
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt, CisloJednaci2) "
             "VALUES (100, 'G-ED-100', %1, 4, 'R-1', 'N', 'OSS-1'), (101, 'G-ED-101', %1, 5, 'N-1', 'N', 'OSS-1'), "
             "(102, 'G-ED-102', %1, 6, 'S-1', 'N', 'OSS-1')"_s.arg(own));
    }
    void SetDesignation(int designation)
    {
        Exec(
            u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(QelGetParam()->GetOwnNode()));
        QelGetParam()->LoadCaches();
        if (auto* tree = FindChildOfClass<CMainTreeView>(App().GetMainWindow()))
            tree->Refill();
    }
    // The main tree's item of the id, chosen with Enter; the window it brought up.
    CZyrTemplateFrame* OpenItem(long id)
    {
        auto* tree = FindChildOfClass<CMainTreeView>(App().GetMainWindow());
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator it(tree); tree && *it && !item; ++it) {
            if (QelTreeItemData(*it) == id)
                item = *it;
        }
        if (!item)
            return nullptr;
        tree->setCurrentItem(item);
        Enter(tree);
        return ActiveFrame();
    }
    // The window that the last step brought up; the fixture closes it at the end.
    static CZyrTemplateFrame* ActiveFrame()
    {
        QApplication::processEvents();
        return dynamic_cast<CZyrTemplateFrame*>(QApplication::activeWindow());
    }
    static void Enter(QWidget* widget)
    {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
    }
    static bool HasToolButton(QWidget* frame, int command)
    {
        for (QToolBar* bar : frame->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (ZyrActionCommandId(action) == command && bar->isVisible())
                    return true;
            }
        }
        return false;
    }
    QString Boxes() { return App().m_boxes.m_texts.join(u'|'); }
};

// Each item opens its list: the managers' node its requests, orders and permits, with the send button on the lists of
// orders and permits; a branch its receipts, dispatches and turnover, and its order lists without the send button.
TEST_P(LogisticsRoadTest, TheTreeItemsOpenTheLogisticsLists)
{
    using IsList = std::function<bool(CZyrListView*)>;
    const struct
    {
        int designation;
        long item;
        IsList isList;
        bool send;
    } cases[] = {
        {5, kItemPozadavkyOss, [](CZyrListView* l) { return !!dynamic_cast<CEvidZukaPozList*>(l); }, false},
        {5, kItemNaskladnovaciPrikazy, [](CZyrListView* l) { return !!dynamic_cast<CEvidZukaNprikList*>(l); }, true},
        {5, kItemVyskladnovaciPrikazy, [](CZyrListView* l) { return !!dynamic_cast<CEvidZukaVprikList*>(l); }, true},
        {5, kItemPovoleniVstupu, [](CZyrListView* l) { return !!dynamic_cast<CEvidZukaPvstList*>(l); }, true},
        {4, kItemNaskladneni, [](CZyrListView* l) { return !!dynamic_cast<CEvidZukaNasklList*>(l); }, false},
        {4, kItemVyskladneni, [](CZyrListView* l) { return !!dynamic_cast<CEvidZukaVysklList*>(l); }, false},
        {4, kItemSkladoveObraty, [](CZyrListView* l) { return !!dynamic_cast<CEvidZukaObratyList*>(l); }, false},
        {4, kItemNaskladnovaciPrikazy, [](CZyrListView* l) { return !!dynamic_cast<CEvidZukaNprikList*>(l); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        SetDesignation(c.designation);
        CZyrTemplateFrame* frame = OpenItem(c.item);
        ASSERT_NE(frame, nullptr) << Boxes().toStdString();
        auto* list = FindChildOfClass<CZyrListView>(frame);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(c.isList(list));
        EXPECT_EQ(HasToolButton(frame, kCmdSendSelected), c.send);
        if (c.item == kItemPozadavkyOss || c.item == kItemSkladoveObraty)
            GrabWindow(*frame, QString::number(CQelMainTreeContent::GetItemTemplate(c.item)));
        delete frame;
    }
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
}

// The inventory has no item of the tree and opens by its id.
TEST_P(LogisticsRoadTest, TheInventoryOpensOnlyByItsId)
{
    for (int designation : {4, 5}) {
        SetDesignation(designation);
        auto* tree = FindChildOfClass<CMainTreeView>(App().GetMainWindow());
        ASSERT_NE(tree, nullptr);
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            EXPECT_NE(CQelMainTreeContent::GetItemTemplate(QelTreeItemData(*it)), kTplEvidZukaInventList);
    }
    QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
    ASSERT_TRUE(Manager().OpenTemplate(kTplEvidZukaInventList, nullptr));
    CZyrTemplateFrame* frame = Manager().FindTemplate(kTplEvidZukaInventList)->FindOpenFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(FindChildOfClass<CEvidZukaInventList>(frame), nullptr);
}

// From the request, receipt-order and receipt lists a row opens into its form, which saves what was typed.
TEST_P(LogisticsRoadTest, ARowOfTheRequestOrderAndReceiptListsOpensIntoItsFormAndSaves)
{
    const struct
    {
        int designation;
        long item;
        QString document;
    } cases[] = {
        {5, kItemPozadavkyOss, u"R-1"_s},
        {5, kItemNaskladnovaciPrikazy, u"N-1"_s},
        {4, kItemNaskladneni, u"S-1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document.toStdString());
        SetDesignation(c.designation);
        CZyrTemplateFrame* listFrame = OpenItem(c.item);
        ASSERT_NE(listFrame, nullptr);
        auto* list = FindChildOfClass<CZyrListView>(listFrame);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetRowCount(), 1);
        list->SelectRow(0);
        Enter(list);
        CZyrTemplateFrame* formFrame = ActiveFrame();
        ASSERT_TRUE(formFrame && formFrame != listFrame) << Boxes().toStdString();
        auto* form = FindChildOfClass<CZyrRecordView>(formFrame);
        ASSERT_NE(form, nullptr);
        ::TypeAndCommit(*form, kCisloJednaci2, u"OSS-2"_s);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Rows(u"SELECT CisloJednaci2 FROM EvidDokl WHERE IdeEvidDokl = '%1'"_s.arg(c.document)),
                  QStringList{u"OSS-2"_s});
        delete formFrame;
        delete listFrame;
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(LogisticsRoadTest);

} // namespace ZYR_UNITY_ID
} // namespace
