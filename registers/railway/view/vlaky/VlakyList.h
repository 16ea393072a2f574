#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlaky.h"

// The crisis trains of the node with their departure, request flag and map object.
class CVlakyList : public CEntityList<CRsVlaky>
{
public:
    CVlakyList();

    bool AcceptRecord(CRsVlaky& trains) override;
    void DefineColumns() override;
};
