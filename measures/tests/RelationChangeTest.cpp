/*
 * Runs the commands that change the relation between two tasks or sub-procedures against a
 * database and compares the stored edges, inner nodes and deletion log with expected lists. The
 * tests seed a small network through helpers of the base fixture, build a change, call Execute()
 * and read the tables back. MakeChange covers the changes that are started directly, while CTrStep
 * supplies the surrounding transaction for those that are built on one. Expected rows depend on
 * the seeded keys and node numbers, so a change to the fixture's network affects nearly all the
 * tables below.
 */
#include "framework/platform/db/DbFaultInjection.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/structure/TrRelaChangePair.h"
#include "measures/structure/TrRelaChangeSingle.h"
#include "measures/tests/ProcedureNetworkTest.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Adds nothing to the base fixture. The separate type gives these tests a suite name of their own,
// which the TEST_P bodies and the instantiation at the end both use.
class RelationChangeTest : public ProcedureNetworkTest
{
};

// Selects the command that MakeChange builds. With 80 and 81 both running 12 → 13, Serial gives 80
// 12 → 34 and 81 34 → 13. Begin and End make the two items share a start or an end, and Remove
// undoes their relation.
enum class ERel
{
    Serial,
    Begin,
    End,
    Remove,
};

// Returns the command through its base class so that one loop can run all four relations. The
// order of a and b matters: for Serial, a is the item that comes first. The caller owns the object
// and must call Execute() itself.
std::unique_ptr<CTrRelaChange> MakeChange(ERel relation, int kind, bool differ, long prj, long a, long b)
{
    switch (relation) {
    case ERel::Serial:
        return std::make_unique<CTrRelaChangeSerial>(kind, differ, prj, a, b);
    case ERel::Begin:
        return std::make_unique<CTrRelaChangeBegin>(kind, differ, prj, a, b);
    case ERel::End:
        return std::make_unique<CTrRelaChangeEnd>(kind, differ, prj, a, b);
    // Remove lands here. As the default branch it also gives the function a return value on every
    // path.
    default:
        return std::make_unique<CTrRelaChangeSelectNo>(kind, differ, prj, a, b);
    }
}

// One row of the rewiring table: the network before, the change to run on it, and the tables
// expected after it.
struct SChangeCase
{
    const char* name;
    // Tasks as (key, project, from, to); links as (key, project, from, to, kind).
    std::vector<std::array<long, 5>> edges;
    ERel relation;
    // Tells what first and second are: 3 is two tasks, 2 a task and then a sub-procedure, 1 a
    // sub-procedure and then a task, 0 two sub-procedures. It must agree with the keys below,
    // because 80 is the key of an edge and 73 the key of a project.
    int pairKind;
    // True when the two items lie in different procedures. The procedure field then holds the
    // common one above them, such as 70 for a task of 71 and a task of 72.
    bool parentsDiffer;
    long procedure;
    long first;
    long second;
    // Rows of Network() after the change, and the inner nodes left.
    QStringList network;
    // Nodes without an edge are listed too. Nodes 30 to 33 exist before each case, so 32 and 33
    // can stay in the list although no edge touches them.
    QStringList nodes;
    // The inner nodes that were deleted, with their log rows.
    QStringList loggedNodes;
};

// The tail of an internal link's row as a change writes it: kind 3, then its remaining columns,
// the last two of them NULL. A case puts key, project, from and to in front.
const QString kInt = u"3|0|<--> Interní vazba postupu <-->|<NULL>|<NULL>"_s;
// The tail of an external link's row, kind 4. It stops before the last two columns because these
// are filled here: a case appends the procedures of the first and the second task, as in |71|72.
const QString kExt = u"4|0|<--> Externí vazba postupu <-->"_s;

