#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsProstrPar.h"

// The parameters of one catalogue item with their values, inside the catalogue form.
class CProstrParList : public CEntityList<CRsProstrPar>
{
public:
    explicit CProstrParList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsProstrPar& parameters) override;
    void DefineColumns() override;
};
