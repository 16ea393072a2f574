#include "measures/network/ZyrBlockRuns.h"

#include <algorithm>
#include <new>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

CZyrBlockRuns::~CZyrBlockRuns()
{
    // The address checker keeps its marks past an unmapping: the next mapping there starts clean.
    for (const Run& run : m_runs) {
        ASAN_UNPOISON_MEMORY_REGION(run.start, run.length);
        munmap(run.start, run.length);
    }
}

void* CZyrBlockRuns::Allocate(size_t bytes, size_t alignment)
{
    auto* aligned = reinterpret_cast<char*>((reinterpret_cast<size_t>(m_next) + alignment - 1) & ~(alignment - 1));
    if (m_next && bytes <= size_t(m_end - aligned)) {
        m_next = aligned + bytes;
        ASAN_UNPOISON_MEMORY_REGION(aligned, bytes);
        return aligned;
    }
    const size_t length = (std::max(bytes, kRun) + kHugePage - 1) & ~(kHugePage - 1);
    char* const start = MapAligned(length, PROT_READ | PROT_WRITE, 0);
    if (!start)
        throw std::bad_alloc();
    madvise(start, length, MADV_HUGEPAGE);
    // Under the address checker the run's free part stays poisoned until a block is cut from it.
    ASAN_POISON_MEMORY_REGION(start + bytes, length - bytes);
    m_runs.push_back({start, length});
    m_next = start + bytes;
    m_end = start + length;
    return start;
}

char* CZyrBlockRuns::MapAligned(size_t length, int protection, int flags)
{
    // One huge page longer than asked for, so that an aligned range lies inside; the rest is unmapped.
    void* mapped = mmap(nullptr, length + kHugePage, protection, MAP_PRIVATE | MAP_ANONYMOUS | flags, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* const start = static_cast<char*>(mapped);
    const size_t before = (kHugePage - reinterpret_cast<size_t>(start) % kHugePage) % kHugePage;
    if (before > 0)
        munmap(start, before);
    munmap(start + before + length, kHugePage - before);
    return start + before;
}

void CZyrBlockRuns::GiveBack(void* block, size_t bytes) noexcept
{
    ASAN_POISON_MEMORY_REGION(block, bytes);
}
