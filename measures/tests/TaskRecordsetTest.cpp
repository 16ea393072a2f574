/*
 * Checks how a task's recordset fills in missing values on saving, derives state and duration from
 * actual dates, prepares copies, filters hierarchy edges and reports its date range. Saving and
 * filtering go through the database, with project 70 and its sub-project 71 inserted by the
 * fixture. Deriving the state and preparing a copy work on fields alone, so those tests fill a
 * record in memory and never open it.
 */
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The tasks of project 70 of the own node, whose network runs from node 10 to node 11.
class TaskRecordsetTest : public RegisterRecordsetTest
{
protected:
    // Set in the constructor so that it already holds when SetUp calls the base class.
    TaskRecordsetTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Read after the base SetUp, because the rows below are inserted under this node.
        m_nNode = QelGetParam()->GetOwnNode();
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (10, 'U10', %1), (11, 'U11', %1), "
             "(12, 'U12', %1)"_s.arg(m_nNode));
        // Both plans start as current ('A'), so a test can tell which project a save marks as old.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, JePlnAkt) VALUES "
             "(70, 'G-AP-70', %1, 'OP1', 'Evakuace', 10, 11, 'A'), (71, 'G-AP-71', %1, 'P1', 'Svolání', 12, 11, 'A')"_s
                 .arg(m_nNode));
    }
    long m_nNode = 0;
};

TEST_P(TaskRecordsetTest, ANewTaskRunsAtLeastASecondBetweenItsProjectsNodesAndMarksThePlanOld)
{
    CRsAnPrj project;
    project.InitializeWithoutLookups();
    project.SetKeyFilter(70);
    ASSERT_TRUE(project.Open() && !project.IsEOF());
    ASSERT_TRUE(Save<CRsAnHrany>([&](CRsAnHrany& task) {
        // This task gets its project as an open recordset. The second save below goes without one
        // and still receives end node 11.
        task.SetProjectRecordset(&project);
        task.m_nAnPrj = 70;
        task.m_strNazAnHrany = u"Svoz"_s;
    })) << m_strError.toStdString();
    // Nodes 10 and 11 come from project 70, the duration is raised to 1, and the first task gets
    // the identifier 001.
    EXPECT_EQ(Rows(u"SELECT nAnUzluOd, nAnUzluDo, CasAkt, CasZpo, CasRez, KodHrany, KodStavu, JeZavInt, IdeAnHrany "
                   "FROM AnHrany WHERE nAnHrany = %1"_s.arg(m_nKey)),
              QStringList{u"10|11|1|0|0|0|0|N|001"_s});
    // Just the project of the saved task loses its current plan; 71 keeps 'A'.
    EXPECT_EQ(Rows(u"SELECT nAnPrj, JePlnAkt FROM AnPrj ORDER BY nAnPrj"_s), (QStringList{u"70|N"_s, u"71|A"_s}));
    // A start node given stays.
    ASSERT_TRUE(Save<CRsAnHrany>([](CRsAnHrany& task) {
        task.m_nAnPrj = 70;
        task.m_nAnUzluOd = 12;
        task.m_nCasAkt = 600;
    }));
    // Values already given win: start node 12 and duration 600 stay, and the missing end node is
    // taken from the project.
    EXPECT_EQ(Rows(u"SELECT nAnUzluOd, nAnUzluDo, CasAkt FROM AnHrany WHERE nAnHrany = %1"_s.arg(m_nKey)),
              QStringList{u"12|11|600"_s});
}

