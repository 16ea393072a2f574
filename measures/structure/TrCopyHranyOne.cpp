/*
 * Steers the generic row copy for one edge: the values kept by the constructor are handed to the
 * edge recordset as defaults, and the base class then performs the copy with them.
 */
#include "measures/structure/TrCopyHranyOne.h"

#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnHrany.h"

// The project map is kept as a pointer, so the caller's hash must outlive Exec.
CTrCopyHranyOne::CTrCopyHranyOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key,
                                 long project, long processor, long solver, long startNode, long endNode,
                                 const QHash<long, long>* projectMap, long order)
    : CZyrTransactionCopy(parent, recordsetClass, key), m_nProject(project), m_nProcessor(processor), m_nSolver(solver),
      m_nStartNode(startNode), m_nEndNode(endNode), m_pProjectMap(projectMap), m_nOrder(order)
{
}

bool CTrCopyHranyOne::Exec()
{
    // The defaults must be in place before the base Exec, which does the copying.
    if (auto* edge = dynamic_cast<CRsAnHrany*>(GetRecordset())) {
        // The series of a new task identifier.
        if (ZyrIsSetKey(m_nProcessor))
            edge->m_nZprSeries = m_nProcessor;
        // An unset solver or processor leaves the recordset's own series value untouched.
        if (ZyrIsSetKey(m_nSolver))
            edge->m_nResSeries = m_nSolver;
        edge->m_nDefaultAnPrj = m_nProject;
        edge->m_nDefaultAnUzluOd = m_nStartNode;
        edge->m_nDefaultAnUzluDo = m_nEndNode;
        edge->m_pProjectKeyMap = m_pProjectMap;
        edge->m_nDefaultOrder = m_nOrder;
    }
    CZyrTransactionCopy::Exec();
    return true;
}
