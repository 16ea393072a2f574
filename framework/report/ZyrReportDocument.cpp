/*
 * Ties a report set to its window's document: OpenWithParam takes ownership of the set and hands
 * it the calling list, form and rows, and the size and title are then read from the set and its
 * template.
 */
#include "framework/report/ZyrReportDocument.h"

#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/docview/ZyrParamCreateReport.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

CZyrReportDocument::CZyrReportDocument(const CZyrParamCreate& request, int nTemplateId)
    : CZyrDocument(request, nTemplateId)
{
}

// Defined here, where CZyrReportset is complete, because unique_ptr needs the full type to delete
// it.
CZyrReportDocument::~CZyrReportDocument() = default;

bool CZyrReportDocument::OpenWithParam(const CZyrParamCreateReport& request, std::unique_ptr<CZyrReportset> reportset)
{
    if (!reportset)
        return false;
    m_pReportset = std::move(reportset);
    m_pReportset->SetDocument(this);
    m_pReportset->SetCallingList(dynamic_cast<CZyrListView*>(request.m_pListView));
    m_pReportset->SetCallingForm(request.m_pFormView);
    // The caller's set wins over the request's recordset when both are given.
    m_pReportset->SetDocumentRecordset(request.m_pCallerSet ? request.m_pCallerSet : request.m_pRecordset);
    return true;
}

QSize CZyrReportDocument::GetDocSize() const
{
    return m_pReportset ? QSize(m_pReportset->GetReportWidth(), m_pReportset->GetReportHeight()) : QSize();
}

void CZyrReportDocument::UpdateReportTitle()
{
    const CZyrReportTemplate* chosen = m_pReportset ? m_pReportset->GetTemplate() : nullptr;
    if (!chosen || chosen->GetTitle().isEmpty())
        return;
    // Prepends to the current title, so a second call would repeat the template's title.
    m_strTitle = m_strTitle.isEmpty() ? chosen->GetTitle() : chosen->GetTitle() + QStringLiteral(" - ") + m_strTitle;
}
