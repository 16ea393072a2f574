/*
 * Checks the computation of measure plans, the link check and link overview, and the recomputation
 * of many measures at once, by reading back the plan tables and the messages. PlanComputationTest
 * builds one small network with known times and old plan rows, runs a command on measure 70 and
 * compares what was written, replaced or left alone. PlanRecomputationTest extends that fixture by
 * a measure that fails and one that succeeds, and runs CTrHarmcalc over all of them. There the
 * progress window is replaced through a global factory, which has to be reset after each test.
 * Times in the expected rows are seconds from the measure's start at 08:00.
 */
#include "measures/RsAnPrj.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/analysis/TrHarmcalc.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "risk/evaluation/RiskProgress.h"

#include <QFile>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A measure 70 (nodes 10, 11) starting on 1.1.2026 08:00 with its procedure 71 (12, 13), whose task
// 81 of an hour holds 3 of resource 40 (stock 5), and the measure's own task 83 of half an hour,
// dated two hours after the start, which consumes 4 of resource 41 (stock 10). Every task is done,
// while the rows of the projects say started (70) and not started (71).
class PlanComputationTest : public RegisterRecordsetTest
{
protected:
    // Has to be set before the base class's SetUp runs, hence in the constructor.
    PlanComputationTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        // Nodes 10 to 13 carry the network of measure 70. Nodes 14 and 15 have no edges and serve
        // projects that are meant to have no network.
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (10, 'U10', %1), (11, 'U11', %1), "
             "(12, 'U12', %1), (13, 'U13', %1), (14, 'U14', %1), (15, 'U15', %1)"_s.arg(m_nNode));
        InsertProject(70, CRsAnPrj::kPlanMeasureGuid, 10, 11, u"{ts '2026-01-01 08:00:00'}"_s, 1);
        InsertProject(71, CRsAnPrj::kProcedureGuid, 12, 13, u"NULL"_s, 0);
        InsertStructure(90, 71, 70, 1);
        // Edges 80 and 82 take no time; they join the procedure's nodes 12 and 13 to the measure's
        // start 10 and end 11. The measure thus has two paths: 80, 81, 82 with 3600 seconds, and
        // 83, which ends at 7200 + 1800 = 9000 and so sets the length.
        InsertEdge(80, 70, 10, 12, u"2, 0, NULL, 0"_s);
        InsertEdge(81, 71, 12, 13, u"0, 3600, NULL, 2"_s);
        InsertEdge(82, 70, 13, 11, u"2, 0, NULL, 0"_s);
        InsertEdge(83, 70, 10, 11, u"0, 1800, {ts '2026-01-01 10:00:00'}, 2"_s);
        // The delay that the fixed start replaces.
        Exec(u"UPDATE AnHrany SET CasZpo = 100 WHERE nAnHrany = 83"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, MnoStav) VALUES "
             "(40, 'G-40', %1, 1, 'Z40', 5), (41, 'G-41', %1, 1, 'Z41', 10)"_s.arg(m_nNode));
        // Code 1 is a need held during the task, code 2 a consumption. Row 97 names no resource,
        // and the computation is expected to write no event for it.
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) "
             "VALUES (95, 'G-95', %1, 81, 40, 1, '3'), (96, 'G-96', %1, 83, 41, 2, '4'), "
             "(97, 'G-97', %1, 81, NULL, 1, '2')"_s.arg(m_nNode));
        // Plan rows of an earlier run, and of another main project 99, one of whose rows is 70.
        InsertProject(99, CRsAnPrj::kPlanMeasureGuid, 14, 15, u"NULL"_s, 0);
        // Rows 5 and 7 have to go when 70 is computed, 5 as its own plan and 7 because it names 70
        // inside the plan of 99. Row 8 has to stay.
        Exec(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nUzlu, nAnPrjHlv, nAnPrj) VALUES "
             "(5, 'VP5', %1, 70, 70), (7, 'VP7', %1, 99, 70), (8, 'VP8', %1, 99, 99)"_s.arg(m_nNode));
        // Row 40 belongs to the plan of 99 and stays, although it names edge 81; row 3 is the old
        // plan of 70 and goes.
        Exec(u"INSERT INTO AnVystHrany (nAnVystHrany, gAnVystHrany, nUzlu, nAnPrjHlv, nAnHrany) VALUES "
             "(40, 'VH40', %1, 99, 81), (3, 'VH3', %1, 70, 81)"_s.arg(m_nNode));
    }
    void InsertProject(long key, const QString& kind, long start, long end, const QString& date, long state)
    {
        // The key also makes up the identifier and the name, so 70 becomes "P70, Projekt 70" in
        // the messages. The date is SQL text, either NULL or a timestamp escape.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, "
             "MnoIntPrj, DatZac, KodStavu) VALUES (%1, 'G-AP-%1', %2, %3, 'P%1', 'Projekt %1', %4, %5, 1, %6, %7)"_s
                 .arg(key)
                 .arg(m_nNode)
                 .arg(TypeKey(kind))
                 .arg(start)
                 .arg(end)
                 .arg(date)
                 .arg(state));
    }
    // kind, duration, date and state of the edge, as SQL values.
    void InsertEdge(long key, long project, long from, long to, const QString& values)
    {
        // The values fill the last four columns as one piece of SQL, so their number and order
        // must match KodHrany, CasAkt, DatZac and KodStavu.
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt, "
             "DatZac, KodStavu) VALUES (%1, 'H%1', %2, %3, %4, %5, %6)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(project)
                 .arg(from)
                 .arg(to)
                 .arg(values));
    }
    void InsertStructure(long key, long child, long parent, long position)
    {
        // The child is placed under the parent at the given position, which shows up in the WBS
        // code: position 1 gives 00001.
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
             "VALUES (%1, 'S%1', %2, %3, %4, %5, 1)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(child)
                 .arg(parent)
                 .arg(position));
    }
    // The plan rows of every table, for a comparison before and after.
    QStringList AllPlanRows()
    {
        // Besides the four plan tables this takes the columns of AnPrj and AnHrany that a
        // computation updates, so that a half-undone run would show as a difference.
        QStringList rows;
        for (const QString& table : {u"AnVystPrj"_s, u"AnVystHrany"_s, u"AnVystUdal"_s, u"AnVystZdroje"_s})
            rows << Rows(u"SELECT * FROM %1 ORDER BY 1"_s.arg(table));
        return rows << Rows(u"SELECT nAnPrj, KodStavu, JePlnAkt FROM AnPrj ORDER BY nAnPrj"_s)
                    << Rows(u"SELECT nAnHrany, CasZpo FROM AnHrany ORDER BY nAnHrany"_s);
    }
    QStringList Messages() { return Product().m_messages.Texts(); }

    long m_nNode = 0;
};

