/*
 * Runs the stock event form and the event list against a real test database, with recorders in
 * place of message boxes and opened windows. SetUp plants one solver with a simulated and a real
 * solution and one event; the tests type into controls, send commands and then compare the tables,
 * the recorded messages and the recorded openings. Rows and messages pile up within one test, so
 * the order of cases matters and the recorders are cleared before a step whose output is to be
 * counted. The current measure in the parameters decides what the form shows when it opens.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/records/view/EvidUdalForm.h"
#include "stock/records/view/EvidUdalList.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QAbstractButton>
#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Solver "Štáb" of "Hasiči" with the simulated solution 10 "Cvičení" and the real one 11 "Povodeň"; event 20
// "KS-2" of solution 11.
class StockEventViewTest : public RegisterViewTest
{
protected:
    // The rows go in from parent to child, since each carries the key of the one before: Org 1,
    // Res 4 with nOrg 1, AnPrj 10 and 11 with nRes 4, Udal 20 with nAnPrj 11.
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString kind = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (4, 'G-R-4', %1, 1, 'Štáb')"_s.arg(node));
        // KodReseni 0 marks solution 10 as simulated and 1 marks solution 11 as real; the expected
        // kinds below rest on these two codes.
        Db().ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, KodReseni, IdeAnPrj, NazAnPrj) "
                        "VALUES (10, 'G-AP-10', %1, %2, 4, 0, 'U1', 'Cvičení'), "
                        "(11, 'G-AP-11', %1, %2, 4, 1, 'U2', 'Povodeň')"_s.arg(node, kind));
        Db().ExecuteSQL(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, KodReseni, IdeEvidUdal, NazEvidUdal) VALUES "
                        "(20, 'G-U-20', %1, 11, 1, 'KS-2', 'Povodeň na Labi')"_s.arg(node));
        // Starts with no current measure, so a form gets one only in a test that sets it.
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurAnPrj(0);
    }
    CEvidUdalForm* OpenForm(const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsUdal>(m_frames, new CEvidUdalForm, kTplEvidUdalForm, filter);
    }
    // Filter "1 = 0" matches no row, so the form starts without a record. The command is sent only
    // if the form is not already in the new state, and a form that fails to reach that state comes
    // back as nullptr, which leaves callers one condition to assert.
    CEvidUdalForm* OpenNew()
    {
        Param().SetCurNode(m_nOwnNode);
        auto* form = OpenInFrame<CRsUdal>(m_frames, new CEvidUdalFormAdd, kTplEvidUdalFormAdd, u"1 = 0"_s);
        if (form && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        return form && form->GetState() == CZyrRecordView::kNew ? form : nullptr;
    }
    CEvidUdalList* OpenList()
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsUdal>(m_frames, new CEvidUdalList, kTplEvidUdalList, QString());
    }
    // The assertion ends this helper only, not the test that called it. An id whose control is
    // missing or is no button fails here with the id in the message.
    static void Check(CZyrRecordView* form, int id)
    {
        auto* button = dynamic_cast<QAbstractButton*>(form->GetControl(id));
        ASSERT_TRUE(button) << id;
        button->click();
    }
    // Searches by record key, because row positions shift when rows are deleted. The result -1
    // means that the list has no such row, which the delete test uses as its proof.
    static int RowOf(const CZyrListView& list, long key)
    {
        for (int row = 0; row < list.GetRowCount(); ++row) {
            if (list.GetRowKey(row) == key)
                return row;
        }
        return -1;
    }
    // Joins the recorded messages with '|', so comparing with one full text also proves that no
    // second box appeared, and an empty result that none did.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// Builds the message for an empty required field: "Název řešení" gives Pole "Název řešení" není
// vyplněné !
QString Required(const char* caption)
{
    return u"Pole \"%1\" není vyplněné !"_s.arg(QString::fromUtf8(caption));
}

// The solver's organisation, the solver, the kind and the measure are named together or not at all; the number is
// required, and a number or name the node has is refused.
TEST_P(StockEventViewTest, TheMeasureIsNamedWholeOrNotAtAllAndTheNumberAndNameAreUnique)
{
    const QString kind = u"V poli 'Typ události' musí být některý stav zvolen !"_s;
    // Keeps the text before the first placeholder, so the comparison does not depend on what the
    // message fills in after it.
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    // A case with an empty refusal must save and is compared with its saved text; the others must
    // leave the table as it was. Accepted cases stand last because their rows stay for the rest of
    // the test: KS-9 stored earlier would turn the refused KS-9 cases into duplicates. The number
    // "ks-2" against the stored KS-2 shows that letter case does not make a number new.
    const struct
    {
        const char* title;
        QString number;
        QString name;
        QString organisation;
        QString solver;
        // The id of the button to click; 0 clicks none and leaves the kind unchosen.
        int kind;
        QString measure;
        QString refusal;
        // The four selected columns joined with '|', a database null written as <NULL>.
        QString saved;
    } cases[] = {
        {"only the solver",
         u"KS-9"_s,
         {},
         {},
         u"Štáb"_s,
         0,
         {},
         Required("Název organizace řešící krizovou situaci"),
         {}},
        {"only the kind",
         u"KS-9"_s,
         {},
         {},
         {},
         kSkutecna,
         {},
         Required("Název organizace řešící krizovou situaci"),
         {}},
        {"only the measure",
         u"KS-9"_s,
         {},
         {},
         {},
         0,
         u"Cvičení"_s,
         Required("Název organizace řešící krizovou situaci"),
         {}},
        {"no kind", u"KS-9"_s, {}, u"Hasiči"_s, u"Štáb"_s, 0, {}, kind, {}},
        {"no measure", u"KS-9"_s, {}, u"Hasiči"_s, u"Štáb"_s, kSimulovana, {}, Required("Název řešení"), {}},
        {"no number", {}, u"Sucho"_s, {}, {}, 0, {}, Required("Evid.č.kriz.sit."), {}},
        {"the number again", u"ks-2"_s, u"Sucho"_s, {}, {}, 0, {}, duplicate, {}},
        {"the name again", u"KS-9"_s, u"Povodeň na Labi"_s, {}, {}, 0, {}, duplicate, {}},
        {"no measure at all", u"KS-9"_s, u"Sucho"_s, {}, {}, 0, {}, {}, u"KS-9|Sucho|<NULL>|<NULL>"_s},
        {"the whole measure",
         u"KS-10"_s,
         u"Cvičení 2024"_s,
         u"Hasiči"_s,
         u"Štáb"_s,
         kSimulovana,
         u"Cvičení"_s,
         {},
         u"KS-10|Cvičení 2024|10|0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CEvidUdalForm* form = OpenNew();
        ASSERT_TRUE(form) << Boxes().toStdString();
        // Drops whatever opening the form may have said, so that the messages checked below come
        // from the input and the save.
        m_boxes.m_texts.clear();
        const QString before = Rows(u"SELECT COUNT(*) FROM Udal"_s).join(QString());
        ::Type(*form, kIdeEvidUdal, c.number);
        ::Type(*form, kNazEvidUdal, c.name);
        ::Type(*form, kNazOrg, c.organisation);
        ::Type(*form, kNazRes, c.solver);
        // The kind is clicked before the measure is typed and committed, so the name is entered
        // with its kind already chosen.
        if (c.kind)
            Check(form, c.kind);
        ::TypeAndCommit(*form, kNazAnPrj, c.measure);
        ZyrSendCommand(form, kCmdSave);
        if (!c.refusal.isEmpty()) {
            // Looks for a part of the text, since the duplicate message is known only up to its
            // placeholder. The unchanged count shows that the refusal came before a row was
            // written.
            EXPECT_TRUE(Boxes().contains(c.refusal)) << Boxes().toStdString();
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Udal"_s).join(QString()), before);
            continue;
        }
        EXPECT_EQ(Boxes(), QString());
        // For KS-10 the typed name "Cvičení" must have become key 10 and the simulated kind code
        // 0, hence "KS-10|Cvičení 2024|10|0".
        EXPECT_EQ(Rows(u"SELECT IdeEvidUdal, NazEvidUdal, nAnPrj, KodReseni FROM Udal WHERE IdeEvidUdal = '%1'"_s.arg(
                      c.number)),
                  QStringList{c.saved});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj"_s), QStringList{u"2"_s}) << "the measure is found, not made";
    }
}

// Opened for a measure without an event, the form makes it with a number of the time and shows it; opened for
// one with an event, it shows that one and opens the measure's own form.
TEST_P(StockEventViewTest, OpenedForAMeasureTheFormShowsItsEventMadeIfMissing)
{
    // Measure 10 has no event yet. The form is opened with an empty filter, so the current measure
    // is what leads it to a record.
    Param().SetCurAnPrj(10);
    CEvidUdalForm* form = OpenForm(QString());
    ASSERT_TRUE(form) << Boxes().toStdString();
    const QStringList made = Rows(u"SELECT IdeEvidUdal, NazEvidUdal, KodReseni FROM Udal WHERE nAnPrj = 10"_s);
    // Exactly one row must exist before made[0] is read below.
    ASSERT_EQ(made.size(), 1);
    const QString number = made[0].section(u'|', 0, 0);
    EXPECT_TRUE(QRegularExpression(u"^\\d{8}$"_s).match(number).hasMatch()) << number.toStdString();
    // The name repeats the number, and the code 0 agrees with the simulated measure 10: number
    // 12345678 gives "12345678|Událost 12345678|0".
    EXPECT_EQ(made[0], u"%1|Událost %1|0"_s.arg(number));
    EXPECT_EQ(Text(form, kIdeEvidUdal), number);
    // The solution and the organisation are not stored in the event row; they are reached from it
    // through AnPrj 10, Res 4 and Org 1.
    EXPECT_EQ(Text(form, kNazAnPrj), u"Cvičení"_s);
    EXPECT_EQ(Text(form, kNazOrg), u"Hasiči"_s);
    GrabWindow(*form->window(), u"EvidUdalForm"_s);

    Param().SetCurAnPrj(11);
    form = OpenForm(QString());
    ASSERT_TRUE(form);
    EXPECT_EQ(Text(form, kIdeEvidUdal), u"KS-2"_s);
    // Event 20 and the one made for measure 10 add up to 2; a third row would mean that the form
    // made an event although measure 11 had one.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Udal"_s), QStringList{u"2"_s});
    // "O řešení více ..." opens the solution's form for that measure.
    COpenRecorder recorder;
    ZyrSendCommand(form, kCmdAnPrjVice);
    ASSERT_EQ(recorder.m_opened.size(), 1u);
    EXPECT_EQ(recorder.Last().templateId, kTplMimUdalForm);
    // The measure travels in the context of the opening, so the other form knows which solution to
    // show.
    EXPECT_EQ(recorder.Last().context.CurAnPrj, 11);
}

// The picker of the measure wants a kind first and then lists the solutions of that kind; the overview of
// receipts and issues is limited to the event's number, or shows all after a warning.
TEST_P(StockEventViewTest, ThePickerWantsAKindAndTheOverviewTakesTheNumber)
{
    COpenRecorder recorder;
    CEvidUdalForm* form = OpenNew();
    ASSERT_TRUE(form) << Boxes().toStdString();
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdPickAnPrj);
    // With no kind chosen the command ends in this one message, and the empty recorder shows that
    // no picker was opened.
    EXPECT_EQ(Boxes(), u"V poli 'Typ události' musí být některý stav zvolen !"_s);
    EXPECT_TRUE(recorder.m_opened.empty());
    Check(form, kSkutecna);
    ZyrSendCommand(form, kCmdPickAnPrj);
    ASSERT_EQ(recorder.m_opened.size(), 1u);
    // The template depends on the kind: the real one leads to this list of solutions.
    EXPECT_EQ(recorder.Last().templateId, kTplUdalostiListSku);
    EXPECT_TRUE(recorder.Last().Pick());

    // The number goes into the filter as a quoted SQL text, so the apostrophe in 4'03 must come
    // out doubled. An empty number gives an empty filter together with the warning.
    const struct
    {
        QString number;
        QString warning;
        QString filter;
    } cases[] = {
        {u"4'03"_s, {}, u"IdeEvidUdal = '4''03'"_s},
        {{}, u"Budou zobrazeny všechny příjmy a výdeje,\nprotože není vyplněno číslo krizové situace !"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        m_boxes.m_texts.clear();
        // The recorder still holds the picker or the previous overview, which would spoil the
        // count of 1 below.
        recorder.m_opened.clear();
        ::Type(*form, kIdeEvidUdal, c.number);
        // The new event has not been saved at this point, so the filter is taken from what the
        // form holds and not from a stored row.
        ZyrSendCommand(form, kPrijmyVydejeUzly);
        EXPECT_EQ(Boxes(), c.warning);
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.Last().templateId, kTplEvidDoklPolPohList);
        EXPECT_EQ(recorder.Last().Filter(), c.filter);
    }
}

// The list names the kind of each event's measure; deleting an event takes its pictures, drawings, reports and
// plans along, and an event that a stock document names stays with the message naming the documents' table.
TEST_P(StockEventViewTest, TheListNamesTheKindAndADeleteTakesTheEventsRowsUnlessADocumentNamesIt)
{
    const QString node = QString::number(m_nOwnNode);
    // KS-3 is inserted without KodReseni, yet the list must call it Simulovaná, which is the kind
    // of its measure 10. KS-4 has no measure, so its four joined columns stay empty.
    Db().ExecuteSQL(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal, NazEvidUdal) VALUES "
                    "(21, 'G-U-21', %1, 10, 'KS-3', 'Cvičení'), (22, 'G-U-22', %1, NULL, 'KS-4', 'Sucho')"_s.arg(node));
    // This row and the next three hang on event 21, one in each table that the deletion has to
    // empty.
    Db().ExecuteSQL(
        u"INSERT INTO UdalObr (nUdalObr, gUdalObr, nUzlu, nUdal) VALUES (30, 'G-UO-30', %1, 21)"_s.arg(node));
    Db().ExecuteSQL(
        u"INSERT INTO UdalZakr (nUdalZakr, gUdalZakr, nUzlu, nUdal) VALUES (31, 'G-UZ-31', %1, 21)"_s.arg(node));
    Db().ExecuteSQL(
        u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, NazHlas) VALUES (32, 'G-H-32', %1, 21, 1, 'H')"_s.arg(
            node));
    Db().ExecuteSQL(
        u"INSERT INTO Kp (nKp, gKp, nUzlu, nUdal, NazKp) VALUES (33, 'G-K-33', %1, 21, 'Plán')"_s.arg(node));
    // A document that names event 20 is what blocks the second deletion.
    Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, nUdal) VALUES "
                    "(34, 'G-ED-34', %1, 0, 20)"_s.arg(node));
    CEvidUdalList* list = OpenList();
    ASSERT_TRUE(list) << Boxes().toStdString();
    GrabWindow(*list->window(), u"EvidUdalList"_s);
    EXPECT_EQ(
        Cells(*list, {u"IdeEvidUdal"_s, u"varNazKodReseni"_s, u"NazAnPrj"_s, u"Res.NazRes"_s, u"Org.NazOrg"_s}),
        (QStringList{u"KS-2|Skutečná|Povodeň|Štáb|Hasiči"_s, u"KS-3|Simulovaná|Cvičení|Štáb|Hasiči"_s, u"KS-4||||"_s}));

    m_boxes.m_answer = EZyrAnswer::Yes;
    list->SetCurrentRow(RowOf(*list, 21));
    ZyrSendCommand(list, kCmdDelete);
    EXPECT_EQ(RowOf(*list, 21), -1) << Boxes().toStdString();
    // Each text is appended after FROM. Udal needs its condition because other events remain,
    // while the four other tables must end up empty.
    for (const char* table : {"Udal WHERE nUdal = 21", "UdalObr", "UdalZakr", "Hlas", "Kp"})
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM "_s + QLatin1String(table)), QStringList{u"0"_s}) << table;

    m_boxes.m_texts.clear();
    list->SetCurrentRow(RowOf(*list, 20));
    ZyrSendCommand(list, kCmdDelete);
    // The answer is still Yes from the first deletion, so what keeps the event is the reference
    // and not the reply to the question.
    EXPECT_TRUE(Boxes().contains(ZyrFormatString(kStrReferencedRow, u"Předávací protokoly"_s)))
        << Boxes().toStdString();
    EXPECT_NE(RowOf(*list, 20), -1);
    EXPECT_EQ(Rows(u"SELECT nUdal FROM Udal WHERE nUdal = 20"_s), QStringList{u"20"_s});
}

// The TEST_P bodies are only patterns; they run through this instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(StockEventViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
