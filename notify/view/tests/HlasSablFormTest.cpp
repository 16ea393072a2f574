/*
 * Plays through the report template form against a real database: a template is built from
 * nothing, and an existing one leads to the definition of its parameter. A template holds numbered
 * parts, and a part holds parameters that point to definitions in the SitPar register. The steps
 * of the first test build on each other in one form, since each new part or parameter goes under
 * what the form currently shows. Message boxes, rows and opened templates are compared after the
 * steps.
 */
#include "notify/reports/view/HlasSablForm.h"

#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/RsHlas.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/HlasCastCtrlList.h"
#include "notify/reports/view/HlasParCtrlList.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The definitions "Hladina" and "Průtok" of the own node.
class HlasSablFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The second definition has no comment, and one arg call fills both places of the node.
        Db().ExecuteSQL(
            u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar, KomSitPar) VALUES "
            "(1, 'G-SP-1', %1, 'Hladina', 1, 'v cm'), (2, 'G-SP-2', %1, 'Průtok', 1, NULL)"_s.arg(m_nOwnNode));
        m_recorder.emplace();
    }
    void TearDown() override
    {
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// Each step of a user who builds a template from nothing, with what the database holds after it.
TEST_P(HlasSablFormTest, ANewTemplateTakesItsPartsAndTheParametersEachPartAsksFor)
{
    Param().SetCurNode(m_nOwnNode);
    auto* form = OpenInFrame<CRsHlas>(m_frames, new CHlasSablFormAdd, kTplHlasSablFormAdd, u"Hlas.nHlas = 0"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // The join leaves out a template without parts, so the step that saves only the template reads
    // Hlas directly.
    const auto parts = [this] {
        return Rows(u"SELECT h.IdeHlas, h.NazHlas, c.PorHlasCast, c.NazHlasCast FROM Hlas h JOIN HlasCast c ON "
                    "c.nHlas = h.nHlas ORDER BY c.PorHlasCast"_s);
    };

    // A part needs a saved template to belong to, so the command saves the template first, and a
    // refused save also stops the part.
    ZyrSendCommand(form, kNewPart);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název hlášení\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Hlas"_s), QStringList{u"0"_s}) << "no template without a name";
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew) << "no part started";

    m_boxes.m_texts.clear();
    TypeAndCommit(*form, kNazHlas, u"Povodeň"_s);
    ZyrSendCommand(form, kNewPart);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    EXPECT_EQ(Rows(u"SELECT IdeHlas, NazHlas FROM Hlas"_s), QStringList{u"001|Povodeň"_s})
        << "saved first, with the node's next identifier";
    TypeAndCommit(*form, kNazHlasCast, u"Stav vody"_s);
    ZyrSendCommand(form, kCmdSave);
    // The save before has closed the first part, so the command starts another one under the same
    // template, numbered 2.
    ZyrSendCommand(form, kNewPart);
    TypeAndCommit(*form, kNazHlasCast, u"Evakuace"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    EXPECT_EQ(parts(), (QStringList{u"001|Povodeň|1|Stav vody"_s, u"001|Povodeň|2|Evakuace"_s}));
    EXPECT_EQ(form->GetPartList()->GetRowCount(), 2);

    // Starts a parameter in the part the form shows, which is the one saved last. That is why the
    // row below belongs to Evakuace, with definition 1 as its first parameter.
    ZyrSendCommand(form, kGroupHlaseni);
    // The name is checked when the field is left, before any save, so the box is already there.
    TypeAndCommit(*form, kNazSitPar, u"Neznámý"_s);
    EXPECT_FALSE(m_boxes.m_texts.isEmpty()) << "a name outside the register is refused";
    m_boxes.m_texts.clear();
    // Cleared directly on the control, because the refused text stays in the field and leaving it
    // again would bring the refusal back.
    static_cast<QLineEdit*>(form->GetControl(kNazSitPar))->clear();
    TypeAndCommit(*form, kNazSitPar, u"Hladina"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    EXPECT_EQ(Rows(u"SELECT c.NazHlasCast, p.nSitPar, p.PorHlasPar FROM HlasPar p JOIN HlasCast c ON c.nHlasCast = "
                   "p.nHlasCast"_s),
              QStringList{u"Evakuace|1|1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM SitPar"_s), QStringList{u"2"_s}) << "no definition added";

    // The part's parameter again is refused by the parameter's field and name.
    ZyrSendCommand(form, kGroupHlaseni);
    TypeAndCommit(*form, kNazSitPar, u"Hladina"_s);
    // Cleared after the typing, so that what is compared comes from the save alone.
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    // The expected text is built from the same string resource, filled with the caption of the
    // parameters and the field with its value.
    EXPECT_EQ(m_boxes.m_texts, QStringList{ZyrLoadString(kStrDuplicateRecord)
                                               .arg(u"Situační parametry k vybrané části hlášení"_s,
                                                    u"Název situač. parametru = Hladina"_s)});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM HlasPar"_s), QStringList{u"1"_s});
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->GetContent()->grab().save(folder + u"/1727-two-parts.png"_s);
}

TEST_P(HlasSablFormTest, MoreAboutTheParameterOpensItsDefinitionOnlyForANamedParameter)
{
    // The three inserts form a chain: template 5 holds part 6, which holds parameter 7, which
    // points to definition 1, Hladina.
    Db().ExecuteSQL(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, IdeHlas, NazHlas) VALUES (5, 'G-H-5', %1, 'S01', "
                    "'Povodeň')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast) VALUES (6, "
                    "'G-HC-6', %1, 5, 1, 'Stav')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar) VALUES (7, "
                    "'G-HP-7', %1, 6, 1, 1)"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    auto* form = OpenInFrame<CRsHlas>(m_frames, new CHlasSablForm, kTplHlasSablForm, u"Hlas.nHlas = 5"_s);
    ASSERT_NE(form, nullptr);
    // The form shows the first part and its parameter as soon as it opens, without a selection
    // being made.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazSitPar)), u"Hladina"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kKomSitPar)), u"v cm"_s);
    ZyrSendCommand(form, kSitParMore);
    EXPECT_EQ(m_recorder->TemplateIds(), std::vector<int>{kTplSitParForm});
    m_recorder->m_opened.clear();
    ZyrSendCommand(form, kGroupHlaseni);
    // Stops the test if a name is still there, because the check after it would then prove nothing
    // about an unnamed parameter.
    ASSERT_TRUE(ZyrGetWindowText(form->GetControl(kNazSitPar)).isEmpty());
    ZyrSendCommand(form, kSitParMore);
    EXPECT_EQ(m_recorder->TemplateIds(), std::vector<int>{}) << "a parameter without a name";

    // A definition picked, or given back by its own form, fills the name and the comment; through another command
    // it changes nothing.
    CRsSitPar definition;
    definition.InitializeWithoutLookups();
    definition.SetKeyFilter(1);
    // The end of the data is asked about only when the opening succeeded.
    ASSERT_TRUE(definition.Open() && !definition.IsEOF());
    const auto fields = [form] {
        return ZyrGetWindowText(form->GetControl(kNazSitPar)) + u'|' + ZyrGetWindowText(form->GetControl(kKomSitPar));
    };
    // The first argument is the command through which the record comes back. The new part's
    // command has nothing to do with a definition, so both fields stay empty and read as a lone
    // bar; the parameter's own command fills them.
    form->ExchangeSingleControl(kNewPart, &definition, false, nullptr);
    EXPECT_EQ(fields(), u"|"_s);
    form->ExchangeSingleControl(kSitParMore, &definition, false, nullptr);
    EXPECT_EQ(fields(), u"Hladina|v cm"_s);
}

// Tests written with TEST_P run only once they are instantiated with parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(HlasSablFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