TEST_P(TaskRecordsetTest, TheActualDatesGiveTheStateAndTheDuration)
{
    const CZyrDateTime start(2024, 1, 1, 8, 0, 0);
    const CZyrDateTime none = CZyrDateTime::NullDate();
    // Without dates the state is 0 and the planned times stay. A start alone gives state 1 and
    // clears the delay but keeps the duration of 300. Both dates give state 2 and their distance
    // as the duration: 8:00 to 9:30 makes 5400 seconds. An end at or before the start gives 0,
    // never a negative number.
    const struct
    {
        // m_dt counts days, so adding 0.6 / 86400 means 0.6 seconds. One day and 0.6 seconds round
        // up to 86401, one day and 0.4 seconds down to 86400.
        CZyrDateTime from, to;
        long state, duration, delay;
    } cases[] = {
        {none, none, 0, 300, 120},
        {start, none, 1, 300, 0},
        {start, CZyrDateTime(2024, 1, 1, 9, 30, 0), 2, 5400, 0},
        {start, start, 2, 0, 0},
        {start, CZyrDateTime(2024, 1, 1, 7, 0, 0), 2, 0, 0},
        // A day and a fraction of a second: rounded to the nearest whole second.
        {start, COleDateTime(start.m_dt + 1.0 + 0.4 / 86400), 2, 86400, 0},
        {start, COleDateTime(start.m_dt + 1.0 + 0.6 / 86400), 2, 86401, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.Format().toStdString());
        CRsAnHrany task;
        task.m_DatZac = c.from;
        task.m_DatKon = c.to;
        task.m_nCasAkt = 300;
        task.m_nCasZpo = 120;
        task.m_nCasRez = 60;
        task.DeriveStateFromActualDates();
        EXPECT_EQ(task.m_nKodStavu, c.state);
        EXPECT_EQ(task.m_nCasAkt, c.duration);
        EXPECT_EQ(task.m_nCasZpo, c.delay);
        // m_nCasRez shares the fate of the delay: it keeps its 60 in the undated case and is
        // cleared as soon as there is a start.
        EXPECT_EQ(task.m_nCasRez, c.delay ? 60 : 0);
    }
}

TEST_P(TaskRecordsetTest, OnlyTasksWhoseLinkedProjectsAreCopiedTooAreCopied)
{
    // Maps the key of a copied project to the key of its copy: links to 70 must become links to
    // 170.
    const QHash<long, long> copied = {{70, 170}};
    // Edges for procedures and hierarchy are refused whatever the map holds. A task linked to a
    // project needs that project in the map, so a missing map or the unlisted 71 refuses it. A
    // task without links needs no map.
    const struct
    {
        long kind;
        long from;
        const QHash<long, long>* map;
        bool copies;
    } cases[] = {
        {CRsAnHrany::kProcedureEdge, kPseudoNullLong, &copied, false},
        {CRsAnHrany::kHierarchyEdge, kPseudoNullLong, &copied, false},
        {CRsAnHrany::kTask, 70, nullptr, false},
        {CRsAnHrany::kTask, 71, &copied, false},
        {CRsAnHrany::kTask, 70, &copied, true},
        {CRsAnHrany::kTask, kPseudoNullLong, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.from);
        CRsAnHrany task;
        task.m_nKodHrany = c.kind;
        task.m_nAnPrjOd = c.from;
        task.m_nAnPrjDo = kPseudoNullLong;
        task.m_nAnPrjNiz = kPseudoNullLong;
        task.m_strIdeAnHrany = u"007"_s;
        task.m_nKodStavu = 2;
        task.m_DatZac = CZyrDateTime(2024, 1, 1, 8, 0, 0);
        // The record holds a plain pointer, so the map has to outlive the call.
        task.m_pProjectKeyMap = c.map;
        task.m_nDefaultAnPrj = 170;
        task.m_nDefaultAnUzluOd = 20;
        task.m_nDefaultAnUzluDo = 21;
        // PrepareCopy reads the map and the defaults set above, so it comes last. A refused task
        // has no copied values to check.
        ASSERT_EQ(task.PrepareCopy(), c.copies);
        if (!c.copies)
            continue;
        EXPECT_EQ(task.m_nAnPrjOd, c.from == 70 ? 170 : kPseudoNullLong);
        EXPECT_EQ(task.m_strIdeAnHrany, QString());
        EXPECT_EQ(task.m_nAnPrj, 170);
        EXPECT_EQ(task.m_nAnUzluOd, 20);
        EXPECT_EQ(task.m_nAnUzluDo, 21);
        // The source had state 2 and a start date; the copy begins anew with neither.
        EXPECT_EQ(task.m_nKodStavu, 0);
        EXPECT_TRUE(task.m_DatZac.IsNullDate());
    }
}

