#pragma once

#include "product/entity/EntityList.h"
#include "registers/railway/RsVlakyVozyTypy.h"

// The car types of the node with their version, certificate and manufacturer.
class CVlakyVozyTypyList : public CEntityList<CRsVlakyVozyTypy>
{
public:
    CVlakyVozyTypyList();

    void DefineColumns() override;
};
