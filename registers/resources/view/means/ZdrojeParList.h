#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdrojePar.h"

// The parameters of one means resource with their values, inside its parameters page.
class CZdrojeParList : public CEntityList<CRsAnZdrojePar>
{
public:
    explicit CZdrojeParList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsAnZdrojePar& parameters) override;
    void DefineColumns() override;
};
