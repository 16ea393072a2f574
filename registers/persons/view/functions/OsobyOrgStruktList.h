#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/persons/RsOsoby.h"

// The persons with the functions they hold in organisational units, a row per function, and in
// the contacts overview per function and contact.
class COsobyOrgStruktList : public CEntityList<CRsOsoby>
{
public:
    COsobyOrgStruktList();

    bool AcceptRecord(CRsOsoby& persons) override;
    void DefineColumns() override;
};
