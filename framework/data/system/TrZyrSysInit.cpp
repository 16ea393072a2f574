#include "framework/data/system/TrZyrSysInit.h"

#include "framework/data/system/RsZyrSys.h"

CTrZyrSysInit::CTrZyrSysInit(CRsZyrSys& system) : CZyrTransaction(system.GetDatabase(), true), m_system(system) {}

bool CTrZyrSysInit::Exec()
{
    return m_system.InitRows(*this);
}
