#include "measures/network/ZyrWorkArena.h"

#include "measures/network/ZyrBlockRuns.h"

#include <new>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

namespace {

constexpr size_t kHugePage = CZyrBlockRuns::kHugePage;
// Address space only: a range is made usable a huge page at a time as the rounds need it. Where
// the process's address space is limited (a set limit, a memory checker), a smaller range is
// reserved, down to what any network of this program needs.
constexpr size_t kMostReserved = size_t(64) << 30;
constexpr size_t kLeastReserved = size_t(1) << 30;

size_t RoundUp(size_t value, size_t step)
{
    return (value + step - 1) / step * step;
}

} // namespace

CZyrWorkArena::~CZyrWorkArena()
{
    // The address checker keeps its marks past an unmapping: the next mapping there starts clean.
    if (m_base) {
        ASAN_UNPOISON_MEMORY_REGION(m_base, m_committed);
        munmap(m_base, m_reserved);
    }
}

void* CZyrWorkArena::TakeBytes(size_t bytes)
{
    for (size_t reserved = kMostReserved; !m_base && reserved >= kLeastReserved; reserved /= 2) {
        m_base = CZyrBlockRuns::MapAligned(reserved, PROT_NONE, MAP_NORESERVE);
        m_reserved = m_base ? reserved : 0;
    }
    if (!m_base)
        throw std::bad_alloc();
    const size_t at = RoundUp(m_top, kAlignment);
    const size_t top = at + bytes + kGap;
    if (top > m_reserved)
        throw std::bad_alloc();
    if (top > m_committed) {
        // The pages are advised before anything touches them, so that they are faulted in whole.
        const size_t committed = RoundUp(top, kHugePage);
        if (mprotect(m_base + m_committed, committed - m_committed, PROT_READ | PROT_WRITE) != 0)
            throw std::bad_alloc();
        madvise(m_base + m_committed, committed - m_committed, MADV_HUGEPAGE);
        ASAN_POISON_MEMORY_REGION(m_base + m_committed, committed - m_committed);
        m_committed = committed;
    }
    ASAN_UNPOISON_MEMORY_REGION(m_base + at, bytes);
    m_top = top;
    return m_base + at;
}

void CZyrWorkArena::GiveBackTo(size_t top)
{
    if (top == m_top)
        return;
    ASAN_POISON_MEMORY_REGION(m_base + top, m_top - top);
    m_top = top;
}
