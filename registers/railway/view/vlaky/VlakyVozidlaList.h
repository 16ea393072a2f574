#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"

// The traction-vehicle series of the node with their dimensions, weight, speed and places.
class CVlakyVozidlaList : public CEntityList<CRsVlakyVozidla>
{
public:
    CVlakyVozidlaList();

    void DefineColumns() override;
};
