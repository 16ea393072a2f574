#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransactionCopy.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

// ---- Rows to forms.

bool CZyrListView::PickRow()
{
    CZyrFrameWnd* frame = GetParentFrame();
    if (!frame)
        return false;
    frame->ReturnPick(m_pSet, m_nCurrentKey, GetDocument() ? GetDocument()->GetMasterRecordset() : nullptr, this);
    return true;
}

void CZyrListView::CancelPick()
{
    if (CZyrFrameWnd* frame = GetParentFrame())
        frame->ReturnPick(nullptr, 0, nullptr, nullptr);
}

void CZyrListView::OpenDetail()
{
    OpenTemplateForRow(GetDetailTemplateId(), true);
}

void CZyrListView::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    BeforeOpenDocument();
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nTemplateId, pParam);
}

void CZyrListView::OpenSearchForm()
{
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    OpenDocument(m_nSearchTemplateId, &request);
}

void CZyrListView::OpenTemplateById(int nTemplateId)
{
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    OpenDocument(nTemplateId, &request);
}

void CZyrListView::OpenTemplate(int nTemplateId, const QString& filter, QWidget* pWnd)
{
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    request.m_strFilter = filter;
    request.m_pCallerWindow = pWnd;
    OpenDocument(nTemplateId, &request);
}

void CZyrListView::FillRequest(CZyrParamCreate& request)
{
    CZyrFrameWnd* frame = GetParentFrame();
    request.m_pPickerCaller = m_pPickerCaller;
    request.m_pCallerFrame = frame;
    request.m_pCallerView = this;
    request.m_nCallerSideValue = frame ? frame->m_nCallerSideValue : 0;
    if (const CZyrDocument* document = GetDocument())
        request.m_masterObject = document->GetMasterObject();
}

void CZyrListView::OpenTemplateForRow(int nTemplateId, bool bFill)
{
    if (HasFormInFrame()) {
        if (CZyrFrameWnd* frame = GetParentFrame())
            frame->ActivateView(GetDocument()->GetFormView());
        return;
    }
    if (!CanLeaveParentForm())
        return;
    CZyrParamCreate request;
    FillRequest(request);
    if (bFill)
        FillParamCreate(&request);
    OpenDocument(nTemplateId, &request);
}

bool CZyrListView::CanLeaveParentForm()
{
    CZyrRecordView* form = ZyrFindRecordView(parentWidget());
    return !form || form->GetState() == CZyrRecordView::kBrowse || form->SaveRecord();
}

std::unique_ptr<CZyrRecordset> CZyrListView::NewRecordsetLikeList() const
{
    std::unique_ptr<CZyrRecordset> recordset = m_pSet->CreateSameClass(m_pSet->GetDatabase());
    recordset->CopyLookupState(*m_pSet);
    return recordset;
}

bool CZyrListView::PrepareRowRecordset()
{
    if (!m_pSet)
        return true;
    if (!m_pRowSet)
        m_pRowSet = NewRecordsetLikeList();
    else
        m_pRowSet->CopyLookupState(*m_pSet);
    m_pRowSet->SetKeyFilter(m_nCurrentKey);
    if (m_pRowSet->IsOpen())
        m_pRowSet->Close();
    // An open that fails has shown why; no form opens on a closed row.
    if (!m_pRowSet->Open())
        return false;
    const CZyrRecordView* form = ZyrFindRecordView(parentWidget());
    if (m_nCurrentKey == 0 && form && form->GetRecordset()) {
        const CZyrRecordset* formSet = form->GetRecordset();
        for (const auto& lookup : m_pRowSet->GetLookups()) {
            const CZyrRecordset& set = *lookup;
            if (typeid(set) != typeid(*formSet))
                continue;
            lookup->SetKeyFilter(formSet->GetKey());
            if (lookup->IsOpen())
                lookup->Requery();
            else if (!lookup->Open())
                return false;
            break;
        }
    }
    return true;
}

void CZyrListView::AddNewRecord()
{
    if (HasFormInFrame()) {
        StartNewInFrameForm();
        return;
    }
    if (IsDetailOfForm()) {
        AddFromParentForm();
        return;
    }
    if (!CanLeaveParentForm() || !PrepareRowRecordset())
        return;
    CZyrParamCreate request;
    FillRequest(request);
    request.m_pMasterRecordset = m_pRowSet.get();
    OpenDocument(m_nNewTemplateId, &request);
}

void CZyrListView::StartNewInFrameForm()
{
    const CZyrDocument* document = GetDocument();
    if (!HasFormInFrame() || document->HasMasterRecordset())
        return;
    CZyrRecordView* form = document->GetFormView();
    form->AddNewRecord();
    if (CZyrFrameWnd* frame = GetParentFrame())
        frame->ActivateView(form);
}

void CZyrListView::AddFromParentForm()
{
    if (m_pParentList)
        m_pParentList->SetPendingRow(m_pParentList->GetCurrentRow());
    CZyrRecordView* form = ZyrFindRecordView(parentWidget());
    if (!form)
        return;
    if (form->GetState() != CZyrRecordView::kBrowse && !form->SaveRecord())
        return;
    form->AddRecordFrom(GetMasterRecordset(), this);
    // The form has put the focus on the control of the new row.
    if (CZyrFrameWnd* frame = GetParentFrame())
        frame->SetActiveView(form);
}

bool CZyrListView::PasteFromMemory()
{
    CZyrTransactionCopy copy(this, m_pCopyClass, m_nMemoryKey);
    if (!copy.Execute())
        return false;
    m_nMemoryKey = copy.GetNewKey();
    ZyrSendCommand(this, kCmdReload);
    return true;
}
