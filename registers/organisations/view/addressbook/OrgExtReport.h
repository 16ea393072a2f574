#pragma once

#include "product/entity/QelListReport.h"

// The report set of the organisation lists: the list report, and in the basic overview also the
// organisation card.
class COrgExtReport : public CQelListReport
{
public:
    static constexpr int kTitleId = 2049;

    COrgExtReport() : CQelListReport(kTitleId) {}

    void CreateTemplates() override;
};

// The report set of the organisation forms: the organisation card, also without a calling list.
class COrgExtFormReport : public CZyrReportset
{
public:
    void CreateTemplates() override;
};
