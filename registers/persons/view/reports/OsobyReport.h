#pragma once

#include "product/entity/QelListReport.h"

// The report set of the person lists: the list report, and in the basic overview of a person list
// also the personal card and the notification and evacuation plans.
class COsobyReport : public CQelListReport
{
public:
    static constexpr int kTitleId = 2055;

    COsobyReport() : CQelListReport(kTitleId) {}

    void CreateTemplates() override;
};

// The report set of the person form: the personal card, also without a calling list.
class COsobyFormReport : public CZyrReportset
{
public:
    void CreateTemplates() override;
};
