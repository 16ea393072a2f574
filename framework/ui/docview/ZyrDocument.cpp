#include "framework/ui/docview/ZyrDocument.h"

#include "framework/data/recordset/ZyrConditionFit.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/trees/ZyrTreeView.h"

#include <typeinfo>

CZyrDocument::CZyrDocument(const CZyrParamCreate& request, int nTemplateId)
    : m_pRequest(request.Clone()), m_nTemplateId(nTemplateId), m_strSort(request.m_strSort)
{
}

CZyrDocument::~CZyrDocument()
{
    ReleaseRecordsets();
}

CZyrListView* CZyrDocument::GetMasterList() const
{
    return dynamic_cast<CZyrListView*>(m_pRequest->m_pCallerView.data());
}

CZyrRecordView* CZyrDocument::GetParentForm() const
{
    return dynamic_cast<CZyrRecordView*>(m_pRequest->m_pCallerView.data());
}

CZyrRecordset* CZyrDocument::GetCallerRow() const
{
    const CZyrParamCreate& request = *m_pRequest;
    const bool ofField = request.m_bDetail && request.m_nCallerControlId > 0 && !request.m_pMasterRecordset;
    return ofField ? request.m_pRecordset : nullptr;
}

void CZyrDocument::SetListFetch(long nBatchSize, const QString& selectList)
{
    m_nBatchSize = nBatchSize;
    m_strSelectList = selectList;
}

void CZyrDocument::SetListSort(const QString& sort)
{
    // A sort that the open request gave wins over the one the list remembered.
    if (m_pRequest->m_strSort.isEmpty())
        m_strSort = sort;
}

bool CZyrDocument::OpenListView(CZyrListView* list, CZyrFrameWnd* frame, std::unique_ptr<CZyrRecordset> pSet)
{
    list->SetDocument(this);
    m_pListView = list;
    if (frame)
        frame->AddView(list);
    list->OnCreate();
    CZyrRecordset* recordset = pSet.get();
    m_recordsets.push_back(std::move(pSet));
    list->OnInitList();
    if (!list->AcceptRecordset(recordset))
        return false;
    list->OnRecordsetCreated(recordset, m_pRequest.get());
    if (!list->PrepareRecordset(recordset))
        return false;
    recordset->SetMultiFetch(m_nBatchSize, m_strSelectList);
    if (!m_strSort.isEmpty())
        recordset->SetOrderBy(m_pRequest->m_bPick ? ZyrFitPickSort(*recordset, m_strSort) : m_strSort);
    if (!m_pRequest->m_strFilter.isEmpty())
        recordset->AddFilter(m_pRequest->m_bPick ? ZyrFitPickCondition(*recordset, m_pRequest->m_strFilter)
                                                 : m_pRequest->m_strFilter);
    list->SetRecordset(recordset);
    if (!recordset->Open())
        return false;
    list->OnInitialUpdate();
    return true;
}

bool CZyrDocument::OpenFormView(CZyrRecordView* form, CZyrFrameWnd* frame, std::unique_ptr<CZyrRecordset> pSet,
                                bool bFormInFrame)
{
    form->SetDocument(this);
    form->SetEditable(!m_bNoEdit);
    if (bFormInFrame) {
        m_pFormView = form;
        m_bHasForm = true;
        m_bReadOnlyTemplate = true;
    }
    if (frame)
        frame->AddView(form);
    CZyrRecordset* recordset = pSet.get();
    m_recordsets.push_back(std::move(pSet));
    m_forms.push_back(form);
    if (!form->PrepareRecordset(recordset))
        return false;
    // A copy of its own would show some other row of the table, and what the user chose there would never
    // reach the parent's row, which is the one saved.
    if (CZyrRecordset* row = GetCallerRow(); row && !bFormInFrame && typeid(*row) == typeid(*recordset)) {
        form->SetRecordset(row);
        form->OnInitialUpdate();
        return true;
    }
    if (!m_pRequest->m_strFilter.isEmpty())
        recordset->SetFilter(m_pRequest->m_strFilter);
    CZyrListView* rowOf = nullptr;
    const CZyrListView* callerList = nullptr;
    if (form->IsAddForm()) {
        // A form that only enters records shows those entered from now on, newest first: never the
        // row of the list or form it was opened from, which saving would overwrite.
        recordset->SetNewRowsFilter();
        recordset->SetOrderBy(recordset->GetKeyColumn() + QStringLiteral(" DESC"));
    } else if (bFormInFrame && m_pListView && !m_bHeaderForm) {
        // A form beside its list shows the list's row, none when the list is empty: never a row of the
        // table that the list leaves out, which saving would overwrite.
        recordset->SetKeyFilter(m_pListView->GetCurrentKey());
        callerList = GetMasterList();
    } else if (CZyrListView* list = bFormInFrame ? nullptr : GetMasterList();
               m_pRequest->m_strFilter.isEmpty() && list && list->GetCurrentKey() > 0) {
        // A form opened from a list row shows that row; a header keeps the record it chose.
        recordset->SetKeyFilter(list->GetCurrentKey());
        rowOf = list;
    }
    form->SetRecordset(recordset);
    if (!recordset->Open())
        return false;
    if (rowOf && recordset->IsEOF() && recordset->IsBOF()) {
        // The row went since the list read it (another window or user deleted it): the list reads its rows anew,
        // and no new record opens in its place, where typing would look like an edit of the row.
        CZyrRecordView::WarnNoRecordFound();
        if (rowOf->IsCommandEnabled(kCmdReload))
            ZyrSendCommand(rowOf, kCmdReload);
        return false;
    }
    form->OnInitialUpdate();
    // A form beside its own list, opened from another list's row, goes to that row in its list, which it follows.
    if (const int row =
            callerList && callerList != m_pListView ? m_pListView->FindRowByKey(callerList->GetCurrentKey()) : -1;
        row >= 0 && row != m_pListView->GetCurrentRow())
        m_pListView->SelectRow(row);
    return true;
}

bool CZyrDocument::OpenTreeView(CZyrTreeView* tree, CZyrFrameWnd* frame, std::unique_ptr<CZyrRecordset> pSet)
{
    tree->SetDocument(this);
    if (frame) {
        frame->AddView(tree);
        tree->OnCreate();
    }
    if (!tree->GetTreeRecordset())
        tree->SetTreeRecordset(pSet.get());
    m_recordsets.push_back(std::move(pSet));
    if (!tree->IsConfigured() || !tree->GetTreeRecordset() || !tree->PrepareTree(tree->GetTreeRecordset()))
        return false;
    tree->OnInitialUpdate();
    return true;
}

void CZyrDocument::ReleaseRecordsets()
{
    for (CZyrRecordView* form : m_forms)
        form->ReleaseDetailRecordsets();
    m_recordsets.clear();
}
