#pragma once

#include "app/entity/EntityList.h"
#include "notify/reports/RsSitPar.h"

// The overview of the situation parameters by name, also the picker of a parameter.
class CSitParList : public CEntityList<CRsSitPar>
{
public:
    CSitParList();

    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void DefineColumns() override;
};