// The direct-successor cases show why a plain merge of nodes is not enough. With 81 on 30 → 31 and
// 82 on 31 → 13, a common start at 30 would turn 81 into the loop 30 → 30. The expected result
// moves the end of 81 to 13 instead, so both tasks run 30 → 13 and node 31 goes.
TEST_P(RelationChangeTest, EachChangeRewiresTheStoredNetworkAndKeepsItComputable)
{
    // Procedure 71 runs from node 12 to 13, 72 from 14 to 15, 73 from 16 to 17 and 74 from 18 to
    // 19. Inner nodes 30 to 33 are already there, so the first node a change creates is 34 and the
    // next 35. When an inner node is deleted, tasks that ended there go to the procedure's end and
    // tasks that began there go to its start, unless the nodes are merged.
    const std::vector<SChangeCase> cases = {
        {"tasks already in series",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}},
         ERel::Serial,
         3,
         false,
         71,
         80,
         81,
         {u"80|71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|30|13|0|T81|Úkol 81|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {}},
        {"a last task before one that starts inside",
         {{80, 71, 12, 13, 0}, {81, 71, 12, 30, 0}, {82, 71, 30, 13, 0}},
         ERel::Serial,
         3,
         false,
         71,
         80,
         82,
         {u"80|71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|12|30|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|30|13|0|T82|Úkol 82|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {}},
        {"two parallel tasks get a new node between them",
         {{80, 71, 12, 13, 0}, {81, 71, 12, 13, 0}},
         ERel::Serial,
         3,
         false,
         71,
         80,
         81,
         {u"80|71|12|34|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|34|13|0|T81|Úkol 81|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s, u"34"_s},
         {}},
        {"removing the links of A and B frees both and deletes the node between",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 31, 0}, {82, 71, 31, 13, 0}},
         ERel::Remove,
         3,
         false,
         71,
         80,
         82,
         {u"80|71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|12|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|12|13|0|T82|Úkol 82|<NULL>|<NULL>"_s},
         {u"32"_s, u"33"_s},
         {u"U30"_s, u"U31"_s}},
        {"same start at the procedure's start drops B's own start node",
         {{80, 71, 12, 13, 0}, {81, 71, 12, 30, 0}, {82, 71, 30, 13, 0}},
         ERel::Begin,
         3,
         false,
         71,
         80,
         82,
         {u"80|71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|12|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|12|13|0|T82|Úkol 82|<NULL>|<NULL>"_s},
         {u"31"_s, u"32"_s, u"33"_s},
         {u"U30"_s}},
        {"same end merges the end nodes",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}, {82, 71, 12, 31, 0}, {83, 71, 31, 13, 0}},
         ERel::End,
         3,
         false,
         71,
         80,
         82,
         {u"80|71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|30|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|12|30|0|T82|Úkol 82|<NULL>|<NULL>"_s, u"83|71|30|13|0|T83|Úkol 83|<NULL>|<NULL>"_s},
         {u"30"_s, u"32"_s, u"33"_s},
         {u"U31"_s}},
        {"same end at the procedure's end drops B's own end node",
         {{80, 71, 12, 13, 0}, {81, 71, 12, 30, 0}, {82, 71, 30, 13, 0}},
         ERel::End,
         3,
         false,
         71,
         80,
         81,
         {u"80|71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|12|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|12|13|0|T82|Úkol 82|<NULL>|<NULL>"_s},
         {u"31"_s, u"32"_s, u"33"_s},
         {u"U30"_s}},
        {"a task at the procedure's start takes the inner start of the other",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}, {82, 71, 12, 13, 0}},
         ERel::Begin,
         3,
         false,
         71,
         81,
         82,
         {u"80|71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|30|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|30|13|0|T82|Úkol 82|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {}},
        {"same start for a task and its direct successor: A leaves for the procedure's end",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 31, 0}, {82, 71, 31, 13, 0}},
         ERel::Begin,
         3,
         false,
         71,
         81,
         82,
         {u"80|71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|30|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|30|13|0|T82|Úkol 82|<NULL>|<NULL>"_s},
         {u"30"_s, u"32"_s, u"33"_s},
         {u"U31"_s}},
        {"same end for a task and its direct successor: B starts at the procedure's start",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 31, 0}, {82, 71, 31, 13, 0}},
         ERel::End,
         3,
         false,
         71,
         80,
         81,
         {u"80|71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|12|30|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|30|13|0|T82|Úkol 82|<NULL>|<NULL>"_s},
         {u"30"_s, u"32"_s, u"33"_s},
         {u"U31"_s}},
        {"two sub-procedures in series: one link replaces the old ones",
         {{80, 71, 16, 18, 3}, {81, 71, 19, 17, 3}},
         ERel::Serial,
         0,
         false,
         71,
         73,
         74,
         {u"82|71|17|18|"_s + kInt},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {}},
        {"two sub-procedures with the same start lose their links",
         {{80, 71, 17, 18, 3}},
         ERel::Begin,
         0,
         false,
         71,
         73,
         74,
         {},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {}},
        {"a task at the procedure's start after a sub-procedure gets a start node of its own",
         {{80, 71, 12, 13, 0}},
         ERel::Serial,
         1,
         false,
         71,
         73,
         80,
         {u"80|71|34|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|12|34|"_s + kInt, u"82|71|17|34|"_s + kInt},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s, u"34"_s},
         {}},
        {"removing the relation of a sub-procedure and a task undoes the private start node",
         {{80, 71, 30, 13, 0}, {81, 71, 12, 30, 3}, {82, 71, 17, 30, 3}},
         ERel::Remove,
         1,
         false,
         71,
         73,
         80,
         {u"80|71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s},
         {u"31"_s, u"32"_s, u"33"_s},
         {u"U30"_s}},
        {"a sub-procedure after a last task: the task gets an end node of its own",
         {{80, 71, 12, 13, 0}},
         ERel::Serial,
         2,
         false,
         71,
         80,
         74,
         {u"80|71|12|34|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|34|13|"_s + kInt, u"82|71|34|18|"_s + kInt},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s, u"34"_s},
         {}},
        {"same end of a task and a sub-procedure links their end nodes",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}},
         ERel::End,
         2,
         false,
         71,
         80,
         74,
         {u"80|71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|71|30|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|71|30|19|"_s + kInt},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {}},
        {"external serial gives both tasks private nodes and links them under the common procedure",
         {{80, 71, 12, 13, 0}, {81, 72, 14, 15, 0}},
         ERel::Serial,
         3,
         true,
         70,
         80,
         81,
         {u"80|71|12|35|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|72|34|15|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|72|14|34|"_s + kInt, u"83|71|35|13|"_s + kInt, u"84|70|35|34|"_s + kExt + u"|71|72"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s, u"34"_s, u"35"_s},
         {}},
        {"removing the external relation undoes both private nodes",
         {{80, 71, 12, 33, 0}, {81, 72, 32, 15, 0}, {82, 72, 14, 32, 3}, {83, 71, 33, 13, 3}, {84, 70, 33, 32, 4}},
         ERel::Remove,
         3,
         true,
         70,
         80,
         81,
         {u"80|71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|72|14|15|0|T81|Úkol 81|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s},
         {u"U32"_s, u"U33"_s}},
        {"external same end adds only the link between the end nodes",
         {{80, 71, 12, 13, 0}, {81, 72, 14, 15, 0}},
         ERel::End,
         3,
         true,
         70,
         80,
         81,
         {u"80|71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"81|72|14|15|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"82|70|13|15|"_s + kExt + u"|71|72"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {}},
    };
    // External serial, traced: 80 runs 12 → 13 in 71 and 81 runs 14 → 15 in 72. Task 81 gets the
    // private start 34 and 80 the private end 35. Internal links 14 → 34 and 35 → 13 tie these
    // nodes back to their procedures, and the external link 35 → 34 is stored under 70. The Remove
    // case after it starts from the same shape with nodes 32 and 33 and must get back to the plain
    // tasks.
    for (const SChangeCase& c : cases) {
        // Adds the case name to failures reported in this pass of the loop, including those raised
        // inside the helpers.
        SCOPED_TRACE(c.name);
        // Seeding has to bring back the inner nodes as well as the edges: one case deletes 30 and
        // 31, and later cases use both again.
        StartCase(c.edges);
        auto change = MakeChange(c.relation, c.pairKind, c.parentsDiffer, c.procedure, c.first, c.second);
        // A failed ASSERT leaves the whole test, so the cases after it do not run. The error text
        // is printed because the comparisons below would not tell why the change failed.
        ASSERT_TRUE(change->Execute()) << change->GetErrorText().toStdString();
        QStringList network;
        // Cuts off the key in front: "80|71|12|30|..." becomes "71|12|30|...". The keys in the
        // table help the reader match rows to tasks and are not compared.
        for (const QString& row : c.network)
            network << row.section(u'|', 1);
        // List comparison is sensitive to order, so expected rows must stand in the order in which
        // Network() returns them.
        EXPECT_EQ(Network(), network);
        EXPECT_EQ(Nodes(), c.nodes);
        // A log row for a node reads U and its number, such as U30. A case that deletes no node
        // expects an empty list, which also catches a node that was removed and created again.
        EXPECT_EQ(LoggedNodes(), c.loggedNodes);
        ExpectNetworkChecks();
    }
}

