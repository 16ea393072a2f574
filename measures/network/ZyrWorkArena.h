#pragma once

#include <cstddef>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#define ZYR_ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZYR_ADDRESS_CHECKED 1
#endif
#endif

// The working arrays of a network's passes, taken from one range of huge pages in stack order
// and given back by scope. Every round takes the same places again, so a later round neither
// faults pages in nor raises the peak: the range keeps what the largest round touched. A taken
// array is not initialised.
class CZyrWorkArena
{
public:
    CZyrWorkArena() = default;
    ~CZyrWorkArena();
    CZyrWorkArena(const CZyrWorkArena&) = delete;
    CZyrWorkArena& operator=(const CZyrWorkArena&) = delete;

    template <typename T> T* Take(size_t count)
    {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        static_assert(alignof(T) <= kAlignment);
        return static_cast<T*>(TakeBytes(count * sizeof(T)));
    }

    // Gives back, when it goes, everything taken after it was made.
    class Scope
    {
    public:
        explicit Scope(CZyrWorkArena& arena) : m_arena(arena), m_top(arena.m_top) {}
        ~Scope() { m_arena.GiveBackTo(m_top); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CZyrWorkArena& m_arena;
        size_t m_top;
    };

    // Gives back everything taken, for an arena whose arrays are kept from one round to the next
    // without a scope.
    void Clear() { GiveBackTo(0); }

    // Makes the range up to the bytes usable and faults its pages in now, so that the rounds that
    // take it later touch no new memory: a network does this while it is built, where the first
    // touch of a huge page fresh from the host cost a computation of a million tasks several times
    // its own time.
    void Prepare(size_t bytes);

    // Exchanges the ranges of two arenas with what was taken from each.
    void Swap(CZyrWorkArena& other) noexcept;

    // The range made usable so far.
    size_t GetCommitted() const { return m_committed; }

#ifdef ZYR_ADDRESS_CHECKED
    // Under the address checker every array is followed by a gap that stays poisoned, so that an
    // overrun of one array is caught instead of landing in the next.
    static constexpr size_t kGap = 64;
#else
    static constexpr size_t kGap = 0;
#endif

private:
    static constexpr size_t kAlignment = 64;

    void* TakeBytes(size_t bytes);
    void GiveBackTo(size_t top);
    void Reserve();
    // Makes the range up to top usable, on huge pages where the kernel has them.
    void Commit(size_t top);

    char* m_base = nullptr;
    size_t m_reserved = 0;
    size_t m_committed = 0;
    // The part of the usable range faulted in by Prepare.
    size_t m_prepared = 0;
    size_t m_top = 0;
};
