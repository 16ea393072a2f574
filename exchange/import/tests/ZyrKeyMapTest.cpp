/*
 * Runs lists of inserts and erases on the key map and on a std::map side by side and compares
 * their answers. The key map joins neighbours into one entry when source and target both grow by
 * one, so the number of its runs is checked besides the values. The answers are compared after the
 * last step, for the keys used and the keys next to them.
 */
#include "exchange/import/ZyrKeyMap.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

// The ends of the range are where adding or subtracting one would overflow.
constexpr long kMax = std::numeric_limits<long>::max();
constexpr long kMin = std::numeric_limits<long>::min();

// An erase needs no target and leaves it at 0.
struct CStep
{
    enum
    {
        insert,
        erase
    } kind;
    long source;
    long target = 0;
};

// Every case runs its steps on the key map and on a plain map beside it: both must answer alike
// for every key around those used, and the map must keep no more entries than the case allows.
TEST(ZyrKeyMapTest, AnswersAsAPlainMapWhileKeepingRuns)
{
    struct CCase
    {
        const char* name;
        std::vector<CStep> steps;
        size_t runs;
    };
    // Every target is 500 above its source, from 1 to 501 up to 1000 to 1500, so all the keys fit
    // one run.
    std::vector<CStep> ascending;
    for (long key = 1; key <= 1000; ++key)
        ascending.push_back({.kind = CStep::insert, .source = key, .target = key + 500});
    // Here each new key comes directly before the run, which has to grow at its front.
    std::vector<CStep> descending;
    for (long key = 1000; key >= 1; --key)
        descending.push_back({.kind = CStep::insert, .source = key, .target = key + 7});
    // Without key 500 the runs 1 to 499 and 501 to 1000 remain.
    std::vector<CStep> refusedInTheMiddle = ascending;
    refusedInTheMiddle.push_back({.kind = CStep::erase, .source = 500});
    // In the gap case 1 to 11 and 3 to 13 are two runs until 2 to 12 joins them. The targets 5, 5,
    // 4 never grow by one, so three runs stay. At the ends of the range the two keys at kMax form
    // one run, while the pairs at kMin and around 0 go from target kMax to kMin: that is no step
    // of one, so they stay four runs, five in all.
    const std::vector<CCase> cases = {
        {.name = "a table in the order of its keys takes one entry", .steps = ascending, .runs = 1},
        {.name = "in the opposite order as well", .steps = descending, .runs = 1},
        {.name = "a refused row splits its run in two", .steps = refusedInTheMiddle, .runs = 2},
        {.name = "a gap filled joins the runs on both sides",
         .steps = {{.kind = CStep::insert, .source = 1, .target = 11},
                   {.kind = CStep::insert, .source = 3, .target = 13},
                   {.kind = CStep::insert, .source = 2, .target = 12}},
         .runs = 1},
        {.name = "keys that grow by one with targets that do not stay apart",
         .steps = {{.kind = CStep::insert, .source = 1, .target = 5},
                   {.kind = CStep::insert, .source = 2, .target = 5},
                   {.kind = CStep::insert, .source = 3, .target = 4}},
         .runs = 3},
        {.name = "a key mapped twice keeps its first target",
         .steps = {{.kind = CStep::insert, .source = 4, .target = 40},
                   {.kind = CStep::insert, .source = 4, .target = 41}},
         .runs = 1},
        {.name = "the first and the last key of a run erased, and a key never mapped",
         .steps = {{.kind = CStep::insert, .source = 1, .target = 1},
                   {.kind = CStep::insert, .source = 2, .target = 2},
                   {.kind = CStep::insert, .source = 3, .target = 3},
                   {.kind = CStep::erase, .source = 1},
                   {.kind = CStep::erase, .source = 3},
                   {.kind = CStep::erase, .source = 9}},
         .runs = 1},
        {.name = "keys at the ends of the range",
         .steps = {{.kind = CStep::insert, .source = kMax, .target = kMax},
                   {.kind = CStep::insert, .source = kMax - 1, .target = kMax - 1},
                   {.kind = CStep::insert, .source = kMin, .target = kMax},
                   {.kind = CStep::insert, .source = kMin + 1, .target = kMin},
                   {.kind = CStep::insert, .source = -1, .target = kMax},
                   {.kind = CStep::insert, .source = 0, .target = kMin}},
         .runs = 5},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.name);
        CZyrKeyMap keys;
        std::map<long, long> plain;
        std::vector<long> probes;
        for (const CStep& step : test.steps) {
            // Insert answers like emplace, true just for a new key. After 4 to 40 the insert of 4
            // to 41 gives false and 40 stays.
            if (step.kind == CStep::insert)
                EXPECT_EQ(keys.Insert(step.source, step.target), plain.emplace(step.source, step.target).second);
            else {
                keys.Erase(step.source);
                plain.erase(step.source);
            }
            // The neighbours show a run that reaches one key too far: a step on 500 also asks for
            // 499 and 501.
            for (const long near : {-1L, 0L, 1L}) {
                // Below kMin and above kMax there is no key, and computing one would overflow a
                // signed number.
                const bool outside = (near < 0 && step.source == kMin) || (near > 0 && step.source == kMax);
                if (!outside)
                    probes.push_back(step.source + near);
            }
        }
        for (const long probe : probes) {
            const auto expected = plain.find(probe);
            // A key without a mapping has to give an empty optional, not a target of 0.
            EXPECT_EQ(keys.Find(probe),
                      expected == plain.end() ? std::optional<long>() : std::optional<long>(expected->second))
                << probe;
        }
        EXPECT_EQ(keys.RunCount(), test.runs);
        EXPECT_EQ(keys.IsEmpty(), plain.empty());
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
