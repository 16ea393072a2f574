/*
 * Runs the plan computation on one small project and checks the lists against the tables it wrote.
 * SetUp inserts the data and computes the plan; Open sets the context and then makes the list,
 * Enter records what a row would open, and Cells and Captions read what is shown. The context is
 * shared by the lists of a test, so it is set anew before a list is made. Tests that change the
 * quantities have to compute the plan again, while a changed solution kind is read from the
 * project itself.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/util/NumberText.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystVazby.h"
#include "measures/RsAnVystZdroje.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/plans/view/AnVystBilList.h"
#include "measures/plans/view/AnVystHranyList.h"
#include "measures/plans/view/AnVystPrjList.h"
#include "measures/plans/view/AnVystVazbyList.h"
#include "measures/plans/view/AnVystZdrojeList.h"
#include "measures/plans/view/OpaKpReadForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "risk/view/RiskCaptionIds.h"

#include <QApplication>
#include <algorithm>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The contexts a plan list opens in: inside the project form of measure 70 (its key), or alone as
// an overview of every main project of processor 5 or of solver 7.
enum class EContext
{
    // The values 0, 1 and 2 appear in the trace texts, and in the names of the saved pictures.
    MainProject,
    Processor,
    Solver,
};

// Measure 70 of processor 5 (organisation "Krajský úřad") and solver 7 ("Hasiči"), starting on
// 1.1.2026 08:00, with its procedure 71, in which task 81 of an hour needs 3 of means 40 and two
// persons of force 42 and is followed by task 84 of an hour that needs 1 of means 40; the
// measure's own task 83 of half an hour consumes 4 of means 41. The plans are those the plan
// computation writes.
class PlanListsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends just that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // Organisations come first, as the processor and the solver inserted next refer to them by
        // key.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (6, 'G-ORG-6', %1, 'Krajský úřad'), "
             "(8, 'G-ORG-8', %1, 'Hasiči')"_s.arg(node));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (5, 'G-ZPR-5', %1, 6, 'Odbor krizový')"_s.arg(
            node));
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (7, 'G-RES-7', %1, 8, 'Velitel')"_s.arg(node));
        // Nodes of the network: 10 and 11 are the start and the end of the measure, 12 and 13
        // those of the procedure, and 14 lies between the procedure's two tasks.
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (10, 'U10', %1), (11, 'U11', %1), "
             "(12, 'U12', %1), (13, 'U13', %1), (14, 'U14', %1)"_s.arg(node));
        // Just the measure has a DatZac. The procedure's is NULL, so dates shown for its tasks
        // have to be derived from the start of the main project.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, "
             "MnoIntPrj, DatZac, nZpr, nRes) VALUES (70, 'G-AP-70', %1, %2, 'O1', 'Evakuace', 10, 11, 1, "
             "{ts '2026-01-01 08:00:00'}, 5, 7), (71, 'G-AP-71', %1, %3, 'P1', 'Svoz', 12, 13, 1, NULL, 5, 7)"_s
                 .arg(node)
                 .arg(TypeKey(CRsAnPrj::kPlanMeasureGuid))
                 .arg(TypeKey(CRsAnPrj::kProcedureGuid)));
        // Places the procedure under the measure, which gives the project plan its second,
        // indented row.
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
             "VALUES (90, 'S90', %1, 71, 70, 1, 1)"_s.arg(node));
        // Edges 80 and 82 tie the procedure into the measure and take no time. The longest path is
        // 10, 12, 14, 13, 11 with 3600 + 3600 = 7200 seconds, hence the 2h expected below; task 83
        // runs beside it for 1800 seconds.
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany, "
             "CasAkt, IdeAnHrany, NazAnHrany, PorPrjHrany) VALUES "
             "(80, 'H80', %1, 70, 71, 10, 12, 2, 0, NULL, 'Vazba', 0), "
             "(81, 'H81', %1, 71, NULL, 12, 14, 0, 3600, 'U1', 'Nakládka', 1), "
             "(84, 'H84', %1, 71, NULL, 14, 13, 0, 3600, 'U3', 'Jízda', 2), "
             "(82, 'H82', %1, 70, 71, 13, 11, 2, 0, NULL, 'Vazba', 0), "
             "(83, 'H83', %1, 70, NULL, 10, 11, 0, 1800, 'U2', 'Odvoz', 1)"_s.arg(node));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni) VALUES (50, 'G-O-50', %1, 'Jan', "
             "'Novák')"_s.arg(node));
        // KodTypu 1 marks means and 0 forces. The stocks are 5, 10 and 4, and the force alone has
        // a person.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, MnoStav, "
             "nOsoby) VALUES (40, 'G-40', %1, 1, 'Z40', 'Autobus', 5, NULL), (41, 'G-41', %1, 1, 'Z41', 'Nafta', "
             "10, NULL), (42, 'G-42', %1, 0, 'S42', 'Řidiči', 4, 50)"_s.arg(node));
        // KodAnHranyPoz 1 is a need that ends with the task, 2 a consumption that lowers the
        // state. Resource 40 is needed by both tasks of the procedure, 3 and then 1, which the
        // test of the order at one time relies on.
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) "
             "VALUES (95, 'G-95', %1, 81, 40, 1, '3'), (96, 'G-96', %1, 83, 41, 2, '4'), "
             "(97, 'G-97', %1, 81, 42, 1, '2'), (98, 'G-98', %1, 84, 40, 1, '1')"_s.arg(node));
        // Runs after all inserts, since the plan tables are written from them. The lists opened
        // later read these tables.
        CTrAnCalc computation(70, nullptr);
        ASSERT_TRUE(computation.Execute()) << m_boxes.m_texts.join(u'|').toStdString();
        // Drops the messages of the computation, so that a later failure text holds those of the
        // list alone.
        m_boxes.m_texts.clear();
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }
    void SetContext(EContext context)
    {
        // Sets all five keys, including those that are 0, because Enter and earlier lists leave
        // their own values in the shared context.
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurAnPrj(context == EContext::MainProject ? 70 : 0);
        Param().SetCurZpr(context == EContext::Processor ? 5 : 0);
        Param().SetCurRes(context == EContext::Solver ? 7 : 0);
        Param().SetCurAnZdroje(0);
    }
    // The list of the template, alone in its frame, for the context.
    template <typename Rs, typename List> List* Open(int templateId, EContext context)
    {
        // Comes before the list is made: its constructor reads the main project and, in the event
        // plans, the resource from the context.
        SetContext(context);
        return OpenInFrame<Rs>(m_frames, new List, templateId, QString());
    }
    // The list as a search result opens it: over all nodes, in the project form of measure 70.
    template <typename Rs, typename List> List* OpenSearchResult()
    {
        SetContext(EContext::MainProject);
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kListFrame));
        CQelParamCreate request;
        // Marks the document as a search result, which is what makes the list show all nodes.
        request.m_bSearchResult = true;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, kTplAnVystPrjList));
        auto* list = new List;
        return document->OpenListView(list, frame.get(), std::make_unique<Rs>()) ? list : nullptr;
    }
    static QStringList Captions(const CZyrListView* list)
    {
        QStringList captions;
        // Shown columns are counted from 1 up to and including the count.
        for (int column = 1; column <= list->GetShownColumnCount(); ++column)
            captions << list->GetColumnCaptionAt(column);
        return captions;
    }
    static QStringList Cells(const CZyrListView* list, const QString& column)
    {
        QStringList cells;
        // The position is looked up once by the column's name and then used for all rows.
        const int index = list->FindColumn(column);
        for (int row = 0; row < list->GetRowCount(); ++row)
            cells << list->GetCellText(row, index);
        return cells;
    }
    // The template and filter that Enter on the row asks for.
    std::vector<std::pair<int, QString>> Enter(CZyrListView* list, int row)
    {
        // The row is selected first, since opening a form reads the key of the selected row.
        list->SelectRow(row);
        // Made just before the command, so that it holds what this Enter opens and nothing from
        // before.
        COpenRecorder recorder;
        ZyrSendCommand(list, kCmdOk);
        std::vector<std::pair<int, QString>> opened;
        for (const COpenRecorder::SOpened& open : recorder.m_opened)
            opened.emplace_back(open.templateId, open.Filter());
        return opened;
    }
};

// Each list in each context: what it shows, the columns of the context, and that nothing is added
// or deleted.
TEST_P(PlanListsTest, EachPlanListShowsTheComputedPlanWithTheColumnsOfItsContext)
{
    using Opener = std::function<CPlanList*(EContext)>;
    // Expected row counts are queries and not numbers, so they follow what the computation writes.
    // A caption of 0 means that the list has no such column to check.
    const struct
    {
        const char* name;
        Opener open;
        // The plan's rows, of measure 70 in its project form and of every main project alone.
        QString rows;
        // The balances expect no rows without a main project, which is why their query is the
        // constant 0.
        QString overviewRows;
        // A column only the overviews show, and one only the solver shows.
        int overviewCaption;
        int solverCaption;
    } cases[] = {
        {"project plan", [this](EContext c) { return Open<CRsAnVystPrj, CAnVystPrjList>(kTplAnVystPrjList, c); },
         u"SELECT COUNT(*) FROM AnVystPrj WHERE nAnPrjHlv = 70"_s, u"SELECT COUNT(*) FROM AnVystPrj"_s, kCapIdeOpatreni,
         kCapDatZacPrv},
        {"project plan without the main project",
         [this](EContext c) { return Open<CRsAnVystPrj, CAnVystPrjNoHlvList>(kTplAnVystPrjNoHlvList, c); },
         u"SELECT COUNT(*) FROM AnVystPrj WHERE nAnPrjHlv = 70 AND nAnPrj <> nAnPrjHlv"_s,
         u"SELECT COUNT(*) FROM AnVystPrj WHERE nAnPrj <> nAnPrjHlv"_s, kCapIdeOpatreni, kCapDatZacPrv},
        {"task plan", [this](EContext c) { return Open<CRsAnVystHrany, CAnVystHranyList>(kTplAnVystHranyList, c); },
         u"SELECT COUNT(*) FROM AnVystHrany v JOIN AnHrany h ON h.nAnHrany = v.nAnHrany WHERE v.nAnPrjHlv = 70 "
         "AND h.PorPrjHrany > 0"_s,
         u"SELECT COUNT(*) FROM AnVystHrany"_s, kCapIdeOpatreni, kCapDatumZacatku},
        {"link overview", [this](EContext c) { return Open<CRsAnVystVazby, CAnVystVazbyList>(kTplAnVystVazbyList, c); },
         u"SELECT COUNT(*) FROM AnVystVazby WHERE nAnPrjHlv = 70"_s, u"SELECT COUNT(*) FROM AnVystVazby"_s, 0, 0},
        {"event plan of means",
         [this](EContext c) { return Open<CRsAnVystUdal, CAnVystZdrojeProstrList>(kTplAnVystZdrojeProstrList, c); },
         u"SELECT COUNT(*) FROM AnVystUdal u JOIN AnZdroje z ON z.nAnZdroje = u.nAnZdroje WHERE u.nAnPrjHlv = 70 "
         "AND z.KodTypu = 1"_s,
         u"SELECT COUNT(*) FROM AnVystUdal u JOIN AnZdroje z ON z.nAnZdroje = u.nAnZdroje WHERE z.KodTypu = 1"_s,
         kCapIdeOpatreni, kCapDatCas},
        {"event plan of forces",
         [this](EContext c) { return Open<CRsAnVystUdalLong, CAnVystZdrojeSilyList>(kTplAnVystZdrojeSilyList, c); },
         u"SELECT COUNT(*) FROM AnVystUdal u JOIN AnZdroje z ON z.nAnZdroje = u.nAnZdroje WHERE u.nAnPrjHlv = 70 "
         "AND z.KodTypu = 0"_s,
         u"SELECT COUNT(*) FROM AnVystUdal u JOIN AnZdroje z ON z.nAnZdroje = u.nAnZdroje WHERE z.KodTypu = 0"_s,
         kCapIdeOpatreni, kCapDatCasPlan},
        {"balance of means",
         [this](EContext c) { return Open<CRsAnVystZdroje, CAnVystBilProstrList>(kTplAnVystBilProstrList, c); },
         u"SELECT COUNT(*) FROM AnVystZdroje b JOIN AnZdroje z ON z.nAnZdroje = b.nAnZdroje WHERE b.nAnPrjHlv = 70 "
         "AND z.KodTypu = 1"_s,
         u"SELECT 0"_s, 0, 0},
        {"balance of forces",
         [this](EContext c) { return Open<CRsAnVystZdrojeLong, CAnVystBilSilyList>(kTplAnVystBilSilyList, c); },
         u"SELECT COUNT(*) FROM AnVystZdroje b JOIN AnZdroje z ON z.nAnZdroje = b.nAnZdroje WHERE b.nAnPrjHlv = 70 "
         "AND z.KodTypu = 0"_s,
         u"SELECT 0"_s, 0, 0},
    };
    for (const auto& c : cases) {
        // The eight lists in three contexts make 24 openings, so the trace names both the list and
        // the context.
        for (const EContext context : {EContext::MainProject, EContext::Processor, EContext::Solver}) {
            SCOPED_TRACE(std::string(c.name) + " in context " + std::to_string(int(context)));
            m_boxes.m_texts.clear();
            CPlanList* list = c.open(context);
            ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
            const QString expected = Rows(context == EContext::MainProject ? c.rows : c.overviewRows).value(0);
            // Guards the comparison below: with an empty plan table, 0 rows would equal 0 and the
            // test would pass without showing anything.
            EXPECT_NE(Rows(c.rows).value(0), u"0"_s) << "the computation wrote rows";
            EXPECT_EQ(QString::number(list->GetRowCount()), expected);
            const QStringList captions = Captions(list);
            SCOPED_TRACE(captions.join(u'|').toStdString());
            // A null string compares equal to an empty one, so this finds a column whose caption
            // is empty.
            EXPECT_FALSE(captions.contains(QString())) << "every column has its caption";
            if (c.overviewCaption) {
                // Checks both directions: the caption has to be there in the two overviews and has
                // to be missing in the project form.
                EXPECT_EQ(captions.contains(ZyrUiString(c.overviewCaption)), context != EContext::MainProject);
            }
            if (c.solverCaption) {
                // A solver sees the column, while the project form and the processor's overview
                // must not show it.
                EXPECT_EQ(captions.contains(ZyrUiString(c.solverCaption)), context == EContext::Solver);
            }
            EXPECT_FALSE(list->CanDelete());
            EXPECT_FALSE(list->CanAddNew());
            // Selects a row before asking for the commands, so that a disabled delete does not
            // merely mean that nothing is selected.
            list->SelectRow(0);
            EXPECT_FALSE(list->IsCommandEnabled(kCmdDelete));
            EXPECT_FALSE(list->IsCommandEnabled(kCmdNew));
        }
    }
}

TEST_P(PlanListsTest, TheOverviewsShowTheOwnersOfTheirContextAndTheSolverSeesDates)
{
    // A processor's overview: relative times and the processor with its organisation.
    auto* plan = Open<CRsAnVystPrj, CAnVystPrjList>(kTplAnVystPrjList, EContext::Processor);
    ASSERT_TRUE(plan);
    // The main project stands first and its procedure below it, indented by four spaces for one
    // level.
    EXPECT_EQ(Cells(plan, u"varNazAnPrjTree"_s), (QStringList{u"Evakuace"_s, u"    Svoz"_s}));
    EXPECT_EQ(Cells(plan, u"Zpr.NazZpr"_s), (QStringList{u"Odbor krizový"_s, u"Odbor krizový"_s}));
    EXPECT_EQ(Cells(plan, u"Org.NazOrg"_s).value(0), u"Krajský úřad"_s);
    // Both rows end at 2h, because the procedure's two tasks of an hour follow one another and the
    // measure's own half-hour task is finished earlier.
    EXPECT_EQ(Cells(plan, u"varCasKonPrv"_s), (QStringList{u"2h"_s, u"2h"_s}));

    // A solver's: the dates from the main project's start, and the solver.
    auto* tasks = Open<CRsAnVystHrany, CAnVystHranyList>(kTplAnVystHranyList, EContext::Solver);
    ASSERT_TRUE(tasks);
    const int jizda = int(Cells(tasks, u"NazAnHrany"_s).indexOf(u"Jízda"_s));
    // A missing task gives -1 here and ends the test before the value is used as a row.
    ASSERT_GE(jizda, 0);
    // The measure starts at 8:00 and the first task takes 3600 seconds, so this task starts at
    // 9:00. Its own hour ends it at 10:00.
    EXPECT_EQ(Cells(tasks, u"varDatZac"_s).value(jizda), u"1.1.2026 9:00:00"_s);
    EXPECT_EQ(Cells(tasks, u"varDatKon"_s).value(jizda), u"1.1.2026 10:00:00"_s);
    EXPECT_EQ(Cells(tasks, u"Res.NazRes"_s).value(jizda), u"Velitel"_s);
    EXPECT_EQ(Cells(tasks, u"Org.NazOrg"_s).value(jizda), u"Hasiči"_s);

    // With both, each owner's organisation has its own source.
    const auto withBoth = [this] {
        // Sets both owners, which none of the EContext values does; the main project is 0, so the
        // lists open as overviews.
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurAnPrj(0);
        Param().SetCurZpr(5);
        Param().SetCurRes(7);
    };
    withBoth();
    CPlanList* projects = OpenInFrame<CRsAnVystPrj>(m_frames, new CAnVystPrjList, kTplAnVystPrjList, QString());
    // Set again, so that the second list does not depend on what opening the first one left in the
    // context.
    withBoth();
    CPlanList* means =
        OpenInFrame<CRsAnVystUdal>(m_frames, new CAnVystZdrojeProstrList, kTplAnVystZdrojeProstrList, QString());
    for (CPlanList* both : {projects, means}) {
        ASSERT_TRUE(both) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_GT(both->GetRowCount(), 0);
        // The solver's organisation is read from OrgRes and not from Org, since with both contexts
        // the processor's organisation is in the query too.
        EXPECT_EQ(Cells(both, u"OrgRes.NazOrg"_s).value(0), u"Hasiči"_s);
        EXPECT_EQ(Cells(both, u"Zpr.NazZpr"_s).value(0), u"Odbor krizový"_s);
        // The expected report depends on the list, so the cast tells the project plan from the
        // event plan.
        EXPECT_EQ(both->GetReportTemplateId(),
                  dynamic_cast<CAnVystPrjList*>(both) ? kRptOpaSlozkyResReport : kRptOpaProstrResReport)
            << "the solver's report set wins";
    }
}

TEST_P(PlanListsTest, AtOneTimeTheEndOfATaskComesBeforeTheStartOfTheNext)
{
    auto* events = Open<CRsAnVystUdal, CAnVystZdrojeProstrList>(kTplAnVystZdrojeProstrListPrj, EContext::MainProject);
    ASSERT_TRUE(events);
    QStringList rows;
    const QStringList tasks = Cells(events, u"NazAnHrany"_s);
    const QStringList times = Cells(events, u"varCas"_s);
    const QStringList starts = Cells(events, u"varZ"_s);
    // An asterisk in varZ marks a start and gives Z; a row without it is taken as an end and gives
    // K.
    for (int row = 0; row < events->GetRowCount(); ++row)
        rows << times[row] + u' ' + tasks[row] + u' ' + (starts[row] == u"*" ? u"Z"_s : u"K"_s);
    // Takes two neighbouring rows from the end of the first task on. At 1h the end gives back 3 of
    // means 40 before the next start takes 1, so the need goes from 3 to 0 and then to 1. In the
    // other order it would rise to 4 in between.
    EXPECT_EQ(rows.mid(rows.indexOf(u"1h Nakládka K"_s), 2), (QStringList{u"1h Nakládka K"_s, u"1h Jízda Z"_s}))
        << rows.join(u'|').toStdString();
    EXPECT_EQ(Cells(events, u"IdeAnZdroje"_s).toVector().count(u"S42"_s), 0) << "the means plan shows no forces";
}

// Enter opens the form of the row's kind, after putting the row's main project into the context.
TEST_P(PlanListsTest, EnterOpensTheFormOfTheRowsKindOfPlan)
{
    // Each case changes the solution kind of the measure and names the row, the template and the
    // filter that Enter on it must ask for.
    const struct
    {
        const char* name;
        // Goes into the SQL as it stands, so NULL is written without quotes.
        QString solution;
        std::function<CPlanList*()> open;
        QString column;
        // The full text of the cell; a procedure in the project plan therefore carries its four
        // leading spaces.
        QString row;
        std::pair<int, QString> opened;
    } cases[] = {
        {"the measure's own row",
         u"NULL"_s,
         [this] { return Open<CRsAnVystPrj, CAnVystPrjList>(kTplAnVystPrjList, EContext::MainProject); },
         u"varNazAnPrjTree"_s,
         u"Evakuace"_s,
         {kTplOpaKpForm, u"nAnPrj = 70"_s}},
        {"a procedure of a real event",
         u"1"_s,
         [this] { return Open<CRsAnVystPrj, CAnVystPrjList>(kTplAnVystPrjList, EContext::MainProject); },
         u"varNazAnPrjTree"_s,
         u"    Svoz"_s,
         {kTplOpaKpSlozkaFormDetailSku, u"nAnPrj = 71"_s}},
        {"a procedure of a simulated event, the main project left out",
         u"0"_s,
         [this] { return Open<CRsAnVystPrj, CAnVystPrjNoHlvList>(kTplAnVystPrjNoHlvList, EContext::Processor); },
         u"varNazAnPrjTree"_s,
         u"    Svoz"_s,
         {kTplOpaKpSlozkaFormDetailSim, u"nAnPrj = 71"_s}},
        {"a task of a measure",
         u"NULL"_s,
         [this] { return Open<CRsAnVystHrany, CAnVystHranyList>(kTplAnVystHranyList, EContext::MainProject); },
         u"NazAnHrany"_s,
         u"Jízda"_s,
         {kTplOpaKpUkolFormDetail, u"nAnHrany = 84"_s}},
        {"a task of a real event",
         u"1"_s,
         [this] { return Open<CRsAnVystHrany, CAnVystHranyList>(kTplAnVystHranyList, EContext::Solver); },
         u"NazAnHrany"_s,
         u"Jízda"_s,
         {kTplOpaKpUkolFormDetailSku, u"nAnHrany = 84"_s}},
        {"an event of a real event",
         u"1"_s,
         [this] {
             return Open<CRsAnVystUdal, CAnVystZdrojeProstrList>(kTplAnVystZdrojeProstrList, EContext::MainProject);
         },
         u"NazAnHrany"_s,
         u"Jízda"_s,
         {kTplOpaKpUkolFormDetailSku, u"nAnHrany = 84"_s}},
        {"a force event of a simulated event",
         u"0"_s,
         [this] {
             return Open<CRsAnVystUdalLong, CAnVystZdrojeSilyList>(kTplAnVystZdrojeSilyList, EContext::MainProject);
         },
         u"NazAnHrany"_s,
         u"Nakládka"_s,
         {kTplOpaKpUkolFormDetailSim, u"nAnHrany = 81"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the list opens and without a new computation, because the kind is read from
        // the main project when Enter is pressed and not from the plan tables.
        Exec(u"UPDATE AnPrj SET KodReseni = %1 WHERE nAnPrj = 70"_s.arg(c.solution));
        CPlanList* list = c.open();
        ASSERT_TRUE(list);
        const int row = int(Cells(list, c.column).indexOf(c.row));
        ASSERT_GE(row, 0);
        // Cleared after opening and before Enter, so that the keys checked below can come from
        // nowhere but the selected row. Without this, a list opened in the project form would find
        // 70 already there.
        Param().SetCurAnPrj(0);
        Param().SetCurZpr(0);
        Param().SetCurRes(0);
        EXPECT_EQ(Enter(list, row), (std::vector<std::pair<int, QString>>{c.opened}));
        // The main project is expected even where the row belongs to procedure 71, as the form
        // opens within the plan of the measure.
        EXPECT_EQ(Param().GetCurAnPrj(), 70);
        EXPECT_EQ(Param().GetCurZpr(), 5);
        EXPECT_EQ(Param().GetCurRes(), 7);
        EXPECT_EQ(Param().GetCurNode(), m_nOwnNode);
    }

    // A balance opens the event plan of its resource in its plan; the link overview opens nothing.
    auto* balance = Open<CRsAnVystZdroje, CAnVystBilProstrList>(kTplAnVystBilProstrListPrj, EContext::MainProject);
    ASSERT_TRUE(balance);
    const int bus = int(Cells(balance, u"IdeAnZdroje"_s).indexOf(u"Z40"_s));
    ASSERT_GE(bus, 0);
    // The filter is empty because the resource is handed over in the context: the event plan reads
    // CurAnZdroje in its constructor and filters by it.
    EXPECT_EQ(Enter(balance, bus), (std::vector<std::pair<int, QString>>{{kTplAnVystZdrojeProstrListPrj, QString()}}));
    EXPECT_EQ(Param().GetCurAnZdroje(), 40);
    EXPECT_EQ(Param().GetCurAnPrj(), 70);
    auto* links = Open<CRsAnVystVazby, CAnVystVazbyList>(kTplAnVystVazbyList, EContext::MainProject);
    ASSERT_TRUE(links);
    // The first row is selected and Enter is sent, yet the list refuses a detail and nothing is
    // recorded.
    EXPECT_TRUE(Enter(links, 0).empty());
}

// The event plan that a balance opens shows that resource's events only.
TEST_P(PlanListsTest, AnEventPlanOfAResourceShowsItsEventsOnly)
{
    SetContext(EContext::MainProject);
    // Set after SetContext, which puts the resource back to 0, and before the list is made, which
    // reads it.
    Param().SetCurAnZdroje(41);
    auto* events =
        OpenInFrame<CRsAnVystUdal>(m_frames, new CAnVystZdrojeProstrList, kTplAnVystZdrojeProstrListPrj, QString());
    ASSERT_TRUE(events);
    // Consuming 4 of resource 41 gives a single event. A need, such as that of resource 40, gives
    // one at the start of the task and another at its end.
    EXPECT_EQ(Cells(events, u"IdeAnZdroje"_s), (QStringList{u"Z41"_s}));
}

TEST_P(PlanListsTest, TheLinkOverviewIsComputedAtEveryOpenAndReload)
{
    const QString count = u"SELECT COUNT(*) FROM AnVystVazby WHERE nAnPrjHlv = 70"_s;
    // Empties the table first, so that rows found afterwards must have been written by opening the
    // list.
    Exec(u"DELETE FROM AnVystVazby"_s);
    auto* links = Open<CRsAnVystVazby, CAnVystVazbyList>(kTplAnVystVazbyList, EContext::MainProject);
    ASSERT_TRUE(links);
    // One row for each of the five edges 80 to 84 inserted in SetUp, the two links included.
    EXPECT_EQ(Rows(count), QStringList{u"5"_s});
    EXPECT_EQ(links->GetRowCount(), 5);
    Exec(u"DELETE FROM AnVystVazby"_s);
    // The table is empty again while the list still holds its rows, so the reload has to compute
    // before it reads.
    ZyrSendCommand(links, kCmdReload);
    EXPECT_EQ(Rows(count), QStringList{u"5"_s});
    // The table and the list are checked separately: the first shows that the computation ran, the
    // second that the list read its result.
    EXPECT_EQ(links->GetRowCount(), 5);
}

// The header above a plan shows the context measure, whichever row of the plan is current.
TEST_P(PlanListsTest, TheHeaderAboveAPlanKeepsItsProject)
{
    // The two contexts cover both owner rows of the header, the processor's and the solver's.
    for (const EContext context : {EContext::MainProject, EContext::Solver}) {
        SCOPED_TRACE(int(context));
        SetContext(context);
        // SetContext leaves the main project at 0 for a solver, but the header shows the context
        // measure and would be empty without it.
        Param().SetCurAnPrj(70);
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kListFrame));
        CZyrDocument* document =
            frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), kTplAnVystHranyListPrj));
        document->SetHeaderForm(true);
        auto* list = new CAnVystHranyList;
        auto* header = new COpaKpReadForm;
        // The list and the header are two views of one document, each opened with a recordset of
        // its own.
        ASSERT_TRUE(document->OpenListView(list, frame.get(), std::make_unique<CRsAnVystHrany>()));
        ASSERT_TRUE(document->OpenFormView(header, frame.get(), std::make_unique<CRsAnPrj>(), true));
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        // Saves a picture when the environment variable names a folder; no expectation depends on
        // it.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/1005-%1.png"_s.arg(int(context)));
        // For ids of edit controls: the result of the cast is used directly.
        const auto text = [header](int id) { return dynamic_cast<CZyrEdit*>(header->GetControl(id))->GetText(); };
        EXPECT_EQ(text(kNazAnPrjHlv), u"Evakuace"_s);
        EXPECT_EQ(text(kIdeAnPrjHlv), u"O1"_s);
        // The owner row joins the name of the owner and that of its organisation, and the solver's
        // pair replaces the processor's in a solver context.
        EXPECT_EQ(text(kNazOwner),
                  context == EContext::Solver ? u"Velitel, Hasiči"_s : u"Odbor krizový, Krajský úřad"_s);
        ASSERT_GT(list->GetRowCount(), 1);
        // Makes another task current and lets pending events run, so that a header following the
        // list would have changed by the next check.
        list->SelectRow(1);
        QApplication::processEvents();
        EXPECT_EQ(text(kNazAnPrjHlv), u"Evakuace"_s);
        EXPECT_FALSE(header->IsCommandEnabled(kCmdBeginEdit));
        EXPECT_FALSE(list->CanAddNew());
    }
}

// A search result lists every node's plans with the node of each row's own record.
TEST_P(PlanListsTest, ASearchResultNamesTheNodeOfEachRow)
{
    // All four lists are opened before the loop starts, each in a frame of its own that stays in
    // m_frames. They cover a project, tasks, forces and a balance, whose rows take their node from
    // different records.
    for (CPlanList* list : std::initializer_list<CPlanList*>{
             OpenSearchResult<CRsAnVystPrj, CAnVystPrjList>(), OpenSearchResult<CRsAnVystHrany, CAnVystHranyList>(),
             OpenSearchResult<CRsAnVystUdalLong, CAnVystZdrojeSilyList>(),
             OpenSearchResult<CRsAnVystZdroje, CAnVystBilProstrList>()}) {
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->IsAllNodes());
        const QStringList nodes = Cells(list, u"NazUzlu"_s);
        EXPECT_GT(list->GetRowCount(), 0);
        EXPECT_EQ(nodes.size(), list->GetRowCount());
        // SetUp gives every record the same node, so one name is expected whichever record a row
        // takes it from.
        for (const QString& node : nodes)
            EXPECT_EQ(node, u"Vlastní uzel"_s);
    }
}

// Quantities of forces show as whole numbers, those of means as the doubles they are, the free
// capacity and the change of state that the lists compute included, alike on every database.
TEST_P(PlanListsTest, ForcesShowWholeNumbersAndMeansTheirDoubles)
{
    // Two and a half drivers load the bus.
    Exec(u"UPDATE AnHranyPoz SET Mno = '2.5' WHERE nAnHranyPoz = 97"_s);
    // The plan from SetUp was computed with a need of 2, so it has to be computed again before the
    // lists can show 2.5.
    CTrAnCalc computation(70, nullptr);
    ASSERT_TRUE(computation.Execute()) << m_boxes.m_texts.join(u'|').toStdString();
    // Formats the expected quantity with the shared currency formatter, so the test does not fix a
    // decimal separator itself.
    const auto money = [](const char* plain) { return FormatCurrencyText(QString::fromLatin1(plain)); };
    using Opener = std::function<CPlanList*()>;
    const struct
    {
        const char* name;
        Opener open;
        // The row: the values of columns in it.
        std::vector<std::pair<QString, QString>> row;
        // An expression column is found here by its SQL text, such as Stav - Poz, and not by its
        // alias VolKap.
        std::vector<std::pair<QString, QString>> cells;
    } cases[] = {
        {"event plan of means",
         [this] {
             // The task consumes 4 of 10, so the state changes by -4 to 6. It has no need, so Poz
             // is empty, and the difference with a null value is empty too.
             return Open<CRsAnVystUdal, CAnVystZdrojeProstrList>(kTplAnVystZdrojeProstrList, EContext::MainProject);
         },
         {{u"NazAnHrany"_s, u"Odvoz"_s}},
         {{u"Stav - Poz"_s, QString()}, {u"StavZmn"_s, money("-4")}, {u"Stav"_s, money("6")}, {u"Poz"_s, QString()}}},
        {"event plan of means at the start of a need",
         [this] {
             // The start of the first task needs 3 of 5 means and leaves 5 - 3 = 2 free, while the
             // state itself does not change.
             return Open<CRsAnVystUdal, CAnVystZdrojeProstrList>(kTplAnVystZdrojeProstrList, EContext::MainProject);
         },
         {{u"NazAnHrany"_s, u"Nakládka"_s}, {u"varZ"_s, u"*"_s}},
         {{u"Stav - Poz"_s, money("2")},
          {u"StavZmn"_s, money("0")},
          {u"Stav"_s, money("5")},
          {u"PozZmn"_s, money("3")}}},
        {"event plan of forces",
         [this] {
             // The need of 2.5 shows as 3 and the free capacity 4 - 2.5 = 1.5 as 2. Each value is
             // rounded on its own, so the shown numbers need not add up: 4 - 3 would give 1.
             return Open<CRsAnVystUdalLong, CAnVystZdrojeSilyList>(kTplAnVystZdrojeSilyList, EContext::MainProject);
         },
         {{u"varZ"_s, u"*"_s}},
         {{u"Stav - Poz"_s, u"2"_s},
          {u"StavZmn"_s, u"0"_s},
          {u"Stav"_s, u"4"_s},
          {u"PozZmn"_s, u"3"_s},
          {u"Poz"_s, u"3"_s}}},
        {"balance of means",
         [this] { return Open<CRsAnVystZdroje, CAnVystBilProstrList>(kTplAnVystBilProstrList, EContext::MainProject); },
         {{u"IdeAnZdroje"_s, u"Z41"_s}},
         {{u"StavMin"_s, money("6")}, {u"StavKon - StavZac"_s, money("-4")}, {u"PozMax"_s, QString()}}},
        {"balance of forces",
         [this] { return Open<CRsAnVystZdrojeLong, CAnVystBilSilyList>(kTplAnVystBilSilyList, EContext::MainProject); },
         {{u"IdeAnZdroje"_s, u"S42"_s}},
         {{u"PozMax"_s, u"3"_s}, {u"RozStavPozMin"_s, u"2"_s}, {u"AnZdroje.MnoStav"_s, u"4"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPlanList* list = c.open();
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        int row = 0;
        // Captures the row by reference, so the loop below tests a new row each time it advances.
        const auto matches = [&] {
            return std::all_of(c.row.begin(), c.row.end(), [&](const auto& where) {
                return list->GetCellText(row, list->FindColumn(where.first)) == where.second;
            });
        };
        while (row < list->GetRowCount() && !matches())
            ++row;
        // A row that no condition matches leaves the counter at the row count and ends the test
        // here.
        ASSERT_LT(row, list->GetRowCount());
        for (const auto& [column, text] : c.cells) {
            SCOPED_TRACE(column.toStdString());
            // Some expected texts are empty, so a column that is not found must fail here and not
            // pass as an empty cell.
            ASSERT_GT(list->FindColumn(column), 0);
            EXPECT_EQ(Cells(list, column).value(row), text);
        }
    }
}

// Parameterised tests do not run without an instantiation; this one supplies the databases for all
// tests above.
ZYR_INSTANTIATE_DATABASE_TESTS(PlanListsTest);

} // namespace ZYR_UNITY_ID
} // namespace
