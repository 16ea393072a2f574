#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/services/RsSluzby.h"

// The services catalogue of the node with their kind, unit and classification codes.
class CSluzbyList : public CEntityList<CRsSluzby>
{
public:
    CSluzbyList();

    bool AcceptRecord(CRsSluzby& services) override;
    void DefineColumns() override;
};
