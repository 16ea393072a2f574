#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakySpecVozidla.h"

// The traction vehicles of the train shown in the train form, each with its series and function
// between two traffic points.
class CVlakySpecVozidlaList : public CEntityList<CRsVlakySpecVozidla>
{
public:
    explicit CVlakySpecVozidlaList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsVlakySpecVozidla& vehicles) override;
    void DefineColumns() override;
};
