/*
 * Checks the deletion of an edge in a network of projects, nodes and edges held in the database.
 * Each case builds a small network, gives its edges their order, deletes one edge through the
 * recordset or the CTrDelHrany command, and then compares edges, nodes, orders, the deletion log
 * and dependent rows with what is expected. Deleting a task also joins its neighbours and closes
 * the gap in its project's order. The second test makes statements fail midway and expects the
 * database to be unchanged.
 */
#include "framework/platform/db/DbFaultInjection.h"
#include "measures/RsAnHrany.h"
#include "measures/structure/TrDelHrany.h"
#include "measures/tests/ProcedureNetworkTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class EdgeDeletionTest : public ProcedureNetworkTest
{
protected:
    // The edges of the case with their orders in their projects (key, order).
    void StartOrderedCase(const std::vector<std::array<long, 5>>& edges,
                          const std::vector<std::pair<long, long>>& orders)
    {
        // The edges must exist before their orders are set, because an UPDATE for a missing key
        // would change no row and raise no error.
        StartCase(edges);
        for (const auto& [edge, order] : orders)
            Exec(u"UPDATE AnHrany SET PorPrjHrany = %1 WHERE nAnHrany = %2"_s.arg(order).arg(edge));
    }
    QStringList Orders()
    {
        // Edges of kinds 1 and 2 and edges without a positive order are left out, so links such as
        // 84 and 85 do not show up here.
        return Rows(u"SELECT nAnHrany, PorPrjHrany FROM AnHrany WHERE KodHrany NOT IN (1, 2) AND PorPrjHrany > 0 "
                    "ORDER BY nAnHrany"_s);
    }
    QStringList Logged() { return Rows(u"SELECT NazTabulky, gDel FROM ZyrDel ORDER BY NazTabulky, gDel"_s); }
    // The user's delete of the edge through its recordset; the error it raises, else "".
    QString DeleteAsUser(long edge)
    {
        CRsAnHrany rows;
        rows.InitializeWithoutLookups();
        rows.SetKeyFilter(edge);
        // The recordset must stand on the edge before Delete, which acts on the current row.
        EXPECT_TRUE(rows.Open() && !rows.IsEOF());
        try {
            rows.Delete();
        } catch (const CDBException& e) {
            // An exception without a text must not look like success, which is reported as an
            // empty string.
            return e.m_strError.isEmpty() ? u"(no text)"_s : e.m_strError;
        }
        return QString();
    }
};

