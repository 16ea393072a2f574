#pragma once

#include "measures/network/ZyrWorkArena.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// A table that a computation fills whole, in a range of its own: it grows in place, keeping its
// rows and the pages it touched, so that neither a larger round nor the first one after the
// network was prepared copies rows or faults in memory. New rows of a resize are value-initialised,
// as a vector's are.
template <typename T> class CZyrWorkTable
{
public:
    size_t Size() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }
    const T* Data() const { return m_rows; }
    T* Data() { return m_rows; }
    const T& operator[](size_t index) const { return m_rows[index]; }
    T& operator[](size_t index) { return m_rows[index]; }
    const T* begin() const { return m_rows; }
    const T* end() const { return m_rows + m_size; }

    void Reserve(size_t count)
    {
        if (count <= m_capacity)
            return;
        // The range starts at the same place whatever is taken from it, with the rows still there.
        m_arena.Clear();
        m_rows = m_arena.Take<T>(count);
        m_capacity = count;
    }
    void Resize(size_t count)
    {
        Reserve(count);
        std::fill(m_rows + std::min(m_size, count), m_rows + count, T{});
        m_size = count;
    }
    // For a table whose rows are all written before any is read: new rows are left as they are.
    void ResizeForOverwrite(size_t count)
    {
        Reserve(count);
        m_size = count;
    }
    void Append(const T& row)
    {
        if (m_size == m_capacity)
            Reserve(std::max<size_t>(16, 2 * m_capacity));
        m_rows[m_size++] = row;
    }
    void Swap(CZyrWorkTable& other) noexcept
    {
        m_arena.Swap(other.m_arena);
        std::swap(m_rows, other.m_rows);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

    // Faults in the pages of that many rows now, while the network is built.
    void Prepare(size_t count) { m_arena.Prepare(count * sizeof(T) + CZyrWorkArena::kGap); }

private:
    CZyrWorkArena m_arena;
    T* m_rows = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};
