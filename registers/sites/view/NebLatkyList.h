#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/sites/RsNebLatky.h"

// The catalogue of hazardous substances of the node; a large catalogue is filled in big steps.
class CNebLatkyList : public CEntityList<CRsNebLatky>
{
public:
    CNebLatkyList();

    void DefineColumns() override;
};