// Covers three outcomes that must leave no trace: an error with a text, a refusal that still
// returns true, and a database failure that returns false without a text. All cases share one
// seeded network, because none of them may alter it.
TEST_P(RelationChangeTest, ARefusedOrFailedChangeLeavesEveryTableAsItWas)
{
    const struct
    {
        const char* name;
        ERel relation;
        int pairKind;
        bool parentsDiffer;
        long procedure, first, second;
        // The expected error text. An empty text stands for success only if failing is null as
        // well.
        QString error;
        // Warnings expected in the message list. The refused link between a sub-procedure and a
        // foreign task warns and returns true, while the refused removal returns true without a
        // message.
        QStringList messages;
        // The statement that fails, if any.
        const char* failing = nullptr;
    } cases[] = {
        {"a procedure that does not exist",
         ERel::Serial,
         3,
         false,
         77,
         80,
         81,
         u"Nepodařilo se nalézt projekt číslo 77."_s,
         {}},
        {"a task that does not exist", ERel::End, 3, false, 71, 80, 99, u"Nepodařilo se nalézt hranu číslo 99."_s, {}},
        // 80 → 81 → 82: the same start for 80 and its indirect successor 82 closes a cycle.
        {"the same start for a task and its indirect successor",
         ERel::Begin,
         3,
         false,
         71,
         80,
         82,
         u"Uzly 30,31 tvoří zacyklení."_s,
         {}},
        {"a sub-procedure and a task of another procedure",
         ERel::Serial,
         1,
         true,
         70,
         73,
         83,
         QString(),
         {CTrRelaChange::kCrossProcedureWarning}},
        {"removing across procedures without two tasks", ERel::Remove, 2, true, 70, 83, 73, QString(), {}},
        // The failed edge deletion fails the change without passing its text on.
        {"a link between two sub-procedures that cannot be deleted",
         ERel::Remove,
         0,
         false,
         71,
         73,
         74,
         QString(),
         {},
         "DELETE FROM AnHrany WHERE"},
    };
    // Tasks 79 to 82 form the chain 12 → 30 → 31 → 32 → 13. A common start for 80 and 82 would
    // merge 32 into 30 and turn 81 into 31 → 30, against 80 on 30 → 31. That is the cycle of nodes
    // 30 and 31 named in the expected error.
    InsertEdge(79, 71, 12, 30);
    InsertEdge(80, 71, 30, 31);
    InsertEdge(81, 71, 31, 32);
    InsertEdge(82, 71, 32, 13);
    InsertEdge(83, 72, 14, 15);
    // The link from the end of 73 to the start of 74. The last case needs it, since without a link
    // to delete the failing statement would not be reached.
    InsertEdge(84, 71, 17, 18, 3);
    // The count of ZyrDel belongs to the snapshot because a deletion that was rolled back must not
    // leave its log row behind either.
    const auto snapshot = [&] { return Network() << Nodes() << Rows(u"SELECT COUNT(*) FROM ZyrDel"_s); };
    const QStringList before = snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up in the shared product object, so the warning of one case would
        // otherwise show up in the next.
        Product().m_messages.m_messages.clear();
        auto change = MakeChange(c.relation, c.pairKind, c.parentsDiffer, c.procedure, c.first, c.second);
        change->SetQuiet();
        // Declared outside the if so that the injection lives through Execute(). Cases without a
        // failing statement leave it null.
        std::unique_ptr<CDbFaultInjection> fault;
        if (c.failing)
            fault = std::make_unique<CDbFaultInjection>(QString::fromLatin1(c.failing), u"40001"_s);
        // The refused changes are expected to return true, so the result alone does not show that
        // something was stored. The snapshot below decides that.
        EXPECT_EQ(change->Execute(), c.error.isEmpty() && !c.failing);
        // Guards against a case that passes for the wrong reason: if the statement text no longer
        // matched, the fault would not fire.
        EXPECT_TRUE(!fault || fault->HasFired());
        // Destroys the injection before the snapshot queries run, so that it covers the change
        // alone.
        fault.reset();
        EXPECT_EQ(change->GetErrorText(), c.error);
        EXPECT_EQ(Messages(), c.messages);
        // Compared with the state before the first case, so a change that leaks through also fails
        // the cases after it.
        EXPECT_EQ(snapshot(), before);
    }
}

