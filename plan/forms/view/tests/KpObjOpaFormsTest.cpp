/*
 * Tests the chapters that link measures through KpData rows: picking and ordering them, the
 * filters of the pickers, and the form that a linked measure opens. What a form does depends on
 * whose plan the chapter belongs to. In a processor's plan measures are chosen by hand, in a
 * solver's plan they are given by the event kind in the context. SetUp therefore builds both
 * sides, and OpenAs sets the context before it opens a form, because the class of the measure
 * lookup follows from it. That class is checked through LookupClass.
 */
#include "plan/forms/view/KpObjOpaForms.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/RsKpData.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"

#include <QLineEdit>
#include <typeinfo>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The forms with their linked row in reach.
template <class Form> class CExposed : public Form
{
public:
    using CKpObjDeclForm::GetDataRow;
};

// The class of the chapter row's measure lookup, read through a reference so that typeid has no side effects.
template <class Form> const std::type_info& LookupClass(CExposed<Form>& form)
{
    // For a reference to a polymorphic object typeid gives the class of the object itself, which
    // is how CRsOpaKp and CRsOpaUdalSim can be told apart behind a common base. The form must be
    // open with its linked row, as both pointers are followed here.
    const CZyrRecordset& lookup = *form.GetDataRow()->m_pAnPrj.get();
    return typeid(lookup);
}

// Measures of processor 30: 200 "Evakuace" with a card and a catalogue sheet, 201 "Ubytování" with a card only, 202
// "Zásobování" with neither; the feasibility variant 210. Solver 40 with its plan 52, whose chapters link the
// simulated-event measure 220 and the real-event measure 221.
class KpObjOpaFormsTest : public KpObjFormTest
{
protected:
    void SetUp() override
    {
        KpObjFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The numbers are turned into strings first because the form of arg that fills several
        // places at once takes strings.
        const QString own = QString::number(m_nOwnNode);
        // The measure types are found by their GUID, so the inserts do not depend on the keys that
        // the types have in the database.
        const QString plan = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        const QString variant = QString::number(TypeKey(CRsAnPrj::kFeasibilityGuid));
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nZpr, IdeAnPrj, NazAnPrj, JeKartaOpatr, "
             "JeKatList) VALUES (200, 'G-A-200', %1, %2, 30, 'O1', 'Evakuace', 'A', 'A'), "
             "(201, 'G-A-201', %1, %2, 30, 'O2', 'Ubytování', 'A', 'N'), "
             "(202, 'G-A-202', %1, %2, 30, 'O3', 'Zásobování', 'N', 'N')"_s.arg(own, plan));
        // Code 3 marks the variant here. The measures 220 and 221 below carry 0 and 1, and these
        // codes decide later which form a measure opens.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nZpr, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
             "(210, 'G-A-210', %1, %2, 30, 'V1', 'Varianta zásob', 3)"_s.arg(own, variant));
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (40, 'G-R-40', %1, 10, 'Velitel')"_s.arg(own));
        // These two belong to solver 40 and have no processor. Their keys lie above 210, which
        // keeps them out of the range that Offered looks at.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
             "(220, 'G-A-220', %1, %2, 40, 'S1', 'Cvičná povodeň', 0), "
             "(221, 'G-A-221', %1, %2, 40, 'S2', 'Skutečná povodeň', 1)"_s.arg(own, plan));
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nRes, NazKp, IdeVerKp) VALUES (52, 'G-K-52', %1, 40, 'Plán řešení', "
             "'1.0')"_s.arg(own));
        // The top chapter of plan 52; AddSolverChapter hangs its chapters under it.
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, NazKpObj, WbsKpObj) VALUES (62, 'G-KO-62', %1, 52, "
             "'Plán řešení', 'G-KO-62')"_s.arg(own));
    }

    // A chapter of the solver's plan 52 that links the measure.
    long AddSolverChapter(long kind, long measure)
    {
        const long chapter = AddChapter(kind);
        // AddChapter makes a chapter of the processor's plan. This moves it to plan 52 and takes
        // away the processor, so that it belongs to the solver alone.
        Exec(u"UPDATE KpObj SET nKp = 52, nZpr = NULL, nKpObjVys = 62 WHERE nKpObj = %1"_s.arg(chapter));
        // The chapter's key also serves as the key of its linked row, so calls for different
        // chapters do not collide. The new row is the first in the chapter's order.
        Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nAnPrj, PorCisKpData) VALUES (%1, 'G-KD-%1', %2, "
             "%1, %3, 1)"_s.arg(chapter)
                 .arg(m_nOwnNode)
                 .arg(measure));
        return chapter;
    }

    // Opens a chapter in a form class named by the caller, so that its linked row can be reached
    // through CExposed. The defaults describe the plan of processor 30 with no solver; a solver's
    // plan needs the solver and the event kind passed in.
    template <class Form> CExposed<Form>* OpenAs(long chapter, long processor = 30, long solver = 0, long eventKind = 0)
    {
        PrepareContext(chapter, processor);
        // Set after PrepareContext and before the form opens, so that these values are the ones
        // the form finds when it chooses its lookup.
        Param().SetCurRes(solver);
        Param().SetEventKind(eventKind);
        // The cast relies on OpenForm giving back the very form it was handed.
        return static_cast<CExposed<Form>*>(OpenForm(new CExposed<Form>, chapter));
    }

    // Plays the part of the measure list: it opens the record in recordset class Rs and hands it
    // to the form as the pick. False covers a missing measure as well as a refused one.
    template <class Rs> bool Pick(CKpObjDeclForm* form, long key)
    {
        Rs picked;
        picked.Initialize();
        picked.SetKeyFilter(key);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(kCmdPickAnPrj, &picked, false, nullptr);
    }

    // A control that is missing or is no line edit counts as read only. A false result thus says
    // more: the field exists, is enabled and can be typed into.
    static bool IsReadOnly(CKpObjDeclForm* form, int id)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return !edit || edit->isReadOnly() || !edit->isEnabled();
    }

    static bool IsShown(CKpObjDeclForm* form, int id)
    {
        // isVisibleTo asks whether the control would be shown if the form were, so the answer does
        // not depend on the form being on the screen. A missing control counts as hidden.
        QWidget* control = form->GetControl(id);
        return control && control->isVisibleTo(form);
    }

    // What the picker offers: the measures of the table that its condition lets through.
    QStringList Offered(const QString& condition)
    {
        // Runs the picker's filter against the fixture's own measures. The range 200 to 210 leaves
        // out the solver's measures and anything else in the table.
        return Rows(
            u"SELECT nAnPrj FROM AnPrj WHERE nAnPrj BETWEEN 200 AND 210 AND %1 ORDER BY nAnPrj"_s.arg(condition));
    }
};

