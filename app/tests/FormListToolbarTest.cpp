#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The windows of a form above its list: the activities of organisations, the hazardous substances and an
// organisation's contacts, each with two rows of the own node. The form follows the list's row, its toolbar saves,
// cancels and adds, and a window without edits closes without a question.
class FormListToolbarTest : public AppStartedTest
{
protected:
    void AfterStart(const QString& own) override
    {
        for (const QString& sql : {
                 u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, NazCinnosti) VALUES "
                 "(1, 'G-C-1', %1, 'Doprava'), (2, 'G-C-2', %1, 'Zdravotnictví')"_s,
                 u"INSERT INTO NebLatky (nNebLatky, gNebLatky, nUzlu, NazNebLatky, KodUN) VALUES "
                 "(1, 'G-N-1', %1, 'Amoniak', '1005'), (2, 'G-N-2', %1, 'Chlor', '1017')"_s,
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Alfa')"_s,
                 u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nTypuSpoje, KodSpoje, PorCisSpoje) SELECT 1, "
                 u"'G-S-1', "
                 "%1, 1, MIN(nTypu), '111 222 333', 1 FROM Typy WHERE NazTypu = 'Telefon'"_s,
                 u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nTypuSpoje, KodSpoje, PorCisSpoje) SELECT 2, "
                 u"'G-S-2', "
                 "%1, 1, MIN(nTypu), '444 555 666', 2 FROM Typy WHERE NazTypu = 'Telefon'"_s,
             })
            App().GetDatabase()->ExecuteSQL(sql.arg(own));
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        QelGetParam()->SetCurOrg(1);
    }
};

TEST_P(FormListToolbarTest, TheToolbarSavesTheFormAndTheFormFollowsTheList)
{
    const struct
    {
        int templateId;
        int field;           // a text field of the form
        const char* column;  // its column in the list
        const char* values;  // the column's values in key order
        const char* renamed; // typed over the second row
        const char* added;   // typed into a new row
    } windows[] = {
        {kTplCinnostiForm, kNazCinnosti, "NazCinnosti", "SELECT NazCinnosti FROM Cinnosti ORDER BY 1", "Hasici",
         "Energetika"},
        {kTplNebLatkyFormList, kNazNebLatky, "NazNebLatky", "SELECT NazNebLatky FROM NebLatky ORDER BY 1", "Benzen",
         "Fosgen"},
        {kTplSpojeOrgFormList, kKodSpoje, "KodSpoje", "SELECT KodSpoje FROM Spoje ORDER BY 1", "777 888 999",
         "123 456 789"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.templateId);
        const QString values = QString::fromUtf8(w.values);
        ASSERT_TRUE(Manager().OpenTemplate(w.templateId, nullptr));
        CZyrTemplateFrame* frame = Manager().FindTemplate(w.templateId)->FindOpenFrame();
        ASSERT_NE(frame, nullptr);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        auto* form = FindChildOfClass<CZyrRecordView>(frame);
        auto* list = FindChildOfClass<CZyrListView>(frame);
        ASSERT_TRUE(form && list);
        auto* field = qobject_cast<QLineEdit*>(form->GetControl(w.field));
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(list->GetRowCount(), 2);
        EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();

        list->setFocus();
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QApplication::processEvents();
        const QString secondText = list->GetCellText(1, list->FindColumn(QString::fromUtf8(w.column)));
        EXPECT_EQ(field->text(), secondText) << "the form follows the list";

        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(w.renamed));
        frame->UpdateCommandStates();
        QAction* save = ToolBarAction(frame, kCmdSave);
        ASSERT_NE(save, nullptr);
        EXPECT_TRUE(save->isEnabled());
        save->trigger();
        EXPECT_TRUE(Rows(values).contains(QString::fromUtf8(w.renamed))) << Rows(values).join(u'|').toStdString();
        EXPECT_FALSE(Rows(values).contains(secondText));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);

        // "Obnovit záznam" drops what was typed; "Nový záznam" offers an empty form that the toolbar saves.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, u"Omyl"_s);
        frame->UpdateCommandStates();
        ToolBarAction(frame, kCmdCancelEdit)->trigger();
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(field->text(), QString::fromUtf8(w.renamed));
        frame->UpdateCommandStates();
        QAction* add = ToolBarAction(frame, kCmdNew);
        ASSERT_TRUE(add && add->isEnabled());
        add->trigger();
        QApplication::processEvents();
        // The form starts the new row itself, or opens its add window over the list.
        CZyrTemplateFrame* adding = frame;
        CZyrRecordView* addForm = form;
        if (form->GetState() != CZyrRecordView::kNew) {
            adding = dynamic_cast<CZyrTemplateFrame*>(QApplication::activeWindow());
            ASSERT_TRUE(adding && adding != frame) << "New opened neither the form's new row nor an add window";
            addForm = FindChildOfClass<CZyrRecordView>(adding);
            ASSERT_NE(addForm, nullptr);
        }
        ASSERT_EQ(addForm->GetState(), CZyrRecordView::kNew);
        auto* addField = qobject_cast<QLineEdit*>(addForm->GetControl(w.field));
        ASSERT_NE(addField, nullptr);
        addField->setFocus();
        QTest::keyClicks(addField, QString::fromUtf8(w.added));
        adding->UpdateCommandStates();
        ToolBarAction(adding, kCmdSave)->trigger();
        if (adding != frame) {
            adding->close();
            QApplication::processEvents();
        }
        EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(values).size(), 3);
        EXPECT_TRUE(Rows(values).contains(QString::fromUtf8(w.added))) << Rows(values).join(u'|').toStdString();
        QApplication::processEvents();
        EXPECT_EQ(list->GetRowCount(), 3) << "the list shows the added row";
        EXPECT_EQ(field->text(), QString::fromUtf8(w.added)) << "the form shows the added row";

        // Nothing edited since: the window closes without asking.
        App().m_boxes.m_texts.clear();
        frame->close();
        QApplication::processEvents();
        EXPECT_EQ(App().m_boxes.m_texts, QStringList());
    }
}

