#pragma once

#include <QHash>
#include <QtGlobal>
#include <algorithm>
#include <vector>

// The objects of a network by key. A measure's keys count up from where its table stood, close
// together, so they index an array from the lowest key and a look-up reads one slot instead of
// hashing into a table many times the cache; keys too far apart for that (the array would hold
// more than four slots per object) move into a hash map for good.
template <typename T> class CZyrKeyIndex
{
public:
    // Null for a key not inserted.
    T* Find(int key) const
    {
        if (!m_spread) {
            const qint64 slot = qint64(key) - m_low;
            return slot >= 0 && slot < qint64(m_slots.size()) ? m_slots[size_t(slot)] : nullptr;
        }
        return m_hash.value(key);
    }

    // The key must be new.
    void Insert(int key, T* object)
    {
        ++m_count;
        if (!m_spread && Cover(key)) {
            m_slots[size_t(qint64(key) - m_low)] = object;
            return;
        }
        m_hash.insert(key, object);
    }

    // Whether look-ups went to the hash map.
    bool IsSpread() const { return m_spread; }

private:
    static constexpr qint64 kLeastSlots = 1024;
    static constexpr qint64 kSlotsPerObject = 4;

    // Widens the array to hold the key, doubling it on the key's side so that keys arriving in
    // either order cost few copies; false once the keys are too sparse, the slots then in the hash.
    bool Cover(int key)
    {
        const qint64 size = qint64(m_slots.size());
        if (size == 0)
            m_low = key;
        const qint64 slot = qint64(key) - m_low;
        if (slot >= 0 && slot < size)
            return true;
        const qint64 needed = slot < 0 ? size - slot : slot + 1;
        const qint64 most = std::max(kLeastSlots, kSlotsPerObject * m_count);
        if (needed > most) {
            Spread();
            return false;
        }
        const qint64 grown = std::max(needed, std::min(2 * size, most));
        if (slot >= 0) {
            m_slots.resize(size_t(grown), nullptr);
            return true;
        }
        std::vector<T*> wider(size_t(grown), nullptr);
        const qint64 shift = grown - size;
        std::copy(m_slots.begin(), m_slots.end(), wider.begin() + shift);
        m_slots.swap(wider);
        m_low -= shift;
        return true;
    }

    void Spread()
    {
        m_hash.reserve(qsizetype(m_count));
        for (size_t slot = 0; slot < m_slots.size(); ++slot)
            if (m_slots[slot])
                m_hash.insert(int(m_low + qint64(slot)), m_slots[slot]);
        m_slots = {};
        m_spread = true;
    }

    std::vector<T*> m_slots;
    // The key of the first slot.
    qint64 m_low = 0;
    qint64 m_count = 0;
    bool m_spread = false;
    QHash<int, T*> m_hash;
};
