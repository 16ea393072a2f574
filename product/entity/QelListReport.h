#pragma once

#include "framework/report/ZyrReportset.h"

// The report set of a printable list: the product's list report under the set's title, an image of
// the calling list; without a calling list it offers nothing.
class CQelListReport : public CZyrReportset
{
public:
    explicit CQelListReport(int nTitleId) : m_nTitleId(nTitleId) {}

    void CreateTemplates() override;

private:
    int m_nTitleId;
};
