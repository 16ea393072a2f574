#pragma once

#include "product/entity/EntityList.h"
#include "registers/railway/RsVlakyVozidla.h"

// The traction-vehicle series of the node with their dimensions, weight, speed and places.
class CVlakyVozidlaList : public CEntityList<CRsVlakyVozidla>
{
public:
    CVlakyVozidlaList();

    void DefineColumns() override;
};
