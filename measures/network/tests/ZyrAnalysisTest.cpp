/*
 * Checks the network model through its public calls: which additions it refuses, what a refused
 * addition leaves behind, what sub-projects take from the projects above them, how requirements
 * lengthen a task, and what nodes report of their edges. The main project goes in first, because
 * sub-projects and edges name a project that must already be there. Each row of a table of cases
 * gets a fresh model, so no row depends on an earlier one. Refusals are compared by code and by
 * full text, so a reworded message has to be changed here too.
 */
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "measures/network/tests/NetworkFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(ZyrAnalysisTest, RefusesWhatDoesNotFitTheModel)
{
    struct Case
    {
        const char* name;
        // Runs on a model that already holds main project 1. An exception from any of its calls
        // ends it, as the whole function runs inside ExpectRefusal.
        std::function<void(CZyrAnalysisCpm&)> build;
        CZyrAnalysisException::Code code;
        const char* text;
    };
    // Keys count up from 10, clear of the main project's key 1. With a count of 100000 the last
    // child is one more than the 99999 the message allows.
    const auto addChildren = [](CZyrAnalysisCpm& model, int count) {
        for (int i = 0; i < count; ++i)
            model.AddSubPrj(kMainPrj, 10 + i, 0, 0, 1.0, 0);
    };
    const Case cases[] = {
        {"second main project", [](CZyrAnalysisCpm& m) { m.AddMainPrj(2, 1, 2, 1.0, 0); },
         CZyrAnalysisException::kMainPrjSet, "Jako hlavní projekt je již nastaven projekt 1."},
        {"missing parent", [](CZyrAnalysisCpm& m) { m.AddSubPrj(5, 6, 0, 0, 1.0, 0); },
         CZyrAnalysisException::kParentMissing, "Nebyl nalezen vyšší projekt (složka) č.5 k projektu 6."},
        {"sub-project twice",
         [](CZyrAnalysisCpm& m) {
             m.AddSubPrj(kMainPrj, 6, 0, 0, 1.0, 0);
             m.AddSubPrj(kMainPrj, 6, 0, 0, 1.0, 0);
         },
         CZyrAnalysisException::kSubPrjTwice, "Podprojekt (složka) č.6 je již vložen."},
        {"level 41",
         [](CZyrAnalysisCpm& m) {
             // Builds a chain, not siblings: 101 goes under the main project, 102 under 101, and
             // so on. The last pass puts 141 under 140, one level below the permitted 40.
             for (int level = 1; level <= 41; ++level)
                 m.AddSubPrj(level == 1 ? kMainPrj : 100 + level - 1, 100 + level, 0, 0, 1.0, 0);
         },
         CZyrAnalysisException::kTooManyLevels, "Byl překročen maximální počet úrovní (40)."},
        {"child 100000", [&](CZyrAnalysisCpm& m) { addChildren(m, 100000); }, CZyrAnalysisException::kTooManyChildren,
         "Byl překročen maximální počet prvků v úrovni (99999)."},
        {"edge of a missing project", [](CZyrAnalysisCpm& m) { m.AddEdge(4, 1, 2, 77); },
         CZyrAnalysisException::kEdgePrjMissing, "Nebyl nalezen projekt 77 při vkládání hrany 4."},
        {"edge twice",
         [](CZyrAnalysisCpm& m) {
             m.AddEdge(4, 1, 2, kMainPrj);
             // The nodes differ from those of the first edge, so it is the key alone that makes
             // this a duplicate.
             m.AddEdge(4, 2, 3, kMainPrj);
         },
         CZyrAnalysisException::kEdgeTwice, "Hrana 4 je vložena více než jednou."},
        {"requirement of a missing edge", [](CZyrAnalysisCpm& m) { m.AddEdgeNeed(4, 1, 0, 1); },
         CZyrAnalysisException::kEdgeMissing, "Hrana 4 nebyla nalezena."},
    };
    for (const Case& c : cases) {
        CZyrAnalysisCpm model;
        // The second main project is refused only because this one is set, and the other cases
        // hang their sub-projects and edges on it.
        model.AddMainPrj(kMainPrj, 1, 2, 1.0, 0);
        ExpectRefusal(
            c.name, [&] { c.build(model); }, c.code, c.text);
    }
}

