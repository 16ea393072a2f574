#pragma once

#include "framework/ui/forms/ZyrRecordView.h"

struct CZyrFormDecl;

// The base of the entity forms: prints and previews the form through its report set.
class CZyrClientRecordView : public CZyrRecordView
{
public:
    explicit CZyrClientRecordView(int nTemplateId = 0, int nFirstFocusCtrlId = 0, QWidget* parent = nullptr);
    // The form as its declaration lays it out.
    explicit CZyrClientRecordView(const CZyrFormDecl& decl);

    // A form being edited is saved first; a refused save prints nothing.
    void PrintForm(int nCommand) override;

    // The report the report window chooses first (0: none).
    void SetPreselectedReport(int nReportId) { m_nPreselectedReport = nReportId; }

private:
    int m_nPreselectedReport = 0;
};
