/*
 * Runs the event form against a database seeded by the fixture. Each test opens the form on a
 * solution through OpenState, sends it button commands, and checks the control texts, the message
 * boxes, the recorded openings of other views and the rows read back from the tables. Solution 10
 * starts without an event, solution 11 has event 20 of the own node, and solution 12 has event 21
 * of another node. The current solution and the report memory reach the form through the shared
 * parameters, so a test sets them before the step that reads them.
 */
#include "measures/forms/view/UdalForm.h"

#include "codelists/RsObr.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/PngBytes.h"
#include "measures/RsUdal.h"
#include "measures/forms/view/HlasSitCtrlList.h"
#include "measures/forms/view/tests/EventViewsTest.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/ViewTestKit.h"

namespace {
namespace ZYR_UNITY_ID {

using F = CUdalForm;

// Beside the solutions: a report of the own node's event 20, an event 21 of another node for
// solution 12 with its report, and a picture with its image.
class UdalFormTest : public EventViewsTest
{
protected:
    void SetUp() override
    {
        EventViewsTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be asked for here. Otherwise the inserts below would run without a prepared database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Event 21 carries the other node's key, which is what makes the form treat solution 12 as
        // foreign.
        Db().ExecuteSQL(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal) VALUES "
                        "(21, 'G-U-21', %1, 12, 'KS-3')"_s.arg(m_nOtherNode));
        // Each event gets exactly one report here, 30 for event 20 and 31 for event 21. The row
        // counts and keys expected in the tests rest on that.
        Db().ExecuteSQL(
            u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, NazHlas) VALUES "
            "(30, 'G-H-30', %1, 20, 1, 'První hlášení'), (31, 'G-H-31', %2, 21, 1, 'Cizí hlášení')"_s.arg(m_nOwnNode)
                .arg(m_nOtherNode));
        Db().ExecuteSQL(
            u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (60, 'G-O-60', %1, 'Foto', 'O1')"_s.arg(
                m_nOwnNode));
        // The image goes in through the recordset, since its bytes are binary and not SQL text.
        // Row 60 must already exist, because the key filter has to find it before Edit and Update
        // can write to it.
        CRsObr stored;
        stored.InitializeWithoutLookups();
        stored.SetKeyFilter(60);
        ASSERT_TRUE(stored.Open());
        stored.Edit();
        stored.m_DataObr.SetData(PngBytes());
        ASSERT_TRUE(stored.Update());
    }
    // The form finds its event by the current solution in the parameters, so that is set before
    // the opening. The result is null when the form refuses to open, as for solution 0.
    F* OpenState(long solution)
    {
        Param().SetCurAnPrj(solution);
        return OpenInFrame<CRsUdal>(m_frames, new F, kTplUdalForm, QString());
    }
    // With no message box shown this gives an empty text, so a comparison fails normally instead
    // of taking the last element of an empty list.
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }
};

// Stands in for the new-report command: makes report 40 of the event it is asked for, as the command would;
// every other view opens.
bool MakeReport(long node, int nTemplateId, CZyrParamCreate* pParam)
{
    // The cast gives null for a request of another type, and such an opening is let through below
    // without writing anything.
    auto* request = dynamic_cast<CQelCommandParam*>(pParam);
    if (nTemplateId != kCmdInsertSituationReport || !request)
        return true;
    // The command writes on the application's connection.
    CZyrRecordset::GetAppDatabase()->ExecuteSQL(
        u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, NazHlas) VALUES "
        "(40, 'G-H-40', %1, %2, 2, 'Nové hlášení')"_s.arg(node)
            .arg(request->m_nOwnerKey));
    // The key travels back in the request object itself. The form takes it from there to open the
    // new report.
    request->m_nNewKey = 40;
    return true;
}

