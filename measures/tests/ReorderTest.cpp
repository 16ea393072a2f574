/*
 * Runs the transactions that swap two neighbours or move a row to another level against a real
 * database, and checks the rows they leave behind. The tests extend the network of the base class
 * with edges numbered from 80 up, preset the answers to questions, run a transaction and read the
 * tables back with plain SQL. The questions put to the user are checked along with the data. A
 * refused or declined change must leave the rows as they were.
 */
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrjStru.h"
#include "measures/structure/TrEdgeOrd.h"
#include "measures/structure/TrStruOrd.h"
#include "measures/tests/ProcedureNetworkTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Compared as a whole string with the recorded question, so wording, punctuation and the blank
// line must match what the transaction asks.
const QString kOrderQuestion =
    u"Při změně pořadí budou odstraněny některé vazby z důvodu ochrany proti cykličnosti. Vazby na změněném "
    "pořadí bude možná potřeba znovu nastavit.\n\nPřejete si přesto změnit pořadí?"_s;
const QString kLevelQuestion =
    u"Při změně úrovně budou odstraněny některé vazby z důvodu ochrany proti cykličnosti. Vazby na změněných "
    "úrovních bude možná potřeba znovu nastavit.\n\nPřejete si přesto změnit úroveň?"_s;

// The measure 70 with the procedures 71 (12, 13), 72 (14, 15) and 76 (20, 21) in this order; 71
// holds the sub-procedure 73 (16, 17).
class ReorderTest : public ProcedureNetworkTest
{
protected:
    // A row reads key, parent, start node, end node, order: {73, 71, 16, 17, 1} makes 73 the first
    // child of 71, running from node 16 to node 17.
    ReorderTest()
        : ProcedureNetworkTest({{71, 70, 12, 13, 1}, {72, 70, 14, 15, 2}, {76, 70, 20, 21, 3}, {73, 71, 16, 17, 1}})
    {
    }
    // Every edge: key, project, from, to, order.
    QStringList Edges()
    {
        // Rows joins the columns of a row with '|', as in 80|71|12|13|2. The sort by key lets
        // whole lists be compared.
        return Rows(u"SELECT nAnHrany, nAnPrj, nAnUzluOd, nAnUzluDo, PorPrjHrany FROM AnHrany ORDER BY nAnHrany"_s);
    }
    // Every structure row: key, parent, order.
    QStringList Structure()
    {
        return Rows(u"SELECT nAnPrjStru, nAnPrjVys, PorPrjStru FROM AnPrjStru ORDER BY nAnPrjStru"_s);
    }
    QStringList Questions() { return Product().m_messages.m_questions; }
};

TEST_P(ReorderTest, SwappingTwoTasksAsksOnlyWhenTheirLinksDependOnTheOrder)
{
    const struct
    {
        const char* name;
        // The tasks of 71: key, from, to, order.
        std::vector<std::array<long, 4>> tasks;
        // False answers No and true answers Yes; the list is empty where no question is expected.
        std::deque<bool> answers;
        bool done;
        QStringList questions;
        // The rows of the tasks 80 and 81 afterwards (key, project, from, to, order).
        QStringList tasksAfter;
    } cases[] = {
        {"parallel tasks change only their places",
         {{80, 12, 13, 1}, {81, 12, 13, 2}},
         {},
         true,
         {},
         {u"80|71|12|13|2"_s, u"81|71|12|13|1"_s}},
        {"a chain of tasks asks, and No leaves everything as it was",
         {{80, 12, 30, 1}, {81, 30, 13, 2}},
         {false},
         false,
         {kOrderQuestion},
         {u"80|71|12|30|1"_s, u"81|71|30|13|2"_s}},
        {"a chain of tasks asks, and Yes releases both and swaps them",
         {{80, 12, 30, 1}, {81, 30, 13, 2}},
         {true},
         true,
         {kOrderQuestion},
         {u"80|71|12|13|2"_s, u"81|71|12|13|1"_s}},
    };
    // Taken before any task is added. Keys 80 and 81 sort last, so the expected table is this list
    // with the two task rows appended.
    const QStringList before = Edges();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the tasks of the previous case must go first. The edges
        // of the base network have lower keys and stay.
        Exec(u"DELETE FROM AnHrany WHERE nAnHrany >= 80"_s);
        for (const auto& t : c.tasks)
            InsertEdge(t[0], 71, t[1], t[2], 0, t[3]);
        // Node 30 is the middle of the chain 12, 30, 13. The loop passes here once per case, and
        // NOT EXISTS keeps later passes from inserting the same key again.
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) SELECT 30, 'U30', %1 WHERE NOT EXISTS "
             "(SELECT 1 FROM AnUzly WHERE nAnUzlu = 30)"_s.arg(m_nNode));
        // Recorded questions pile up, so those of the previous case would spoil the comparison
        // below.
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_answers = c.answers;

        // Each task is given by its key and present place: 80 at 1 and 81 at 2. After a Yes the
        // chain is gone: both tasks run from 12 to 13, the nodes of their procedure 71.
        CTrEdgeOrdDownUp swap(ZyrRecordsetClassOf<CRsAnHrany>(), 80, 1, 81, 2);
        EXPECT_EQ(swap.Execute(), c.done);
        EXPECT_EQ(Questions(), c.questions);
        QStringList expected = before;
        expected << c.tasksAfter;
        EXPECT_EQ(Edges(), expected);
    }
}