// The late times follow from the end at 9000: procedure 71 takes 3600 and may start as late as
// 5400. The four reserves of task 83 come from the same node times, early 0 and late 5400 at its
// start and 9000 at its end: 9000 - 0 - 1800 = 7200 in the total and free ones, 9000 - 5400 - 1800
// = 1800 in the other two.
TEST_P(PlanComputationTest, AComputedMeasureReplacesItsPlansAndLeavesThoseOfOtherMeasures)
{
    CTrAnCalc command(70, nullptr);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Messages(), QStringList{u"Výpočet plánů proběhl úspěšně !"_s});
    // The embedded file writes the plan without its row-by-row key checks: every row written must
    // still refer to a row that exists.
    if (IsSqlite()) {
        EXPECT_EQ(Rows(u"PRAGMA foreign_key_check"_s), QStringList());
    }

    // The row of 99 naming 70 goes with 70's plan; the new keys follow the largest of the table.
    EXPECT_EQ(Rows(u"SELECT nAnVystPrj, nUzlu, nAnPrjHlv, nAnPrj, nAnPrjVys, CasZacPrv, CasZacPos, CasKonPrv, "
                   "CasKonPos, CAST(MnoIntVystPrj AS INTEGER), PocNizPrj, Uroven, WBSKod FROM AnVystPrj "
                   "ORDER BY nAnVystPrj"_s),
              (QStringList{u"8|%1|99|99|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s.arg(m_nNode),
                           u"9|%1|70|70|<NULL>|0|5400|9000|9000|1|1|0|"_s.arg(m_nNode),
                           u"10|%1|70|71|70|0|5400|3600|9000|1|0|1|00001"_s.arg(m_nNode)}));
    // Task 83 starts at its fixed time, and its delay becomes what that start implies.
    EXPECT_EQ(Rows(u"SELECT nAnHrany, CasZac, CasKon, RezCelk, RezNez, RezVol, RezZav, WBSKod FROM AnVystHrany "
                   "WHERE nAnPrjHlv = 70 ORDER BY nAnHrany"_s),
              (QStringList{u"80|0|0|5400|0|0|0|"_s, u"81|0|3600|5400|0|0|0|00001"_s, u"82|3600|3600|5400|0|5400|0|"_s,
                           u"83|7200|9000|7200|1800|7200|1800|"_s}));
    // Key 40 is the row of measure 99; the four edges of the new plan follow it as 41 to 44.
    EXPECT_EQ(Keys(u"SELECT nAnVystHrany FROM AnVystHrany"_s), (QList<long>{40, 41, 42, 43, 44}));
    EXPECT_EQ(Rows(u"SELECT nAnHrany, CasZpo FROM AnHrany ORDER BY nAnHrany"_s),
              (QStringList{u"80|<NULL>"_s, u"81|<NULL>"_s, u"82|<NULL>"_s, u"83|7200"_s}));
    // A need is held for the task's hour; a consumption lowers the state once and needs nothing.
    EXPECT_EQ(Rows(u"SELECT nAnHrany, JeAkt, Cas, nAnZdroje, CAST(Stav AS INTEGER), CAST(StavZmn AS INTEGER), "
                   "CAST(Poz AS INTEGER), CAST(PozZmn AS INTEGER), CAST(PozKum AS INTEGER) FROM AnVystUdal "
                   "ORDER BY nAnVystUdal"_s),
              (QStringList{u"81|A|0|40|5|0|3|3|0"_s, u"81|N|3600|40|5|0|0|-3|10800"_s,
                           u"83|A|7200|41|6|-4|<NULL>|<NULL>|<NULL>"_s}));
    // Resource 40 has a need of 3 for 3600 seconds, so PozKum is 10800, and the smallest margin is
    // 5 - 3 = 2. Resource 41 goes from 10 to 6 by consumption alone, so its need columns stay
    // NULL.
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, CAST(StavZac AS INTEGER), CAST(StavKon AS INTEGER), CAST(StavMin AS INTEGER), "
                   "CAST(PozMax AS INTEGER), CAST(PozKum AS INTEGER), CAST(RozStavPozMax AS INTEGER), "
                   "CAST(RozStavPozMin AS INTEGER) FROM AnVystZdroje ORDER BY nAnZdroje"_s),
              (QStringList{u"40|5|5|5|3|10800|5|2"_s, u"41|10|6|6|<NULL>|<NULL>|<NULL>|<NULL>"_s}));
    // The three events share one time of writing but each has a GUID of its own.
    EXPECT_EQ(Rows(u"SELECT COUNT(DISTINCT w_datupd), COUNT(DISTINCT gAnVystUdal), COUNT(*) FROM AnVystUdal"_s),
              QStringList{u"1|3|3"_s});
    // Every task done makes both projects done; the measure's plan is current.
    EXPECT_EQ(Rows(u"SELECT nAnPrj, KodStavu, JePlnAkt FROM AnPrj ORDER BY nAnPrj"_s),
              (QStringList{u"70|2|A"_s, u"71|2|<NULL>"_s, u"99|0|<NULL>"_s}));
    // The time itself depends on the clock, so the test asks whether it was set and not for its
    // value.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj WHERE nAnPrj = 70 AND DatPoslAkt IS NOT NULL"_s), QStringList{u"1"_s});

    // Computing again writes the same plan under new keys.
    const QStringList first = Rows(u"SELECT nAnPrj, CasZacPrv, CasKonPos FROM AnVystPrj ORDER BY nAnVystPrj"_s);
    CTrAnCalc again(70, nullptr);
    ASSERT_TRUE(again.Execute());
    EXPECT_EQ(Rows(u"SELECT nAnPrj, CasZacPrv, CasKonPos FROM AnVystPrj ORDER BY nAnVystPrj"_s), first);
    // The plan of 70 is deleted before the keys are given out, so row 8 is the largest again and
    // the numbering restarts at 9.
    EXPECT_EQ(Keys(u"SELECT nAnVystPrj FROM AnVystPrj"_s), (QList<long>{8, 9, 10}));
    EXPECT_EQ(Keys(u"SELECT nAnVystHrany FROM AnVystHrany"_s), (QList<long>{40, 41, 42, 43, 44}));
}

