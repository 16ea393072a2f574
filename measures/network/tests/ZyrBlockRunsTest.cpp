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

} // namespace ZYR_UNITY_ID
} // namespace
