#pragma once

#include "measures/network/ZyrAnalysisEdgeChain.h"

#include <QtGlobal>

class CZyrAnalysisEdge;
using CZyrAnalysisEdges = CZyrAnalysisEdgeChain<CZyrAnalysisEdge>;

// One node of a network; its times are sums of task times and so are kept in 64 bits.
class CZyrAnalysisNode
{
public:
    CZyrAnalysisNode(int key, int index) : m_key(key), m_index(index) {}

    int GetKey() const { return m_key; }
    qint64 GetEarliest() const { return m_earliest; }
    qint64 GetLatest() const { return m_latest; }
    qint64 GetStartShift() const { return m_startShift; }
    CZyrAnalysisEdges GetIncoming() const;
    CZyrAnalysisEdges GetOutgoing() const;

    bool TouchesMeasureGroup() const;
    bool TouchesGroup(int group) const;

private:
    friend class CZyrAnalysisTime;

    qint64 m_earliest = 0;
    qint64 m_latest = 0;
    int m_key;
    // Position in the order of creation, for the per-node arrays of Check.
    int m_index;
    qint64 m_startShift = 0;
    // The first and last edge of each chain, to walk it and to append to it.
    CZyrAnalysisEdge* m_firstIn = nullptr;
    CZyrAnalysisEdge* m_lastIn = nullptr;
    CZyrAnalysisEdge* m_firstOut = nullptr;
    CZyrAnalysisEdge* m_lastOut = nullptr;
    int m_inCount = 0;
    int m_outCount = 0;
};
