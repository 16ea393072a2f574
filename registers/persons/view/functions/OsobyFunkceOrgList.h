#pragma once

#include "registers/persons/view/addressbook/OsobyList.h"

// The persons with their functions in the organisation, a row per function, the assignments of
// one node together.
class COsobyFunkceOrgList : public COsobyList
{
public:
    bool AcceptRecord(CRsOsoby& persons) override;
    void DefineColumns() override;
};
