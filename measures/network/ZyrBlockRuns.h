#pragma once

#include <cstddef>
#include <vector>

// The nodes, edges and requirements of a network, cut from runs of a few MiB in the order of
// adding, so that a walk over them reads memory in order and a block never lies between other
// allocations. The runs are ordinary pages: where the host has yet to give the memory, the first
// touch of a huge page costs several times that of the same memory in small pages (the kernel
// clears each one whole), which made building a network dearer than computing it, while the
// passes read the blocks in order and lose little to the address cache.
// A run starts on a huge page all the same, so that a kernel that backs all anonymous memory with
// huge pages can. A block is never given back on its own: the runs go with the allocator, which
// outlives the containers that use it.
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

    // A table that a computation fills whole, of half a huge page or more, lies on huge pages of
    // a mapping of its own; a smaller one comes from the heap. Unlike the blocks, such a table is
    // written in one sweep, which on huge pages took the first computation of a million tasks a
    // third of the time it took on small pages.
    static void* AllocateTable(size_t bytes);
    static void FreeTable(void* table, size_t bytes) noexcept;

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

    // The allocator of a table filled by a computation.
    template <typename T> class Table
    {
    public:
        using value_type = T;

        Table() noexcept = default;
        template <typename U> Table(const Table<U>&) noexcept {}

        T* allocate(size_t count) { return static_cast<T*>(AllocateTable(count * sizeof(T))); }
        void deallocate(T* table, size_t count) noexcept { FreeTable(table, count * sizeof(T)); }

        template <typename U> bool operator==(const Table<U>&) const noexcept { return true; }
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
