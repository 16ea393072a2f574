#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakySpec.h"

// The specifications of the train shown in the train form, each between two traffic points.
class CVlakySpecList : public CEntityList<CRsVlakySpec>
{
public:
    explicit CVlakySpecList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsVlakySpec& specifications) override;
    void DefineColumns() override;
};
