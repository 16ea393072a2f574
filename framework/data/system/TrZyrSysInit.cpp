#include "framework/data/system/TrZyrSysInit.h"

#include "framework/data/system/RsZyrSys.h"

CTrZyrSysInit::CTrZyrSysInit(CRsZyrSys& system) : CZyrTransaction(system.GetDatabase(), true), m_system(system)
{
    // The system rows are the program's own, written at the first open before the user check has
    // given anyone rights: no user's right decides them.
    SetRight(-2, -1);
}

bool CTrZyrSysInit::Exec()
{
    return m_system.InitRows(*this);
}
