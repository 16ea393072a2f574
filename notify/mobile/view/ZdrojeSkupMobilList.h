#pragma once

#include "app/entity/EntityList.h"
#include "maps/RsAnZdrojeSkup.h"

// The overview of the groups of mobile resources by name.
class CZdrojeSkupMobilList : public CEntityList<CRsAnZdrojeSkupMobily>
{
public:
    CZdrojeSkupMobilList();
    bool AcceptRecord(CRsAnZdrojeSkupMobily& groups) override;
    void DefineColumns() override;
};
