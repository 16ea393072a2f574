#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsOrgSouc.h"

// The cooperating organisations of the context organisation with their seat, or without one
// every cooperation of the node.
class COrgSpolList : public CEntityList<CRsOrgSouc>
{
public:
    COrgSpolList();

    bool AcceptRecord(CRsOrgSouc& cooperations) override;
    void DefineColumns() override;
};
