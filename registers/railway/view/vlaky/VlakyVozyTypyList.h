#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

// The car types of the node with their version, certificate and manufacturer.
class CVlakyVozyTypyList : public CEntityList<CRsVlakyVozyTypy>
{
public:
    CVlakyVozyTypyList();

    void DefineColumns() override;
};
