#pragma once

#include <cstddef>
#include <vector>

// The nodes, edges and requirements of a network, cut from runs of a few MiB in the order of
// adding, so that a walk over them reads memory in order and a block never lies between other
// allocations. The runs start on a huge page and are advised to take huge pages: their first touch
// clears the memory a huge page at a time instead of faulting in every small page, which took the
// build of a million tasks from about 0.20 s to 0.11 s, and the walks over them miss the address
// cache less. Where the host has yet to give the memory, that first touch costs several times as
// much (the first process after a pause pays it in the build). A block is never given back on its
// own: the runs go with the allocator, which outlives the containers that use it.
class CZyrBlockRuns
{
public:
    static constexpr size_t kHugePage = size_t(2) << 20;
    static constexpr size_t kRun = size_t(4) << 20;

    CZyrBlockRuns() = default;
    ~CZyrBlockRuns();
    CZyrBlockRuns(const CZyrBlockRuns&) = delete;
    CZyrBlockRuns& operator=(const CZyrBlockRuns&) = delete;

    void* Allocate(size_t bytes, size_t alignment);
    // The block stays in its run; under the address checker it is poisoned, so that a use after
    // it went is caught.
    static void GiveBack(void* block, size_t bytes) noexcept;
    // A fresh anonymous mapping of the length that starts on a huge page, with the protection
    // and the further mapping flags given; null where the address space has no room for it.
    static char* MapAligned(size_t length, int protection, int flags);

    // The allocator of a standard container over the runs.
    template <typename T> class For
    {
    public:
        using value_type = T;

        explicit For(CZyrBlockRuns* runs) noexcept : m_runs(runs) {}
        template <typename U> For(const For<U>& other) noexcept : m_runs(other.m_runs) {}

        T* allocate(size_t count) { return static_cast<T*>(m_runs->Allocate(count * sizeof(T), alignof(T))); }
        void deallocate(T* block, size_t count) noexcept { GiveBack(block, count * sizeof(T)); }

        template <typename U> bool operator==(const For<U>& other) const noexcept { return m_runs == other.m_runs; }

    private:
        template <typename U> friend class For;

        CZyrBlockRuns* m_runs;
    };

private:
    struct Run
    {
        char* start;
        size_t length;
    };

    std::vector<Run> m_runs;
    // The free part of the last run.
    char* m_next = nullptr;
    char* m_end = nullptr;
};
