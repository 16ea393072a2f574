/*
 * Runs InitRows of a system recordset as a transaction on that recordset's own database.
 */
#include "framework/data/TrZyrSysInit.h"

#include "framework/data/RsZyrSys.h"

CTrZyrSysInit::CTrZyrSysInit(CRsZyrSys& system) : CZyrTransaction(system.GetDatabase(), true), m_system(system) {}

bool CTrZyrSysInit::Exec()
{
    return m_system.InitRows(*this);
}
