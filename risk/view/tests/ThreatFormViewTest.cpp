/*
 * These tests drive the threat form, its variant for a new threat and the threatened-area form
 * through a seeded database, as a person at the screen would. A test sets the node and processor
 * in Param, opens a form into m_frames, sends commands and typed values to it, and then compares
 * control texts, the message boxes gathered in m_boxes, and the rows read back by SQL. Param,
 * m_frames and m_boxes are shared by the steps of a test, so the context is set before a form
 * opens, and old frames and messages are cleared where a later case would see them. Wizards run
 * modally, so the code that answers one is queued on a timer before the command that opens it.
 * Where a command opens another view, a COpenRecorder catches the opening, and the test inspects
 * its template, filter and context.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FillsItsTabPage.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/view/groups/SkupinyList.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/testkit/RiskTestProgress.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/OhrozDetailLists.h"
#include "risk/view/threats/OhrozeniBudForm.h"
#include "risk/view/threats/OhrozeniForm.h"
#include "risk/view/threats/WizMapBudovy.h"
#include "risk/view/threats/WizMapOsoby.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using F = COhrozeniForm;
using B = COhrozeniBudForm;

// Processor 31 "Hasiči" of organisation "Alfa"; risk place "Chemička", threat group "Živly",
// the frequency class "Měsíčně" (12 a year) and the multiplying coefficient "Dvojnásobek"; the
// consequence "Škoda" without and "Oheň" with an average impact; the cause "Blesk"; the person Jan
// Novák; building "Sklad"; the map objects 5 "Les" (area with coordinates), 6 "Bod" (point with
// coordinates) and 7 "Pole" (area without). The own node's threat 1 "Požár" of processor 31 with
// the map object given by the test, and another node's threat 2 "Cizí".
class ThreatFormViewTest : public EntityBaseTest
{
protected:
    // Seeds the rows on top of what the base fixture prepared, parents before the rows that refer
    // to them: the organisation before its processor, the risk place before the threat that names
    // it.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base leaves this method running, because gtest marks
        // the test but does not unwind the caller. Returning here keeps the inserts from running
        // against a database that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The loop variable is a copy on purpose: replace edits the string in place, and the
        // elements of an initializer list are const.
        for (
            QString sql : {
                // '#' stands for the key of the own node and '@' for that of the other node. The
                // replacement is purely textual, so a new statement must not use either character
                // in a name or value. Both threats are inserted by a SELECT over Typy; if the type
                // with that gTypu were absent, the statement would insert no row and raise no
                // error, and the tests would fail later when they open threat 1.
                u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', #, 'Alfa')"_s,
                u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (31, 'G-Z-31', #, 'Hasiči', 10)"_s,
                u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista) VALUES (1, 'G-R-1', #, 'Chemička')"_s,
                u"INSERT INTO OhrozSkup (nOhrozSkup, gOhrozSkup, nUzlu, NazOhrozSkup, PorOhrozSkup) VALUES "
                "(1, 'G-OS-1', #, 'Živly', 1)"_s,
                u"INSERT INTO MnoRok (nMnoRok, gMnoRok, nUzlu, NazMnoRok, MnoRok) VALUES "
                "(1, 'G-M-1', #, 'Měsíčně', 12)"_s,
                u"INSERT INTO KoefDopad (nKoefDopad, gKoefDopad, nUzlu, NazKoefDopad, KodKoefDopad, KoefDopad) "
                "VALUES (1, 'G-K-1', #, 'Dvojnásobek', 0, 2)"_s,
                u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku, DopadPrum) VALUES "
                "(1, 'G-D-1', #, 'Škoda', NULL), (2, 'G-D-2', #, 'Oheň', 5)"_s,
                u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES (1, 'G-P-1', #, 'Blesk')"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, Jmeno, IdeOsoby) VALUES "
                "(1, 'G-OS-1', #, 'Novák', 'Jan', 'N1')"_s,
                u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (1, 'G-B-1', #, 'Sklad')"_s,
                u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp, JeXY) VALUES "
                "(5, 'G-SHP-5', #, 2, 'Les', 'L', 'A'), (6, 'G-SHP-6', #, 0, 'Bod', 'B', 'A'), "
                "(7, 'G-SHP-7', #, 2, 'Pole', 'P', 'N')"_s,
                u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, IdeOhrozeni, nTypuOhrozeni, "
                "nRizMista) SELECT 1, 'G-T-1', #, 31, 'Požár', '001', nTypu, 1 FROM Typy WHERE gTypu = "
                "'7DF02F10-F47F-41A3-9647-954215153307'"_s,
                u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, IdeOhrozeni, nTypuOhrozeni) "
                "SELECT 2, 'G-T-2', @, 31, 'Cizí', '002', nTypu FROM Typy WHERE gTypu = "
                "'7DF02F10-F47F-41A3-9647-954215153307'"_s,
            })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
        // Tests that call OpenInFrame themselves, such as the first one, rely on the context set
        // here; OpenThreat and OpenArea set it once more.
        SetOpenerContext();
    }
    // What the opener of a threat's form sets: the own node and processor 31.
    void SetOpenerContext()
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(31);
    }
    // Opens one stored threat by a filter on its key, for key 1 "Ohrozeni.nOhrozeni = 1". The
    // context is set anew on each call, so a second opening in the same test starts from the same
    // node and processor whatever the steps between did to Param. Callers check the result for
    // null before they use it.
    F* OpenThreat(long key)
    {
        SetOpenerContext();
        return OpenInFrame<CRsOhrozeni>(m_frames, new F, kTplOhrozeniForm, u"Ohrozeni.nOhrozeni = %1"_s.arg(key));
    }
    // Same opening as OpenThreat and over the same recordset class, but with the form and template
    // of the threatened area; the key is still that of the threat, not of a building.
    B* OpenArea(long key)
    {
        SetOpenerContext();
        return OpenInFrame<CRsOhrozeni>(m_frames, new B, kTplOhrozeniBudForm, u"Ohrozeni.nOhrozeni = %1"_s.arg(key));
    }
    // Chooses the item of the combo as a person does; the first item that is not empty for none.
    static void Choose(CZyrRecordView* form, int id, const QString& item = QString())
    {
        // The checks below are ASSERTs in a helper, so a failure leaves Choose and not the test
        // that called it; the test goes on with the combo unchanged.
        auto* combo = dynamic_cast<CZyrComboBox*>(form->GetControl(id));
        ASSERT_NE(combo, nullptr) << id;
        // Without a name the item at index 1 is taken, since index 0 is the empty entry. A combo
        // with a single entry gives -1, as findText does for a name it does not hold, and the next
        // check then fails.
        const int index = item.isEmpty() ? (combo->count() > 1 ? 1 : -1) : combo->findText(item, Qt::MatchExactly);
        ASSERT_GE(index, 0) << id << " " << item.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated for a choice made by the user and not for setCurrentIndex, so it is
        // emitted by hand. The commit command follows last, when the combo already shows the
        // chosen item.
        emit combo->activated(index);
        ZyrSendCommand(combo, kCmdCommit);
    }
    static QString Text(CZyrRecordView* form, int id) { return ZyrGetWindowText(form->GetControl(id)); }
    // Comparing this with one text also checks the number of boxes: two boxes would join as "a|b"
    // and differ. An empty result is how the tests state that no box appeared.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    // Pending events run first, so the picture shows the finished layout. Nothing is saved unless
    // QELZYR_GRAB_DIR is set, and the result of save is not looked at, so a bad folder does not
    // fail a test.
    void Grab(CZyrRecordView* form, const QString& name)
    {
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            form->window()->grab().save(folder + u"/"_s + name + u".png"_s);
    }
};

// Follows one threat through its life: entered as new with a cause and a consequence, saved in a
// single step, checked in three tables, opened again, and then given a second consequence.
TEST_P(ThreatFormViewTest, ANewThreatIsSavedWithOneCauseAndOneConsequenceAndTheListsShowThem)
{
    // The filter "1 = 0" matches no row, so the form has nothing to show and starts on a new
    // record; the state check below confirms that before anything is typed.
    F* form = OpenInFrame<CRsOhrozeni>(m_frames, new COhrozeniFormAdd, kTplOhrozeniFormAdd, u"1 = 0"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // The header is composed from two tables, the processor's name and that of its organisation:
    // processor 31 from the context gives "Hasiči" and, through nOrg 10, "Alfa".
    EXPECT_EQ(Text(form, kNazZpr), u"Hasiči, Alfa"_s);
    // The type is picked by position, because the fixture inserts no Typy rows of its own and the
    // test does not depend on the name of any.
    Choose(form, kTypOhrozeni);
    TypeAndCommit(*form, kNazOhrozeni, u"Únik"_s);
    TypeAndCommit(*form, kNazRizMista, u"Chemička"_s);
    Choose(form, kNazOhrozSkup, u"Živly"_s);
    // A typed frequency that no class has leaves the class empty; one that a class has selects it.
    TypeAndCommit(*form, kMnoRok, u"7"_s);
    EXPECT_EQ(Text(form, kNazMnoRok), QString());
    // 12 is the MnoRok of the one class the fixture stores, so its name appears. The 7 typed
    // before had no class, which also proves that the name is not left over from an earlier
    // choice.
    TypeAndCommit(*form, kMnoRok, u"12"_s);
    EXPECT_EQ(Text(form, kNazMnoRok), u"Měsíčně"_s);
    TypeAndCommit(*form, kNazPriciny, u"Blesk"_s);
    TypeAndCommit(*form, kNazDusledku, u"Škoda"_s);
    TypeAndCommit(*form, kDopad, u"10"_s);
    // Read after the impact 10 is committed and before the coefficient is chosen, so the
    // comparison below shows the effect of the coefficient alone.
    const QString before = Text(form, kDopadVyp);
    Choose(form, kKoefDopadNas, u"Dvojnásobek"_s);
    EXPECT_NE(Text(form, kDopadVyp), before) << "the chosen coefficient shows in the computed impact at once";
    // 10 times the coefficient 2 is 20. Just the beginning of the text is compared, which leaves
    // the decimals after it out of this test.
    EXPECT_TRUE(Text(form, kDopadVyp).startsWith(u"20"_s)) << Text(form, kDopadVyp).toStdString();
    // One save has to write the threat and the rows of both tabs; the three queries that follow
    // look at one table each.
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();

    // Rows gives one string per record with the fields joined by "|". "31|1|1|1|1" is the
    // processor from the context followed by the keys of the place, group, frequency class and
    // coefficient, none of which were typed as keys: the form found them by name or number.
    EXPECT_EQ(Rows(u"SELECT nZpr, nRizMista, nOhrozSkup, nMnoRok, nKoefDopadNas FROM Ohrozeni WHERE NazOhrozeni = "
                   "'Únik'"_s),
              QStringList{u"31|1|1|1|1"_s});
    EXPECT_EQ(Rows(u"SELECT p.nPriciny FROM OhrozPric p JOIN Ohrozeni o ON o.nOhrozeni = p.nOhrozeni WHERE "
                   "o.NazOhrozeni = 'Únik'"_s),
              QStringList{u"1"_s});
    // The impact is compared inside SQL and turned into a word, so the test does not depend on
    // whether the database driver writes the number as 10, 10.0 or with more decimals. Another
    // value would give NULL instead of "deset".
    EXPECT_EQ(Rows(u"SELECT d.nDusledku, CASE WHEN d.Dopad = 10 THEN 'deset' END FROM OhrozDusl d JOIN Ohrozeni o ON "
                   u"o.nOhrozeni = d.nOhrozeni "
                   "WHERE o.NazOhrozeni = 'Únik'"_s),
              QStringList{u"1|deset"_s});

    // Opened again, the threat shows its cause and consequence in the lists.
    const QStringList key = Rows(u"SELECT nOhrozeni FROM Ohrozeni WHERE NazOhrozeni = 'Únik'"_s);
    // Guards key[0] on the next line, and also shows that the save did not store the threat twice.
    ASSERT_EQ(key.size(), 1);
    form = OpenThreat(key[0].toLong());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetCausesList()->GetRowCount(), 1);
    EXPECT_EQ(form->GetConsequencesList()->GetRowCount(), 1);
    // The row controls show a consequence as soon as the form opens, without a row being picked in
    // the list first.
    EXPECT_EQ(Text(form, kNazDusledku), u"Škoda"_s);

    // A second consequence starts in the row controls and joins the list.
    ZyrSendCommand(form, kNewConsequence);
    // A new consequence puts the form in kPasted, unlike the kNew of a whole new threat, because
    // the threat itself is already stored. The row controls must be empty, or the second
    // consequence would start with the data of the first.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kPasted);
    EXPECT_EQ(Text(form, kNazDusledku), QString());
    TypeAndCommit(*form, kNazDusledku, u"Oheň"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The stored consequence plus the new one makes two. The list is read straight after the save,
    // so the save itself has to refresh it.
    EXPECT_EQ(form->GetConsequencesList()->GetRowCount(), 2);
    // The cause follows the same path as the consequence, but this row is not saved.
    ZyrSendCommand(form, kNewCause);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kPasted);
    EXPECT_EQ(Text(form, kNazPriciny), QString());

    auto* tabs = form->GetTabs();
    ASSERT_NE(tabs, nullptr);
    // The pages are shown for their pictures; this loop checks nothing about their content. The
    // page number goes into the file name, so the three pictures do not overwrite one another.
    for (const int page : {F::kTabPriciny, F::kTabDusledky, F::kTabHodnoceni}) {
        tabs->setCurrentIndex(page);
        Grab(form, u"1174-%1"_s.arg(page));
    }
}

// Each pair the save holds to, and the caption its message names.
TEST_P(ThreatFormViewTest, TheDescriptionTakesItsTabPageWhole)
{
    F* form = OpenThreat(1);
    // On failure the boxes are printed, because a form that does not open may have given its
    // reason in one.
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(FillsItsTabPage(form, kPopisOhrozeni));
}

// The processor the form is opened for shows whole at the size it opens with, however long its name and its
// organisation's are.
TEST_P(ThreatFormViewTest, TheProcessorShowsWholeAtTheFirstSize)
{
    // The longer names must be in the database before a form opens, as the header text is composed
    // from them. Both parts are lengthened, since the header joins them with a comma.
    Db().ExecuteSQL(u"UPDATE Zpr SET NazZpr = 'Krizový štáb Hasičského záchranného sboru' WHERE nZpr = 31"_s);
    Db().ExecuteSQL(u"UPDATE Org SET NazOrg = 'Hasičský záchranný sbor Kraje Vysočina' WHERE nOrg = 10"_s);
    // A stored and a new threat use different templates, so the header's width has to be checked
    // in both.
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "a new threat" : "a stored threat");
        // OpenThreat would set the context by itself, but the branch for a new threat goes
        // straight to OpenInFrame and needs it set here.
        SetOpenerContext();
        F* form = fresh ? OpenInFrame<CRsOhrozeni>(m_frames, new COhrozeniFormAdd, kTplOhrozeniFormAdd, u"1 = 0"_s)
                        : OpenThreat(1);
        ASSERT_TRUE(form) << Boxes().toStdString();
        const auto* header = dynamic_cast<QLineEdit*>(form->GetControl(kNazZpr));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(),
                  u"Krizový štáb Hasičského záchranného sboru, Hasičský záchranný sbor Kraje Vysočina"_s);
        QStyleOptionFrame option;
        option.initFrom(header);
        option.rect = header->rect();
        // The style gives the rectangle that is left for the text once the frame of the line edit
        // is taken off. The plain width of the widget would be too generous a measure.
        const QRect text = header->style()->subElementRect(QStyle::SE_LineEditContents, &option, header);
        // The text must fit with 4 pixels to spare: in a contents rectangle 300 wide it may take
        // at most 296. The message prints the width of the control, which helps when a font on
        // another platform is wider.
        EXPECT_LE(header->fontMetrics().horizontalAdvance(header->text()), text.width() - 4) << header->width();
    }
}

// Fills one control of a pair, leaves the other empty and expects the save to stop with a message
// naming the empty one.
TEST_P(ThreatFormViewTest, ASaveIsRefusedForAnyHalfOfAPair)
{
    const struct
    {
        int typed;
        // The caption is that of the missing half, not of the control that is filled. For kJmeno
        // the first name is there and "Příjmení" is what the message must ask for.
        const char* caption;
    } cases[] = {
        {kIdeZachOpa, "Název záchranného opatření"}, {kIdeAnPrj, "Název prev. opatř."}, {kNazAnPrj, "Název příčiny"},
        {kIdeLikvOpa, "Název likv. opatř."},         {kNazLikvOpa, "Název důsledku"},   {kJmeno, "Příjmení"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        F* form = OpenThreat(1);
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, kCmdBeginEdit);
        // Without this check a form that stayed in browsing could make the refusal below pass or
        // fail for a reason that has nothing to do with the pair.
        ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);
        // Cleared after the form is open and in editing, so the text examined below comes from the
        // save and not from the case before.
        m_boxes.m_texts.clear();
        // Set as it stands, without the code-list check of a commit.
        dynamic_cast<QLineEdit*>(form->GetControl(c.typed))->setText(u"X1"_s);
        EXPECT_FALSE(form->SaveRecord());
        // A part of the text is enough here, because the wording around the caption is not the
        // subject of this test.
        EXPECT_TRUE(Boxes().contains(QString::fromUtf8(c.caption))) << Boxes().toStdString();
        // Drops the half-filled pair, so that the form of this case does not keep an unfinished
        // edit while the next one opens the same threat.
        form->CancelEdit(true);
    }
    // The fixture stores no cause for any threat, so a count of 0 after all the cases shows that
    // none of the refused saves wrote its cause row all the same.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OhrozPric"_s), QStringList{u"0"_s});
}

// Two separate reasons forbid typing an impact, and each has its own message. The second half of
// the test shows that the measure's fields appear according to the row's check.
TEST_P(ThreatFormViewTest, AnImpactIsRefusedWhereItIsNotTypedAndTheMeasureFieldsFollowTheirChecks)
{
    F* form = OpenThreat(1);
    ASSERT_NE(form, nullptr);
    form->GetTabs()->setCurrentIndex(F::kTabDusledky);
    ZyrSendCommand(form, kCmdBeginEdit);
    // "Oheň" carries the average impact 5 in the fixture, which is what makes a typed impact
    // inadmissible. The boxes are cleared after this commit, so what remains is the answer to the
    // impact.
    TypeAndCommit(*form, kNazDusledku, u"Oheň"_s);
    m_boxes.m_texts.clear();
    TypeAndCommit(*form, kDopad, u"3"_s);
    EXPECT_EQ(Boxes(), u"U důsledku 'Oheň' je uveden průměrný dopad, dopad důsledku proto nelze zadat!"_s);
    // An impact found through the threats the consequence causes is not typed either.
    TypeAndCommit(*form, kNazDusledku, u"Škoda"_s);
    // "Škoda" has no average impact, so the first reason no longer applies and the message must
    // come from this flag. It is set directly in the row behind the controls, with "A" for yes.
    form->GetConsequenceRow()->m_strJeCalcDuslNasl = u"A"_s;
    m_boxes.m_texts.clear();
    TypeAndCommit(*form, kDopad, u"3"_s);
    EXPECT_EQ(Boxes(), u"Je zadáno zjišťování dopadu přes ohrožení, která vzniknou v příčinné souvislosti s důsledkem "
                       "(důsledek je jich příčinou), dopad důsledku proto nelze zadat!"_s);

    // isVisible is false for a control whose tab page is hidden as well as for one that is hidden
    // itself. The consequences page is the current one here, and is so again before the check at
    // the end, so kNazLikvOpa is compared under equal conditions.
    EXPECT_FALSE(form->GetControl(kNazLikvOpa)->isVisible());
    EXPECT_FALSE(form->GetControl(kNazZachOpa)->isVisible());
    EXPECT_FALSE(form->GetControl(kNazOrg)->isVisible());
    form->GetConsequenceRow()->m_strJeOpatreni = u"A"_s;
    // The flag was written into the row and not through its control, so the form has had no event
    // to react to. Going to another page and back gives it one; setting the index of the current
    // page again would not, since QTabWidget reports no change then.
    form->GetTabs()->setCurrentIndex(F::kTabPriciny);
    form->GetTabs()->setCurrentIndex(F::kTabDusledky);
    EXPECT_TRUE(form->GetControl(kNazLikvOpa)->isVisible()) << "switching tabs shows the fields of the check";
}

// The evaluation works on stored data. A threat not yet stored is therefore passed over silently,
// while an edit in progress is saved before the evaluation runs.
TEST_P(ThreatFormViewTest, TheEvaluationSavesFirstAndSkipsANewThreat)
{
    SetOpenerContext();
    F* fresh = OpenInFrame<CRsOhrozeni>(m_frames, new COhrozeniFormAdd, kTplOhrozeniFormAdd, u"1 = 0"_s);
    ASSERT_NE(fresh, nullptr);
    TypeAndCommit(*fresh, kNazOhrozeni, u"Nový"_s);
    ZyrSendCommand(fresh, kEvaluate);
    EXPECT_EQ(Boxes(), QString());
    // The two threats are those of the fixture. A third would mean that the command had saved the
    // half-entered "Nový".
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Ohrozeni"_s), QStringList{u"2"_s}) << "nothing was saved";

    F* form = OpenThreat(1);
    ASSERT_NE(form, nullptr);
    ZyrSendCommand(form, kCmdBeginEdit);
    TypeAndCommit(*form, kMnoRok, u"12"_s);
    ZyrSendCommand(form, kEvaluate);
    // Back in browsing, and the next query finds class 1 in the threat, which the typed 12
    // selected: both show that the pending edit was stored by the evaluate command and not
    // discarded.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows(u"SELECT nMnoRok FROM Ohrozeni WHERE nOhrozeni = 1"_s), QStringList{u"1"_s});
    // Only the last text is fixed, as other messages may come before it.
    EXPECT_TRUE(Boxes().endsWith(u"Ohrožení bylo vyhodnoceno !"_s)) << Boxes().toStdString();
}

// The area form needs the key of a stored threat, so its command has to save the new one before it
// opens anything.
TEST_P(ThreatFormViewTest, TheThreatenedAreaOpensOnTheThreatSavedFirst)
{
    // The recorder exists before the command is sent, because it has to be in place when the form
    // asks for the view. It notes the opening for the checks below.
    COpenRecorder recorder;
    F* form = OpenInFrame<CRsOhrozeni>(m_frames, new COhrozeniFormAdd, kTplOhrozeniFormAdd, u"1 = 0"_s);
    ASSERT_NE(form, nullptr);
    // A type and a name are enough for this save; the place, group and frequency stay empty.
    Choose(form, kTypOhrozeni);
    TypeAndCommit(*form, kNazOhrozeni, u"Únik"_s);
    // In this form kRemoveDoc is the command that goes to the threatened area. The query that
    // follows proves the save took place, since no SaveRecord is called here.
    ZyrSendCommand(form, kRemoveDoc);
    const QStringList key = Rows(u"SELECT nOhrozeni FROM Ohrozeni WHERE NazOhrozeni = 'Únik'"_s);
    ASSERT_EQ(key.size(), 1);
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplOhrozeniBudForm});
    // The filter must end in "=" and the new key. With the sign included, key 3 is not mistaken
    // for the end of 13.
    EXPECT_TRUE(recorder.Last().Filter().endsWith(u"="_s + key[0])) << recorder.Last().Filter().toStdString();
    EXPECT_EQ(recorder.Last().context.CurZpr, 31) << "a view opened from the form keeps to its processor";
}

// Runs the same command twice, first on the threat as the fixture stores it, without a measure,
// and then after one has been set in the database.
TEST_P(ThreatFormViewTest, TheRescueMeasureOpensItsTreeAndNoMeasureNothing)
{
    COpenRecorder recorder;
    F* form = OpenThreat(1);
    ASSERT_NE(form, nullptr);
    ZyrSendCommand(form, kZachOpaMore);
    EXPECT_TRUE(recorder.m_opened.empty()) << "a threat without a measure opens nothing";
    // The first form is closed before its row is changed by SQL, and the second reads the changed
    // row afresh.
    m_frames.clear();
    Db().ExecuteSQL(u"UPDATE Ohrozeni SET nAnPrj = 5, JeZachOpa = 'A' WHERE nOhrozeni = 1"_s);
    form = OpenThreat(1);
    ASSERT_NE(form, nullptr);
    // isVisibleTo asks whether the control would show if the form did, so the answer does not
    // depend on the window being on the screen.
    EXPECT_TRUE(form->GetControl(kNazZachOpa)->isVisibleTo(form)) << "the rescue measure shows with its check";
    ZyrSendCommand(form, kZachOpaMore);
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplOpaKpTreeZpr});
    // The tree is told what to show through its context: the measure 5 taken from the threat and
    // the processor 31 the form was opened with.
    EXPECT_EQ(recorder.Last().context.CurAnPrj, 5);
    EXPECT_EQ(recorder.Last().context.CurZpr, 31);
}

// A row's "more" button opens the form on the row its field names; an empty field opens nothing.
TEST_P(ThreatFormViewTest, AMoreButtonOpensTheRowItsFieldNames)
{
    const struct
    {
        bool area;
        // The command that starts an empty row, so that the field holds nothing but the name typed
        // by the case.
        int newRow;
        int field;
        const char* name;
        int button;
        // 0 marks the case in which the field stays empty and no view may open.
        int templateId;
        const char* nameColumn;
    } cases[] = {
        {false, kNewCause, kNazPriciny, "Blesk", kPricinyMore, kTplPricinyForm, "NazPriciny"},
        {false, kNewConsequence, kNazDusledku, "Oheň", kCmdDusledkyVice, kTplDusledkyForm, "NazDusledku"},
        {true, kNewBuilding, kNazBudovy, "Sklad", kBudovaVice, kTplBudovyForm, "NazBudovy"},
        {false, kNewCause, kNazPriciny, "", kPricinyMore, 0, ""},
    };
    COpenRecorder recorder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The frames go first and the record of openings after them, so whatever closing a form
        // might cause does not count for this case.
        m_frames.clear();
        recorder.m_opened.clear();
        // The two arms have different pointer types, and the conditional operator needs one of
        // them cast to the common base before the other converts.
        CZyrRecordView* form = c.area ? static_cast<CZyrRecordView*>(OpenArea(1)) : OpenThreat(1);
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, c.newRow);
        TypeAndCommit(*form, c.field, QString::fromUtf8(c.name));
        // The row has not been saved at this point; the button works from what the field holds.
        ZyrSendCommand(form, c.button);
        // Template 0: the button opens nothing.
        EXPECT_EQ(recorder.TemplateIds(), c.templateId ? std::vector{c.templateId} : std::vector<int>{});
        // The expectation above does not stop the test when it fails. Checking for an empty record
        // here keeps Last from being called with nothing recorded.
        if (!c.templateId || recorder.m_opened.empty())
            continue;
        // The row is sought by its name, as the field shows it.
        const QString filter = recorder.Last().Filter();
        EXPECT_TRUE(filter.contains(QString::fromLatin1(c.nameColumn))) << filter.toStdString();
        // The name must appear in quotes as a whole value, for example 'Blesk' next to NazPriciny.
        EXPECT_TRUE(filter.contains(u"'"_s + QString::fromUtf8(c.name) + u"'"_s)) << filter.toStdString();
    }
}

// First a table of requests the form must refuse, each with its exact message, then the normal
// path: a building added, saved and listed, and the persons recounted.
TEST_P(ThreatFormViewTest, TheAreaFormAddsBuildingsRecountsAndRefusesWhatTheMapCannotGive)
{
    const struct
    {
        // Pasted into the UPDATE as SQL text, which is why the first case can say NULL where the
        // others give a key.
        const char* shape;
        long threat;
        int command;
        // Objects 6 and 7 fail for different reasons, 6 being a point with coordinates and 7 an
        // area without, yet share one message. The last two cases use the good area 5 with threat
        // 2, so the foreign node is the one thing left to refuse.
        const char* warning;
    } cases[] = {
        {"NULL", 1, kCmdShowInMap, "Nebyl zadán název mapového objektu!"},
        {"7", 1, kCmdShowInMap, "Mapový objekt nemá souřadnice!"},
        {"6", 1, kBuildingsFromArea,
         "Před vytvořením seznamu ohrožených budov zadejte název mapové plochy, která má souřadnice!"},
        {"7", 1, kBuildingsFromArea,
         "Před vytvořením seznamu ohrožených budov zadejte název mapové plochy, která má souřadnice!"},
        {"5", 2, kBuildingsFromArea, "V cizím uzlu nelze vytvořit seznam ohrožených budov!"},
        {"5", 2, kFullRestore, "V cizím uzlu nelze vytvořit seznam osob!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        // The form of the case before lets go of its rows first.
        m_frames.clear();
        // There is no WHERE, so both threats get the map object and the case is free to open
        // either.
        Db().ExecuteSQL(u"UPDATE Ohrozeni SET nShp = %1"_s.arg(QString::fromLatin1(c.shape)));
        B* form = OpenArea(c.threat);
        ASSERT_NE(form, nullptr);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, c.command);
        // Compared whole, so a second box after the refusal would fail the case too.
        EXPECT_EQ(Boxes(), QString::fromUtf8(c.warning));
    }

    m_frames.clear();
    Db().ExecuteSQL(u"UPDATE Ohrozeni SET nShp = 5"_s);
    B* form = OpenArea(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, kNazZpr), u"Hasiči, Alfa"_s);
    EXPECT_EQ(Text(form, kNazOhrozeni), u"Požár"_s);
    EXPECT_EQ(Text(form, kNazShp), u"Les"_s);
    ZyrSendCommand(form, kNewBuilding);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kPasted);
    TypeAndCommit(*form, kNazBudovy, u"Sklad"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The row links threat 1 with building 1, found by the name "Sklad"; the table was empty
    // before the save.
    EXPECT_EQ(Rows(u"SELECT nOhrozeni, nBudovy FROM OhrozBud"_s), QStringList{u"1|1"_s});
    // Events posted during the save are worked off before the list is counted.
    QApplication::processEvents();
    EXPECT_EQ(form->GetBuildingsList()->GetRowCount(), 1);

    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdRecountBuildingPersons);
    EXPECT_TRUE(Boxes().endsWith(u"Počty ohrožených osob v budovách byly přepočítány !"_s)) << Boxes().toStdString();
    Grab(form, u"1560"_s);
}

// The map area "Les" is the triangle (100,100) (120,100) (100,120); building "Sklad" stands at
// (105,105) inside it, building "Dílna" at (118,118) outside it, and the threat lists "Dílna" so far.
TEST_P(ThreatFormViewTest, TheBuildingsOfTheMapAreaReplaceTheListAfterTheWizardsFinish)
{
    // Kept outside the loop because these statements need the own node only; none of them contains
    // the mark for the other node.
    const QString node = QString::number(m_nOwnNode);
    // Poradi puts the three corners of the area in order. Inside the triangle the distances from
    // 100 in X and Y add up to at most 20: "Sklad" gives 5 + 5 = 10, "Dílna" 18 + 18 = 36. Both
    // points lie within the square from 100 to 120, so a search that stopped at the bounding
    // rectangle would take "Dílna" as well and fail here. Each building reaches its point through
    // its own nShp.
    for (QString sql : {
             u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES (8, 'G-SHP-8', #, 0, 'S', 'A'), "
             "(9, 'G-SHP-9', #, 0, 'D', 'A')"_s,
             u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (1, 'G-SO-1', #, 5, 6), "
             "(2, 'G-SO-2', #, 8, 3), (3, 'G-SO-3', #, 9, 3)"_s,
             u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, Y) "
             "VALUES (1, 'G-SD-1', #, 1, 1, 0, 0, 100, 100), (2, 'G-SD-2', #, 1, 1, 0, 1, 120, 100), "
             "(3, 'G-SD-3', #, 1, 1, 0, 2, 100, 120), (4, 'G-SD-4', #, 2, 1, 0, 0, 105, 105), "
             "(5, 'G-SD-5', #, 3, 1, 0, 0, 118, 118)"_s,
             u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, Ulice) VALUES (1, 'G-A-1', #, 'Brno', 'Husova 5')"_s,
             u"UPDATE Budovy SET nAdresy = 1, nShp = 8 WHERE nBudovy = 1"_s,
             u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy, nShp) VALUES "
             "(2, 'G-B-2', #, 'Dílna', 1, 9)"_s,
             u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES (1, 'G-OB-1', #, 1, 2)"_s,
             u"UPDATE Ohrozeni SET nShp = 5"_s,
         })
        Db().ExecuteSQL(sql.replace(u'#', node));
    RiskTestProgress progress;
    // Cancel comes first, because it must leave the list as it was; after Finish the row for
    // "Dílna" is gone and there would be nothing left to compare.
    for (const bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "Finish" : "Cancel");
        m_frames.clear();
        B* form = OpenArea(1);
        ASSERT_NE(form, nullptr);
        m_boxes.m_texts.clear();
        QStringList shown;
        // The command further down does not return until the wizard closes. The timer therefore
        // has to be started before it and fires inside the wizard's own event loop. Taking shown
        // by reference is possible for the same reason: the test is still waiting in that command
        // when the lambda runs.
        QTimer::singleShot(0, CaseObject(), [finish, &shown] {
            auto* sheet = dynamic_cast<CWizMapBudovy*>(QApplication::activeModalWidget());
            // If another window or none is active, the failure is recorded and the lambda returns
            // without touching a wrong widget.
            if (!sheet) {
                ADD_FAILURE() << "no wizard";
                return;
            }
            // The texts are copied while the wizard is open and compared after it has closed.
            for (const int id : {kNazShp, kNazZpr, kNazOhrozeni})
                shown << ZyrGetWindowText(sheet->m_pageInfo.GetControl(id));
            // Finish is pressed on the first page: the area, processor and threat are already
            // known, so there is nothing the wizard still has to ask.
            if (finish)
                qobject_cast<QPushButton*>(ZyrFindControl(sheet, kCmdWizFinish))->click();
            else
                ZyrSendCommand(sheet, kCmdCancel);
        });
        ZyrSendCommand(form, kBuildingsFromArea);
        // An empty list here would also reveal that the timer had not found the wizard.
        EXPECT_EQ(shown, (QStringList{u"Les"_s, u"Hasiči, Alfa"_s, u"Požár"_s}));
        QApplication::processEvents();
        if (finish) {
            // The number in brackets is the count of buildings added: "Sklad" alone lies in the
            // area.
            EXPECT_EQ(Boxes(), u"Podle mapové plochy byly úspěšně přidány budovy nebo areály ! (1)"_s);
            EXPECT_EQ(Rows(u"SELECT nOhrozeni, nBudovy FROM OhrozBud"_s), QStringList{u"1|1"_s});
        } else {
            EXPECT_EQ(Boxes(), QString());
            // Threat 1 with building 2, the row from the setup, unchanged and without any message.
            EXPECT_EQ(Rows(u"SELECT nOhrozeni, nBudovy FROM OhrozBud"_s), QStringList{u"1|2"_s});
        }
        // The count is 1 either way, "Dílna" before and "Sklad" after, so the queries above are
        // what tells the two outcomes apart.
        EXPECT_EQ(form->GetBuildingsList()->GetRowCount(), 1);
    }
}

// The threat lists building "Sklad", where person "Novák" lives; group 7 "Hlídky" exists. The
// wizard writes him into a new group or into the group found, and the group's forces open.
TEST_P(ThreatFormViewTest, ThePersonsOfTheThreatenedBuildingsGoIntoTheGroupTheWizardChooses)
{
    const QString node = QString::number(m_nOwnNode);
    // The person is tied to the building through the address: building 1 and the permanent address
    // of person 1 both point to address 1. Without either of the two updates the wizard would have
    // nobody to add.
    for (QString sql : {
             u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES (1, 'G-A-1', #, 'Brno', "
             "'60200', 'Husova 5')"_s,
             u"UPDATE Budovy SET nAdresy = 1 WHERE nBudovy = 1"_s,
             u"UPDATE Osoby SET nAdresyTrv = 1 WHERE nOsoby = 1"_s,
             u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES (1, 'G-OB-1', #, 1, 1)"_s,
             u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES (7, 'G-G-7', #, 'H', "
             "'Hlídky')"_s,
         })
        Db().ExecuteSQL(sql.replace(u'#', node));
    // click goes through the real button and has no effect on a disabled one, so a page that does
    // not let the user go on holds the test back as well.
    const auto press = [](CWizMapOsoby& sheet, int button) {
        qobject_cast<QPushButton*>(ZyrFindControl(&sheet, button))->click();
    };
    // The radio buttons have consecutive ids starting at kWizMapOsobyFirstChoice, and choice
    // counts from 0: choice 2 is the third button.
    const auto choose = [](CZyrPropertyPageEx& page, int choice) {
        qobject_cast<QRadioButton*>(page.GetControl(kWizMapOsobyFirstChoice + choice))->setChecked(true);
    };
    const struct
    {
        const char* name;
        // Runs inside the open wizard. It may leave the wizard open, in which case the caller
        // cancels it.
        std::function<void(CWizMapOsoby&)> steps;
        // The group written, none when the wizard was left.
        QString group;
        // The default is the message of a successful run with one person added; the case that is
        // refused gives its own text instead.
        QString shown = u"Podle ohrožených budov byly úspěšně přidány ohrožené osoby! (1)"_s;
    } cases[] = {
        {"a new group",
         [&](CWizMapOsoby& sheet) {
             press(sheet, kCmdWizNext);
             // No choice is made on the selection page, so its preset option leads to the page for
             // a new group.
             press(sheet, kCmdWizNext);
             TypeInto(sheet.m_add.GetControl(kNazSkupiny), u"Požár Brno"_s);
             press(sheet, kCmdWizFinish);
         },
         u"Požár Brno"_s},
        {"the group found",
         [&](CWizMapOsoby& sheet) {
             press(sheet, kCmdWizNext);
             choose(sheet.m_sel, 2);
             press(sheet, kCmdWizNext);
             // The typed text is a part of the name in lower case, so the search must find
             // "Hlídky" without regard to case or to the rest of the word.
             TypeInto(sheet.m_query.GetControl(kNazSkupiny), u"hlíd"_s);
             press(sheet, kCmdWizNext);
             CSkupinyList* list = sheet.m_list.GetList();
             // An ASSERT in this lambda leaves the lambda alone. The wizard is then still visible
             // and is cancelled by the caller, so a failure does not block the run.
             ASSERT_EQ(list->GetRowCount(), 1);
             list->SelectRow(0);
             press(sheet, kCmdWizFinish);
         },
         u"Hlídky"_s},
        // A name of the node's groups keeps the wizard on its page; it is cancelled then.
        {"a new group under a name in use",
         [&](CWizMapOsoby& sheet) {
             press(sheet, kCmdWizNext);
             press(sheet, kCmdWizNext);
             TypeInto(sheet.m_add.GetControl(kNazSkupiny), u"Hlídky"_s);
             press(sheet, kCmdWizFinish);
             EXPECT_TRUE(sheet.isVisible());
         },
         QString(), u"Název skupiny 'Hlídky' již existuje, zvolte prosím jiný název !"_s},
    };
    RiskTestProgress progress;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the person's membership written by the case before, so each case starts with him
        // in no group. The groups stay, and the last case depends on that: "Hlídky" must still
        // exist to be refused as a name.
        Db().ExecuteSQL(u"DELETE FROM AnZdroje"_s);
        m_frames.clear();
        B* form = OpenArea(1);
        ASSERT_NE(form, nullptr);
        m_boxes.m_texts.clear();
        // Created anew in each round, so the openings counted below belong to this case.
        COpenRecorder recorder;
        bool shown = false;
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* sheet = dynamic_cast<CWizMapOsoby*>(QApplication::activeModalWidget());
            if (!sheet) {
                ADD_FAILURE() << "no wizard";
                return;
            }
            shown = true;
            c.steps(*sheet);
            // A wizard left open would keep the command below from returning, and the test would
            // hang.
            if (sheet->isVisible())
                ZyrSendCommand(sheet, kCmdCancel);
        });
        ZyrSendCommand(form, kFullRestore);
        // Tells a wizard that did not appear from one whose steps went wrong.
        EXPECT_TRUE(shown);
        EXPECT_EQ(Boxes(), c.shown);
        // Read through the join, so the group's name is checked on the record that was actually
        // given to the person, not merely as existing in Skupiny.
        const QStringList group = Rows(u"SELECT Skupiny.nSkupiny, NazSkupiny FROM AnZdroje JOIN Skupiny ON "
                                       "Skupiny.nSkupiny = AnZdroje.nSkupiny WHERE AnZdroje.nOsoby = 1"_s);
        // After a cancelled wizard the person is in no group and no list of forces opens.
        if (c.group.isEmpty()) {
            EXPECT_EQ(group, QStringList());
            EXPECT_TRUE(recorder.m_opened.empty());
            continue;
        }
        ASSERT_EQ(group.size(), 1);
        // A row reads like "7|Hlídky": section from 1 gives the name, and section 0 to 0 further
        // down gives the key that the opened list must carry in its context.
        EXPECT_EQ(group[0].section(u'|', 1), c.group);
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.m_opened[0].templateId, kTplZdrojeSilyList);
        EXPECT_EQ(QString::number(recorder.m_opened[0].context.CurSkupiny), group[0].section(u'|', 0, 0));
    }
}

// The bodies of TEST_P run through an instantiation of their suite. gtest combines the two when it
// registers the tests at startup, so the test that follows this line takes part too.
ZYR_INSTANTIATE_DATABASE_TESTS(ThreatFormViewTest);

TEST_P(ThreatFormViewTest, TheStoredRiskIndexesShowAndAnEvaluationThatChangesNothingWritesNothing)
{
    // Band 1 "Vysoké", index 3, is the stored grade of the threat and of its consequence "Oheň".
    for (QString sql : {
             // One band carries two texts, "Vysoké" for a threat and "Střední" for a consequence,
             // so a form that read the wrong one of the two columns would be noticed. The impact
             // 10 beside 5 agrees with the coefficient 2 that the threat refers to, and 12 with
             // its frequency class.
             u"INSERT INTO RizHodn (nRizHodn, gRizHodn, nUzlu, UrovRizRokVetsi, UrovRizDenVetsi, IndexRiz, "
             "TextRizOhrozDusl, TextRizOhrozeni) VALUES (1, 'G-RH-1', #, 1, 0.003, 3, 'Střední', 'Vysoké')"_s,
             u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, Dopad, DopadVyp, "
             "JeDopadPrum, nRizHodn) VALUES (1, 'G-OD-1', #, 1, 2, 5, 10, 'A', 1)"_s,
             u"UPDATE Ohrozeni SET nRizHodnSum = 1, nKoefDopadNas = 1, nMnoRok = 1, MnoRok = 12 WHERE nOhrozeni = 1"_s,
         })
        Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
    F* form = OpenThreat(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, kTextRizSum), u"Vysoké"_s);
    EXPECT_EQ(Text(form, kIndexRizSum), u"3"_s) << "the threat's risk index";
    EXPECT_EQ(Text(form, kTextRiz), u"Střední"_s);
    EXPECT_EQ(Text(form, kIndexRiz), u"3"_s) << "the consequence's risk index";
    // Impacts show their three decimals, the frequency as typed.
    EXPECT_EQ(Text(form, kDopad), u"5,000"_s);
    EXPECT_EQ(Text(form, kDopadVyp), u"10,000"_s);
    EXPECT_EQ(Text(form, kMnoRok), u"12"_s);

    // The first evaluation may still change the stored values. It brings them to what the program
    // computes, so that the second has nothing left to change.
    ZyrSendCommand(form, kEvaluate);
    ASSERT_TRUE(Boxes().endsWith(u"Ohrožení bylo vyhodnoceno !"_s)) << Boxes().toStdString();
    // The update date serves as the mark of a write: it is cleared in both tables by SQL, and a
    // record written by the second evaluation would have it filled again.
    Db().ExecuteSQL(u"UPDATE OhrozDusl SET w_datupd = NULL"_s);
    Db().ExecuteSQL(u"UPDATE Ohrozeni SET w_datupd = NULL"_s);
    ZyrSendCommand(form, kEvaluate);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OhrozDusl WHERE w_datupd IS NOT NULL"_s), QStringList{u"0"_s})
        << "a consequence whose computed texts are the stored ones is not written";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Ohrozeni WHERE w_datupd IS NOT NULL"_s), QStringList{u"0"_s});
}

} // namespace ZYR_UNITY_ID
} // namespace
