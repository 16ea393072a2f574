#pragma once

class CZyrDatabase;
struct CZyrParamCreate;

// Before a view of an emergency event's solution opens another: the context measure becomes the
// solution (none when the request carries its own recordset), the context solver the one given or,
// when none is given, the solution's own, the processor is cleared, and the context and a product
// request learn whether the event is real.
void QelSetEventContext(CZyrDatabase* pDatabase, long nSolution, long nSolver, bool bRealEvent,
                        CZyrParamCreate* pRequest);
