#pragma once

#include "framework/ui/ZyrListView.h"

// The base of the entity lists: prints and previews the list through its report set and
// exports it to Excel.
class CZyrClientListView : public CZyrListView
{
public:
    explicit CZyrClientListView(QWidget* parent = nullptr);
    explicit CZyrClientListView(CZyrRecordset* pSet, QWidget* parent = nullptr);

    // The Excel table export is not part of this installation: the user is told so.
    void ExportToExcel() override;
    // A list inside a form being edited saves the form first; a refused save prints nothing.
    void PrintList(int nCommand) override;

    void SetPreselectedReport(int nReportId) { m_nPreselectedReport = nReportId; }
    // The recordset printed instead of the list's own (not owned).
    void SetPrintRecordset(CZyrRecordset* pSet) { m_pPrintSet = pSet; }

private:
    int m_nPreselectedReport = 0;
    CZyrRecordset* m_pPrintSet = nullptr;
};
