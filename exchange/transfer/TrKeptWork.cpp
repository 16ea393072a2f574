#include "exchange/transfer/TrKeptWork.h"

void CTrKeptWork::OnFinished()
{
    // Every failure of the run, the commit's among them, leaves its text or its shown mark.
    if (m_bWorkDone && GetErrorText().isEmpty() && !IsErrorShown())
        OnWorkKept();
    else
        OnWorkUndone();
}
