#pragma once

#include "framework/report/ZyrReportset.h"

// The report set of the group contacts, also without a calling list.
class CSkupinyZdrojeSilySpojeReport : public CZyrReportset
{
public:
    void CreateTemplates() override;
};
