/*
 * Gathers a form's recordset, frame, list and preselected report into one request and opens the
 * report template with it.
 */
#include "framework/ui/forms/ZyrClientRecordView.h"

#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrParamCreateReport.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ZyrListView.h"

CZyrClientRecordView::CZyrClientRecordView(int nTemplateId, int nFirstFocusCtrlId, QWidget* parent)
    : CZyrRecordView(nTemplateId, nFirstFocusCtrlId, parent)
{
}

CZyrClientRecordView::CZyrClientRecordView(const CZyrFormDecl& decl) : CZyrRecordView(decl.templateId, decl.focusId)
{
    SetLayout(decl);
}

// A list in the frame takes precedence; without one, the view that asked for the form to be opened
// stands in, and it is null if that view is gone or there is no document.
void CZyrClientRecordView::PrintForm(int nCommand)
{
    if (IsRecordEdited() && !SaveRecord())
        return;
    // The request lives only for this call, so whatever needs it after OpenDocument returns must
    // hold a Clone.
    CZyrParamCreateReport request;
    request.m_nCommand = nCommand;
    request.m_nReportId = m_nPreselectedReport;
    request.m_pCallerSet = GetRecordset();
    request.m_pCallerFrame = GetParentFrame();
    // The list below the form prints as the form's list, as it would from its own pane.
    if (CZyrListView* list = GetListInFrame())
        request.m_pListView = list;
    else
        request.m_pListView = GetDocument() ? GetDocument()->GetRequest().m_pCallerView.data() : nullptr;
    request.m_pFormView = this;
    OpenDocument(GetReportTemplateId(), &request);
}