TEST(ZyrAnalysisTest, AMainProjectAlreadyInTheModelIsRefusedYetRecordedAsTheMainKey)
{
    // Key 0 stands for no main project, so after a main project 0 another main project is let in.
    struct Case
    {
        int secondMain;
        const char* text;
    };
    // One row repeats the main project itself, the other names a project that is in the model as a
    // sub-project.
    const Case cases[] = {
        {0, "Hlavní projekt 0 je již vložen."},
        {5, "Hlavní projekt 5 je již vložen."},
    };
    for (const Case& c : cases) {
        CZyrAnalysisCpm model;
        model.AddMainPrj(0, 1, 2, 1.0, 0);
        model.AddSubPrj(0, 5, 0, 0, 1.0, 0);
        ExpectRefusal(
            "main project in the model", [&] { model.AddMainPrj(c.secondMain, 1, 2, 1.0, 0); },
            CZyrAnalysisException::kMainPrjInserted, c.text);
        // A fatal check, since the next line reads through the pointer.
        ASSERT_NE(model.GetMainPrj(), nullptr);
        EXPECT_EQ(model.GetMainPrj()->GetKey(), c.secondMain);
        // The refused call adds no row: the structure still holds projects 0 and 5, and 5 keeps
        // level 1 even in the row where it has become the main key.
        EXPECT_EQ(model.GetStruCount(), 2);
        EXPECT_EQ(model.FindPrj(5)->GetStru()->GetLevel(), 1);
    }
}

TEST(ZyrAnalysisTest, RefusedSubProjectsKeepTheirPlaceInTheModel)
{
    CZyrAnalysisCpm model;
    model.AddMainPrj(kMainPrj, 1, 2, 1.0, 0);
    int parent = kMainPrj;
    // Leaves a full chain of 101 to 140, with parent at 140 on level 40, so that any child of it
    // would be on level 41.
    for (int level = 1; level <= 40; ++level) {
        model.AddSubPrj(parent, 100 + level, 0, 0, 1.0, 0);
        parent = 100 + level;
    }
    EXPECT_EQ(model.GetDeepestLevel(), 40);
    EXPECT_THROW(model.AddSubPrj(parent, 500, 0, 0, 1.0, 0), CZyrAnalysisException);
    ASSERT_NE(model.FindPrj(500), nullptr);
    // One main project, 40 accepted sub-projects and the refused 500 make 42 rows. The refused one
    // is the last, at index 41, yet the deepest level stays 40.
    EXPECT_EQ(model.GetStruCount(), 42);
    EXPECT_EQ(model.FindPrj(500)->GetStru(), model.GetStru(41));
    EXPECT_EQ(model.GetDeepestLevel(), 40);
    // A refused main project stays the main key.
    EXPECT_THROW(model.AddMainPrj(600, 0, 0, 1.0, 0), CZyrAnalysisException);
    // Key 1 was set before the attempt with 600, so it is kept. This differs from a model whose
    // main key is 0, where the new key takes its place.
    EXPECT_EQ(model.GetMainPrj()->GetKey(), kMainPrj);

    model.Clear();
    EXPECT_EQ(model.GetMainPrj(), nullptr);
    EXPECT_EQ(model.GetDeepestLevel(), 0);
    // The same call was refused above; it passes now because Clear also dropped the main key.
    EXPECT_NO_THROW(model.AddMainPrj(600, 0, 0, 1.0, 0));
}

