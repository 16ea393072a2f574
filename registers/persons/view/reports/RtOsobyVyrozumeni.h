#pragma once

#include "registers/persons/view/reports/RtOsobyPlan.h"

// The notification plan: the persons of each unit with their permanent and temporary addresses,
// the telephones there and their mobiles.
class CRtOsobyVyrozumeni : public CRtOsobyPlan
{
public:
    static constexpr int kTitleId = 2058;

    CRtOsobyVyrozumeni() : CRtOsobyPlan(kTitleId) {}

protected:
    std::vector<SPlanCell> GetPlanCells() const override;
    QString GetHeadingPrefix() const override;
    int GetHeaderRowY() const override { return 2500; }
};