TEST_P(ReorderTest, ASubProcedureMovedDownGoesAfterTheGivenSiblingAndTakesItsStructureLinksAlong)
{
    // 72 goes under 71 after 73; 76 closes up behind its old place.
    CTrStruOrdLeftRight move(ZyrRecordsetClassOf<CRsAnPrjStru>(), 70, 72, 2, 71, 73, 1, true);
    // The arguments read old parent 70, key 72, place 2, new parent 71, sibling 73 at place 1,
    // downwards. So 72 gets place 2 under 71, and 76 drops from 3 to 2 under 70.
    ASSERT_TRUE(move.Execute()) << move.GetErrorText().toStdString();
    EXPECT_TRUE(Questions().isEmpty());
    EXPECT_EQ(Structure(), (QStringList{u"71|70|1"_s, u"72|71|2"_s, u"73|71|1"_s, u"76|70|2"_s}));
    // The links of 72 now belong to 71: one from 71's start 12 to 72's start 14, the other from
    // 72's end 15 to 71's end 13.
    EXPECT_EQ(Rows(u"SELECT nAnPrj, nAnUzluOd, nAnUzluDo FROM AnHrany WHERE nAnPrjNiz = 72 OR nAnHrany IN (52, 53) "
                   "ORDER BY nAnHrany"_s),
              (QStringList{u"71|12|14"_s, u"71|15|13"_s}));
}

TEST_P(ReorderTest, MovingASubProcedureThatLosesLinksAsksAndNoRollsTheMoveBack)
{
    // 71 → 72 in series inside 70: the internal link leaves 72's start node.
    InsertEdge(90, 70, 13, 14, 3);
    Product().m_messages.m_answers = {false};
    // Read after edge 90 is inserted, so the comparison also proves that the rollback brings this
    // edge back.
    const QStringList edges = Edges();
    const QStringList structure = Structure();
    CTrStruOrdLeftRight move(ZyrRecordsetClassOf<CRsAnPrjStru>(), 70, 72, 2, 71, 73, 1, true);
    EXPECT_FALSE(move.Execute());
    EXPECT_EQ(Questions(), QStringList{kLevelQuestion});
    EXPECT_EQ(Edges(), edges);
    EXPECT_EQ(Structure(), structure);
}

TEST_P(ReorderTest, ATaskMovedIntoAnotherProcedureSpansItAndTakesThePlaceAfterTheGivenTask)
{
    InsertEdge(80, 71, 12, 13, 0, 1);
    InsertEdge(81, 71, 12, 13, 0, 2);
    InsertEdge(82, 73, 16, 17, 0, 1);
    // 82 goes up from 73 into 71 after 80; 81 makes room.
    CTrEdgeOrdLeftRight move(ZyrRecordsetClassOf<CRsAnHrany>(), 73, 82, 1, 71, 80, 1, false);
    // Task 82 gives up the nodes 16 and 17 of 73 for 12 and 13 of 71. It lands at place 2, right
    // after 80, which pushes 81 from 2 to 3.
    ASSERT_TRUE(move.Execute()) << move.GetErrorText().toStdString();
    EXPECT_EQ(Rows(u"SELECT nAnHrany, nAnPrj, nAnUzluOd, nAnUzluDo, PorPrjHrany FROM AnHrany WHERE nAnHrany >= 80 "
                   "ORDER BY nAnHrany"_s),
              (QStringList{u"80|71|12|13|1"_s, u"81|71|12|13|3"_s, u"82|71|12|13|2"_s}));
}

TEST_P(ReorderTest, ARecordsetOfAnotherTableRefusesTheMoveWithoutAMessage)
{
    InsertEdge(80, 71, 12, 13, 0, 1);
    InsertEdge(81, 71, 12, 13, 0, 2);
    const QStringList edges = Edges();
    // Rows 71 and 72 exist in the structure, as 80 and 81 do among the edges. The refusal
    // therefore comes from the recordset class and not from a key that isn't found.
    CTrEdgeOrdDownUp swap(ZyrRecordsetClassOf<CRsAnPrjStru>(), 71, 1, 72, 2);
    EXPECT_FALSE(swap.Execute());
    CTrStruOrdDownUp other(ZyrRecordsetClassOf<CRsAnHrany>(), 80, 1, 81, 2);
    EXPECT_FALSE(other.Execute());
    EXPECT_EQ(Edges(), edges);
    EXPECT_TRUE(Product().m_messages.m_messages.empty());
}

// The TEST_P bodies above run only through this instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(ReorderTest);

} // namespace ZYR_UNITY_ID
} // namespace
