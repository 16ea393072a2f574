/*
 * Drives the event solution form through a database: a test sets the current solution and event
 * kind in the parameters, opens the form in a frame, sends it commands, and then checks message
 * boxes, recorded opens or stored rows. The rows come from the shared fixture. Recording starts
 * only once the form is open, so the counts cover what a button opened.
 */
#include "measures/forms/view/MimUdalForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/RsOpa.h"
#include "measures/forms/view/tests/EventViewsTest.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/ViewTestKit.h"

namespace {
namespace ZYR_UNITY_ID {

using F = CMimUdalForm;

class MimUdalFormTest : public EventViewsTest
{
protected:
    // The solution and the event kind reach the form through the parameters, so both are set
    // before it opens.
    F* OpenSolution(long key, long eventKind)
    {
        Param().SetCurAnPrj(key);
        Param().SetEventKind(eventKind);
        return OpenInFrame<CRsOpaKp>(m_frames, new F, kTplMimUdalForm, QString());
    }
    // Gives an empty string when no box was shown, so a comparison fails cleanly where last() on
    // an empty list would not be allowed.
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }
};

TEST_P(MimUdalFormTest, ARealSolutionIsSavedAndTheViewsOpenedFromItTreatItAsReal)
{
    // Solution 10 is stored as simulated and opened as such, so only the click on the radio button
    // can make it real.
    F* form = OpenSolution(10, CRsAnPrj::kSimulatedEvent);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazRes)), u"Štáb"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazOrg)), u"Hasiči"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    auto* real = dynamic_cast<CZyrRadio*>(form->GetControl(kSkutecna));
    ASSERT_TRUE(real);
    real->click();
    RecordOpens();
    // The measure tree saves the edited solution first.
    ZyrSendCommand(form, kOpatreni);
    EXPECT_EQ(Rows(u"SELECT KodReseni FROM AnPrj WHERE nAnPrj = 10"_s), QStringList{u"1"_s});
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    const COpenRecorder::SOpened& opened = m_recorder->m_opened[0];
    EXPECT_EQ(opened.templateId, kTplOpaUdalSkuTree);
    // SetUp left the current solver at 0; the expected 4 is the solver stored with solution 10.
    EXPECT_EQ(opened.context.CurAnPrj, 10);
    EXPECT_EQ(opened.context.CurRes, 4);
    EXPECT_EQ(opened.context.EventKind, CRsAnPrj::kRealEvent);
    ASSERT_NE(opened.RequestAs<CQelParamCreate>(), nullptr);
    EXPECT_TRUE(opened.RequestAs<CQelParamCreate>()->m_bRealEvent);
}

TEST_P(MimUdalFormTest, TheButtonsOpenTheirViewsOnTheSolution)
{
    const struct
    {
        int button;
        int opened;
    } cases[] = {
        {kStavAHlaseni, kTplUdalForm},          {kEvidence, kTplEvidUdalForm},
        {kDokument, kTplKpObjTreeRes},          {kOpatreni, kTplOpaUdalSkuTree},
        {F::kZaslaneUkoly, kTplVzdUkolZasList}, {F::kPrijataPlneni, kTplVzdUkolPriList},
    };
    F* form = OpenSolution(12, CRsAnPrj::kRealEvent);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    RecordOpens();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        m_recorder->m_opened.clear();
        // With both keys at 0, the 12 and 5 found in the recorded context must have been put there
        // by the form, not left over from its opening.
        Param().SetCurAnPrj(0);
        Param().SetCurRes(0);
        ZyrSendCommand(form, c.button);
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(m_recorder->m_opened[0].templateId, c.opened);
        EXPECT_EQ(m_recorder->m_opened[0].context.CurAnPrj, 12);
        EXPECT_EQ(m_recorder->m_opened[0].context.CurRes, 5);
    }
}

TEST_P(MimUdalFormTest, ASolutionNeedsItsSolverNameAndIdentifier)
{
    const struct
    {
        const char* name;
        int cleared;
        QString message;
    } cases[] = {
        {"organisation", kNazOrg, u"Pole \"Název organizace řešící mimořádnou událost\" není vyplněné !"_s},
        {"solver", kNazRes, u"Pole \"Název řešitele mimořádné události\" není vyplněné !"_s},
        {"name", kNazAnPrj, u"Pole \"Název řešení události\" není vyplněné !"_s},
        {"identifier", kIdeAnPrj, u"Pole \"Ident. řešení události\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F* form = OpenSolution(10, CRsAnPrj::kSimulatedEvent);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        ::Type(*form, c.cleared, QString());
        // Boxes shown before the save are dropped, so LastBox can only return what the save itself
        // reported.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(LastBox(), c.message);
        // The identifier, name and solver all keep their seeded values, so a refused save writes
        // none of them.
        EXPECT_EQ(Rows(u"SELECT IdeAnPrj, NazAnPrj, nRes FROM AnPrj WHERE nAnPrj = 10"_s),
                  QStringList{u"U1|Cvičení|4"_s});
        // Drops the cleared field, so no unsaved edit is left when the next case opens its form.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

TEST_P(MimUdalFormTest, TheTaskTimeLimitRefusesANegativeDuration)
{
    F* form = OpenSolution(10, CRsAnPrj::kSimulatedEvent);
    ASSERT_TRUE(form);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    auto* limit = dynamic_cast<CZyrEdit*>(form->GetControl(kCasUkolMax));
    ASSERT_TRUE(limit);
    limit->setText(u"-1h"_s);
    // The refusal shows in the return value as well as in the box, and the 2h that follows proves
    // that the field takes a valid value afterwards.
    EXPECT_FALSE(limit->CommitValue());
    EXPECT_EQ(LastBox(), u"Nelze zadat zápornou hodnotu !"_s);
    limit->setText(u"2h"_s);
    EXPECT_TRUE(limit->CommitValue());
    ZyrSendCommand(form, kCmdSave);
    // The duration is stored in seconds: 2 * 3600 = 7200.
    EXPECT_EQ(Rows(u"SELECT CasUkolMax FROM AnPrj WHERE nAnPrj = 10"_s), QStringList{u"7200"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(MimUdalFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
