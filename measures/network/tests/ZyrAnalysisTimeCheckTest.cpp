/*
 * Exercises Check on small networks given as edge lists, where each edge is written as its key,
 * its from node and its to node. One table drives the refusals: a model is built for each row, and
 * Check must fail with the row's code and Czech text. The other tests run Check on acceptable
 * networks and then read, through OrderedKeys, the node order held by the time object.
 */
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisNode.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "measures/network/tests/NetworkFixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

std::vector<int> OrderedKeys(CZyrAnalysis& model)
{
    std::vector<int> keys;
    for (const CZyrAnalysisNode* node : model.GetTime()->GetOrderedNodes())
        keys.push_back(node->GetKey());
    return keys;
}

TEST(ZyrAnalysisTimeCheckTest, RefusesNetworksWithoutOneStartAndEndOrWithCycles)
{
    struct Case
    {
        const char* name;
        int startNode;
        int endNode;
        std::vector<EdgeSpec> edges;
        CZyrAnalysisException::Code code;
        const char* text;
    };
    // Some rows break more than one rule and so fix which one is reported first: the cycle 1-2
    // lacks both a start and an end but is refused for the start, and the cycle 2-3 behind node 1
    // is refused for the missing end, not as a cycle.
    const Case cases[] = {
        {"all nodes in a cycle",
         1,
         2,
         {{1, 1, 2}, {2, 2, 1}},
         CZyrAnalysisException::kNoStartNode,
         "Nebyl nalezen počáteční uzel."},
        {"two starts and two ends",
         1,
         3,
         {{1, 1, 3}, {2, 2, 4}},
         CZyrAnalysisException::kManyStartNodes,
         "Byl nalezen více než jeden počáteční uzel."},
        {"a cycle in place of the end",
         1,
         2,
         {{1, 1, 2}, {2, 2, 3}, {3, 3, 2}},
         CZyrAnalysisException::kNoEndNode,
         "Nebyl nalezen koncový uzel."},
        {"two ends",
         1,
         2,
         {{1, 1, 2}, {2, 1, 3}},
         CZyrAnalysisException::kManyEndNodes,
         "Byl nalezen více než jeden koncový uzel."},
        {"start differs from the main project's",
         7,
         2,
         {{1, 1, 2}},
         CZyrAnalysisException::kStartNodeDiffers,
         "Nalezený počáteční uzel podle hran neodpovídá počátečnímu uzlu projektu u projektu 1."},
        {"end differs from the main project's",
         1,
         7,
         {{1, 1, 2}},
         CZyrAnalysisException::kEndNodeDiffers,
         "Nalezený koncový uzel podle hran neodpovídá koncovému uzlu projektu u projektu 1."},
        // The cycle 30-20 and node 10, reached only through it, named in ascending order; never the end.
        {"a cycle behind the start",
         1,
         99,
         {{1, 1, 30}, {2, 30, 20}, {3, 20, 30}, {4, 20, 10}, {5, 10, 99}, {6, 1, 99}, {7, 1, 40}, {8, 40, 99}},
         CZyrAnalysisException::kCycle,
         "Uzly 10,20,30 tvoří zacyklení."},
        {"a loop edge",
         1,
         9,
         {{1, 1, 5}, {2, 5, 5}, {3, 5, 9}},
         CZyrAnalysisException::kCycle,
         "Uzly 5 tvoří zacyklení."},
    };
    for (const Case& c : cases) {
        auto model = MakeNetwork(c.startNode, c.endNode, c.edges);
        ExpectRefusal(
            c.name, [&] { model->Check(); }, c.code, c.text);
    }
}

TEST(ZyrAnalysisTimeCheckTest, OrdersEveryNodeAfterItsPredecessorsBetweenStartAndEnd)
{
    // Keys that run against the dependencies, and edges added out of order.
    auto model =
        MakeNetwork(9, 1, {{1, 4, 1}, {2, 9, 8}, {3, 8, 4}, {4, 9, 6}, {5, 6, 4}, {6, 8, 6}, {7, 6, 1}, {8, 9, 1}});
    // The second round repeats Check on the same model, so an order that kept nodes from the first
    // run would show up as a size other than 5.
    for (int round = 0; round < 2; ++round) {
        model->Check();
        // The edges contain the path 9, 8, 6, 4, 1 through all five nodes, so that is the one
        // valid order.
        const std::vector<int> order = OrderedKeys(*model);
        // Stops the test on a wrong size, since front and back of an empty vector are undefined.
        ASSERT_EQ(order.size(), 5u);
        EXPECT_EQ(order.front(), 9);
        EXPECT_EQ(order.back(), 1);
        EXPECT_EQ(model->GetTime()->GetStartNode()->GetKey(), 9);
        QSet<int> seen;
        for (int key : order) {
            for (const CZyrAnalysisEdge* edge : model->GetTime()->FindNode(key)->GetIncoming())
                EXPECT_TRUE(seen.contains(edge->GetFrom()->GetKey())) << key << " before " << edge->GetFrom()->GetKey();
            // Added after the incoming edges are looked at, so each predecessor must have come
            // earlier in the order.
            seen.insert(key);
        }
    }
}

TEST(ZyrAnalysisTimeCheckTest, SingleEdgeRunsFromStartToEnd)
{
    auto model = MakeNetwork(3, 8, {{1, 3, 8}});
    model->Check();
    EXPECT_EQ(OrderedKeys(*model), (std::vector<int>{3, 8}));
}

} // namespace ZYR_UNITY_ID
} // namespace
