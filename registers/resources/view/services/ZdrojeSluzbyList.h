#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/forces/ZdrojeList.h"

// The services that suppliers can deliver in a crisis: the service with its type and unit, the
// supplier, the quantities and persons, the processor, the workplace, the contract and the
// reserve code. Opened from a record of another register, it shows that record's services only.
class CZdrojeSluzbyList : public CZdrojeList<CRsAnZdrojeSluzby>
{
public:
    CZdrojeSluzbyList();

    bool AcceptRecord(CRsAnZdrojeSluzby& services) override;
    void DefineColumns() override;
};
