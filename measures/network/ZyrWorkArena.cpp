#include "measures/network/ZyrWorkArena.h"

#include "measures/network/ZyrBlockRuns.h"

#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>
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

// Writes every page of the range back as it stands, so that the kernel faults each in; out of the
// address checker's sight, as the range is still poisoned.
__attribute__((no_sanitize_address)) void TouchPages(char* start, size_t length)
{
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    for (size_t at = 0; at < length; at += page) {
        volatile char* const byte = start + at;
        *byte = *byte;
    }
}

// Faults the range in leaving its contents and the address checker's marks as they are. A kernel
// that does not know the advice (before 5.14) has the pages touched one by one instead; a kernel
// that refuses it otherwise (no memory to give now) leaves them to the first round that writes
// them, which goes to the program's log, where the program's handler takes critical messages.
void FaultIn(char* start, size_t length)
{
    if (madvise(start, length, MADV_POPULATE_WRITE) == 0)
        return;
    const int error = errno;
    if (error == EINVAL) {
        TouchPages(start, length);
        return;
    }
    qCritical("The network's working range of %zu bytes was not faulted in ahead: %s", length, std::strerror(error));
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
    const size_t prepared = RoundUp(bytes, kHugePage);
    FaultIn(m_base + m_prepared, prepared - m_prepared);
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
