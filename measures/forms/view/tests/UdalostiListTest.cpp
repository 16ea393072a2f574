#include "measures/forms/view/UdalostiList.h"

#include "app/core/testkit/ShellAppTestSupport.h"
#include "app/entity/QelParamCreate.h"
#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "registers/view/tests/OpenInFrame.h"

using namespace Qt::StringLiterals;

namespace {

// Records the templates asked for with the context they found.
class CContextRecorder : public CZyrDocManager
{
public:
    struct SOpened
    {
        int templateId;
        long measure, solver, processor, eventKind;
        bool realRequest;
    };
    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pParam) override
    {
        const CQelParam::CContext& context = QelGetParam()->GetContext();
        const auto* request = dynamic_cast<CQelParamCreate*>(pParam);
        m_opened.push_back({nTemplateId, context.CurAnPrj, context.CurRes, context.CurZpr, context.EventKind,
                            request && request->m_bRealEvent});
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }
    std::vector<SOpened> m_opened;
};

// Solver 4 (organisation "Hasiči") with a simulated solution 10 and a real one 11, solver 5 with
// a real solution 12; each solution has its own plan row, and solution 11 is also planned inside
// the plan of solution 12.
class UdalostiListTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString kind = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči'), "
                        "(2, 'G-O-2', %1, 'Policie')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (4, 'G-R-4', %1, 1, 'Štáb'), "
                        "(5, 'G-R-5', %1, 2, 'Krizový štáb')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, KodReseni, IdeAnPrj, NazAnPrj) "
                        "VALUES (10, 'G-AP-10', %1, %2, 4, 0, 'U1', 'Cvičení'), "
                        "(11, 'G-AP-11', %1, %2, 4, 1, 'U2', 'Povodeň'), "
                        "(12, 'G-AP-12', %1, %2, 5, 1, 'U3', 'Požár')"_s.arg(node, kind));
        Db().ExecuteSQL(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal, NazEvidUdal) VALUES "
                        "(20, 'G-U-20', %1, 11, 'KS-2', 'Povodeň na Labi')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv, nAnPrj, CasZacPrv, CasKonPrv) "
                        "VALUES (1, 'G-VP-1', 10, 10, 0, 3600), (2, 'G-VP-2', 11, 11, 0, 7200), "
                        "(3, 'G-VP-3', 12, 12, 0, 600), (4, 'G-VP-4', 12, 11, 60, 120)"_s);
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurRes(0);
        Param().SetCurZpr(0);
        Param().SetCurAnPrj(0);
    }
    void TearDown() override
    {
        if (m_previous)
            ZyrSetDocManager(m_previous);
        EntityBaseTest::TearDown();
    }
    template <typename Rs> CUdalostiList* Open(int templateId)
    {
        return OpenInFrame<Rs>(m_frames, new CUdalostiList, templateId, QString());
    }
    // Per row: the identifier, the duration and the evidence number.
    static QStringList Rows(CUdalostiList* list)
    {
        QStringList rows;
        const int ident = list->FindColumn(u"IdeAnPrj"_s);
        const int duration = list->FindColumn(u"varTrvKonZacPrv"_s);
        const int evidence = list->FindColumn(u"IdeEvidUdal"_s);
        for (int row = 0; row < list->GetRowCount(); ++row)
            rows << list->GetCellText(row, ident) + u'|' + list->GetCellText(row, duration) + u'|' +
                        list->GetCellText(row, evidence);
        rows.sort();
        return rows;
    }

    CContextRecorder m_recorder;
    CZyrDocManager* m_previous = nullptr;
};

TEST_P(UdalostiListTest, EachListShowsItsKindOfSolutionsOfTheSolverOnceWithTheirOwnPlanDuration)
{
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
        if (c.solver > 0 && list->GetRowCount() > 0)
            EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"Org.NazOrg"_s)),
                      c.solver == 4 ? u"Hasiči"_s : u"Policie"_s);
    }
}

TEST_P(UdalostiListTest, OnlySolutionRecordsetsAreAccepted)
{
    EXPECT_FALSE(Open<CRsOpaKp>(kTplUdalostiListSim));
    EXPECT_TRUE(Open<CRsOpaUdalSim>(kTplUdalostiListSim));
}

TEST_P(UdalostiListTest, TheTransferColumnsFollowTheEdition)
{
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
    m_previous = ZyrGetDocManager();
    ZyrSetDocManager(&m_recorder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_recorder.m_opened.clear();
        Param().SetCurRes(c.listSolver);
        CUdalostiList* list =
            c.real ? Open<CRsOpaUdalSku>(kTplUdalostiListSku) : Open<CRsOpaUdalSim>(kTplUdalostiListSim);
        ASSERT_TRUE(list);
        const long solution = c.real ? 12 : 10;
        list->SelectRow(list->FindRowByKey(solution));
        ASSERT_EQ(list->GetCurrentKey(), solution);
        Param().SetCurZpr(7);
        ZyrSendCommand(list, c.command);
        ASSERT_EQ(m_recorder.m_opened.size(), 1u);
        const CContextRecorder::SOpened& opened = m_recorder.m_opened[0];
        EXPECT_EQ(opened.templateId, c.opened);
        EXPECT_EQ(opened.measure, solution);
        // Without a solver of its own the list hands on the solution's.
        EXPECT_EQ(opened.solver, c.real ? 5 : 4);
        EXPECT_EQ(opened.processor, 0);
        EXPECT_EQ(opened.eventKind, c.real ? 1 : 0);
        EXPECT_EQ(opened.realRequest, c.real);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(UdalostiListTest);

} // namespace
