/*
 * Seeds a measure (key 10) and its procedure (key 20), joined by one edge, then checks what the
 * procedure form shows and what saving it writes. Each test opens the form afresh through the
 * fixture's OpenProcedure. The message boxes gathered in m_boxes serve both as failure detail and
 * as the evidence for whether a save was refused.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaKpSlozkaForm.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using F = COpaKpSlozkaForm;

// A measure with a catalogue sheet and its procedure without one, hung under it with a delay of
// an hour.
class ProcedureFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A fatal failure or skip in the base only returns from the base's own SetUp, so it has to
        // be tested here or the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // The nodes go in first because the rows below refer to them by key. One arg() call fills
        // every %1.
        Db().ExecuteSQL(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (1, 'G-U-1', %1), (2, 'G-U-2', %1), "
                        "(3, 'G-U-3', %1), (4, 'G-U-4', %1)"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, JeKatList, nAnUzluOd, nAnUzluDo) VALUES "
            "(10, 'G-AP-10', %1, 'O1', 'Evakuace', 'A', 1, 2), (20, 'G-AP-20', %1, 'P1', 'Svoz', 'N', 3, 4)"_s.arg(
                node));
        // Edge 30 leads from measure 10 to procedure 20 and joins their start nodes 1 and 3.
        // CasAkt is in seconds, so 3600 is the hour.
        Db().ExecuteSQL(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, KodHrany, nAnPrj, nAnPrjNiz, nAnUzluOd, "
                        "nAnUzluDo, CasAkt) VALUES (30, 'G-AH-30', %1, 2, 10, 20, 1, 3, 3600)"_s.arg(node));
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurRes(0);
        Param().SetCurAnPrj(10);
    }
    // The filter picks row 20, although the current AnPrj set above is the measure, 10.
    F* OpenProcedure() { return OpenInFrame<CRsAnPrj>(m_frames, new F, kTplOpaKpSlozkaForm, u"AnPrj.nAnPrj = 20"_s); }
    static QString Text(F* form, int id)
    {
        // A missing control and one of another type both give "?", which keeps them apart from an
        // empty field.
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        return edit ? edit->GetText() : u"?"_s;
    }
    // Calling last() on an empty list is not allowed, so no message at all reads as an empty text.
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }
};

TEST_P(ProcedureFormTest, TheProcedureShowsItsMeasureAndDelayAndIsNeverAddedHere)
{
    F* form = OpenProcedure();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, kNazAnPrjHlv), u"Evakuace"_s);
    EXPECT_EQ(Text(form, kIdeAnPrjHlv), u"O1"_s);
    EXPECT_EQ(Text(form, kNazAnPrj), u"Svoz"_s);
    EXPECT_FALSE(Text(form, kCasZpo).isEmpty());
    // The measure's sheet flag, not the procedure's.
    QWidget* sheet = form->GetControl(kKatListVice);
    ASSERT_TRUE(sheet);
    // isHidden() tells whether the widget itself was hidden, so the check does not depend on its
    // parents being visible.
    EXPECT_FALSE(sheet->isHidden());
    EXPECT_FALSE(form->CanAddNew());
    // Opened by no view: edited, not deleted.
    EXPECT_FALSE(form->CanDelete());
    EXPECT_TRUE(form->IsEditable());

    COpenRecorder recorder;
    ZyrSendCommand(form, kKatListVice);
    ASSERT_EQ(recorder.m_opened.size(), 1u);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplOpaKpSlozkaKlForm);
}

TEST_P(ProcedureFormTest, SavingRefusesAMissingProcedureNameAndWritesTheDelayOnTheEdge)
{
    F* form = OpenProcedure();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ::Type(*form, kNazAnPrj, QString());
    // Emptied so that LastBox can only return a message raised by this save.
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(LastBox(), u"Pole \"Postup\" není vyplněné !"_s);
    ::Type(*form, kNazAnPrj, u"Svoz osob"_s);
    ::Type(*form, kCasZpo, u"2h"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT NazAnPrj FROM AnPrj WHERE nAnPrj = 20"_s), QStringList{u"Svoz osob"_s});
    // The single expected row shows that the existing edge was updated and none was added: its
    // ends are unchanged and 2h became 2 * 3600 = 7200.
    EXPECT_EQ(Rows(u"SELECT nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, CasAkt FROM AnHrany"_s),
              QStringList{u"10|20|1|3|7200"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProcedureFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
