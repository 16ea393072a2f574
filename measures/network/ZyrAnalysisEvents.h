#pragma once

#include "measures/network/ZyrAnalysisEvent.h"
#include "measures/network/ZyrWorkTable.h"

#include <QtGlobal>
#include <cstddef>
#include <iterator>

class CZyrAnalysisEdgeNeed;

// The events of the last computation in the order of the course. Each is kept in 32 bytes (its
// requirement's place in the network's table with its kind, its time and the resource's values
// after it) and handed out whole: its edge and its changes follow from the requirement, so they are
// not stored per event.
class CZyrAnalysisEvents
{
public:
    // An event's code: the kind in the top bit, below it the mark of a one-shot change, then the
    // index of the requirement.
    static constexpr int kKindBit = 31;
    static constexpr quint32 kOneShot = quint32(1) << 30;
    static constexpr quint32 kIndexMask = kOneShot - 1;

    struct Record
    {
        quint32 code;
        qint32 time;
        double stateAfter;
        double needAfter;
        double needTimeAfter;
    };

    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CZyrAnalysisEvent;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const CZyrAnalysisEvents* events, size_t at) : m_events(events), m_at(at) {}

        CZyrAnalysisEvent operator*() const { return m_events->At(m_at); }
        Iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        const CZyrAnalysisEvents* m_events = nullptr;
        size_t m_at = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, m_records.Size()); }
    size_t size() const { return m_records.Size(); }
    bool IsEmpty() const { return m_records.IsEmpty(); }
    CZyrAnalysisEvent Last() const { return At(m_records.Size() - 1); }
    CZyrAnalysisEvent At(size_t index) const;

private:
    // The network fills both tables as it computes.
    friend class CZyrAnalysisTime;

    // The signed quantity of every requirement as the computation took it, by the requirement's
    // place in the network's table of their values, which gives its requirement.
    using Quantities = CZyrWorkTable<double>;
    Quantities m_quantities;
    const CZyrWorkTable<CZyrAnalysisEdgeNeed*>* m_needs = nullptr;
    CZyrWorkTable<Record> m_records;
};
