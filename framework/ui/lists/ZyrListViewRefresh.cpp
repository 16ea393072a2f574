/*
 * Brings the list up to date with its recordset and passes the change on to the forms and frames
 * around it. Reload requeries, rebuilds the rows through ResetContent, refreshes the related forms
 * and then tells the owner. ReadAllRowsAgain rebuilds in the same way but restores the selection
 * by key, because row numbers do not survive a rebuild. RefreshSelectedRow reads one record
 * through a second recordset and rewrites just that row.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QScopedValueRollback>
#include <algorithm>

// ---- Reload and refresh.

bool CZyrListView::Reload()
{
    // A refreshed form tells its owner (this list's frame) about the change again: the reload
    // that runs already covers it.
    if (!m_pSet || m_bReloading)
        return false;
    // Rolled back on each way out, so a failed requery does not block the next Reload.
    const QScopedValueRollback reloading(m_bReloading, true);
    if (!RequeryRows())
        return false;
    RefreshRelatedForms();
    NotifyOwnerOfChange();
    return true;
}

// Needs a non-null m_pSet, which both callers test first. If the requery fails, ResetContent is
// not reached and the old rows stay listed.
bool CZyrListView::RequeryRows()
{
    const CZyrWaitCursor wait;
    if (!m_pSet->Requery())
        return false;
    ResetContent();
    return true;
}

bool CZyrListView::ReadAllRowsAgain()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return false;
    // Keys are collected before the requery: ResetContent clears the model and sets m_nCurrentKey
    // to 0.
    std::vector<long> selected;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        selected.push_back(GetRowKey(index.row()));
    const long current = m_nCurrentKey;
    if (!RequeryRows())
        return false;
    // FindRowByKey sees loaded rows only, so a selected record beyond the first batches would be
    // lost without this.
    LoadAllRows();
    // The current row is chosen as a click chooses it, so that a form beside the list follows its new place.
    SelectRow(FindRowByKey(current));
    // Set only after SelectRow above, whose change OnCurrentChanged must handle; the selections
    // below are to pass without it.
    const QScopedValueRollback updating(m_bUpdatingSelection, true);
    // A key that is gone from the new rows gives -1 and is dropped; where several rows share a
    // key, the first of them is selected.
    for (const long key : selected) {
        if (const int row = FindRowByKey(key); row >= 0 && key != current)
            selectionModel()->select(GetListModel()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    UpdateSelectionBar();
    return true;
}

void CZyrListView::RefreshRelatedForms()
{
    // The loop runs over a copy, since a refreshed form may call AddRelatedView or
    // RemoveRelatedView and so invalidate iterators of the member.
    const std::vector<CZyrRecordView*> views = m_relatedViews;
    for (CZyrRecordView* view : views) {
        if (view->GetState() == CZyrRecordView::kNew) {
            // A form in the new state is put on the last loaded row and requeried by that row's
            // key. In an empty list the argument is -1 and SelectRow ignores it.
            SelectRow(GetRowCount() - 1);
            if (CZyrRecordset* formSet = view->GetRecordset()) {
                formSet->SetKeyFilter(m_nCurrentKey);
                formSet->Requery();
            }
        } else if (view->GetState() == CZyrRecordView::kBrowse) {
            ZyrSendCommand(view->GetViewWidget(), kCmdRefresh);
        }
        view->FindRowInMaster();
    }
}

// A form that encloses the list comes first and ends the search. Only without one is the owner
// frame told, and then m_bNotifyOwnerForm or m_bNotifyOwnerList decides, depending on the kind of
// frame.
void CZyrListView::NotifyOwnerOfChange()
{
    if (CZyrRecordView* form = ZyrFindRecordView(parentWidget())) {
        ZyrSendCommand(form->GetViewWidget(), kCmdRefresh);
        return;
    }
    const CZyrFrameWnd* frame = GetParentFrame();
    auto* owner = frame ? dynamic_cast<CZyrFrameWnd*>(frame->GetOwnerFrame()) : nullptr;
    if (!owner)
        return;
    const CZyrFrameWnd::EKind kind = owner->GetKind();
    if ((kind == CZyrFrameWnd::kFormFrame || kind == CZyrFrameWnd::kDetailSaveFrame) && m_bNotifyOwnerForm)
        ZyrSendCommand(owner, kCmdRefresh);
    else if (kind == CZyrFrameWnd::kListFrame && m_bNotifyOwnerList)
        ZyrSendCommand(owner, kCmdReload);
}

// Tells one form at most: the one in the list's own frame, or else the one this list is a detail
// of. False means that no form was told.
bool CZyrListView::NotifyFormsOfChange()
{
    if (HasFormInFrame()) {
        GetDocument()->GetFormView()->OnAfterSave();
        return true;
    }
    if (IsDetailOfForm()) {
        if (CZyrRecordView* form = ZyrFindRecordView(parentWidget())) {
            form->OnAfterSave();
            return true;
        }
    }
    return false;
}

void CZyrListView::RefreshSelectedRow()
{
    // The key has to be stored here before DeselectCurrentRow sets m_nCurrentKey to 0. A key
    // already requested takes precedence over the current one.
    if (m_nKeyToSelect == 0)
        m_nKeyToSelect = m_nCurrentKey;
    if (m_nKeyToSelect == 0 || !m_pSet)
        return;
    DeselectCurrentRow();
    std::unique_ptr<CZyrRecordset> row = NewRecordsetLikeList();
    row->SetMultiFetchRows(10);
    // With the SQL of the list's own set, the positions in m_fieldIndexes also fit this one, and
    // RefreshRowFrom reads by them.
    row->UseSqlOf(*m_pSet);
    if (AcceptRecordset(row.get())) {
        row->KeepOnlyRow(m_nKeyToSelect);
        if (row->Open()) {
            RefreshRowFrom(row.get());
            row->Close();
        }
    }
    m_nKeyToSelect = 0;
    // RefreshRowFrom has set m_nCurrentRow; if no record was read it is still -1 and nothing gets
    // selected.
    SelectRow(m_nCurrentRow);
    NotifyOwnerOfChange();
}

void CZyrListView::RefreshRowFrom(CZyrRecordset* pSet)
{
    if (!pSet->IsOpen() || pSet->IsEOF())
        return;
    // A key that no loaded row has is treated as a new record and goes in at the top, as row 0.
    int row = FindRowByKey(m_nKeyToSelect);
    const bool insert = row < 0;
    if (insert)
        row = 0;
    // The columns must go in ascending order: column 0 leaves the key for column 1, which inserts
    // the row that the later columns fill.
    for (int k = 0; k < m_columnNames.size(); ++k)
        WriteCell(pSet, m_fieldIndexes[size_t(k)], k, row, insert);
    m_nCurrentRow = row;
    m_nCurrentKey = GetRowKey(row);
}

void CZyrListView::SelectMasterRow()
{
    const CZyrRecordset* master = GetMasterRecordset();
    if (!master || master->IsEOF() || master->GetKey() <= 0)
        return;
    const int row = FindRowByKey(master->GetKey());
    if (row < 0)
        return;
    // Keeps OnCurrentChanged out, so that following the master does not requery it in turn;
    // SelectRow still records the row and key itself.
    const QScopedValueRollback updating(m_bUpdatingSelection, true);
    SelectRow(row);
}

// Carries out a selection put off in m_nPendingRow, where a negative value means none. Detail
// lists of the same form that hang on this list then move to their last loaded row.
void CZyrListView::SelectPendingRow()
{
    if (m_nPendingRow < 0)
        return;
    SelectRow(m_nPendingRow);
    m_nPendingRow = -1;
    if (CZyrRecordView* form = ZyrFindRecordView(parentWidget())) {
        for (CZyrListView* detail : form->GetDetailLists()) {
            if (detail->GetParentList() == this)
                detail->SelectRow(detail->GetRowCount() - 1);
        }
    }
}

void CZyrListView::AddRelatedView(CZyrRecordView* pView)
{
    // A view is entered once at most, otherwise each reload would refresh it twice.
    if (std::find(m_relatedViews.begin(), m_relatedViews.end(), pView) == m_relatedViews.end())
        m_relatedViews.push_back(pView);
}

void CZyrListView::RemoveRelatedView(CZyrRecordView* pView)
{
    // Does nothing for a view that is not registered; the view itself is not deleted.
    m_relatedViews.erase(std::remove(m_relatedViews.begin(), m_relatedViews.end(), pView), m_relatedViews.end());
}
