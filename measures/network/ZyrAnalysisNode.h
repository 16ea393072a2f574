#pragma once

#include "measures/network/ZyrAnalysisEdgeChain.h"
#include "measures/network/ZyrWorkTable.h"

#include <QtGlobal>

class CZyrAnalysisEdge;
using CZyrAnalysisEdges = CZyrAnalysisEdgeChain<CZyrAnalysisEdge>;

// A node's times after a computation, twelve bytes a node. The computation refuses a time beyond
// 32 bits; a start shift is a later such time less an earlier one, so it fits 32 bits unsigned.
struct CZyrAnalysisNodeTimes
{
    qint32 earliest = 0;
    qint32 latest = 0;
    quint32 startShift = 0;
};
using CZyrAnalysisNodeTimesTable = CZyrWorkTable<CZyrAnalysisNodeTimes>;

// One node of a network. Its times lie in the network's table of node times, by the node's
// position, so that a computation writes them in one narrow sweep instead of visiting each node.
class CZyrAnalysisNode
{
public:
    CZyrAnalysisNode(int key, int index, const CZyrAnalysisNodeTimesTable* times)
        : m_key(key), m_index(index), m_times(times)
    {
    }

    int GetKey() const { return m_key; }
    qint64 GetEarliest() const { return Times().earliest; }
    qint64 GetLatest() const { return Times().latest; }
    qint64 GetStartShift() const { return qint64(Times().startShift); }
    CZyrAnalysisEdges GetIncoming() const;
    CZyrAnalysisEdges GetOutgoing() const;

    bool TouchesMeasureGroup() const;
    bool TouchesGroup(int group) const;

private:
    friend class CZyrAnalysisTime;

    const CZyrAnalysisNodeTimes& Times() const
    {
        static constexpr CZyrAnalysisNodeTimes kNone;
        return size_t(m_index) < m_times->Size() ? (*m_times)[size_t(m_index)] : kNone;
    }

    int m_key;
    // Position in the order of creation, for the per-node arrays of Check and the node times.
    int m_index;
    const CZyrAnalysisNodeTimesTable* m_times;
    // The first and last edge of each chain, to walk it and to append to it.
    CZyrAnalysisEdge* m_firstIn = nullptr;
    CZyrAnalysisEdge* m_lastIn = nullptr;
    CZyrAnalysisEdge* m_firstOut = nullptr;
    CZyrAnalysisEdge* m_lastOut = nullptr;
    int m_inCount = 0;
    int m_outCount = 0;
};
