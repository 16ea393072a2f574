#pragma once

#include "measures/analysis/TrAnalysis.h"

#include <QHash>

class CZyrAnalysisEdge;

// Pastes a project from the memory with its whole tree of sub-projects and their networks: new
// project rows, nodes, structure rows with their structure links, tasks and links and, where
// allowed, requirements. Without a target the copy is a new measure; under a target it is a
// procedure and the target's last child. Only a measure of the own node pasted as a new measure
// keeps referring to the measures linked into it; otherwise they are duplicated too.
class CTrCopyPrj : public CTrAnalysis
{
public:
    // Target 0: a new top-level measure of the processor.
    CTrCopyPrj(long sourceKey, long targetKey, QObject* callingWindow, long processor);

    bool DoPrepare() override;
    bool Exec() override;

    // The copy of the source, 0 before the run.
    long GetNewMainKey() const { return LookupProject(m_nMainKey); }

private:
    bool KeepsLinkedMeasures() const { return m_nSameNode == 1 && m_nTarget <= 0; }
    void CopyRootProject();
    void CopyStructure();
    void CopyEdges();
    void CopyProject(long oldKey, bool isMeasure, bool inLinkedMeasure);
    void CopyEdgeNeeds(const CZyrAnalysisEdge& edge, long newEdge);
    void InsertStructureRow(long parent, long child, long order, long startLinkDuration);
    long MapNode(long oldNode);
    // The first mapping of a key wins.
    void AddProjectMapping(long oldKey, long newKey);
    void AddNodeMapping(long oldKey, long newKey);
    // 0 for a key not mapped.
    long LookupProject(long oldKey) const { return m_projects.value(oldKey, 0); }
    long LookupNode(long oldKey) const { return m_nodes.value(oldKey, 0); }

    long m_nTarget;
    long m_nProcessor;
    long m_nSolver = 0;
    int m_nSameNode = 1;
    int m_nTakeResources = 1;
    QHash<long, long> m_projects;
    QHash<long, long> m_nodes;
};