// A command that runs one step inside its own transaction, as the callers of the nested changes do.
class CTrStep : public CZyrTransaction
{
public:
    // The step is stored and runs later, inside Execute(). Whatever it captures by reference must
    // still exist then; the tests below keep those variables in the same loop pass.
    explicit CTrStep(std::function<bool(CZyrTransaction*)> step) : m_step(std::move(step)) {}
    // Hands itself to the step, which passes the pointer on to the nested change as its
    // surrounding transaction. A false result from the step becomes the result of this command.
    bool Exec() override { return m_step(this); }

private:
    std::function<bool(CZyrTransaction*)> m_step;
};

// Releasing 81 from the chain 12 → 30 → 31 → 13 puts it on 12 → 13 and joins its neighbours at 31:
// 80 becomes 12 → 31, 82 stays 31 → 13, and node 30 is deleted.
TEST_P(RelationChangeTest, ReleasingATaskOrCleaningAProcedureJoinsTheNeighboursAndDropsTheLinks)
{
    const struct
    {
        const char* name;
        std::vector<std::array<long, 5>> edges;
        // Which change: 0 release of task 81, 1 release of 81 into procedure 72, 2 boundary links of
        // 71, 3 all relations of 71.
        int change;
        // These rows carry no key, so they are compared as they are. Seeded links show a text such
        // as T86, unlike the links a change creates, which have the texts of kInt or kExt.
        QStringList network;
        QStringList nodes;
        QStringList logged;
        // Expected IsChanged() of the nested change. It is not checked for change 3, whose value
        // here has no meaning.
        bool changed;
    } cases[] = {
        {"a task in the middle of a chain",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 31, 0}, {82, 71, 31, 13, 0}},
         0,
         {u"71|12|31|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"71|12|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"71|31|13|0|T82|Úkol 82|<NULL>|<NULL>"_s},
         {u"31"_s, u"32"_s, u"33"_s},
         {u"U30"_s},
         true},
        {"a task that spans its procedure",
         {{81, 71, 12, 13, 0}},
         0,
         {u"71|12|13|0|T81|Úkol 81|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {},
         false},
        {"a task moved into another procedure loses its external links",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}, {83, 72, 14, 15, 0}, {84, 70, 30, 14, 4}},
         1,
         {u"71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"71|14|15|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"72|14|15|0|T83|Úkol 83|<NULL>|<NULL>"_s},
         {u"31"_s, u"32"_s, u"33"_s},
         {u"U30"_s},
         true},
        {"an internal link into the procedure's start",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}, {85, 71, 30, 12, 3}, {86, 71, 17, 30, 3}},
         2,
         {u"71|12|30|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"71|30|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"71|17|30|3|T86|Úkol 86|<NULL>|<NULL>"_s},
         {u"30"_s, u"31"_s, u"32"_s, u"33"_s},
         {},
         true},
        {"all relations of a procedure and its sub-procedures",
         {{80, 71, 12, 30, 0},
          {81, 71, 30, 13, 0},
          {82, 73, 16, 32, 0},
          {83, 73, 32, 17, 0},
          {84, 71, 17, 30, 3},
          {85, 71, 32, 30, 4}},
         3,
         {u"71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"71|12|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
          u"73|16|17|0|T82|Úkol 82|<NULL>|<NULL>"_s, u"73|16|17|0|T83|Úkol 83|<NULL>|<NULL>"_s},
         {u"31"_s, u"33"_s},
         {u"U30"_s, u"U32"_s},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase(c.edges);
        bool changed = false;
        bool ok = false;
        if (c.change == 3) {
            // This change takes only the procedure and is executed directly, without a caller
            // around it. It reaches into sub-procedures: tasks 82 and 83 of procedure 73 also fall
            // back to 16 → 17.
            CTrRelaChangeOneNo change(71);
            ok = change.Execute();
        } else {
            CTrStep caller([&](CZyrTransaction* self) {
                std::unique_ptr<CTrRelaChange> change;
                if (c.change == 2)
                    change = std::make_unique<CTrRelaChangeFreePrjOrd>(self);
                else
                    change = std::make_unique<CTrRelaChangeFreeHranaLevel>(self);
                change->SetProcedure(71);
                change->SetEdge(81);
                // A target of 0 means that the task stays in its procedure. With 72, task 81 ends
                // up on nodes 14 → 15 while its project column still says 71, so this change moves
                // the nodes and not the project.
                change->SetTargetProcedure(c.change == 1 ? 72 : 0);
                const bool done = change->Execute();
                // Read here because the change is destroyed when the step returns.
                changed = change->IsChanged();
                return done;
            });
            ok = caller.Execute();
        }
        ASSERT_TRUE(ok);
        EXPECT_EQ(Network(), c.network);
        EXPECT_EQ(Nodes(), c.nodes);
        EXPECT_EQ(LoggedNodes(), c.logged);
        // For change 3 the variable was not filled in, so there is nothing to compare.
        if (c.change != 3) {
            EXPECT_EQ(changed, c.changed);
        }
        if (c.change == 2) {
            // Link 85 ran 30 → 12, into the start node of 71, and must be the one edge logged as
            // deleted. Link 86 from 17 to 30 touches neither boundary node and stays.
            EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel WHERE NazTabulky = 'AnHrany'"_s), QStringList{u"H85"_s});
        }
        // Network() does not list edges of kind 2, so their loss would go unnoticed above. The
        // count shows that the changes leave all eight in place.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnHrany WHERE KodHrany = 2"_s), QStringList{u"8"_s});
        ExpectNetworkChecks();
    }
}

