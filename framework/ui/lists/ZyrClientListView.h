#pragma once

#include "framework/ui/lists/ZyrListView.h"

#include <functional>

// The base of the entity lists: prints and previews the list through its report set and
// exports it to Excel.
class CZyrClientListView : public CZyrListView
{
public:
    explicit CZyrClientListView(QWidget* parent = nullptr);
    explicit CZyrClientListView(CZyrRecordset* pSet, QWidget* parent = nullptr);

    // The list's rows into a new workbook, through the export that the program installs at its
    // start (the office layer lies above this one); without it the user is told it is missing.
    void ExportToExcel() override;
    using CExcelExport = std::function<bool(CZyrListView& list)>;
    static void SetExcelExportHook(CExcelExport exportList);
    // A list inside a form being edited saves the form first; a refused save prints nothing.
    void PrintList(int nCommand) override;

    void SetPreselectedReport(int nReportId) { m_nPreselectedReport = nReportId; }
    // The recordset printed instead of the list's own (not owned).
    void SetPrintRecordset(CZyrRecordset* pSet) { m_pPrintSet = pSet; }

private:
    int m_nPreselectedReport = 0;
    CZyrRecordset* m_pPrintSet = nullptr;
};
