#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

class CRsZyrSys;

// Creates the missing rows of the system table in one transaction of the table's database.
class CTrZyrSysInit : public CZyrTransaction
{
public:
    explicit CTrZyrSysInit(CRsZyrSys& system);

    bool Exec() override;

private:
    CRsZyrSys& m_system;
};
