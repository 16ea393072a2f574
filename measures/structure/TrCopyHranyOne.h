#pragma once

#include "framework/data/transaction/ZyrTransactionCopy.h"

#include <QHash>

// Copies one edge row inside the caller's paste into the given project between the given nodes.
// An edge that its recordset refuses to copy (a procedure edge, a structure link, a link to a
// project outside the map) is not inserted, and the paste goes on: IsCopied tells.
class CTrCopyHranyOne : public CZyrTransactionCopy
{
public:
    // Without a project map an edge that names another project is refused; order 0 keeps the
    // copied order.
    CTrCopyHranyOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key, long project,
                    long processor, long solver, long startNode, long endNode, const QHash<long, long>* projectMap,
                    long order);

    bool Exec() override;

private:
    long m_nProject;
    long m_nProcessor;
    long m_nSolver;
    long m_nStartNode;
    long m_nEndNode;
    const QHash<long, long>* m_pProjectMap;
    long m_nOrder;
};
