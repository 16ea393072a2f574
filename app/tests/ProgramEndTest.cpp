/*
 * Ends the program from the main window with two other windows open and checks the number of save
 * questions, that no window stays visible and that the database keeps its values. AfterStart
 * writes one row for each window, OpenWindow opens the window, and TypeInto brings its form out of
 * browsing. The three cases run one after another on the same application and the same rows, so
 * each must leave the rows unchanged and its windows closed for the next.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two windows opened from the tree beside the main window: the activities of organisations and the hazardous
// substances, each a form above its list.
class ProgramEndTest : public AppStartedTest
{
protected:
    // The names written here, Doprava and Amoniak, are the ones the test expects to find again
    // after every case.
    void AfterStart(const QString& own) override
    {
        for (
            const QString& sql : {
                u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, NazCinnosti) VALUES (1, 'G-C-1', %1, 'Doprava')"_s,
                u"INSERT INTO NebLatky (nNebLatky, gNebLatky, nUzlu, NazNebLatky, KodUN) VALUES "
                "(1, 'G-N-1', %1, 'Amoniak', '1005')"_s,
            })
            App().GetDatabase()->ExecuteSQL(sql.arg(own));
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
    }
    CZyrTemplateFrame* OpenWindow(int templateId)
    {
        EXPECT_TRUE(Manager().OpenTemplate(templateId, nullptr));
        return Manager().FindTemplate(templateId)->FindOpenFrame();
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    static void TypeInto(CZyrTemplateFrame* frame, int field, const QString& text)
    {
        auto* form = FindChildOfClass<CZyrRecordView>(frame);
        ASSERT_NE(form, nullptr);
        auto* edit = qobject_cast<QLineEdit*>(form->GetControl(field));
        ASSERT_NE(edit, nullptr);
        frame->activateWindow();
        edit->setFocus();
        // With the old text selected, typing replaces it: Doprava becomes Hasici and not a mix of
        // both.
        edit->selectAll();
        // Real key events, as from a user; setText would not count as editing, since QLineEdit
        // emits textEdited only for input.
        QTest::keyClicks(edit, text);
        // A form still browsing would have nothing to ask about, and the count of questions would
        // then fail for the wrong reason.
        ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);
    }
};

// "Konec" of the main window ends the program: every window closes, a form with typing asks once whether to save,
// and the answer "Ne" writes nothing.
TEST_P(ProgramEndTest, TheEndOfTheProgramClosesEveryWindowAskingOnceForEachFormWithTyping)
{
    const struct
    {
        const char* title;
        bool typeActivity;
        bool typeSubstance;
    } cases[] = {
        {"nothing typed", false, false},
        {"one form with typing", true, false},
        {"two forms with typing", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QWidget* main = App().GetMainFrame();
        ASSERT_NE(main, nullptr);
        // Shown anew in each case, since the exit of the case before has hidden it; otherwise the
        // later check that it is not visible would prove nothing.
        main->show();
        // The exit may delete the frames, so they are held by QPointer, and below a null pointer
        // counts as closed just as a hidden window does.
        QPointer<CZyrTemplateFrame> activities = OpenWindow(kTplCinnostiForm);
        QPointer<CZyrTemplateFrame> substances = OpenWindow(kTplNebLatkyFormList);
        ASSERT_TRUE(activities && substances);
        if (c.typeActivity)
            TypeInto(activities, kNazCinnosti, u"Hasici"_s);
        if (c.typeSubstance)
            TypeInto(substances, kNazNebLatky, u"Benzen"_s);
        // Drops the texts gathered so far, so that only the questions asked by the exit are
        // counted.
        App().m_boxes.m_texts.clear();
        ZyrSendCommand(main, kCmdExit);
        QApplication::processEvents();
        const QString question = u"Přejete si před zavřením formuláře záznam uložit ?"_s;
        // One question for each form with typing: 0, 1 and 2 in the three cases. The count
        // compares whole texts, so the wording has to match exactly.
        EXPECT_EQ(App().m_boxes.m_texts.count(question), int(c.typeActivity) + int(c.typeSubstance))
            << App().m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(!activities || !activities->isVisible());
        EXPECT_TRUE(!substances || !substances->isVisible());
        // Hasici or Benzen here would mean that the typing was saved in spite of the answer.
        EXPECT_EQ(Rows(u"SELECT NazCinnosti FROM Cinnosti"_s), QStringList{u"Doprava"_s});
        EXPECT_EQ(Rows(u"SELECT NazNebLatky FROM NebLatky"_s), QStringList{u"Amoniak"_s});
        CloseOpenFrames();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProgramEndTest);

} // namespace ZYR_UNITY_ID
} // namespace