TEST_P(PlanComputationTest, EveryFixedStartGetsTheDelayItsStartImplies)
{
    // Task 81 of the procedure dated half an hour after the measure's start, beside 83.
    Exec(u"UPDATE AnHrany SET DatZac = {ts '2026-01-01 08:30:00'}, CasZpo = 50 WHERE nAnHrany = 81"_s);
    // The start of 81 is counted from the measure's 08:00, as procedure 71 has no date: 08:30
    // gives 1800. The edge after it starts at 1800 + 3600 = 5400.
    CTrAnCalc command(70, nullptr);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Rows(u"SELECT nAnHrany, CasZac FROM AnVystHrany WHERE nAnPrjHlv = 70 ORDER BY nAnHrany"_s),
              (QStringList{u"80|0"_s, u"81|1800"_s, u"82|5400"_s, u"83|7200"_s}));
    // Both old delays are replaced, 50 by 1800 and 100 by 7200; the edges without a date keep
    // NULL.
    EXPECT_EQ(Rows(u"SELECT nAnHrany, CasZpo FROM AnHrany ORDER BY nAnHrany"_s),
              (QStringList{u"80|<NULL>"_s, u"81|1800"_s, u"82|<NULL>"_s, u"83|7200"_s}));
}

TEST_P(PlanComputationTest, RowsOfAnotherNodeKeepTheirStateMarkAndDelayWhileThePlanIsWritten)
{
    // Any number other than the own node will do; it stands for a node whose source rows this one
    // must not change.
    const long other = m_nNode + 1;
    Exec(u"UPDATE AnPrj SET nUzlu = %1 WHERE nAnPrj IN (70, 71)"_s.arg(other));
    // Of the edges just 83 changes its node, because it is the one whose delay the computation
    // would otherwise rewrite from 100 to 7200.
    Exec(u"UPDATE AnHrany SET nUzlu = %1 WHERE nAnHrany = 83"_s.arg(other));
    CTrAnCalc command(70, nullptr);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Rows(u"SELECT nAnPrj, KodStavu, JePlnAkt, DatPoslAkt FROM AnPrj WHERE nAnPrj IN (70, 71) "
                   "ORDER BY nAnPrj"_s),
              (QStringList{u"70|1|<NULL>|<NULL>"_s, u"71|0|<NULL>|<NULL>"_s}));
    // The computation succeeds all the same; what is left out is the update of the foreign source
    // rows. The plan rows do get written, and all four carry the node of the measure, even those
    // of edges 80 to 82, which still belong to the own node.
    EXPECT_EQ(Rows(u"SELECT CasZpo FROM AnHrany WHERE nAnHrany = 83"_s), QStringList{u"100"_s});
    EXPECT_EQ(Rows(u"SELECT nUzlu, COUNT(*) FROM AnVystHrany WHERE nAnPrjHlv = 70 GROUP BY nUzlu"_s),
              QStringList{u"%1|4"_s.arg(other)});
}

