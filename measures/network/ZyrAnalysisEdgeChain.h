#pragma once

#include <cstddef>
#include <iterator>

// The edges that reach or leave one node, in the order of adding, chained through the edges
// themselves so that a node holds no list of its own. Edge is the edge class; the link names the
// member that points to the next edge of the chain.
template <typename Edge> class CZyrAnalysisEdgeChain
{
public:
    using Link = Edge* Edge::*;

    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Edge*;
        using difference_type = std::ptrdiff_t;
        using pointer = Edge* const*;
        using reference = Edge*;

        Iterator() = default;
        Iterator(Edge* edge, Link link) : m_edge(edge), m_link(link) {}

        Edge* operator*() const { return m_edge; }
        Iterator& operator++()
        {
            m_edge = m_edge->*m_link;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_edge == other.m_edge; }

    private:
        Edge* m_edge = nullptr;
        Link m_link = nullptr;
    };

    CZyrAnalysisEdgeChain(Edge* first, Link link, int count) : m_first(first), m_link(link), m_count(count) {}

    Iterator begin() const { return Iterator(m_first, m_link); }
    Iterator end() const { return Iterator(nullptr, m_link); }
    bool IsEmpty() const { return m_count == 0; }
    int size() const { return m_count; }

private:
    Edge* m_first;
    Link m_link;
    int m_count;
};
