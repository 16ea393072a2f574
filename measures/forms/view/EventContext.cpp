/*
 * Fills the shared parameter object before another view opens, so that the new view starts with
 * the right measure, solver and event kind. When the caller names no solver, StoredSolver looks
 * one up in the solution's row, and a failed lookup counts as none. Unset, zero and negative keys
 * are written as 0.
 */
#include "measures/forms/view/EventContext.h"

#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnPrj.h"
#include "product/core/QelParam.h"
#include "product/entity/QelParamCreate.h"

namespace {

bool IsKey(long key)
{
    return key > 0 && ZyrIsSetKey(key);
}

// The solver stored with the solution; 0 when it has none or cannot be read.
long StoredSolver(CZyrDatabase* pDatabase, long nSolution)
{
    try {
        CRsAnPrj solution(pDatabase, false);
        solution.InitializeWithoutLookups();
        solution.SetKeyFilter(nSolution);
        if (solution.Open() && !solution.IsEOF() && IsKey(solution.m_nRes))
            return solution.m_nRes;
    } catch (const CDBException& e) {
        // The view opens without a solver.
        ZyrLogFailure("StoredSolver", e);
    }
    return 0;
}

} // namespace

void QelSetEventContext(CZyrDatabase* pDatabase, long nSolution, long nSolver, bool bRealEvent,
                        CZyrParamCreate* pRequest)
{
    CQelParam* param = QelGetParam();
    if (!param)
        return;
    const bool hasSolution = IsKey(nSolution);
    // A request with its own recordset wins: for solution 12 the measure becomes 0, while a
    // missing solver is still looked up in row 12.
    param->SetCurAnPrj(hasSolution && !(pRequest && pRequest->m_pRecordset) ? nSolution : 0);
    if (!IsKey(nSolver) && hasSolution)
        nSolver = StoredSolver(pDatabase, nSolution);
    param->SetCurRes(IsKey(nSolver) ? nSolver : 0);
    param->SetCurZpr(0);
    param->SetEventKind(bRealEvent ? CRsAnPrj::kRealEvent : CRsAnPrj::kSimulatedEvent);
    // A null request, or one of another type, is passed over.
    if (auto* request = dynamic_cast<CQelParamCreate*>(pRequest))
        request->m_bRealEvent = bRealEvent;
}