TEST_P(PlanComputationTest, ARefusedOrFailingComputationLeavesThePreviousPlan)
{
    struct Case
    {
        const char* name;
        QString sql;
        QString message;
    };
    const Case cases[] = {
        // Node 14 is a second node without predecessors.
        {"two start nodes",
         u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo) "
         "VALUES (84, 'H84', %1, 71, 14, 13)"_s,
         u"Byl nalezen více než jeden počáteční uzel."_s},
        // A procedure without edges has nodes the network does not hold: found only while writing,
        // after the old plan rows were deleted.
        {"project outside the network",
         u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
         "VALUES (91, 'S91', %1, 72, 70, 2, 1)"_s,
         u"Nepodařilo se v síti nalézt uzel 14 projektu 72."_s},
    };
    // Project 72 is not yet placed under 70, so the first case does not meet it; the second case
    // places it by its own SQL.
    InsertProject(72, CRsAnPrj::kProcedureGuid, 14, 15, u"NULL"_s, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(c.sql.arg(m_nNode));
        // Taken after the case's own SQL, so that the comparison covers the command's changes
        // alone.
        const QStringList before = AllPlanRows();
        Product().m_messages.m_messages.clear();
        CTrAnCalc command(70, nullptr);
        EXPECT_FALSE(command.Execute());
        EXPECT_EQ(Messages(), QStringList{c.message});
        // In the second case the old rows were already deleted when the error came up, so equality
        // here means that the deletion was undone with the rest.
        EXPECT_EQ(AllPlanRows(), before);
        // Without this the second case would be refused for its two start nodes and would not get
        // as far as writing. In the second round it finds nothing to delete.
        Exec(u"DELETE FROM AnHrany WHERE nAnHrany = 84"_s);
    }
    // The link check refuses the same network and writes nothing either.
    Exec(u"DELETE FROM AnPrjStru WHERE nAnPrjStru = 91"_s);
    // The structure row is gone, so edge 84 is the one thing left that the check can object to.
    Exec(cases[0].sql.arg(m_nNode));
    const QStringList before = AllPlanRows();
    Product().m_messages.m_messages.clear();
    CTrAnCheck check(70, nullptr);
    EXPECT_FALSE(check.Execute());
    EXPECT_EQ(Messages(), QStringList{cases[0].message});
    EXPECT_EQ(AllPlanRows(), before);
}

