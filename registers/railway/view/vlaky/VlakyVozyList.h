#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

// The car series of the node with their kind and all their technical data.
class CVlakyVozyList : public CEntityList<CRsVlakyVozy>
{
public:
    CVlakyVozyList();

    void DefineColumns() override;
};