// One link cannot be deleted and the other can, yet the change has to succeed and be committed
// with the second deletion in it.
TEST_P(RelationChangeTest, ALinkThatCannotGoStaysAndTheOtherLinksGoInTheCommittedChange)
{
    // The requirement of link 84 keeps the database from deleting it: a real failed statement, which
    // aborts the whole transaction on a server whose driver leaves errors alone (psqlODBC with
    // Protocol=7.4-0) unless the link has a savepoint of its own.
    const struct
    {
        const char* name;
        std::vector<std::array<long, 5>> edges;
        // 0 the external links at task 81, 1 the boundary links of 71.
        int change;
    } cases[] = {
        {"external links at a task",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 31, 0}, {82, 71, 31, 13, 0}, {84, 70, 30, 14, 4}, {85, 70, 31, 15, 4}},
         0},
        {"internal links at the boundary of a procedure",
         {{80, 71, 12, 30, 0}, {81, 71, 30, 13, 0}, {84, 71, 30, 12, 3}, {85, 71, 13, 30, 3}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase(c.edges);
        // Both links get the same dependent rows. Taking the AnHranyPoz row away from 85 alone
        // leaves 84 as the one that the database refuses to delete.
        InsertDependants(84);
        InsertDependants(85);
        Exec(u"DELETE FROM AnHranyPoz WHERE nAnHrany = 85"_s);
        bool changed = false;
        CTrStep caller([&](CZyrTransaction* self) {
            std::unique_ptr<CTrRelaChange> change;
            if (c.change == 0) {
                change = std::make_unique<CTrRelaChangeSelectNoHrana>(self, 71, 81);
            } else {
                change = std::make_unique<CTrRelaChangeFreePrjOrd>(self);
                change->SetProcedure(71);
            }
            const bool done = change->Execute();
            changed = change->IsChanged();
            return done;
        });
        ASSERT_TRUE(caller.Execute()) << caller.GetErrorText().toStdString();
        // One deleted link is enough for the change to count as changed, although the other
        // stayed.
        EXPECT_TRUE(changed);
        EXPECT_EQ(Keys(u"SELECT nAnHrany FROM AnHrany WHERE nAnHrany IN (84, 85)"_s), QList<long>{84});
        // The other dependent rows of 84 must survive along with the link. This fails if they were
        // deleted ahead of it and that part was not rolled back.
        EXPECT_EQ(Dependants(),
                  (QStringList{u"AnHranyPoz:84"_s, u"AnVystHrany:84"_s, u"AnVystVazby:84"_s, u"AnVystUdal:84"_s}));
        // The log holds 85 alone: the failed attempt on 84 must not leave an entry for an edge
        // that still exists.
        EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel"_s), QStringList{u"H85"_s});
    }
}