TEST_P(PlanComputationTest, TheLinkCheckAndTheLinkOverviewReportWhatTheyFind)
{
    CTrAnCheck check(70, nullptr);
    EXPECT_TRUE(check.Execute());
    CTrAnVazby overview(70, nullptr);
    EXPECT_TRUE(overview.Execute());
    EXPECT_EQ(Messages(),
              (QStringList{u"Kontrola vazeb proběhla úspěšně !"_s, u"Vytvoření přehledu vazeb proběhlo úspěšně !"_s}));
    // Edge 81 belongs to the procedure and carries its code 00001; the other three belong to the
    // measure itself and have an empty one.
    EXPECT_EQ(Rows(u"SELECT nAnHrany, WBSKod FROM AnVystVazby WHERE nAnPrjHlv = 70 ORDER BY nAnHrany"_s),
              (QStringList{u"80|"_s, u"81|00001"_s, u"82|"_s, u"83|"_s}));

    // Procedure 71 placed a second time, under 72, is reported and left out; the rest is written.
    InsertProject(72, CRsAnPrj::kProcedureGuid, 14, 15, u"NULL"_s, 0);
    // Procedure 71 is now reachable twice, directly under 70 and through 72.
    InsertStructure(91, 72, 70, 2);
    InsertStructure(92, 71, 72, 1);
    Product().m_messages.m_messages.clear();
    CTrAnVazby refused(70, nullptr);
    // The repeated placement is reported but does not fail the command. Project 72 has no edges,
    // so the same four rows are expected.
    EXPECT_TRUE(refused.Execute());
    EXPECT_EQ(Messages(), QStringList{u"Podprojekt (složka) č.71 je již vložen."_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnVystVazby WHERE nAnPrjHlv = 70"_s), QStringList{u"4"_s});
    // The one row is the old plan row 5 from SetUp.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnVystPrj WHERE nAnPrjHlv = 70"_s), QStringList{u"1"_s})
        << "no other plan table is touched";
}

// A progress window that remembers its texts and is cancelled after the given number of measures.
class CRecordingProgress : public CZyrProgressCallback
{
public:
    // The texts are kept by reference in a list of the fixture, so they can still be read after
    // the command has let go of the window. The list has to outlive the window.
    CRecordingProgress(QStringList& texts, int cancelAfter) : m_texts(texts), m_nCancelAfter(cancelAfter) {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return m_nSteps++; }
    void SetText(const QString& text) override { m_texts << text; }
    // Counts the checks and says yes on the one whose number equals the limit. The count starts at
    // 1, so a limit of -1 means no cancelling.
    bool TakeCancel() override { return ++m_nChecks == m_nCancelAfter; }
    void SetCancelShown(bool) override {}

private:
    QStringList& m_texts;
    int m_nCancelAfter;
    int m_nSteps = 0;
    int m_nChecks = 0;
};

// Three measures in the order of their identifiers: 70, then 99 (renamed P80), which has no
// network and fails, then 98 with a task of a minute.
class PlanRecomputationTest : public PlanComputationTest
{
protected:
    void SetUp() override
    {
        PlanComputationTest::SetUp();
        // The base SetUp may have returned early, and this one would still go on to its inserts.
        if (IsSkipped() || HasFatalFailure())
            return;
        // P80 sorts between P70 and P98. The failing measure has to stand in the middle, so that
        // the tests can tell whether the run goes on after it.
        Exec(u"UPDATE AnPrj SET IdeAnPrj = 'P80' WHERE nAnPrj = 99"_s);
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (16, 'U16', %1), (17, 'U17', %1)"_s.arg(m_nNode));
        InsertProject(98, CRsAnPrj::kPlanMeasureGuid, 16, 17, u"NULL"_s, 0);
        InsertEdge(85, 98, 16, 17, u"0, 60, NULL, 0"_s);
    }
    void TearDown() override
    {
        // The factory is global and captures this fixture; left in place, it would point to a
        // destroyed object in the next test.
        SetRiskProgressFactory(nullptr);
        PlanComputationTest::TearDown();
    }
    void UseProgress(int cancelAfter)
    {
        SetRiskProgressFactory([this, cancelAfter](const QString&, QObject*) {
            return std::make_unique<CRecordingProgress>(m_progressTexts, cancelAfter);
        });
    }
    // The main projects that have a project plan.
    QList<long> Planned() { return Keys(u"SELECT DISTINCT nAnPrjHlv FROM AnVystPrj WHERE nAnPrj = nAnPrjHlv"_s); }
    QString Log()
    {
        // A log that cannot be opened gives an empty text, and the search for the message then
        // fails in the test.
        QFile log(Product().LogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    QStringList m_progressTexts;
};

const QString kFailed = u"Opatření '1.P80, Projekt 99' se nepodařilo přepočítat !\n\nPokračovat ?"_s;

TEST_P(PlanRecomputationTest, AFailedMeasureAsksWhetherToGoOnAndTheFinishedOnesStayComputed)
{
    struct Case
    {
        const char* name;
        // The first answer goes to the question whether to recompute at all, the second to the one
        // after a failure.
        std::deque<bool> answers;
        int cancelAfter;
        bool ok;
        QList<long> planned;
        QString lastMessage;
    };
    const Case cases[] = {
        {"stop after the failure", {true, false}, -1, false, {70}, u"Nebyl nalezen počáteční uzel."_s},
        {"go on after the failure", {true, true}, -1, true, {70, 98}, u"Nebyl nalezen počáteční uzel."_s},
        {"cancelled after the first", {true}, 1, false, {70}, u"Předčasné ukončení !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp left plan rows for 70 and 99, and each round leaves its own; without them Planned
        // shows what this run computed.
        Exec(u"DELETE FROM AnVystPrj"_s);
        // The whole recorder is replaced, so that unused answers go as well as texts and
        // questions.
        Product().m_messages = CRecordingMessages();
        Product().m_messages.m_answers = c.answers;
        m_progressTexts.clear();
        UseProgress(c.cancelAfter);
        CTrHarmcalc command(CTrHarmcalc::kAllNodes, 0, nullptr);
        EXPECT_EQ(command.Execute(), c.ok);
        EXPECT_EQ(Planned(), c.planned);
        EXPECT_EQ(Product().m_messages.m_questions.value(0), u"Přejete si přepočítat 3 opatření ?"_s);
        // In the cancelled case the run ends before it reaches P80. No second question is asked,
        // and value(1) then gives an empty text.
        EXPECT_EQ(Product().m_messages.m_questions.value(1), c.cancelAfter < 0 ? kFailed : QString());
        EXPECT_EQ(Product().m_messages.Texts().value(0), c.lastMessage);
        EXPECT_EQ(m_progressTexts.value(0), u"Opatření: '1.P70, Projekt 70'"_s);
    }
}

TEST_P(PlanRecomputationTest, ANodeWithoutMeasuresHasNothingToRecompute)
{
    UseProgress(-1);
    // The node has no measures, so the command ends with its message before it asks anything.
    CTrHarmcalc command(CTrHarmcalc::kOneNode, m_nNode + 100, nullptr);
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(Messages(), QStringList{u"Nebylo nalezeno žádné opatření pro přepočet !"_s});
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Planned(), (QList<long>{70, 99})) << "the plan rows of the fixture only";
}

TEST_P(PlanRecomputationTest, OnTheCommandLineEveryMeasureIsTriedAndAFailureFailsTheRun)
{
    Product().m_bCommandLine = true;
    // Clears the rows of the fixture, so that the absence of 99 below shows that its computation
    // failed.
    Exec(u"DELETE FROM AnVystPrj"_s);
    CTrHarmcalc failing;
    EXPECT_FALSE(failing.Execute());
    // 98 comes after the failing 99, so its plan shows that the run went on without asking.
    EXPECT_EQ(Planned(), (QList<long>{70, 98}));
    const QString log = Log();
    EXPECT_TRUE(
        log.contains(u"Opatření '1.P80, Projekt 99' se nepodařilo přepočítat ! Nebyl nalezen počáteční uzel."_s))
        << log.toStdString();
    // On the command line the failure goes to the log, with its reason in the same line, and no
    // window or question may appear.
    EXPECT_TRUE(Product().m_messages.m_messages.empty());
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());

    // Without the failing measure the run succeeds.
    Exec(u"UPDATE AnPrj SET nTypuAnPrj = %1 WHERE nAnPrj = 99"_s.arg(TypeKey(CRsAnPrj::kProcedureGuid)));
    // Measure 99 is now a procedure and is no longer picked as a measure of its own, which leaves
    // 70 and 98, both computable.
    CTrHarmcalc succeeding;
    EXPECT_TRUE(succeeding.Execute());
}

// Tests written with TEST_P run only through an instantiation of their own suite. The derived
// fixture is a separate suite and needs its own line.
ZYR_INSTANTIATE_DATABASE_TESTS(PlanComputationTest);
ZYR_INSTANTIATE_DATABASE_TESTS(PlanRecomputationTest);

} // namespace ZYR_UNITY_ID
} // namespace