TEST(ZyrAnalysisTest, SubProjectsTakeOutlineFactorAndMeasureGroupFromTheirParents)
{
    CZyrAnalysisCpm model;
    model.AddMainPrj(kMainPrj, 1, 2, 1.0, 0);
    // The factor of the top row enters every product below: project 20 gets 2.0 * 3.0 = 6.0, and
    // 22 under it gets 6.0 * 0.5 = 3.0.
    model.GetStru(0)->SetFactor(2.0);
    model.AddSubPrj(kMainPrj, 10, 0, 0, 1.0, 0);
    model.AddSubPrj(kMainPrj, 20, 0, 0, 3.0, 7);
    model.AddSubPrj(20, 21, 0, 0, 1.0, 0);
    model.AddSubPrj(20, 22, 0, 0, 0.5, 0);
    // A group other than 0 replaces the parent's, and 0 takes it over: 21 and 22 get 7 from
    // project 20, while 24 gets 8 from this one.
    model.AddSubPrj(20, 23, 0, 0, 1.0, 8);
    model.AddSubPrj(23, 24, 0, 0, 1.0, 0);
    // Added last although its outline sorts before those of project 20's children, which lets the
    // walk over level two below tell the order of adding from outline order.
    model.AddSubPrj(10, 11, 0, 0, 1.0, 0);

    struct Expected
    {
        int key;
        int parent;
        // Five-digit positions among siblings, joined by dots, with no part for the main project.
        // Project 24 is the first child of the third child of the second sub-project, hence
        // 00002.00003.00001.
        const char* outline;
        double factor;
        int measureGroup;
        int level;
    };
    const Expected expected[] = {
        {10, kMainPrj, "00001", 2.0, 0, 1}, {20, kMainPrj, "00002", 6.0, 7, 1},
        {21, 20, "00002.00001", 6.0, 7, 2}, {22, 20, "00002.00002", 3.0, 7, 2},
        {23, 20, "00002.00003", 6.0, 8, 2}, {24, 23, "00002.00003.00001", 6.0, 8, 3},
        {11, 10, "00001.00001", 2.0, 0, 2},
    };
    for (const Expected& e : expected) {
        const CZyrAnalysisPrjStru* stru = model.FindStru(e.key, e.parent);
        ASSERT_NE(stru, nullptr) << e.key;
        EXPECT_EQ(stru->GetOutline(), QLatin1String(e.outline)) << e.key;
        EXPECT_DOUBLE_EQ(stru->GetFactor(), e.factor) << e.key;
        EXPECT_EQ(stru->GetPrj()->GetMeasureGroup(), e.measureGroup) << e.key;
        EXPECT_EQ(stru->GetLevel(), e.level) << e.key;
    }
    // The look-up needs the direct parent: 21 lies under 20, so asking for it under the main
    // project finds nothing.
    EXPECT_EQ(model.FindStru(21, kMainPrj), nullptr);
    EXPECT_EQ(model.GetDeepestLevel(), 3);

    std::vector<int> levelTwo;
    // The walk yields row indexes and ends on a negative one; index 0 is a valid row, so the
    // condition must include it.
    for (int i = model.FindFirstStruAtLevel(2); i >= 0; i = model.FindNextStruAtLevel(i))
        levelTwo.push_back(model.GetStru(i)->GetPrj()->GetKey());
    EXPECT_EQ(levelTwo, (std::vector<int>{21, 22, 23, 11}));
    EXPECT_EQ(model.FindFirstStruAtLevel(4), -1);
}

TEST(ZyrAnalysisTest, RequirementClassFollowsOneShotAndSign)
{
    struct Case
    {
        int oneShot;
        int sign;
        bool creation;
        bool consumption;
        int storedSign;
    };
    // A one-shot requirement with a sign above 0 is a creation, and with 0 or less a consumption.
    // The sign is stored as 1 or -1, so 5 becomes 1 and -2 becomes -1. Without one-shot the sign
    // given does not matter and 1 is stored.
    const Case cases[] = {
        {1, 1, true, false, 1},   {1, 5, true, false, 1},   {1, 0, false, true, -1},
        {1, -2, false, true, -1}, {0, -1, false, false, 1}, {0, 1, false, false, 1},
    };
    for (const Case& c : cases) {
        auto model = MakeNetwork(1, 2, {{.key = 3, .from = 1, .to = 2, .duration = 10}});
        const CZyrAnalysisEdgeNeed* need = model->AddEdgeNeed(3, 9, c.oneShot, c.sign);
        const bool isNeed = !c.creation && !c.consumption;
        // Each class is asked for in every case, so that an object of one kind may not pass for
        // another as well.
        EXPECT_EQ(dynamic_cast<const CZyrAENCrea*>(need) != nullptr, c.creation) << c.oneShot << "," << c.sign;
        EXPECT_EQ(dynamic_cast<const CZyrAENCons*>(need) != nullptr, c.consumption) << c.oneShot << "," << c.sign;
        EXPECT_EQ(dynamic_cast<const CZyrAENNeed*>(need) != nullptr, isNeed) << c.oneShot << "," << c.sign;
        EXPECT_EQ(need->GetSign(), c.storedSign);
        EXPECT_EQ(need->IsOneShot(), !isNeed);
        // Both tens come from the task's duration: a lasting requirement covers the whole task,
        // while a creation has no length and sits at the task's end. A consumption stays at offset
        // 0.
        EXPECT_EQ(need->GetNeedTime(), isNeed ? 10 : 0);
        EXPECT_EQ(need->GetOffset(), c.creation ? 10 : 0);
        // Adding resource 9 again must return the object the requirement already holds, not a
        // second one.
        EXPECT_EQ(model->AddResource(9), need->GetResource());
    }
}

