#pragma once

#include "registers/persons/view/reports/RtOsobyPlan.h"

// The evacuation plan: the persons of each unit with their evacuation contact and room, and empty
// cells to fill in, the date above and the count and signature below.
class CRtOsobyEvakuace : public CRtOsobyPlan
{
public:
    static constexpr int kTitleId = 2056;

    CRtOsobyEvakuace() : CRtOsobyPlan(kTitleId) {}

protected:
    std::vector<SPlanCell> GetPlanCells() const override;
    QString GetHeadingPrefix() const override;
    int GetHeaderRowY() const override { return 3250; }
    void AddHeadTexts(CZyrReportBar* pHead) override;
    void AddFootTexts(CZyrReportBar* pFoot) override;
};