TEST_P(KpObjOpaFormsTest, MeasuresPickedIntoTheChapterAreSavedInTheListsOrderAndGoWithTheChapter)
{
    const long chapter = AddChapter(15);
    auto* form = OpenAs<CKpObjOpaForm>(chapter);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjOpaForm"_s);
    EXPECT_EQ(LookupClass(*form), typeid(CRsOpaKp));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // The higher key goes first on purpose of the check below: 202 gets order 1 and 200 order 2,
    // so the numbers follow the order of adding and not the keys.
    for (const long measure : {202L, 200L}) {
        ZyrSendCommand(form, kCmdNewRow);
        ASSERT_TRUE(Pick<CRsOpaKp>(form, measure));
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeAnPrj)), measure == 200 ? u"O1"_s : u"O3"_s);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    }
    EXPECT_EQ(Rows(u"SELECT nAnPrj, PorCisKpData FROM KpData WHERE nKpObj = %1 ORDER BY PorCisKpData"_s.arg(chapter)),
              (QStringList{u"202|1"_s, u"200|2"_s}));
    // Saving the flags alone adds no row.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"2"_s});

    m_frames.clear();
    CRsKpObj chapters;
    chapters.Initialize();
    chapters.SetKeyFilter(chapter);
    ASSERT_TRUE(chapters.Open() && !chapters.IsEOF());
    // Deleted through the recordset and not by plain SQL, so that whatever belongs to deleting a
    // chapter takes part. The count has to fall from 2 to 0.
    chapters.Delete();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"0"_s});
}

TEST_P(KpObjOpaFormsTest, TheCardSheetAndVariantPickersOfferOnlyTheMeasuresTheirChapterPrints)
{
    struct Case
    {
        long kind;
        QString typed;
        int templateId;
        QStringList offered;
    };
    // Kind 52 offers measures with JeKartaOpatr 'A', which are 200 and 201; kind 43 those with
    // JeKatList 'A', which is 200 alone. Kinds 15 and 45 add no such condition and even offer the
    // variant 210. A typed name narrows the choice further: "Zás" finds "Zásobování" but not
    // "Varianta zásob".
    const Case cases[] = {
        {52, QString(), kTplOpatreniList, {u"200"_s, u"201"_s}},
        {52, u"Ubyt"_s, kTplOpatreniList, {u"201"_s}},
        {43, QString(), kTplOpatreniList, {u"200"_s}},
        {15, QString(), kTplOpatreniList, {u"200"_s, u"201"_s, u"202"_s, u"210"_s}},
        {15, u"Zás"_s, kTplOpatreniList, {u"202"_s}},
        {45, QString(), kTplOpaProList, {u"200"_s, u"201"_s, u"202"_s, u"210"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.typed.toStdString());
        m_frames.clear();
        const long chapter = AddChapter(c.kind);
        CKpObjDeclForm* form = Open(chapter, c.kind);
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, kCmdBeginEdit);
        // The name and the picker belong to a linked row, and a fresh chapter has none, so one is
        // started first.
        ZyrSendCommand(form, kCmdNewRow);
        if (!c.typed.isEmpty())
            UserTypes(form, kNazAnPrj, c.typed);
        const auto opened = KpOpenedBy(form, kCmdPickAnPrj);
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened.front().id, c.templateId);
        const QString filter = opened.front().filter;
        // The filter is joined from the chapter's condition and the typed name. With either part
        // missing it must not begin with the connective, or the SQL in Offered would break.
        EXPECT_FALSE(filter.startsWith(u" AND"_s)) << filter.toStdString();
        EXPECT_EQ(Offered(filter.isEmpty() ? u"1 = 1"_s : filter), c.offered) << filter.toStdString();
    }
}

