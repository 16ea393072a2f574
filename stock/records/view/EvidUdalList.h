#pragma once

#include "measures/RsUdal.h"
#include "product/entity/bases/EntityList.h"

// The stock events of a node with the measure that solves each, its kind, solver and organisation.
class CEvidUdalList : public CEntityList<CRsUdal>
{
public:
    CEvidUdalList();

    bool AcceptRecord(CRsUdal& events) override;
    void DefineColumns() override;
};
