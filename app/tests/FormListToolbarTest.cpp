#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrCommandTarget.h"
#include "framework/ui/ZyrListView.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrRecordView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelControlIds.h"
#include "product/core/QelParam.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// The windows of a form above its list: the activities of organisations, the hazardous substances and an
// organisation's contacts, each with two rows of the own node. The form follows the list's row, its toolbar saves,
// cancels and adds, and a window without edits closes without a question.
class FormListToolbarTest : public AppDatabaseTest
{
protected:
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(Start(), nullptr);
        const QString own = QString::number(QelGetParam()->GetOwnNode());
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
    void TearDown() override
    {
        if (!IsSkipped() && ZyrGetDocManager()) {
            for (const int id : {kTplCinnostiForm, kTplNebLatkyFormList, kTplSpojeOrgFormList})
                delete Manager().FindTemplate(id)->FindOpenFrame();
        }
        AppDatabaseTest::TearDown();
    }
    CZyrClientDocManager& Manager() { return *dynamic_cast<CZyrClientDocManager*>(ZyrGetDocManager()); }
    static QAction* Button(CZyrTemplateFrame* frame, int command)
    {
        for (QToolBar* bar : frame->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (ZyrActionCommandId(action) == command)
                    return action;
            }
        }
        return nullptr;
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
        auto* list = frame->findChild<CZyrListView*>();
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
        QAction* save = Button(frame, kCmdSave);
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
        Button(frame, kCmdCancelEdit)->trigger();
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(field->text(), QString::fromUtf8(w.renamed));
        frame->UpdateCommandStates();
        QAction* add = Button(frame, kCmdNew);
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
        Button(adding, kCmdSave)->trigger();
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

ZYR_INSTANTIATE_DATABASE_TESTS(FormListToolbarTest);

} // namespace
