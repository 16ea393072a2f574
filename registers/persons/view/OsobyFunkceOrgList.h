#pragma once

#include "registers/persons/view/OsobyList.h"

// The persons with their functions in the organisation, a row per function, the assignments of
// one node together.
class COsobyFunkceOrgList : public COsobyList
{
public:
    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void DefineColumns() override;
};
