#pragma once

#include "registers/resources/view/means/ZdrojeProstrOverviewList.h"

// The vehicles and equipment of interest among the means resources, with their technical data.
// Opened from the tree it shows only such items in stock; from the search page the search
// condition alone decides.
class CZdrojeProstrZajTechList : public CZdrojeProstrOverviewList
{
public:
    static constexpr long kOverviewZajTech = 22;

    CZdrojeProstrZajTechList();

    bool AcceptRecord(CRsAnZdrojeProstr& means) override;
    void DefineColumns() override;
};
