#pragma once

#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"

// The right and bound record that a view's access test and its recordset's delete use: the basic
// right, bound to the processor or, winning over it, to the solver of the view's context.
struct COwnerScope
{
    COwnerScope(long processor, long solver)
    {
        // A key the context holds as the long NULL marker names nobody.
        if (processor > 0 && ZyrIsSetKey(processor)) {
            m_nRightCode = CZyrUser::kProcessor;
            m_nRightRecord = processor;
        }
        if (solver > 0 && ZyrIsSetKey(solver)) {
            m_nRightCode = CZyrUser::kSolver;
            m_nRightRecord = solver;
        }
    }

    long m_nRightCode = CZyrUser::kBasic;
    long m_nRightRecord = -1;
};
