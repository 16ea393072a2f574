#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/services/RsSluzbyPar.h"

// The parameters of the service shown in the service form: kind, value and note.
class CSluzbyParList : public CEntityList<CRsSluzbyPar>
{
public:
    explicit CSluzbyParList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsSluzbyPar& parameters) override;
    void DefineColumns() override;
};
