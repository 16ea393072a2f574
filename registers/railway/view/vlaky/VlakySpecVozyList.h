#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakySpecVozy.h"

// The cars of the specification shown in the cars form, each with its series and the series' kind.
class CVlakySpecVozyList : public CEntityList<CRsVlakySpecVozy>
{
public:
    explicit CVlakySpecVozyList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsVlakySpecVozy& cars) override;
    void DefineColumns() override;
};
