#include "measures/network/ZyrWorkArena.h"

#include "measures/network/ZyrBlockRuns.h"

#include <algorithm>
#include <new>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <utility>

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

void CZyrWorkArena::Reserve()
{
    for (size_t reserved = kMostReserved; !m_base && reserved >= kLeastReserved; reserved /= 2) {
        m_base = CZyrBlockRuns::MapAligned(reserved, PROT_NONE, MAP_NORESERVE);
        m_reserved = m_base ? reserved : 0;
    }
    if (!m_base)
        throw std::bad_alloc();
}

void CZyrWorkArena::Commit(size_t top)
{
    if (top > m_reserved)
        throw std::bad_alloc();
    if (top <= m_committed)
        return;
    // The pages are advised before anything touches them, so that they are faulted in whole.
    const size_t committed = RoundUp(top, kHugePage);
    if (mprotect(m_base + m_committed, committed - m_committed, PROT_READ | PROT_WRITE) != 0)
        throw std::bad_alloc();
    madvise(m_base + m_committed, committed - m_committed, MADV_HUGEPAGE);
    ASAN_POISON_MEMORY_REGION(m_base + m_committed, committed - m_committed);
    m_committed = committed;
}

void* CZyrWorkArena::TakeBytes(size_t bytes)
{
    Reserve();
    const size_t at = RoundUp(m_top, kAlignment);
    const size_t top = at + bytes + kGap;
    Commit(top);
    ASAN_UNPOISON_MEMORY_REGION(m_base + at, bytes);
    m_top = top;
    return m_base + at;
}

void CZyrWorkArena::Prepare(size_t bytes)
{
    if (bytes <= m_prepared)
        return;
    Reserve();
    // What the range cannot hold is refused by the round that takes it, not by the preparing.
    bytes = std::min(bytes, m_reserved);
    Commit(bytes);
    // Faulting in leaves the contents and the address checker's marks as they are; a kernel that
    // cannot do it leaves the pages to the first round.
    const size_t prepared = RoundUp(bytes, kHugePage);
    madvise(m_base + m_prepared, prepared - m_prepared, MADV_POPULATE_WRITE);
    m_prepared = prepared;
}

void CZyrWorkArena::Swap(CZyrWorkArena& other) noexcept
{
    std::swap(m_base, other.m_base);
    std::swap(m_reserved, other.m_reserved);
    std::swap(m_committed, other.m_committed);
    std::swap(m_prepared, other.m_prepared);
    std::swap(m_top, other.m_top);
}

void CZyrWorkArena::GiveBackTo(size_t top)
{
    if (top == m_top)
        return;
    ASAN_POISON_MEMORY_REGION(m_base + top, m_top - top);
    m_top = top;
}
