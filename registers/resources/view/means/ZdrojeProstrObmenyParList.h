#pragma once

#include "registers/resources/view/means/ZdrojeProstrOverviewList.h"

// The exchange dates of the means resources, one row per exchange or expiry parameter.
class CZdrojeProstrObmenyParList : public CZdrojeProstrOverviewList
{
public:
    static constexpr long kOverviewObmenyPar = 25;

    CZdrojeProstrObmenyParList();

    bool AcceptRecord(CRsAnZdrojeProstr& means) override;
    void DefineColumns() override;
};

// The exchange dates of the means resources, one row per resource with its exchange and expiry
// dates and notes in columns; a resource without any is not listed.
class CZdrojeProstrObmenyParSlList : public CZdrojeProstrOverviewList
{
public:
    static constexpr long kOverviewObmenyParSl = 26;

    CZdrojeProstrObmenyParSlList();

    bool AcceptRecord(CRsAnZdrojeProstr& means) override;
    void DefineColumns() override;
};
