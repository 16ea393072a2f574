#pragma once

#include "maps/RsAnZdrojeSkup.h"
#include "product/entity/bases/EntityList.h"

// The overview of the groups of mobile resources by name.
class CZdrojeSkupMobilList : public CEntityList<CRsAnZdrojeSkupMobily>
{
public:
    CZdrojeSkupMobilList();
    bool AcceptRecord(CRsAnZdrojeSkupMobily& groups) override;
    void DefineColumns() override;
};
