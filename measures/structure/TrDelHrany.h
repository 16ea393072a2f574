#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <memory>

class CRsAnHrany;

// Deletes one edge of a project network with everything that depends on it: its plan rows; for a
// task the external links at its nodes and its place in the chain, its neighbours joined; its
// requirements and the edge itself with log rows; the nodes that nothing uses any more; and the
// gap it leaves in the order of its project's edges.
class CTrDelHrany : public CZyrTransaction
{
public:
    // A command of its own, in its own transaction.
    explicit CTrDelHrany(long edge);
    // A step of the caller's command, inside its transaction; the caller sets the edge.
    explicit CTrDelHrany(CZyrTransaction* caller);
    ~CTrDelHrany() override;

    void SetEdge(long edge) { m_nAnHrany = edge; }

    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

private:
    // Closes the gap that the edge's order leaves among the edges of its project.
    void DeletePlace(long project, long order);

    long m_nAnHrany = 0;
    std::unique_ptr<CRsAnHrany> m_pEdge;
};
