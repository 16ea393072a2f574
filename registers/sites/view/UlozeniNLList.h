#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/sites/RsUlozeniNL.h"

// The stored hazardous substances with their quantity, warehouse, building and the building's
// processor; opened for an organisation it shows those in warehouses of its buildings, for a
// warehouse only that warehouse's.
class CUlozeniNLList : public CEntityList<CRsUlozeniNL>
{
public:
    CUlozeniNLList();

    bool AcceptRecord(CRsUlozeniNL& storages) override;
    void DefineColumns() override;

private:
    // Taken when the list is constructed; 0 when not set.
    long m_nOrg = 0;
    long m_nSklad = 0;
};
