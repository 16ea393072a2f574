/*
 * Opens the list of solutions over its real and simulated recordsets and checks which rows,
 * columns and follow-up views result. The solver in the parameters narrows the rows, and the
 * edition held by the shell decides on some of the columns, so both are set before a list is
 * opened. The command test then selects a row and reads from the recorder which view was asked for
 * and with what context.
 */
#include "measures/forms/view/UdalostiList.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/RsOpa.h"
#include "measures/forms/view/tests/EventViewsTest.h"
#include "measures/view/MeasuresCommandIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

class UdalostiListTest : public EventViewsTest
{
protected:
    // The recordset type picks real or simulated solutions, and the template must be the one that
    // goes with it. The result is null when the list refuses the recordset.
    template <typename Rs> CUdalostiList* Open(int templateId)
    {
        return OpenInFrame<Rs>(m_frames, new CUdalostiList, templateId, QString());
    }
    // Per row: the identifier, the duration and the evidence number.
    static QStringList Rows(CUdalostiList* list)
    {
        // A row becomes one text such as U2|2h|KS-2, with nothing after the last bar when there is
        // no evidence number. Columns are looked up by name because their set varies with the
        // solver and the edition.
        QStringList rows;
        const int ident = list->FindColumn(u"IdeAnPrj"_s);
        const int duration = list->FindColumn(u"varTrvKonZacPrv"_s);
        const int evidence = list->FindColumn(u"IdeEvidUdal"_s);
        for (int row = 0; row < list->GetRowCount(); ++row)
            rows << list->GetCellText(row, ident) + u'|' + list->GetCellText(row, duration) + u'|' +
                        list->GetCellText(row, evidence);
        // Sorting frees the expected rows from the order the list shows them in.
        rows.sort();
        return rows;
    }
};

TEST_P(UdalostiListTest, EachListShowsItsKindOfSolutionsOfTheSolverOnceWithTheirOwnPlanDuration)
{
    // Solver 0 means no restriction: the real list then holds both U2 and U3, while solver 4
    // leaves U2 and solver 5 leaves U3. Comparing whole lists also catches a solution shown twice.
    const struct
    {
        const char* name;
        bool real;
        long solver;
        QStringList rows;
    } cases[] = {
        {"simulated, solver 4", false, 4, {u"U1|1h|"_s}},
        {"real, solver 4", true, 4, {u"U2|2h|KS-2"_s}},
        {"real, no solver", true, 0, {u"U2|2h|KS-2"_s, u"U3|10m|"_s}},
        {"real, solver 5", true, 5, {u"U3|10m|"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Param().SetCurRes(c.solver);
        CUdalostiList* list =
            c.real ? Open<CRsOpaUdalSku>(kTplUdalostiListSku) : Open<CRsOpaUdalSim>(kTplUdalostiListSim);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(list), c.rows);
        EXPECT_EQ(list->IsRealEvents(), c.real);
        // The solver and its organisation are shown for a list of one solver.
        EXPECT_EQ(list->FindColumn(u"Res.NazRes"_s) > 0, c.solver > 0);
        if (c.solver > 0 && list->GetRowCount() > 0) {
            EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"Org.NazOrg"_s)),
                      c.solver == 4 ? u"Hasiči"_s : u"Policie"_s);
        }
    }
}

TEST_P(UdalostiListTest, OnlySolutionRecordsetsAreAccepted)
{
    // The template is the same in both calls, so it is the recordset type alone that decides.
    EXPECT_FALSE(Open<CRsOpaKp>(kTplUdalostiListSim));
    EXPECT_TRUE(Open<CRsOpaUdalSim>(kTplUdalostiListSim));
}

TEST_P(UdalostiListTest, TheTransferColumnsFollowTheEdition)
{
    // The edition is replaced before each opening, and a new list is opened for it, so both column
    // sets are seen in one test.
    for (const bool activation : {true, false}) {
        SCOPED_TRACE(activation);
        if (activation)
            m_shell.m_pEdition = std::make_unique<CTestProductVersion>(QString());
        else
            m_shell.m_pEdition = std::make_unique<CQelClientVersion>(u"ZAKLAD"_s);
        CUdalostiList* list = Open<CRsOpaUdalSim>(kTplUdalostiListSim);
        ASSERT_TRUE(list);
        for (const char* column : {"JeAutAkt", "JePrenUkol", "varCasUkolMax"})
            EXPECT_EQ(list->FindColumn(QString::fromLatin1(column)) > 0, activation) << column;
        // This column does not depend on the edition and must be found in both rounds.
        EXPECT_GT(list->FindColumn(u"DatPoslAkt"_s), 0);
    }
}

TEST_P(UdalostiListTest, TheCommandsOpenTheViewsOfTheChosenSolutionWithItsSolverAndKind)
{
    const struct
    {
        const char* name;
        bool real;
        long listSolver;
        int command;
        int opened;
    } cases[] = {
        {"state", true, 0, kCmdShowState, kTplUdalForm},
        {"document", false, 4, kCmdShowDocument, kTplKpObjTreeRes},
        {"real solution", true, 0, kCmdShowSolution, kTplOpaUdalSkuTree},
        {"simulated solution", false, 4, kCmdShowSolution, kTplOpaUdalSimTree},
        {"evidence", true, 0, kCmdShowStockRecords, kTplEvidUdalForm},
    };
    RecordOpens();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder serves all cases, so the openings of the previous one must go before the
        // count of 1 is checked.
        m_recorder->m_opened.clear();
        Param().SetCurRes(c.listSolver);
        CUdalostiList* list =
            c.real ? Open<CRsOpaUdalSku>(kTplUdalostiListSku) : Open<CRsOpaUdalSim>(kTplUdalostiListSim);
        ASSERT_TRUE(list);
        // Each kind of list needs a solution it contains: 12 is a real one, 10 a simulated one.
        const long solution = c.real ? 12 : 10;
        list->SelectRow(list->FindRowByKey(solution));
        // The commands act on the current row, so a failed selection has to stop the test here.
        ASSERT_EQ(list->GetCurrentKey(), solution);
        // A value other than 0 is planted so that the 0 expected in the opened context shows that
        // the list cleared it.
        Param().SetCurZpr(7);
        ZyrSendCommand(list, c.command);
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        const COpenRecorder::SOpened& opened = m_recorder->m_opened[0];
        EXPECT_EQ(opened.templateId, c.opened);
        EXPECT_EQ(opened.context.CurAnPrj, solution);
        // Without a solver of its own the list hands on the solution's.
        EXPECT_EQ(opened.context.CurRes, c.real ? 5 : 4);
        EXPECT_EQ(opened.context.CurZpr, 0);
        EXPECT_EQ(opened.context.EventKind, c.real ? 1 : 0);
        const auto* request = opened.RequestAs<CQelParamCreate>();
        EXPECT_EQ(request && request->m_bRealEvent, c.real);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(UdalostiListTest);

} // namespace ZYR_UNITY_ID
} // namespace