// Sets a limit to the descent into sub-procedures: a measure linked by edges of kind 2 keeps its
// tasks and nodes, while 80 and 81 of procedure 71 itself are freed and node 30 is deleted.
TEST_P(RelationChangeTest, RemovingAllRelationsLeavesTheNetworkOfALinkedMeasureAsItWas)
{
    // Measure 75 (nodes 32, 33) is linked under procedure 71 and keeps its own chain 32 → 31 → 33.
    InsertProject(75, CRsAnPrj::kPlanMeasureGuid, 32, 33);
    Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
         "VALUES (75, 'S75', %1, 75, 71, 3, 1)"_s.arg(m_nNode));
    // The two kind 2 edges tie the measure in: 12 → 32 leads to its start and 33 → 13 from its
    // end. Like edge 65, they do not appear in the Network() rows expected below.
    InsertEdge(58, 71, 12, 32, 2);
    InsertEdge(59, 71, 33, 13, 2);
    InsertEdge(65, 75, 32, 33, CRsAnHrany::kProcedureEdge);
    InsertEdge(80, 71, 12, 30);
    InsertEdge(81, 71, 30, 13);
    InsertEdge(82, 75, 32, 31);
    InsertEdge(83, 75, 31, 33);
    CTrRelaChangeOneNo change(71);
    ASSERT_TRUE(change.Execute()) << change.GetErrorText().toStdString();
    EXPECT_EQ(Network(),
              (QStringList{u"71|12|13|0|T80|Úkol 80|<NULL>|<NULL>"_s, u"71|12|13|0|T81|Úkol 81|<NULL>|<NULL>"_s,
                           u"75|32|31|0|T82|Úkol 82|<NULL>|<NULL>"_s, u"75|31|33|0|T83|Úkol 83|<NULL>|<NULL>"_s}));
    // Node 31 stays because the chain of measure 75 still runs through it, and 32 and 33 are that
    // measure's own start and end.
    EXPECT_EQ(Nodes(), (QStringList{u"31"_s, u"32"_s, u"33"_s}));
}

// TEST_P bodies run only through an instantiation, so without this line the tests above would not
// be executed.
ZYR_INSTANTIATE_DATABASE_TESTS(RelationChangeTest);

} // namespace ZYR_UNITY_ID
} // namespace
