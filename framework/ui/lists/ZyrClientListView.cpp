/*
 * Hands a list over to an export function shared by the whole program, or to a report document.
 * Printing first saves an edited form around the list, then opens the report template with a
 * request that points to the list, its frame and the recordset to print.
 */
#include "framework/ui/lists/ZyrClientListView.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/docview/ZyrParamCreateReport.h"
#include "framework/ui/forms/ZyrRecordView.h"

CZyrClientListView::CZyrClientListView(QWidget* parent) : CZyrListView(parent) {}

CZyrClientListView::CZyrClientListView(CZyrRecordset* pSet, QWidget* parent) : CZyrListView(pSet, parent) {}

namespace {

CZyrClientListView::CExcelExport& ExcelExport()
{
    // Built at the first call, so the hook can be set at any point of the program's start; while
    // it is empty, ExportToExcel shows its message.
    static CZyrClientListView::CExcelExport exportList;
    return exportList;
}

} // namespace

void CZyrClientListView::SetExcelExportHook(CExcelExport exportList)
{
    ExcelExport() = std::move(exportList);
}

void CZyrClientListView::ExportToExcel()
{
    // The export shows nothing of its own; the workbook it hands over is the answer.
    if (const CExcelExport& exportList = ExcelExport()) {
        exportList(*this);
        return;
    }
    ZyrShowMessage(EZyrMessage::Information,
                   QStringLiteral("Export seznamu do Excelu není v této instalaci k dispozici."));
}

void CZyrClientListView::PrintList(int nCommand)
{
    CZyrRecordView* form = ZyrFindRecordView(parentWidget());
    if (form && form->IsRecordEdited() && !form->SaveRecord())
        return;
    // The request is a local object, so its address is valid only until OpenDocument returns.
    CZyrParamCreateReport request;
    request.m_nCommand = nCommand;
    request.m_nReportId = m_nPreselectedReport;
    request.m_pCallerSet = m_pPrintSet ? m_pPrintSet : GetRecordset();
    request.m_pCallerFrame = GetParentFrame();
    request.m_pListView = this;
    OpenDocument(GetReportTemplateId(), &request);
}
