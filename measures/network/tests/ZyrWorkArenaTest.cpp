#include "measures/network/ZyrWorkArena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

struct Placed
{
    unsigned char* start;
    size_t bytes;
};

// A round of takes: every array aligned, apart from the others, holding what was written into it
// until the round gives it back.
std::vector<Placed> TakeRound(CZyrWorkArena& arena, const std::vector<size_t>& sizes)
{
    std::vector<Placed> placed;
    for (size_t index = 0; index < sizes.size(); ++index) {
        auto* const start = arena.Take<unsigned char>(sizes[index]);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % 64, 0U) << index;
        std::memset(start, int(index + 1), sizes[index]);
        placed.push_back({start, sizes[index]});
    }
    std::vector<Placed> sorted = placed;
    std::sort(sorted.begin(), sorted.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
    for (size_t index = 1; index < sorted.size(); ++index)
        EXPECT_LE(sorted[index - 1].start + sorted[index - 1].bytes + CZyrWorkArena::kGap, sorted[index].start)
            << index;
    for (size_t index = 0; index < placed.size(); ++index) {
        const Placed& block = placed[index];
        const bool whole = std::all_of(block.start, block.start + block.bytes,
                                       [index](unsigned char byte) { return byte == (unsigned char)(index + 1); });
        EXPECT_TRUE(whole) << index;
#ifdef ZYR_ADDRESS_CHECKED
        EXPECT_TRUE(__asan_address_is_poisoned(block.start + block.bytes)) << index;
#endif
    }
    return placed;
}

// Rounds that take the same arrays again get the same places and make nothing more usable, so a
// later round neither faults pages in nor grows; a smaller round fits the range of the first, and
// what a scope gave back is poisoned under the address checker.
TEST(ZyrWorkArenaTest, RoundsTakeTheSamePlacesAgain)
{
    constexpr size_t kHugePage = size_t(2) << 20;
    struct Case
    {
        const char* name;
        std::vector<size_t> first;
        std::vector<size_t> later;
    };
    const Case cases[] = {
        {"small arrays", {1, 64, 100, 0, 7}, {1, 64, 100, 0, 7}},
        {"arrays across huge pages", {kHugePage - 8, 3 * kHugePage + 5, 480}, {kHugePage - 8, 3 * kHugePage + 5, 480}},
        {"a smaller round after a larger", {5 * kHugePage, 64}, {kHugePage, 64, 2 * kHugePage}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CZyrWorkArena arena;
        std::vector<Placed> first;
        {
            const CZyrWorkArena::Scope round(arena);
            first = TakeRound(arena, testCase.first);
        }
        const size_t committed = arena.GetCommitted();
        EXPECT_GT(committed, 0U);
        EXPECT_EQ(committed % kHugePage, 0U);
#ifdef ZYR_ADDRESS_CHECKED
        EXPECT_TRUE(__asan_address_is_poisoned(first.front().start));
#endif
        {
            const CZyrWorkArena::Scope round(arena);
            const std::vector<Placed> later = TakeRound(arena, testCase.later);
            if (testCase.later == testCase.first) {
                for (size_t index = 0; index < later.size(); ++index)
                    EXPECT_EQ(later[index].start, first[index].start) << index;
            }
        }
        EXPECT_EQ(arena.GetCommitted(), committed);
    }
}

// An inner scope gives back only what it took: the outer arrays keep their contents and the next
// take lands where the inner one did.
TEST(ZyrWorkArenaTest, InnerScopeGivesBackOnlyItsOwn)
{
    CZyrWorkArena arena;
    const CZyrWorkArena::Scope outer(arena);
    auto* const kept = arena.Take<std::uint64_t>(1000);
    std::fill_n(kept, 1000, 42U);
    unsigned char* inner = nullptr;
    {
        const CZyrWorkArena::Scope scope(arena);
        inner = arena.Take<unsigned char>(5000);
        std::memset(inner, 7, 5000);
    }
    auto* const next = arena.Take<unsigned char>(10);
    EXPECT_EQ(next, inner);
    EXPECT_TRUE(std::all_of(kept, kept + 1000, [](std::uint64_t value) { return value == 42U; }));
}

} // namespace ZYR_UNITY_ID
} // namespace
