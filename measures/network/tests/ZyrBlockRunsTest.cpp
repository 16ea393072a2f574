#include "measures/network/ZyrBlockRuns.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

struct Block
{
    size_t bytes;
    size_t alignment;
};

struct Placed
{
    unsigned char* start;
    size_t bytes;
};

// Blocks of mixed sizes, one larger than a run, must each be aligned as asked, lie apart from
// every other and keep what was written into them until the allocator goes.
TEST(ZyrBlockRunsTest, BlocksAreAlignedApartAndKeepTheirContents)
{
    const std::vector<Block> blocks = {
        {1, 1},
        {480, 8},
        {504, 8},
        {24, 16},
        {CZyrBlockRuns::kRun - 100, 8},
        {480, 8},
        {3 * CZyrBlockRuns::kRun, 64},
        {7, 4},
        {CZyrBlockRuns::kRun, 8},
    };
    CZyrBlockRuns runs;
    std::vector<Placed> placed;
    for (size_t index = 0; index < blocks.size(); ++index) {
        const Block& block = blocks[index];
        auto* const start = static_cast<unsigned char*>(runs.Allocate(block.bytes, block.alignment));
        ASSERT_NE(start, nullptr) << index;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % block.alignment, 0U) << index;
        std::memset(start, int(index + 1), block.bytes);
        placed.push_back({start, block.bytes});
    }
    // The first block opens a run, which starts on a huge page.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(placed.front().start) % CZyrBlockRuns::kHugePage, 0U);
    std::vector<Placed> sorted = placed;
    std::sort(sorted.begin(), sorted.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
    for (size_t index = 1; index < sorted.size(); ++index)
        EXPECT_LE(sorted[index - 1].start + sorted[index - 1].bytes, sorted[index].start) << index;
    for (size_t index = 0; index < placed.size(); ++index) {
        const Placed& block = placed[index];
        const bool whole = std::all_of(block.start, block.start + block.bytes,
                                       [index](unsigned char byte) { return byte == (unsigned char)(index + 1); });
        EXPECT_TRUE(whole) << index;
    }
}

// Tables on either side of the size that takes huge pages keep what was written into them as
// they grow across it and are given back by the road they came by; a table on huge pages starts
// on one.
TEST(ZyrBlockRunsTest, TablesOfEverySizeKeepTheirContentsAsTheyGrow)
{
    constexpr size_t kWords = CZyrBlockRuns::kHugePage / sizeof(std::uint32_t);
    struct Case
    {
        const char* name;
        size_t first;
        size_t grown;
    };
    const Case cases[] = {
        {"small", 10, 100},
        {"small to just below half a huge page", 10, kWords / 2 - 1},
        {"small to half a huge page", 10, kWords / 2},
        {"huge pages to more of them", kWords + 3, 3 * kWords},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::vector<std::uint32_t, CZyrBlockRuns::Table<std::uint32_t>> table;
        for (const size_t size : {testCase.first, testCase.grown}) {
            const size_t before = table.size();
            table.resize(size);
            for (size_t index = before; index < size; ++index)
                table[index] = std::uint32_t(index * 7 + 1);
            bool whole = true;
            for (size_t index = 0; index < size; ++index)
                whole = whole && table[index] == std::uint32_t(index * 7 + 1);
            EXPECT_TRUE(whole) << size;
            if (size * sizeof(std::uint32_t) >= CZyrBlockRuns::kHugePage / 2) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table.data()) % CZyrBlockRuns::kHugePage, 0U) << size;
            }
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
