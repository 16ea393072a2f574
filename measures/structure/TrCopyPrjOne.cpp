/*
 * Prepares the project recordset for a generic row copy and afterwards picks up the two nodes that
 * the copy received. The caller needs them to attach the copied edges, so the getters are
 * meaningful only after a successful Exec.
 */
#include "measures/structure/TrCopyPrjOne.h"

#include "framework/data/database/ZyrDatabase.h"
#include "measures/RsAnPrj.h"

CTrCopyPrjOne::CTrCopyPrjOne(CZyrTransaction* parent, const CZyrRecordsetClass* recordsetClass, long key,
                             long processor, long solver, bool isMeasure)
    : CZyrTransactionCopy(parent, recordsetClass, key), m_nProcessor(processor), m_nSolver(solver),
      m_bIsMeasure(isMeasure)
{
}

bool CTrCopyPrjOne::Exec()
{
    auto* project = dynamic_cast<CRsAnPrj*>(GetRecordset());
    if (project) {
        project->m_nDefaultZpr = m_nProcessor;
        project->m_nDefaultRes = m_nSolver;
        project->m_bKeepResponsibleOnCopy = m_bKeepResponsibility;
        project->m_nDefaultKind =
            GetDatabase()->GetTypeKey(m_bIsMeasure ? CRsAnPrj::kPlanMeasureGuid : CRsAnPrj::kProcedureGuid);
    }
    const bool copied = CZyrTransactionCopy::Exec();
    // After a failed copy the node keys stay 0, and the result goes back to the caller.
    if (copied && project) {
        m_nNewStartNode = project->m_nLastAnUzluOd;
        m_nNewEndNode = project->m_nLastAnUzluDo;
    }
    return copied;
}
