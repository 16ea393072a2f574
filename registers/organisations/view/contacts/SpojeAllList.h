#pragma once

#include "registers/organisations/view/contacts/SpojeList.h"

// Every contact entry of the node, with the surname, first name and organisation of the person
// it belongs to in front; contacts of organisations, processors and workplaces show those empty.
class CSpojeAllList : public CSpojeList
{
public:
    CSpojeAllList();

    bool AcceptRecord(CRsSpoje& contacts) override;
    void DefineColumns() override;
};