TEST(ZyrAnalysisTest, RequirementTimesLengthenTheTaskScaledByTheFactor)
{
    struct Case
    {
        // Doubles the task's duration through the factor; the other two flags act on the
        // requirement's own time and quantity.
        bool intensityDependent;
        bool timeScaled;
        bool quantityScaled;
        int duration;
        int needTime;
        double quantity;
    };
    // Factor 2; the task lasts 10 (20 when scaled), the requirement sets need 12, offset 5, tail 6.
    const Case cases[] = {
        {false, false, false, 23, 12, 4.0},
        {true, false, false, 46, 12, 4.0},
        {false, true, true, 35, 24, 8.0},
        {true, true, false, 48, 24, 4.0},
    };
    // Unscaled, offset 5, need 12 and tail 6 give 23, more than the task's 10. With the need time
    // scaled to 24 the sum is 35. In the intensity-dependent rows the expected durations are 2 *
    // 23 = 46 and 2 * 24 = 48.
    for (const Case& c : cases) {
        CZyrAnalysisCpm model;
        model.AddMainPrj(kMainPrj, 1, 2, 1.0, 0);
        model.GetStru(0)->SetFactor(2.0);
        CZyrAnalysisEdge* edge = model.AddEdge(3, 1, 2, kMainPrj);
        edge->SetIntensityDependent(c.intensityDependent);
        edge->SetDuration(10);
        // Checked before the requirement is added, as the lengthening starts from this value.
        ASSERT_EQ(edge->GetDuration(), c.intensityDependent ? 20 : 10);
        CZyrAnalysisEdgeNeed* need = model.AddEdgeNeed(3, 9, 0, 1);
        need->SetQuantityScaled(c.quantityScaled);
        // The flags go in ahead of the values, so the 12 set below reads back as 24 when time is
        // scaled, and the 4.0 as 8.0 when quantity is.
        need->SetTimeScaled(c.timeScaled);
        need->SetQuantity(4.0);
        need->SetNeedTime(12);
        need->SetOffset(5);
        need->SetTail(6);
        EXPECT_EQ(edge->GetDuration(), c.duration) << c.intensityDependent << c.timeScaled;
        EXPECT_EQ(need->GetNeedTime(), c.needTime);
        EXPECT_DOUBLE_EQ(need->GetQuantity(), c.quantity);
    }
}

TEST(ZyrAnalysisTest, NodesTellWhetherTheyTouchAMeasureGroup)
{
    CZyrAnalysisCpm model;
    model.AddMainPrj(kMainPrj, 1, 4, 1.0, 0);
    model.AddSubPrj(kMainPrj, 2, 0, 0, 1.0, 7);
    AddEdge(model, {.key = 1, .from = 1, .to = 2});
    AddEdge(model, {.key = 2, .from = 2, .to = 3, .prj = 2});
    AddEdge(model, {.key = 3, .from = 3, .to = 4});
    const CZyrAnalysisTime& time = *model.GetTime();
    // Only edge 2 belongs to the project with group 7. Node 2 touches the group through its
    // outgoing edge and node 3 through its incoming one; nodes 1 and 4 have edges of the main
    // project alone, which has no group.
    EXPECT_FALSE(time.FindNode(1)->TouchesMeasureGroup());
    EXPECT_TRUE(time.FindNode(2)->TouchesMeasureGroup());
    EXPECT_TRUE(time.FindNode(3)->TouchesGroup(7));
    EXPECT_FALSE(time.FindNode(3)->TouchesGroup(8));
    EXPECT_FALSE(time.FindNode(4)->TouchesGroup(7));
}

TEST(ZyrAnalysisTest, NodesListTheirEdgesInTheOrderOfAdding)
{
    // The keys are out of numeric order, so a list sorted by key would fail. Edges 5 and 9 join
    // the same two nodes, and both must be listed.
    auto model = MakeNetwork(1, 3,
                             {{.key = 5, .from = 1, .to = 2},
                              {.key = 3, .from = 1, .to = 3},
                              {.key = 9, .from = 1, .to = 2},
                              {.key = 4, .from = 2, .to = 3}});
    const auto keys = [](const CZyrAnalysisEdges& edges) {
        std::vector<int> result;
        for (const CZyrAnalysisEdge* edge : edges)
            result.push_back(edge->GetKey());
        // Compares the list's own count with the edges walked. It has to be an EXPECT, as a fatal
        // check cannot be used in a function that returns a value.
        EXPECT_EQ(int(result.size()), edges.size());
        return result;
    };
    const CZyrAnalysisTime& time = *model->GetTime();
    EXPECT_EQ(keys(time.FindNode(1)->GetOutgoing()), (std::vector<int>{5, 3, 9}));
    EXPECT_EQ(keys(time.FindNode(2)->GetIncoming()), (std::vector<int>{5, 9}));
    EXPECT_EQ(keys(time.FindNode(3)->GetIncoming()), (std::vector<int>{3, 4}));
    EXPECT_TRUE(time.FindNode(1)->GetIncoming().IsEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
