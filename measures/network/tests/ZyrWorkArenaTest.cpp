#include "measures/network/ZyrWorkArena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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
        // Arrays kept from one round to the next, given back whole before the next round.
        for (int round = 0; round < 2; ++round) {
            arena.Clear();
            const std::vector<Placed> kept = TakeRound(arena, testCase.first);
            for (size_t index = 0; index < kept.size(); ++index)
                EXPECT_EQ(kept[index].start, first[index].start) << round << " " << index;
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

// Where the process may not reserve the arena's usual range (a limit on its address space, a
// memory checker), the arena reserves a smaller one and the passes still get their arrays.
TEST(ZyrWorkArenaTest, ALimitedAddressSpaceStillGetsItsArrays)
{
#ifdef ZYR_ADDRESS_CHECKED
    GTEST_SKIP() << "the address checker's shadow memory needs an unlimited address space";
#endif
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    ASSERT_GT(pages, 0U);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child lives only for the takes: what it finds is its exit code.
        const rlimit limit{rlim_t(pages * size_t(sysconf(_SC_PAGESIZE)) + (size_t(8) << 30)), RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(2);
        try {
            CZyrWorkArena arena;
            const CZyrWorkArena::Scope round(arena);
            constexpr size_t kBytes = size_t(3) << 20;
            auto* const array = arena.Take<unsigned char>(kBytes);
            std::memset(array, 5, kBytes);
            _exit(array[kBytes - 1] == 5 && arena.GetCommitted() >= kBytes ? 0 : 3);
        } catch (const std::bad_alloc&) {
            _exit(4);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no limit set, 3: contents lost, 4: no range reserved";
}

} // namespace ZYR_UNITY_ID
} // namespace