TEST_P(EdgeDeletionTest, AnEdgeGoesWithWhatDependsOnItAndItsProjectClosesUp)
{
    const struct
    {
        const char* name;
        // Each edge is its key, project, start node, end node and kind.
        std::vector<std::array<long, 5>> edges;
        std::vector<std::pair<long, long>> orders;
        long edge;
        // The rows expected after the deletion, without the leading edge key: project, start node,
        // end node, kind, identifier, name and the two project columns.
        QStringList network;
        QStringList nodes;
        QStringList orderAfter;
        // Table and global identifier of each deleted row that is logged. In the first case,
        // deleting 81 (30 to 31) makes 80 end in 31, removes node 30 and takes along link 84,
        // which started at node 31. Order 4 of task 82 becomes 3 and 5 of task 87 becomes 4, while
        // project 72 keeps its 3 and 4.
        QStringList logged;
    } cases[] = {
        // 86 and 87 span 71; 80 → 81 → 82 is a chain; 88 → 89 a chain in 72, which 84 joins from 81's end.
        {"a task in the middle of a chain",
         {{86, 71, 12, 13, 0},
          {80, 71, 12, 30, 0},
          {81, 71, 30, 31, 0},
          {82, 71, 31, 13, 0},
          {87, 71, 12, 13, 0},
          {88, 72, 14, 32, 0},
          {89, 72, 32, 15, 0},
          {84, 70, 31, 32, 4}},
         {{86, 1}, {80, 2}, {81, 3}, {82, 4}, {87, 5}, {88, 3}, {89, 4}},
         81,
         {u"71|12|31|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"71|31|13|0|T82|Úkol 82|<NULL>|<NULL>"_s,
          u"71|12|13|0|T86|Úkol 86|<NULL>|<NULL>"_s, u"71|12|13|0|T87|Úkol 87|<NULL>|<NULL>"_s,
          u"72|14|32|0|T88|Úkol 88|<NULL>|<NULL>"_s, u"72|32|15|0|T89|Úkol 89|<NULL>|<NULL>"_s},
         {u"31"_s, u"32"_s, u"33"_s},
         {u"80|2"_s, u"82|3"_s, u"86|1"_s, u"87|4"_s, u"88|3"_s, u"89|4"_s},
         {u"AnHrany|H81"_s, u"AnHrany|H84"_s, u"AnHranyPoz|P81"_s, u"AnUzly|U30"_s}},
        {"the last task of a chain",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}},
         {{80, 1}, {81, 2}},
         81,
         {u"71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s},
         {u"31"_s, u"32"_s, u"33"_s},
         {u"80|1"_s},
         {u"AnHrany|H81"_s, u"AnHranyPoz|P81"_s, u"AnUzly|U30"_s}},
        {"an internal link keeps the nodes that others use and releases nothing",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}, {85, 71, 17, 30, 3}},
         {{80, 1}, {81, 2}},
         85,
         {u"71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"71|30|13|0|T81|Úkol 81|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {u"80|1"_s, u"81|2"_s},
         {u"AnHrany|H85"_s, u"AnHranyPoz|P85"_s}},
        {"a link takes the nodes that nothing else uses",
         {{80, 71, 12, 13, 0}, {85, 71, 32, 33, 3}},
         {{80, 1}},
         85,
         {u"71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s},
         {u"80|1"_s},
         {u"AnHrany|H85"_s, u"AnHranyPoz|P85"_s, u"AnUzly|U32"_s, u"AnUzly|U33"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOrderedCase(c.edges, c.orders);
        InsertDependants(c.edge);
        // Edge 80 survives in every case. Its dependent rows show that the deletion removes only
        // those of the edge it was given.
        InsertDependants(80);
        // The first case runs as the user's delete, the others as the command.
        if (&c == &cases[0]) {
            // The address comparison works because the loop takes each case by reference, not as a
            // copy.
            EXPECT_EQ(DeleteAsUser(c.edge), QString());
        } else {
            CTrDelHrany deletion(c.edge);
            ASSERT_TRUE(deletion.Execute()) << deletion.GetErrorText().toStdString();
        }
        QStringList network;
        for (const QString& row : Rows(u"SELECT nAnHrany, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, IdeAnHrany, "
                                       "NazAnHrany, nAnPrjOd, nAnPrjDo FROM AnHrany WHERE KodHrany NOT IN (1, 2) "
                                       "ORDER BY nAnPrj, nAnHrany"_s))
            network << row.section(u'|', 1);
        EXPECT_EQ(network, c.network);
        // Only nodes of a deleted edge are candidates for removal: in the last case 32 and 33 go,
        // while 30 and 31 stay although no edge of that case uses them.
        EXPECT_EQ(Nodes(), c.nodes);
        EXPECT_EQ(Orders(), c.orderAfter);
        EXPECT_EQ(Logged(), c.logged);
        // Only the deleted edge's requirements and plan rows went.
        EXPECT_EQ(Dependants(),
                  (QStringList{u"AnHranyPoz:80"_s, u"AnVystHrany:80"_s, u"AnVystVazby:80"_s, u"AnVystUdal:80"_s}));
        ExpectNetworkChecks();
    }
}

TEST_P(EdgeDeletionTest, AFailedDeletionLeavesEveryTableAsItWas)
{
    StartOrderedCase({{80, 71, 12, 30, 0}, {81, 71, 30, 31, 0}, {82, 71, 31, 13, 0}, {84, 70, 31, 14, 4}},
                     {{80, 1}, {81, 2}, {82, 3}});
    InsertDependants(81);
    // The lambda joins the lists into one and returns it by value, so the earlier state can be
    // compared as a whole after each failure.
    const auto snapshot = [&] { return Network() << Nodes() << Orders() << Logged() << Dependants(); };
    const QStringList before = snapshot();
    const struct
    {
        const char* name;
        long edge;
        // Start of the statement that is made to fail, or null for a case that fails without an
        // injected fault.
        const char* failing;
        QString error;
    } cases[] = {
        {"a key that names no edge", 99, nullptr, u"Nepodařilo se nalézt hranu číslo 99."_s},
        {"the requirements cannot be deleted", 81, "DELETE FROM AnHranyPoz", QString()},
        {"the release cannot move the task", 81, "UPDATE AnHrany", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the if so that the fault is still in force when the deletion runs
        // below.
        std::unique_ptr<CDbFaultInjection> fault;
        if (c.failing)
            fault = std::make_unique<CDbFaultInjection>(QString::fromLatin1(c.failing), u"40001"_s);
        // A missing edge has no row for the user to delete: the command is asked for it.
        CTrDelHrany deletion(c.edge);
        const QString error =
            c.failing ? DeleteAsUser(c.edge) : (deletion.Execute() ? QString() : deletion.GetErrorText());
        if (c.error.isEmpty())
            EXPECT_FALSE(error.isEmpty());
        else
            EXPECT_EQ(error, c.error);
        if (fault) {
            // Proves that the deletion got as far as the chosen statement and did not stop earlier
            // for another reason.
            EXPECT_TRUE(fault->HasFired());
        }
        // The fault is lifted before the snapshot, so that the queries reading the tables run
        // without it.
        fault.reset();
        EXPECT_EQ(snapshot(), before);
    }
}

// Tests written with TEST_P need their suite instantiated before they run.
ZYR_INSTANTIATE_DATABASE_TESTS(EdgeDeletionTest);

} // namespace ZYR_UNITY_ID
} // namespace
