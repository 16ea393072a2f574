#include "app/core/QelParam.h"
#include "app/core/testkit/RegisterRecordsetTest.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/structure/TrEdgeOrd.h"
#include "measures/structure/TrStruOrd.h"

using namespace Qt::StringLiterals;

namespace {

const QString kOrderQuestion =
    u"Při změně pořadí budou odstraněny některé vazby z důvodu ochrany proti cykličnosti. Vazby na změněném "
    "pořadí bude možná potřeba znovu nastavit.\n\nPřejete si přesto změnit pořadí?"_s;
const QString kLevelQuestion =
    u"Při změně úrovně budou odstraněny některé vazby z důvodu ochrany proti cykličnosti. Vazby na změněných "
    "úrovních bude možná potřeba znovu nastavit.\n\nPřejete si přesto změnit úroveň?"_s;

// A measure 70 (nodes 10, 11) with the procedures 71 (12, 13), 72 (14, 15) and 76 (20, 21) in
// this order; 71 holds the sub-procedure 73 (16, 17). Each structure row has the key of its
// child and is hung into its parent by two structure links. Nodes 30 to 33 are inner nodes.
class ReorderTest : public RegisterRecordsetTest
{
protected:
    ReorderTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        QStringList nodes;
        for (long node : {10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 30, 31, 32, 33})
            nodes << u"(%1, 'U%1', %2)"_s.arg(node).arg(m_nNode);
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES "_s + nodes.join(u", "_s));
        InsertProject(70, CRsAnPrj::kPlanMeasureGuid, 10, 11);
        const struct
        {
            long key, parent, start, end, position;
        } procedures[] = {{71, 70, 12, 13, 1}, {72, 70, 14, 15, 2}, {76, 70, 20, 21, 3}, {73, 71, 16, 17, 1}};
        long edge = 50;
        for (const auto& p : procedures) {
            InsertProject(p.key, CRsAnPrj::kProcedureGuid, p.start, p.end);
            Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
                 "VALUES (%1, 'S%1', %2, %1, %3, %4, 1)"_s.arg(p.key)
                     .arg(m_nNode)
                     .arg(p.parent)
                     .arg(p.position));
            const long parentStart = p.parent == 70 ? 10 : 12;
            const long parentEnd = p.parent == 70 ? 11 : 13;
            InsertEdge(edge++, p.parent, parentStart, p.start, 0, 2);
            InsertEdge(edge++, p.parent, p.end, parentEnd, 0, 2);
            Exec(u"UPDATE AnHrany SET nAnPrjNiz = %1 WHERE nAnHrany IN (%2, %3)"_s.arg(p.key).arg(edge - 2).arg(edge -
                                                                                                                1));
        }
    }
    void InsertProject(long key, const QString& kind, long start, long end)
    {
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo) "
             "VALUES (%1, 'G-AP-%1', %2, %3, 'P%1', 'Projekt %1', %4, %5)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(TypeKey(kind))
                 .arg(start)
                 .arg(end));
    }
    void InsertEdge(long key, long project, long from, long to, long order, long kind = 0)
    {
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt, "
             "IdeAnHrany, NazAnHrany, PorPrjHrany) VALUES (%1, 'H%1', %2, %3, %4, %5, %6, 600, 'T%1', 'Úkol %1', %7)"_s
                 .arg(key)
                 .arg(m_nNode)
                 .arg(project)
                 .arg(from)
                 .arg(to)
                 .arg(kind)
                 .arg(order));
    }
    // Every edge: key, project, from, to, order.
    QStringList Edges()
    {
        return Rows(u"SELECT nAnHrany, nAnPrj, nAnUzluOd, nAnUzluDo, PorPrjHrany FROM AnHrany ORDER BY nAnHrany"_s);
    }
    // Every structure row: key, parent, order.
    QStringList Structure()
    {
        return Rows(u"SELECT nAnPrjStru, nAnPrjVys, PorPrjStru FROM AnPrjStru ORDER BY nAnPrjStru"_s);
    }
    QStringList Questions() { return Product().m_messages.m_questions; }

    long m_nNode = 0;
};

TEST_P(ReorderTest, SwappingTwoTasksAsksOnlyWhenTheirLinksDependOnTheOrder)
{
    const struct
    {
        const char* name;
        // The tasks of 71: key, from, to, order.
        std::vector<std::array<long, 4>> tasks;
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
    const QStringList before = Edges();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"DELETE FROM AnHrany WHERE nAnHrany >= 80"_s);
        for (const auto& t : c.tasks)
            InsertEdge(t[0], 71, t[1], t[2], t[3]);
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) SELECT 30, 'U30', %1 WHERE NOT EXISTS "
             "(SELECT 1 FROM AnUzly WHERE nAnUzlu = 30)"_s.arg(m_nNode));
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_answers = c.answers;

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
    ASSERT_TRUE(move.Execute()) << move.GetErrorText().toStdString();
    EXPECT_TRUE(Questions().isEmpty());
    EXPECT_EQ(Structure(), (QStringList{u"71|70|1"_s, u"72|71|2"_s, u"73|71|1"_s, u"76|70|2"_s}));
    EXPECT_EQ(Rows(u"SELECT nAnPrj, nAnUzluOd, nAnUzluDo FROM AnHrany WHERE nAnPrjNiz = 72 OR nAnHrany IN (52, 53) "
                   "ORDER BY nAnHrany"_s),
              (QStringList{u"71|12|14"_s, u"71|15|13"_s}));
}

TEST_P(ReorderTest, MovingASubProcedureThatLosesLinksAsksAndNoRollsTheMoveBack)
{
    // 71 → 72 in series inside 70: the internal link leaves 72's start node.
    InsertEdge(90, 70, 13, 14, 0, 3);
    Product().m_messages.m_answers = {false};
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
    InsertEdge(80, 71, 12, 13, 1);
    InsertEdge(81, 71, 12, 13, 2);
    InsertEdge(82, 73, 16, 17, 1);
    // 82 goes up from 73 into 71 after 80; 81 makes room.
    CTrEdgeOrdLeftRight move(ZyrRecordsetClassOf<CRsAnHrany>(), 73, 82, 1, 71, 80, 1, false);
    ASSERT_TRUE(move.Execute()) << move.GetErrorText().toStdString();
    EXPECT_EQ(Rows(u"SELECT nAnHrany, nAnPrj, nAnUzluOd, nAnUzluDo, PorPrjHrany FROM AnHrany WHERE nAnHrany >= 80 "
                   "ORDER BY nAnHrany"_s),
              (QStringList{u"80|71|12|13|1"_s, u"81|71|12|13|3"_s, u"82|71|12|13|2"_s}));
}

TEST_P(ReorderTest, ARecordsetOfAnotherTableRefusesTheMoveWithoutAMessage)
{
    InsertEdge(80, 71, 12, 13, 1);
    InsertEdge(81, 71, 12, 13, 2);
    const QStringList edges = Edges();
    CTrEdgeOrdDownUp swap(ZyrRecordsetClassOf<CRsAnPrjStru>(), 71, 1, 72, 2);
    EXPECT_FALSE(swap.Execute());
    CTrStruOrdDownUp other(ZyrRecordsetClassOf<CRsAnHrany>(), 80, 1, 81, 2);
    EXPECT_FALSE(other.Execute());
    EXPECT_EQ(Edges(), edges);
    EXPECT_TRUE(Product().m_messages.m_messages.empty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ReorderTest);

} // namespace
