/*
 * Tests chapter kind 34, which links one measure and may name one of its procedures. The two
 * depend on each other: a picked procedure brings its measure, and another measure empties the
 * procedure. The measure is stored as the chapter's KpData row, the procedure as plain text in
 * Char001, so both tables are read back. Picks are simulated by handing records to
 * ExchangeSingleControl, while a recorder shows what the procedure picker itself would open.
 */
#include "plan/forms/view/KpObjOpaSestavyForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/OpenRecorder.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The measures 200 "Evakuace" and 201 "Ubytování" of processor 30.
class KpObjOpaSestavyFormTest : public KpObjFormTest
{
protected:
    void SetUp() override
    {
        KpObjFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nZpr, IdeAnPrj, NazAnPrj) VALUES (200, "
             "'G-A-200', %1, %2, 30, 'O1', 'Evakuace'), (201, 'G-A-201', %1, %2, 30, 'O2', 'Ubytování')"_s
                 .arg(m_nOwnNode)
                 .arg(TypeKey(CRsAnPrj::kPlanMeasureGuid)));
    }

    // Hands a stored measure to the form as if it had been chosen in the list. It is false if the
    // measure cannot be read or the form does not accept it.
    bool PickMeasure(CKpObjDeclForm* form, long key)
    {
        CRsOpaKp picked;
        picked.Initialize();
        picked.SetKeyFilter(key);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(kCmdPickAnPrj, &picked, false, nullptr);
    }
};

TEST_P(KpObjOpaSestavyFormTest, TheReportChapterNeedsAMeasureAndAProcedureBringsItsMeasureWhileAnotherMeasureClearsIt)
{
    const long chapter = AddChapter(34);
    CKpObjDeclForm* form = Open(chapter, 34);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    // The refused save leaves the form in its edit, so the procedure picked next goes into the
    // same edit without another kCmdBeginEdit.
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"Název opatření"_s)) << m_boxes.m_texts.join(u'|').toStdString();

    // A procedure of measure 201 brings the measure along.
    CRsAnVystPrj step;
    step.Initialize();
    // The record is filled in memory and not read from the database. It carries just the key of
    // the main measure and the procedure's name, so the form has to look up "Ubytování" and "O2"
    // by key 201 itself.
    step.m_nAnPrjHlv = 201;
    step.m_pAnPrj->m_strNazAnPrj = u"Ubytování v tělocvičně"_s;
    ASSERT_TRUE(form->ExchangeSingleControl(kCmdPickProcedure, &step, false, nullptr));
    Grab(form, u"CKpObjOpaSestavyForm"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazAnPrj)), u"Ubytování"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeAnPrj)), u"O2"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazSlozky)), u"Ubytování v tělocvičně"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // The save leaves exactly one linked row, and it holds the measure that came with the
    // procedure.
    EXPECT_EQ(Rows(u"SELECT nAnPrj FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"201"_s});
    EXPECT_EQ(Column(chapter, u"Char001"_s), u"Ubytování v tělocvičně"_s);

    // Another measure clears the procedure.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(PickMeasure(form, 200));
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeAnPrj)), u"O1"_s);
    // The name belonged to a procedure of measure 201 and would be wrong under measure 200.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazSlozky)), QString());
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    // The existing linked row now points to 200; a second row beside it would make this list
    // longer.
    EXPECT_EQ(Rows(u"SELECT nAnPrj FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"200"_s});
}

// The procedure's "..." takes the form's data first: it offers the procedures of the measure just
// picked, and opens nothing while the form's data is refused.
TEST_P(KpObjOpaSestavyFormTest, TheProcedurePickerOffersTheProceduresOfTheMeasureJustPicked)
{
    CKpObjDeclForm* form = Open(AddChapter(34), 34);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // One recorder watches both commands, so the single entry expected later also confirms that
    // the first command added nothing.
    COpenRecorder recorder;
    ZyrSendCommand(form, kCmdPickProcedure);
    // Without a measure the form's data is refused, as in the save of the test above, and the
    // picker stops there.
    EXPECT_TRUE(recorder.m_opened.empty()) << "no measure yet";

    ASSERT_TRUE(PickMeasure(form, 200));
    ZyrSendCommand(form, kCmdPickProcedure);
    // Measure 200 was picked but not saved. The filter's 'O1%' can therefore only come from the
    // form's current data, which the command took over before opening the list.
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplAnVystPrjList});
    // The list must be opened for choosing, otherwise no procedure could be handed back to the
    // form.
    EXPECT_TRUE(recorder.Last().Pick());
    EXPECT_TRUE(recorder.Last().Filter().contains(u"UCASE(AnPrjHlv.IdeAnPrj)} LIKE 'O1%'"_s))
        << recorder.Last().Filter().toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjOpaSestavyFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