TEST_P(KpObjOpaFormsTest, ASolversPlanLinksTheMeasuresOfItsEventKindWhichAreNotChosenByHand)
{
    struct Case
    {
        long eventKind;
        long measure;
        // A reference, because type_info objects cannot be copied. It stays valid, as they live
        // until the program ends.
        const std::type_info& lookup;
        int opens;
    };
    const Case cases[] = {
        {0, 220, typeid(CRsOpaUdalSim), kTplOpaUdalSimTree},
        {1, 221, typeid(CRsOpaUdalSku), kTplOpaUdalSkuTree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventKind);
        m_frames.clear();
        const long chapter = AddSolverChapter(52, c.measure);
        // Processor 30 stays in the context beside solver 40. The form must still behave as in a
        // solver's plan.
        auto* form = OpenAs<CKpObjKoForm>(chapter, 30, 40, c.eventKind);
        ASSERT_NE(form, nullptr);
        if (c.eventKind == 1)
            Grab(form, u"CKpObjKoForm-solver"_s);
        EXPECT_EQ(LookupClass(*form), c.lookup);
        EXPECT_TRUE(IsReadOnly(form, kNazAnPrj));
        for (const int id : {kCmdNewRow, kCtrlOrder, kCmdPickAnPrj})
            EXPECT_FALSE(IsShown(form, id)) << id;
        // This control remains, which shows that the three above are hidden one by one and not
        // together with the whole form.
        EXPECT_TRUE(IsShown(form, 9003));
        const auto opened = KpOpenedBy(form, kCmdAnPrjVice);
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened.front().id, c.opens);
        // Opening the measure also leaves its key in the shared context, where the opened view can
        // find it.
        EXPECT_EQ(Param().GetCurAnPrj(), c.measure);
    }
    // A processor's plan shows every control and opens the measure with its tree.
    m_frames.clear();
    const long chapter = AddChapter(52);
    // The same chapter kind as in the loop, but left in the processor's plan and linked to measure
    // 201 by hand.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nAnPrj, PorCisKpData) VALUES (900, 'G-KD-900', %1, "
         "%2, 201, 1)"_s.arg(m_nOwnNode)
             .arg(chapter));
    auto* form = OpenAs<CKpObjKoForm>(chapter);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjKoForm"_s);
    EXPECT_EQ(LookupClass(*form), typeid(CRsOpaKp));
    for (const int id : {kCmdNewRow, kCtrlOrder, kCmdPickAnPrj})
        EXPECT_TRUE(IsShown(form, id)) << id;
    const auto opened = KpOpenedBy(form, kCmdAnPrjVice);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened.front().id, kTplOpaKpTreeZpr);
    EXPECT_EQ(opened.front().processor, 30);
}

TEST_P(KpObjOpaFormsTest, AVariantOpensOnlyInAProcessorsPlanAndAMeasureOfAnotherSolutionCodeNowhere)
{
    const long variants = AddChapter(45);
    // Links the variant 210 directly, so the test does not depend on the picker.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nAnPrj, PorCisKpData) VALUES (901, 'G-KD-901', %1, "
         "%2, 210, 1)"_s.arg(m_nOwnNode)
             .arg(variants));
    auto* form = OpenAs<CKpObjOpaProForm>(variants);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(LookupClass(*form), typeid(CRsOpaPro));
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazAnPrj)), u"Varianta zásob"_s);
    const auto opened = KpOpenedBy(form, kCmdAnPrjVice);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened.front().id, kTplOpaProForm);

    m_frames.clear();
    // The same variant, now in the solver's plan. The form still opens and shows it, but the
    // button has nothing to open.
    const long solverVariants = AddSolverChapter(45, 210);
    auto* solverForm = OpenAs<CKpObjOpaProForm>(solverVariants, 0, 40, 0);
    ASSERT_NE(solverForm, nullptr);
    EXPECT_TRUE(KpOpenedBy(solverForm, kCmdAnPrjVice).empty());
    // A simulated-event measure whose solution code was changed to another value.
    m_frames.clear();
    const long odd = AddSolverChapter(43, 220);
    // Changed before the form opens, so that the form reads the new code. With 3 in place of 0 the
    // measure fits neither kind of event, and no form is opened for it.
    Exec(u"UPDATE AnPrj SET KodReseni = 3 WHERE nAnPrj = 220"_s);
    auto* sheets = OpenAs<CKpObjKlForm>(odd, 0, 40, 0);
    ASSERT_NE(sheets, nullptr);
    EXPECT_TRUE(KpOpenedBy(sheets, kCmdAnPrjVice).empty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjOpaFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
