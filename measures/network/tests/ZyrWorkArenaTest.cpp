#include "measures/network/ZyrWorkArena.h"

#include "measures/network/ZyrWorkTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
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

// How many of the pages from start on, over the bytes, are in memory.
size_t ResidentPages(const void* start, size_t bytes)
{
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((bytes + page - 1) / page);
    EXPECT_EQ(mincore(const_cast<void*>(start), bytes, resident.data()), 0);
    return size_t(
        std::count_if(resident.begin(), resident.end(), [](unsigned char state) { return (state & 1) != 0; }));
}

// A prepared range is in memory before any round takes it, and the round that takes it makes
// nothing more usable; an unprepared range stays out of memory until it is written.
TEST(ZyrWorkArenaTest, APreparedRangeIsInMemoryBeforeTheFirstTake)
{
    constexpr size_t kBytes = (size_t(3) << 21) + 5;
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    const size_t pages = (kBytes + page - 1) / page;
    CZyrWorkArena prepared;
    prepared.Prepare(kBytes);
    const size_t committed = prepared.GetCommitted();
    EXPECT_GE(committed, kBytes);
    const CZyrWorkArena::Scope round(prepared);
    const unsigned char* const start = prepared.Take<unsigned char>(kBytes);
    EXPECT_EQ(prepared.GetCommitted(), committed);
    EXPECT_EQ(ResidentPages(start, kBytes), pages);
    CZyrWorkArena plain;
    const CZyrWorkArena::Scope plainRound(plain);
    EXPECT_EQ(ResidentPages(plain.Take<unsigned char>(kBytes), kBytes), 0U);
}

// A table grows in place, keeping its rows: by single rows and by resizes across huge pages,
// after a clear and once prepared; a resize gives new rows their initial value, as a vector does,
// and two tables exchange their rows whole.
TEST(ZyrWorkArenaTest, ATableGrowsInPlaceKeepingItsRows)
{
    constexpr size_t kWords = (size_t(2) << 20) / sizeof(std::uint32_t);
    struct Case
    {
        const char* name;
        size_t prepared;
        std::vector<size_t> sizes;
    };
    const Case cases[] = {
        {"small", 0, {10, 100}},
        {"across a huge page", 0, {10, kWords + 1, 3 * kWords}},
        {"prepared, then beyond it", 2 * kWords, {kWords, 4 * kWords}},
        {"smaller again", 0, {kWords, 5, 2 * kWords}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CZyrWorkTable<std::uint32_t> table;
        table.Prepare(testCase.prepared);
        const std::uint32_t* first = nullptr;
        for (const size_t size : testCase.sizes) {
            const size_t before = std::min(table.Size(), size);
            table.Resize(size);
            first = first ? first : table.Data();
            EXPECT_EQ(table.Data(), first) << size;
            bool cleared = true;
            for (size_t index = before; index < size; ++index) {
                cleared = cleared && table[index] == 0;
                table[index] = std::uint32_t(index * 7 + 1);
            }
            EXPECT_TRUE(cleared) << size;
            bool whole = true;
            for (size_t index = 0; index < size; ++index)
                whole = whole && table[index] == std::uint32_t(index * 7 + 1);
            EXPECT_TRUE(whole) << size;
        }
        const size_t size = table.Size();
        table.ResizeForOverwrite(0);
        for (size_t index = 0; index < size + kWords / 2; ++index)
            table.Append(std::uint32_t(index * 3));
        EXPECT_EQ(table.Data(), first);
        CZyrWorkTable<std::uint32_t> other;
        other.Append(9);
        table.Swap(other);
        ASSERT_EQ(table.Size(), 1U);
        EXPECT_EQ(table[0], 9U);
        ASSERT_EQ(other.Size(), size + kWords / 2);
        bool whole = true;
        for (size_t index = 0; index < other.Size(); ++index)
            whole = whole && other[index] == std::uint32_t(index * 3);
        EXPECT_TRUE(whole);
    }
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
