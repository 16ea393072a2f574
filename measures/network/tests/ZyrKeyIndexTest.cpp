/*
 * Inserts runs of keys in different orders into a CZyrKeyIndex and checks that Find returns the
 * very address given for each key, and null for keys that were not inserted. Each case also states
 * whether the index must have left its array for the hash map, as IsSpread reports.
 */
#include "measures/network/ZyrKeyIndex.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

// A negative step counts down. Products and sums must fit an int: the widest run adds up to 1999 *
// 1,000,000 to -1,000,000,000 and ends at 999,000,000.
std::vector<int> KeyRun(int first, int count, int step)
{
    std::vector<int> keys;
    for (int index = 0; index < count; ++index)
        keys.push_back(first + index * step);
    return keys;
}

std::vector<int> Joined(std::vector<int> keys, const std::vector<int>& more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// However the keys arrive, every inserted key finds its own object and no other key finds one;
// keys close together stay in the array, widened on either side, and keys far apart move into
// the hash map with everything inserted before.
TEST(ZyrKeyIndexTest, EveryKeyFindsItsObjectInArrayOrHash)
{
    struct Case
    {
        const char* name;
        std::vector<int> keys;
        bool spread;
    };
    const Case cases[] = {
        {"counting up from one", KeyRun(1, 5000, 1), false},
        {"counting up to the largest key", KeyRun(kMost - 4999, 5000, 1), false},
        {"counting down", KeyRun(5000, 5000, -1), false},
        {"across zero", KeyRun(-2000, 4001, 1), false},
        {"from both ends inwards", Joined(KeyRun(1, 1500, 2), KeyRun(3000, 1500, -2)), false},
        {"a few scattered keys", {kLeast, 0, kMost}, true},
        {"far apart", KeyRun(-1'000'000'000, 2000, 1'000'000), true},
        {"dense, then one far away", Joined(KeyRun(1, 3000, 1), {2'000'000'000}), true},
        {"dense, then one far below", Joined(KeyRun(1000, 3000, 1), {-2'000'000'000}), true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Sized once, before the first insertion, because the index is given addresses of the
        // elements and a growing vector would move them.
        std::vector<int> objects(testCase.keys.size());
        CZyrKeyIndex<int> index;
        for (size_t at = 0; at < testCase.keys.size(); ++at) {
            // The keys of a case must be distinct, since a repeated one would already be found
            // here.
            ASSERT_EQ(index.Find(testCase.keys[at]), nullptr) << testCase.keys[at];
            index.Insert(testCase.keys[at], &objects[at]);
        }
        EXPECT_EQ(index.IsSpread(), testCase.spread);
        const std::set<int> inserted(testCase.keys.begin(), testCase.keys.end());
        for (size_t at = 0; at < testCase.keys.size(); ++at)
            EXPECT_EQ(index.Find(testCase.keys[at]), &objects[at]) << testCase.keys[at];
        // The ends of the int range and both neighbours of each key are the likeliest to be
        // confused with an inserted one. The guards below keep key - 1 and key + 1 from
        // overflowing.
        std::vector<int> others = {kLeast, kLeast + 1, -1, 0, 1, kMost - 1, kMost};
        for (const int key : testCase.keys) {
            if (key > kLeast)
                others.push_back(key - 1);
            if (key < kMost)
                others.push_back(key + 1);
        }
        for (const int key : others) {
            if (!inserted.contains(key)) {
                EXPECT_EQ(index.Find(key), nullptr) << key;
            }
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