TEST_P(UdalFormTest, TheStateOfASolutionWithoutItsEventRecordCreatesItOnce)
{
    // The first opening writes the missing event record, in the own node.
    F* form = OpenState(10);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nAnPrj, nUzlu FROM Udal WHERE nAnPrj = 10"_s), QStringList{u"10|%1"_s.arg(m_nOwnNode)});
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazAnPrjHlv)), u"Cvičení"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazOwner)), u"Štáb, Hasiči"_s);
    // Opening the same solution again must find the record made above, so the count stays at 1
    // instead of going to 2.
    ASSERT_TRUE(OpenState(10));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Udal WHERE nAnPrj = 10"_s), QStringList{u"1"_s});
    // A solution with its record shows that one, its reports listed.
    form = OpenState(11);
    ASSERT_TRUE(form);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeEvidUdal)), u"KS-2"_s);
    // The reports list lies in its tab under the event's fields, as the tab page lays it out.
    QWidget* reports = form->GetControl(kSirkaVteriny);
    ASSERT_TRUE(reports);
    EXPECT_GE(reports->y(), 0);
    EXPECT_LT(reports->geometry().bottom(), form->GetControl(kNoveHlaseni)->y());
    ASSERT_TRUE(form->GetReportList());
    EXPECT_EQ(form->GetReportList()->GetRowCount(), 1);
    // Without a solution the record cannot be made and the form does not open.
    EXPECT_FALSE(OpenState(0));
    EXPECT_FALSE(OpenState(999));
}

TEST_P(UdalFormTest, AnotherNodesEventRefusesItsReportsToBeMadeOrDeleted)
{
    F* form = OpenState(12);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    RecordOpens();
    // Report 30 is put in the memory so that the third button is refused because of the node. With
    // an empty memory another message would be possible, the one checked in
    // ANewReportIsOpenedOnceItReadsBack.
    Param().SetMemoryHlas(30);
    const struct
    {
        int button;
        QString message;
    } cases[] = {
        {kNoveHlaseni, u"V cizím uzlu nelze vytvořit situační hlášení!"_s},
        {kSmazatHlaseni, u"V cizím uzlu nelze smazat situační hlášení!"_s},
        {kHlaseniZPameti, u"Do cizího uzlu nelze šablonu hlášení nebo situační hlášení uložit!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this a message left by the previous button could be taken for the answer to this
        // one.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, c.button);
        EXPECT_EQ(LastBox(), c.message);
    }
    // The refusals must come before any work: no view or command was opened, and event 21 still
    // has just its seeded report 31.
    EXPECT_TRUE(m_recorder->m_opened.empty());
    EXPECT_EQ(Rows(u"SELECT nHlas FROM Hlas WHERE nUdal = 21"_s), QStringList{u"31"_s});
}

TEST_P(UdalFormTest, ANewReportIsOpenedOnceItReadsBack)
{
    COpenRecorder maker;
    // The callback plays the command's part, and it needs the fixture for the node the new report
    // is written to.
    maker.m_onOpen = [this](int nTemplateId, CZyrParamCreate* pParam) {
        return MakeReport(m_nOwnNode, nTemplateId, pParam);
    };
    F* form = OpenState(11);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The form is given the address of this clock, so the clock has to live as long as commands
    // that may read the time are sent.
    CFixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    form->SetClock(&clock);
    ZyrSendCommand(form, kNoveHlaseni);
    // Two openings in a fixed order: first the command that makes the report, then the report's
    // form filtered to key 40, which the command handed back. The check is fatal because both
    // entries are indexed below.
    ASSERT_EQ(maker.m_opened.size(), 2u);
    EXPECT_EQ(maker.m_opened[0].templateId, kCmdInsertSituationReport);
    const auto* command = maker.m_opened[0].RequestAs<CQelCommandParam>();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->m_nSourceKey, 0);
    EXPECT_EQ(maker.m_opened[1].templateId, kTplHlasSitForm);
    EXPECT_EQ(maker.m_opened[1].Filter(), u"Hlas.nHlas = 40"_s);
    // Seeded report 30 and new report 40 make two rows. The list would still show one if the form
    // had not read its reports again.
    EXPECT_EQ(form->GetReportList()->GetRowCount(), 2) << "the form reloaded its reports";

    // The memory: a report must be chosen before it is stored, and one must be stored to be taken.
    maker.m_opened.clear();
    Param().SetMemoryHlas(0);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kHlaseniZPameti);
    EXPECT_EQ(LastBox(), u"Uložte nejdříve šablonu hlášení nebo situační hlášení do paměti!"_s);
    // A row may still be selected after the reload, and then the command would have a report to
    // store.
    form->GetReportList()->DeselectCurrentRow();
    ZyrSendCommand(form, kHlaseniDoPameti);
    EXPECT_EQ(LastBox(), u"Před uložením hlášení do paměti vyberte, které hlášení chcete dát do paměti!"_s);
    // The row is looked up by key, so the test does not depend on the order of the list.
    form->GetReportList()->SelectRow(form->GetReportList()->FindRowByKey(30));
    ZyrSendCommand(form, kHlaseniDoPameti);
    EXPECT_EQ(Param().GetMemoryHlas(), 30);
    EXPECT_TRUE(maker.m_opened.empty());
}

