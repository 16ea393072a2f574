#pragma once

#include "notify/reports/RsSitPar.h"
#include "product/entity/bases/EntityList.h"

// The overview of the situation parameters by name, also the picker of a parameter.
class CSitParList : public CEntityList<CRsSitPar>
{
public:
    CSitParList();

    bool AcceptRecord(CRsSitPar& definitions) override;
    void DefineColumns() override;
};
