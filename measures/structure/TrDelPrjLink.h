#pragma once

#include "measures/analysis/TrAnalysis.h"

// The base of the commands that take a project out of a loaded tree.
class CTrDelPrj : public CTrAnalysis
{
public:
    CTrDelPrj(long mainKey, QObject* callingWindow);
};

// Removes one parent-child link of the main project's tree: the structure row, the two structure
// links and the parent's internal links at the child's nodes, and the external links that cross
// the child's boundary. The child itself stays, with its own network.
class CTrDelPrjLink : public CTrDelPrj
{
public:
    CTrDelPrjLink(long mainKey, long parentKey, long childKey, QObject* callingWindow);

    bool Exec() override;

private:
    void RemoveStructureRow();
    void RemoveStructureLinks(long start, long end);
    void RemoveInternalLinks(long start, long end);
    void RemoveExternalLinks();
    // The child's start and end node: from the model, else from its row.
    std::pair<long, long> ChildNodes();

    long m_nParent;
    long m_nChild;
};
