/*
 * Keeps the current row, held as m_nCurrentRow and m_nCurrentKey, in step with Qt's selection
 * model, the form and the master recordset. OnCurrentChanged handles a new current index: it saves
 * a pending form first, then records the row, loads rows beyond it and synchronises the form. Code
 * that moves the selection without these effects sets m_bUpdatingSelection. Commands to move
 * between records go through FindMoveTarget, which loads further rows as it needs them.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QScopedValueRollback>

// ---- The current row.

void CZyrListView::SetCurrentRow(int nRow)
{
    m_nCurrentRow = nRow;
    m_nCurrentKey = GetRowKey(nRow);
}

// A row out of range is ignored, so callers can pass the -1 of FindRowByKey or GetRowCount() - 1
// of an empty list.
void CZyrListView::SelectRow(int nRow)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return;
    const QModelIndex index = GetListModel()->index(nRow, 0);
    // OnCurrentChanged may run inside this call, save a form and rebuild the rows, so nRow must be
    // checked again afterwards.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The form of an embedded list could not save the row it holds, or saving listed the rows
    // again and the chosen one is current at its new place.
    if (selectionModel()->currentIndex().row() != nRow)
        return;
    scrollTo(index);
    // Needed when m_bUpdatingSelection is set, since OnCurrentChanged then returns before it
    // records the row.
    SetCurrentRow(nRow);
}

void CZyrListView::DeselectCurrentRow()
{
    if (m_nCurrentRow >= 0 && m_nCurrentRow < GetRowCount()) {
        m_bUpdatingSelection = true;
        selectionModel()->select(GetListModel()->index(m_nCurrentRow, 0),
                                 QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        // Without a current index, choosing the same row again counts as a change; Qt reports none
        // when the index stays the same.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        m_bUpdatingSelection = false;
    }
    m_nCurrentRow = -1;
    m_nCurrentKey = 0;
}

void CZyrListView::OnCurrentChanged(int nRow)
{
    if (m_bUpdatingSelection || nRow < 0)
        return;
    // m_nCurrentRow is still the row being left, the one whose values the form holds.
    // ChooseRowOfPendingForm ends in a SelectRow of its own, so nothing more is done here.
    if (nRow != m_nCurrentRow && IsEmbedded() && IsFormPending()) {
        ChooseRowOfPendingForm(nRow);
        return;
    }
    // With a form in the frame, choosing row 0 while it is already current still goes through, so
    // the form gets loaded for it.
    if (nRow != m_nCurrentRow || (HasFormInFrame() && m_nCurrentRow == 0)) {
        // Comes first because SyncFormWithRow reads the row and the key from the members.
        SetCurrentRow(nRow);
        LoadRowsUpTo(nRow);
        SyncFormWithRow();
        UpdateSelectionBar();
    }
    // Sent even when the same row was chosen again.
    if (IsEmbedded())
        ZyrSendCommand(parentWidget(), kNotifyRecordChanged, m_nCtrlId);
}

void CZyrListView::ChooseRowOfPendingForm(int nRow)
{
    // The row controls hold what the user typed: it is saved before they show another row.
    const long key = GetRowKey(nRow);
    CZyrRecordView* form = GetOwningForm();
    if (!form->SaveRecord()) {
        // The save said why; the list stays on the row the controls still hold.
        ShowCurrentRowAgain();
        return;
    }
    // Saving listed the rows again with the saved one current; the chosen one is found by its key.
    SelectRow(FindRowByKey(key));
}

// The selection model has already moved while m_nCurrentRow has not, so the old row can be
// restored from it. The flag keeps OnCurrentChanged from trying the save again.
void CZyrListView::ShowCurrentRowAgain()
{
    const QScopedValueRollback updating(m_bUpdatingSelection, true);
    if (m_nCurrentRow >= 0) {
        selectionModel()->setCurrentIndex(GetListModel()->index(m_nCurrentRow, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

// Searches the loaded rows from the top and gives the first with the key, or -1. Callers that need
// the whole set load all rows before.
int CZyrListView::FindRowByKey(long key) const
{
    for (int row = 0; row < GetRowCount(); ++row) {
        if (GetRowKey(row) == key)
            return row;
    }
    return -1;
}

QModelIndex CZyrListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Home and End take the route of the record commands, because End has to load the remaining
    // rows before the last one is known.
    if (cursorAction != MoveEnd && cursorAction != MoveHome)
        return CListViewEx::moveCursor(cursorAction, modifiers);
    const int row = FindMoveTarget(m_nCurrentRow, cursorAction == MoveEnd ? kCmdRecordLast : kCmdRecordFirst);
    const int column = std::max(currentIndex().column(), 0);
    return row < 0 ? QModelIndex() : GetListModel()->index(row, column);
}

// Gives the row a command leads to without selecting it, or -1 if there is none. It may load rows
// on the way.
int CZyrListView::FindMoveTarget(int nFromRow, int nCommand)
{
    switch (nCommand) {
    case kCmdRecordFirst:
        return GetRowCount() > 0 ? 0 : -1;
    case kCmdRecordLast:
        LoadAllRows();
        // An empty list gives 0 - 1, which is the -1 for no target.
        return GetRowCount() - 1;
    case kCmdRecordNext: {
        // A record may stand on several rows: skip those of the same key, stop at the last row.
        const long key = GetRowKey(nFromRow);
        int row = nFromRow + 1;
        LoadRowsUpTo(row);
        if (row >= GetRowCount())
            return -1;
        // With keys 5, 5, 7 the step from row 0 passes row 1 and returns 2. Loading at each step
        // lets GetRowCount grow, so the end of a batch is not taken for the last row.
        while (row < GetRowCount() - 1 && GetRowKey(row) == key)
            LoadRowsUpTo(++row);
        return row;
    }
    case kCmdRecordPrev: {
        const long key = GetRowKey(nFromRow);
        if (nFromRow <= 0)
            return -1;
        int row = nFromRow - 1;
        // Skips rows of the same key upwards but stops at the nearest row of another: with keys 5,
        // 5, 7, row 2 leads to row 1, not to row 0.
        while (row > 0 && GetRowKey(row) == key)
            --row;
        return row;
    }
    default:
        return -1;
    }
}

void CZyrListView::MoveRecord(int nCommand)
{
    if (m_nCurrentRow < 0)
        return;
    // Has to be found before DeselectCurrentRow, which sets the starting row to -1.
    const int target = FindMoveTarget(m_nCurrentRow, nCommand);
    if (target < 0)
        return;
    DeselectCurrentRow();
    SelectRow(target);
    if (HasFormInFrame())
        SyncFormWithRow();
}

// Serves two arrangements: a form in the same frame reads the row from the list, while a master
// recordset is requeried by the current key and the form around the list is refreshed from it.
void CZyrListView::SyncFormWithRow()
{
    if (HasFormInFrame()) {
        CZyrRecordView* form = GetDocument()->GetFormView();
        form->SetMasterRow(m_nCurrentRow);
        form->ReloadFromMasterRow();
        form->UpdateFormData(false);
    }
    if (CZyrRecordset* master = GetMasterRecordset()) {
        master->SetKeyFilter(m_nCurrentKey);
        master->Requery();
        // Key 0 means that no row is current, so the master's fields are set to null.
        if (m_nCurrentKey == 0)
            master->SetFieldNull(nullptr);
        // While this is set ResetContent does nothing, so the form's refresh cannot empty the list
        // it came from.
        m_bSyncing = true;
        if (CZyrRecordView* form = ZyrFindRecordView(parentWidget()))
            form->RefreshFromList(this);
        m_bSyncing = false;
    }
}

// Only a list frame has the bar, and it appears from two selected rows on; a single row is no
// multiple selection.
void CZyrListView::UpdateSelectionBar()
{
    CZyrFrameWnd* frame = GetParentFrame();
    if (!frame || !frame->IsListFrame())
        return;
    const int selected = GetSelectedCount();
    if (selected < 2)
        frame->HideSelectionBar();
    else
        frame->ShowSelectionBar(QString::number(selected));
}
