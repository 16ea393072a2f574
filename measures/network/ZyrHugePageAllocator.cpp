/*
 * Cuts blocks one after another from large anonymous mappings that start on a huge page, and
 * unmaps those mappings only when the allocator is destroyed. A request that the current run
 * cannot hold opens a new run, and what was left of the old one is not used again.
 */
#include "measures/network/ZyrHugePageAllocator.h"

#include <algorithm>
#include <new>
#include <sys/mman.h>

CZyrHugePageAllocator::~CZyrHugePageAllocator()
{
    for (const Run& run : m_runs)
        munmap(run.start, run.length);
}

void* CZyrHugePageAllocator::Allocate(size_t bytes, size_t alignment)
{
    auto* aligned = reinterpret_cast<char*>((reinterpret_cast<size_t>(m_next) + alignment - 1) & ~(alignment - 1));
    if (m_next && bytes <= size_t(m_end - aligned)) {
        m_next = aligned + bytes;
        return aligned;
    }
    // A new run, one huge page longer than asked for so that an aligned run lies inside; the rest is unmapped.
    const size_t length = (std::max(bytes, kRun) + kHugePage - 1) & ~(kHugePage - 1);
    void* mapped = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* const start = static_cast<char*>(mapped);
    // A start a quarter into a huge page gives three quarters here, which leaves a quarter to
    // unmap behind the run.
    const size_t before = (kHugePage - reinterpret_cast<size_t>(start) % kHugePage) % kHugePage;
    if (before > 0)
        munmap(start, before);
    munmap(start + before + length, kHugePage - before);
    madvise(start + before, length, MADV_HUGEPAGE);
    m_runs.push_back({start + before, length});
    m_next = start + before + bytes;
    m_end = start + before + length;
    return start + before;
}