TEST_P(TaskRecordsetTest, TheFilteredVariantsSelectTheDelayingAndThePlacingHierarchyEdges)
{
    // Edge 80 is the one both variants should find. 81 has no duration and starts at 11, 82 has
    // another KodHrany and no sub-project, and 83 has no duration and ends at 11.
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt) "
         "VALUES (80, 'H80', %1, 70, 71, 10, 12, 2, 600), (81, 'H81', %1, 70, 71, 11, 12, 2, 0), "
         "(82, 'H82', %1, 70, NULL, 10, 12, 0, 600), (83, 'H83', %1, 70, 71, 10, 11, 2, 0)"_s.arg(m_nNode));
    const auto keys = [](CRsAnHrany& rows) {
        QList<long> found;
        EXPECT_TRUE(rows.Open());
        // EXPECT_TRUE doesn't stop the test, so IsOpen guards the loop when opening failed.
        for (; rows.IsOpen() && !rows.IsEOF(); rows.MoveNextRow())
            found << rows.m_nAnHrany;
        return found;
    };
    CRsAnHranyZpo delaying;
    delaying.InitializeWithoutLookups();
    EXPECT_EQ(keys(delaying), QList<long>{80});

    CRsAnPrj sub;
    sub.InitializeWithoutLookups();
    sub.SetKeyFilter(71);
    ASSERT_TRUE(sub.Open() && !sub.IsEOF());
    // The child passes into the ownership of sub; the pointer returned is good only while sub
    // lives.
    auto* placing = sub.AddChild(u"nAnPrj"_s, u"AnHrany_hier"_s, std::make_unique<CRsAnHranyHier>());
    placing->InitializeWithoutLookups();
    placing->m_nDefaultAnPrj = 70;
    placing->m_nDefaultAnUzluOd = 10;
    // Project 70 and node 10 come from the defaults set above, while 71 and its start node 12 come
    // from the parent's current row. The parent must therefore be open and on a row.
    EXPECT_EQ(placing->GetBaseFilter(), u"KodHrany = 2 AND nAnPrj = 70 AND nAnUzluOd = 10 AND nAnPrjNiz = 71 AND "
                                        "nAnUzluDo = 12"_s);
    EXPECT_EQ(keys(*placing), QList<long>{80});
    // With no parent to take keys from, the variant sets no base filter at all.
    CRsAnHranyHier alone;
    EXPECT_EQ(alone.GetBaseFilter(), QString());
}

// The range a task's date fields keep: its own dates, from its measure's start on, which only a
// task that read its measure knows.
TEST_P(TaskRecordsetTest, ATasksDatesRangeFromItsMeasuresStart)
{
    // Project 71 gets no start, so task 91 reports no earliest date even though it reads its
    // measure.
    Exec(u"UPDATE AnPrj SET DatZac = {ts '2010-05-10 08:00:00'} WHERE nAnPrj = 70"_s);
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, DatZac, DatKon) VALUES "
         "(90, 'H90', %1, 70, {ts '2010-05-11 09:00:00'}, {ts '2010-05-12 17:00:00'}), "
         "(91, 'H91', %1, 71, NULL, NULL)"_s.arg(m_nNode));
    const CZyrDateTime none = CZyrDateTime::NullDate();
    const struct
    {
        long key;
        bool withMeasure;
        CZyrDateTime start;
        CZyrDateTime end;
        CZyrDateTime earliest;
    } cases[] = {
        {90, true, CZyrDateTime(2010, 5, 11, 9, 0, 0), CZyrDateTime(2010, 5, 12, 17, 0, 0),
         CZyrDateTime(2010, 5, 10, 8, 0, 0)},
        {90, false, CZyrDateTime(2010, 5, 11, 9, 0, 0), CZyrDateTime(2010, 5, 12, 17, 0, 0), none},
        {91, true, none, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CRsAnHrany task;
        if (c.withMeasure) {
            task.Initialize();
            task.m_pAnPrj->SetUsed();
        } else {
            // Without lookups the measure's start is unknown, and the same task 90 then gives no
            // earliest date although its own dates are still there.
            task.InitializeWithoutLookups();
        }
        task.SetFilter(u"AnHrany.nAnHrany = %1"_s.arg(c.key));
        ASSERT_TRUE(task.Open() && !task.IsEOF());
        // Read through the const interface, as code that knows just a dated record would do.
        const CQelDatedRecord& dated = task;
        EXPECT_EQ(dated.GetRangeStart(), c.start);
        EXPECT_EQ(dated.GetRangeEnd(), c.end);
        EXPECT_EQ(dated.GetEarliestDate(), c.earliest);
        // The range counts as one of whole days even though the dates of task 90 carry 9:00 and
        // 17:00.
        EXPECT_FALSE(dated.IsRangeWithTimes());
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TaskRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
