/*
 * Walks from the main tree to the windows of cooperating organisations with key presses and mouse
 * clicks, and checks what the lists there show. AfterStart stores the organisations and the one
 * cooperation that both tests count on. Each step sends input to a widget, and ActiveFrame then
 * lets the events run and takes the active window as the result. The tests delete the frames they
 * open, so that a later step does not meet an old one.
 */
#include "app/MainTreeView.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTreeItemIds.h"
#include "registers/organisations/view/addressbook/OrgExtKdForm.h"
#include "registers/organisations/view/cooperation/OrgSpolForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// An organisation that cooperates with another, and one that does not.
class CooperationRoadTest : public AppStartedTest
{
protected:
    void AfterStart(const QString& own) override
    {
        // Alfa is the upper organisation (nOrgVys 1) of Gama (nOrg 3), and Beta has no partner.
        // The organisations go in first, as the cooperation refers to them by number.
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Alfa'), "
                 "(2, 'G-O-2', %1, 'Beta'), (3, 'G-O-3', %1, 'Gama')"_s,
                 u"INSERT INTO OrgSouc (nOrgSouc, gOrgSouc, nUzlu, nOrgVys, nOrg) VALUES (1, 'G-OS-1', %1, 1, 3)"_s,
             })
            App().GetDatabase()->ExecuteSQL(sql.arg(own));
    }
    // The main tree's item of the id.
    QTreeWidgetItem* TreeItem(long id)
    {
        auto* tree = FindChildOfClass<CMainTreeView>(App().GetMainWindow());
        // The iterator goes through items of every depth, so the caller need not know the branch.
        // The first item with the id is returned, and nullptr if there is none.
        for (QTreeWidgetItemIterator it(tree); tree && *it; ++it) {
            if (QelTreeItemData(*it) == id)
                return *it;
        }
        return nullptr;
    }
    // The window that the last step brought up.
    static CZyrTemplateFrame* ActiveFrame()
    {
        // A new window becomes active through events, so these have to run before the active
        // window is asked for. The result is null when that window is no template frame.
        QApplication::processEvents();
        return dynamic_cast<CZyrTemplateFrame*>(QApplication::activeWindow());
    }
    static void Enter(QWidget* widget)
    {
        // The key press goes straight to the widget, which therefore needs no focus. sendEvent
        // returns after the event is handled and does not take it over, so it can live on the
        // stack.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
    }
};

// From the main tree's address book of organisations, the organisation's form shows on its page "Související" the
// button of its cooperating organisations, which opens them with the organisation as their owner.
TEST_P(CooperationRoadTest, TheCooperatingOrganisationsOpenFromTheOrganisationsForm)
{
    QTreeWidgetItem* addressBook = TreeItem(kItemAdresarOrganizaci);
    ASSERT_NE(addressBook, nullptr);
    QTreeWidget* tree = addressBook->treeWidget();
    // Beta is the counterpart: its window has to open as well, with an empty list.
    for (const auto& [organisation, partners] :
         std::vector<std::pair<QString, QStringList>>{{u"Alfa"_s, {u"Gama"_s}}, {u"Beta"_s, {}}}) {
        SCOPED_TRACE(organisation.toStdString());
        tree->setCurrentItem(addressBook);
        Enter(tree);
        CZyrTemplateFrame* listFrame = ActiveFrame();
        ASSERT_NE(listFrame, nullptr);
        auto* organisations = FindChildOfClass<CZyrListView>(listFrame);
        ASSERT_NE(organisations, nullptr);
        int row = 0;
        // The search ends at the row count when the name is missing, and the assertion after it
        // turns that into a failure.
        while (row < organisations->GetRowCount() &&
               organisations->GetCellText(row, organisations->FindColumn(u"NazOrg"_s)) != organisation)
            ++row;
        ASSERT_LT(row, organisations->GetRowCount());
        organisations->SelectRow(row);
        Enter(organisations);
        CZyrTemplateFrame* formFrame = ActiveFrame();
        // A frame other than the list's shows that the key opened the form; otherwise the list
        // would still be the active window.
        ASSERT_TRUE(formFrame && formFrame != listFrame);
        auto* form = FindChildOfClass<COrgExtKdForm>(formFrame);
        ASSERT_NE(form, nullptr);
        auto* tabs = form->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        int page = 0;
        while (page < tabs->count() && tabs->tabText(page) != u"Související"_s)
            ++page;
        ASSERT_LT(page, tabs->count());
        // Widgets on a page that is not shown are not visible, so the page has to come up before
        // the button is checked and clicked.
        tabs->setCurrentIndex(page);
        QWidget* button = form->GetControl(kSpolupracujici);
        ASSERT_TRUE(button && button->isVisible());
        GrabWindow(*formFrame, u"org-related-"_s + organisation);
        QTest::mouseClick(button, Qt::LeftButton);

        CZyrTemplateFrame* cooperations = ActiveFrame();
        ASSERT_TRUE(cooperations && cooperations != formFrame);
        auto* cooperation = FindChildOfClass<COrgSpolForm>(cooperations);
        auto* list = FindChildOfClass<CZyrListView>(cooperations);
        ASSERT_TRUE(cooperation && list);
        QStringList listed;
        for (int i = 0; i < list->GetRowCount(); ++i)
            listed << list->GetCellText(i, list->FindColumn(u"Org.NazOrg"_s));
        // The whole list is compared, so a partner of another organisation would fail the test
        // too.
        EXPECT_EQ(listed, partners);
        EXPECT_EQ(qobject_cast<QLineEdit*>(cooperation->GetControl(kNazOrgVys))->text(), organisation);
        GrabWindow(*cooperations, u"1243-"_s + organisation);
        EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
        // All three windows go before the next round, which starts from the tree again and must
        // not find an old frame active.
        for (CZyrTemplateFrame* frame : {cooperations, formFrame, listFrame})
            delete frame;
        App().m_boxes.m_texts.clear();
    }
}

// The contacts of the main tree list every cooperation of the node under "Organizace v součinnosti".
TEST_P(CooperationRoadTest, TheContactsOfTheMainTreeListEveryCooperationOfTheNode)
{
    QTreeWidgetItem* item = TreeItem(kItemOrganizaceVSoucinnosti);
    ASSERT_NE(item, nullptr);
    QTreeWidget* tree = item->treeWidget();
    EXPECT_EQ(item->text(0), u"Organizace v součinnosti"_s);
    // The item is found by its id, so its place under Kontakty is checked separately.
    EXPECT_EQ(item->parent()->text(0), u"Kontakty"_s);
    tree->setCurrentItem(item);
    Enter(tree);
    CZyrTemplateFrame* frame = ActiveFrame();
    ASSERT_NE(frame, nullptr);
    auto* list = FindChildOfClass<CZyrListView>(frame);
    ASSERT_NE(list, nullptr);
    // No organisation was chosen on the way here, so this is the node's single cooperation. It is
    // listed under its partner Gama and not under Alfa.
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"Org.NazOrg"_s)), u"Gama"_s);
    GrabWindow(*frame, u"1244"_s);
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
    delete frame;
}

// The TEST_P tests above need this instantiation to run.
ZYR_INSTANTIATE_DATABASE_TESTS(CooperationRoadTest);

} // namespace ZYR_UNITY_ID
} // namespace
