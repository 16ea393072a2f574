#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsOrgStrukt.h"

// The units of organisations in the order of their trees (never a root unit), with their
// organisation, workplace, building and the building's address; in the full column set also
// their documents and functions. It is also the picker of unit-name fields.
class COrgStruktList : public CEntityList<CRsOrgStrukt>
{
public:
    // Blanks per level of the unit names in the full column set.
    static constexpr int kFullIndentWidth = 3;

    COrgStruktList();

    bool AcceptRecord(CRsOrgStrukt& units) override;
    void DefineColumns() override;
};

// The units with one row per function.
class COrgStruktFunkceList : public COrgStruktList
{
public:
    bool AcceptRecord(CRsOrgStrukt& units) override;
    void DefineColumns() override;
};