// An organisation's contacts above their list, for an organisation with contacts and for one without, beside a
// person's contact that belongs to no organisation's list: the form shows only the rows of its list, a new contact,
// typed in the window or added through "Nový záznam", belongs to the organisation, and the record moves follow the
// list.
TEST_P(FormListToolbarTest, AnOrganisationsContactsShowOnlyItsRowsAndANewOneBelongsToIt)
{
    const QString own = QString::number(QelGetParam()->GetOwnNode());
    for (const QString& sql : {
             u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (2, 'G-O-2', %1, 'Beta')"_s,
             u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nOrg) VALUES (5, 'G-P-5', %1, 'Malá', 2)"_s,
             u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, PorCisSpoje) SELECT 3, 'G-S-3', "
             "%1, 5, MIN(nTypu), '999 000 111', 1 FROM Typy WHERE NazTypu = 'Telefon'"_s,
         })
        App().GetDatabase()->ExecuteSQL(sql.arg(own));
    const QString contactsOf = u"SELECT KodSpoje FROM Spoje WHERE nOrg = %1 AND nOsoby IS NULL ORDER BY 1"_s;
    const struct
    {
        long organisation;
        const char* name;
        QStringList listed; // its contacts in the list's order
        const char* typed;  // typed into the window
        const char* added;  // entered through "Nový záznam"
    } owners[] = {
        {1, "Alfa", {u"111 222 333"_s, u"444 555 666"_s}, "111 000 000", "111 999 999"},
        {2, "Beta", {}, "222 000 000", "222 999 999"},
    };
    for (const auto& owner : owners) {
        SCOPED_TRACE(owner.name);
        const QString name = QString::fromUtf8(owner.name);
        const QString rows = contactsOf.arg(owner.organisation);
        // The organisation form hands its node and itself to the window it opens.
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        QelGetParam()->SetCurOrg(owner.organisation);
        ASSERT_TRUE(Manager().OpenTemplate(kTplSpojeOrgFormList, nullptr));
        CZyrTemplateFrame* frame = Manager().FindTemplate(kTplSpojeOrgFormList)->FindOpenFrame();
        ASSERT_NE(frame, nullptr);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        auto* form = FindChildOfClass<CZyrRecordView>(frame);
        auto* list = FindChildOfClass<CZyrListView>(frame);
        ASSERT_TRUE(form && list);
        auto* number = qobject_cast<QLineEdit*>(form->GetControl(kKodSpoje));
        auto* organisation = qobject_cast<QLineEdit*>(form->GetControl(kNazOrg));
        ASSERT_TRUE(number && organisation);
        EXPECT_EQ(list->GetRowCount(), owner.listed.size());
        EXPECT_EQ(number->text(), owner.listed.value(0)) << "the form shows the list's row, or none";
        EXPECT_EQ(organisation->text(), name);
        GrabWindow(*frame, u"1377-"_s + name);

        // Typed into the window: the list's first row changes, or the organisation gains its first contact.
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QString::fromUtf8(owner.typed));
        frame->UpdateCommandStates();
        ToolBarAction(frame, kCmdSave)->trigger();
        QStringList expected = owner.listed.mid(1);
        expected << QString::fromUtf8(owner.typed);
        expected.sort();
        EXPECT_EQ(Rows(rows), expected);
        EXPECT_EQ(Rows(u"SELECT KodSpoje, nOrg FROM Spoje WHERE nSpoje = 3"_s), QStringList{u"999 000 111|<NULL>"_s})
            << "the person's contact is untouched";

        // "Nový záznam" adds a contact of the organisation.
        frame->UpdateCommandStates();
        ToolBarAction(frame, kCmdNew)->trigger();
        QApplication::processEvents();
        auto* adding = dynamic_cast<CZyrTemplateFrame*>(QApplication::activeWindow());
        ASSERT_TRUE(adding && adding != frame);
        auto* addForm = FindChildOfClass<CZyrRecordView>(adding);
        ASSERT_NE(addForm, nullptr);
        EXPECT_EQ(qobject_cast<QLineEdit*>(addForm->GetControl(kNazOrg))->text(), name);
        GrabWindow(*adding, u"1372-"_s + name);
        auto* addNumber = qobject_cast<QLineEdit*>(addForm->GetControl(kKodSpoje));
        addNumber->setFocus();
        QTest::keyClicks(addNumber, QString::fromUtf8(owner.added));
        adding->UpdateCommandStates();
        ToolBarAction(adding, kCmdSave)->trigger();
        adding->close();
        QApplication::processEvents();
        expected << QString::fromUtf8(owner.added);
        expected.sort();
        EXPECT_EQ(Rows(rows), expected);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE nOrg IS NULL AND nOsoby IS NULL"_s), QStringList{u"0"_s})
            << "no contact without its owner";
        EXPECT_EQ(list->GetRowCount(), expected.size());

        // The record moves go along the list, from its first row to its last.
        list->SelectRow(0);
        list->SyncFormWithRow();
        frame->UpdateCommandStates();
        EXPECT_FALSE(ToolBarAction(frame, kCmdRecordPrev)->isEnabled());
        EXPECT_TRUE(ToolBarAction(frame, kCmdRecordNext)->isEnabled());
        for (int row = 1; row < list->GetRowCount(); ++row)
            ToolBarAction(frame, kCmdRecordNext)->trigger();
        frame->UpdateCommandStates();
        EXPECT_EQ(number->text(), list->GetCellText(list->GetRowCount() - 1, list->FindColumn(u"KodSpoje"_s)));
        EXPECT_TRUE(ToolBarAction(frame, kCmdRecordPrev)->isEnabled());
        EXPECT_FALSE(ToolBarAction(frame, kCmdRecordNext)->isEnabled());
        EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
        delete frame;
        App().m_boxes.m_texts.clear();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(FormListToolbarTest);

} // namespace ZYR_UNITY_ID
} // namespace
