#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/core/QelParam.h"
#include "app/tests/AppTestSupport.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrCommandTarget.h"
#include "framework/ui/ZyrListView.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrRecordView.h"
#include "registers/organisations/view/CinnostiForm.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// The activities of organisations, a form above its list: two activities of the own node. The form follows the
// list's row, its toolbar saves, cancels and adds, and a window without edits closes without a question.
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
        App().GetDatabase()->ExecuteSQL(u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, NazCinnosti) VALUES "
                                        "(1, 'G-C-1', %1, 'Doprava'), (2, 'G-C-2', %1, 'Zdravotnictví')"_s.arg(own));
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
    }
    void TearDown() override
    {
        if (!IsSkipped() && ZyrGetDocManager())
            delete Manager().FindTemplate(kTplCinnostiForm)->FindOpenFrame();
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
    ASSERT_TRUE(Manager().OpenTemplate(kTplCinnostiForm, nullptr));
    CZyrTemplateFrame* frame = Manager().FindTemplate(kTplCinnostiForm)->FindOpenFrame();
    ASSERT_NE(frame, nullptr);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    auto* form = frame->findChild<CZyrRecordView*>();
    auto* list = frame->findChild<CZyrListView*>();
    ASSERT_TRUE(form && list);
    auto* name = qobject_cast<QLineEdit*>(form->GetControl(CCinnostiForm::kNazCinnosti));
    ASSERT_NE(name, nullptr);

    list->setFocus();
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QApplication::processEvents();
    EXPECT_EQ(name->text(), list->GetCellText(1, list->FindColumn(u"NazCinnosti"_s))) << "the form follows the list";

    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, u"Hasici"_s);
    frame->UpdateCommandStates();
    QAction* save = Button(frame, kCmdSave);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_EQ(Rows(u"SELECT NazCinnosti FROM Cinnosti ORDER BY nCinnosti"_s).contains(u"Hasici"_s), true)
        << Rows(u"SELECT NazCinnosti FROM Cinnosti ORDER BY nCinnosti"_s).join(u'|').toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);

    // "Obnovit záznam" drops what was typed; "Nový záznam" offers an empty form that the toolbar saves.
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, u"Omyl"_s);
    frame->UpdateCommandStates();
    Button(frame, kCmdCancelEdit)->trigger();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(name->text(), u"Hasici"_s);
    frame->UpdateCommandStates();
    QAction* add = Button(frame, kCmdNew);
    ASSERT_TRUE(add && add->isEnabled());
    add->trigger();
    name->setFocus();
    QTest::keyClicks(name, u"Energetika"_s);
    frame->UpdateCommandStates();
    Button(frame, kCmdSave)->trigger();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Cinnosti WHERE NazCinnosti = 'Energetika'"_s), QStringList{u"1"_s});

    // Nothing edited since: the window closes without asking.
    App().m_boxes.m_texts.clear();
    frame->close();
    EXPECT_EQ(App().m_boxes.m_texts, QStringList());
}

ZYR_INSTANTIATE_DATABASE_TESTS(FormListToolbarTest);

} // namespace