TEST_P(UdalFormTest, APictureIsAddedInItsOrderAndZoomed)
{
    F* form = OpenState(11);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kNovyObrazekShp));
    // This recordset plays the row chosen in a picker: the exchange below takes picture 60 from it
    // into the form, as a choice in the list would.
    CRsObr photo;
    photo.InitializeWithoutLookups();
    photo.SetKeyFilter(60);
    ASSERT_TRUE(photo.Open());
    form->ExchangeSingleControl(kPickNazObr, &photo, false, nullptr);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazObr)), u"Foto"_s);
    ::Type(*form, kPorUdalObr, u"2"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // The row reads event, picture, order. The typed order 2 is kept although this is the only
    // picture of the event.
    EXPECT_EQ(Rows(u"SELECT nUdal, nObr, PorUdalObr FROM UdalObr"_s), QStringList{u"20|60|2"_s});
    auto* view = dynamic_cast<CZyrPictureView*>(form->GetControl(kObrazek));
    ASSERT_TRUE(view);
    // There is an image to show only because SetUp stored the bytes in picture 60.
    ASSERT_FALSE(view->GetImage().isNull());
    // The starting scale is kept rather than a fixed number. The first command must lower it and
    // the second must bring back exactly this value, so one step each way cancels out.
    const int shown = view->GetScale();
    ZyrSendCommand(form, kZvetsit);
    EXPECT_LT(view->GetScale(), shown);
    ZyrSendCommand(form, kZmensit);
    EXPECT_EQ(view->GetScale(), shown);
}

TEST_P(UdalFormTest, TheDrawingButtonOpensTheShownDrawingAndNothingForANewOne)
{
    // Drawing 70 and its link to event 20 are written before the form opens, so that the form
    // shows the drawing from the start.
    Db().ExecuteSQL(u"INSERT INTO MapZakr (nMapZakr, gMapZakr, nUzlu, NazZakr, IdeZakr) VALUES "
                    "(70, 'G-Z-70', %1, 'Povodeň', 'Z1')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO UdalZakr (nUdalZakr, gUdalZakr, nUdal, nMapZakr, PorUdalZakr) VALUES "
                    "(80, 'G-UZ-80', 20, 70, 1)"_s);
    COpenRecorder recorder;
    F* form = OpenState(11);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazZakr)), u"Povodeň"_s);
    ZyrSendCommand(form, kZakrVice);
    ASSERT_EQ(recorder.m_opened.size(), 1u);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplMapZakrForm);
    // The form finds the drawing by its unique key.
    EXPECT_TRUE(recorder.m_opened[0].Filter().contains(u"'Z1'"_s)) << recorder.m_opened[0].Filter().toStdString();
    // A new drawing has nothing to open yet. The count of openings therefore stays at the 1
    // recorded for the shown drawing.
    ZyrSendCommand(form, kNovyZakres);
    ZyrSendCommand(form, kZakrVice);
    EXPECT_EQ(recorder.m_opened.size(), 1u);
    // Drops the drawing begun above, so the form is not left in the middle of an edit when the
    // test ends.
    ZyrSendCommand(form, kCmdCancelEdit);
}

// The picture and drawing pickers offer the rows of the event's node, also for another node's event.
TEST_P(UdalFormTest, ThePickersOpenTheirListsInTheEventsNode)
{
    const struct
    {
        long solution;
        long node;
    } events[] = {{11, m_nOwnNode}, {12, m_nOtherNode}};
    for (const auto& event : events) {
        F* form = OpenState(event.solution);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        for (const int picker : {kPickNazObr, kPickIdeObr, kPickNazZakr}) {
            SCOPED_TRACE(std::to_string(event.solution) + " " + std::to_string(picker));
            // A fresh recorder for each picker keeps the expected count at 1 and makes entry 0 the
            // opening of this very picker.
            COpenRecorder recorder;
            ZyrSendCommand(form, picker);
            ASSERT_EQ(recorder.m_opened.size(), 1u);
            EXPECT_TRUE(recorder.m_opened[0].Pick());
            // For solution 12 this must be the other node, even though the rest of the fixture
            // works in the own one.
            EXPECT_EQ(recorder.m_opened[0].context.CurNode, event.node);
        }
    }
}

// Parameterized tests run only once they are instantiated; this line does it for the databases.
ZYR_INSTANTIATE_DATABASE_TESTS(UdalFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
