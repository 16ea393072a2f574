#pragma once

#include "framework/ui/docview/ZyrParamCreate.h"

class CZyrListView;
class CZyrReportset;

// One print request of a form or list for the report window: the command (print, preview or
// the report window itself), the report chosen first, the rows to print and the views asking;
// the report window's template adds the report set it made for the request.
struct CZyrParamCreateReport : CZyrParamCreate
{
    std::unique_ptr<CZyrParamCreate> Clone() const override { return std::make_unique<CZyrParamCreateReport>(*this); }

    int m_nCommand = 0;
    int m_nReportId = 0;
    CZyrRecordset* m_pCallerSet = nullptr;
    QWidget* m_pListView = nullptr;
    CZyrRecordView* m_pFormView = nullptr;
    CZyrReportset* m_pReportset = nullptr;
    // The report chosen first is taken without the selection dialog.
    bool m_bSkipSelection = false;
};
