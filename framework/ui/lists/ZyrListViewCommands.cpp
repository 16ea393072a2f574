#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransactionCopy.h"
#include "framework/data/transaction/ZyrTransactionDeleteRows.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

bool IsRecordMove(int nId)
{
    return nId == kCmdRecordFirst || nId == kCmdRecordLast || nId == kCmdRecordNext || nId == kCmdRecordPrev;
}

bool IsPrintCommand(int nId)
{
    return nId == kCmdPrint || nId == kCmdPrintPreview || nId == kCmdReport;
}

} // namespace

// ---- Commands and their enable rules.

bool CZyrListView::OnCommand(int nId, qintptr)
{
    CZyrCmdUI rule(nId);
    if (OnUpdateCommand(rule) && !rule.IsEnabled())
        return false;
    if (nId >= kCmdListFirst && nId <= kCmdListLast) {
        switch (nId) {
        case kCmdSortAscending:
        case kCmdSortDescending:
        case kCmdSortOriginal:
        case kCmdSortBy:
            SortByColumn(nId);
            break;
        case kCmdHideColumn:
            HideColumn();
            break;
        case kCmdRestoreColumns:
            RestoreAllColumns();
            break;
        case kCmdColumnLeft:
        case kCmdColumnRight:
            MoveColumnLeftRight(nId);
            break;
        default:
            break;
        }
        return true;
    }
    if (IsRecordMove(nId)) {
        if (IsDetailOfForm()) {
            if (CZyrRecordView* form = ZyrFindRecordView(parentWidget()))
                form->OnMove(nId);
        } else {
            MoveRecord(nId);
        }
        return true;
    }
    if (IsPrintCommand(nId)) {
        PrintList(nId);
        return true;
    }
    switch (nId) {
    case kCmdNew:
        AddNewRecord();
        return true;
    case kCmdDelete:
        DeleteRecord();
        return true;
    case kCmdDetail:
        OpenDetail();
        return true;
    case kCmdOk:
        if (IsPicker())
            PickRow();
        else
            OpenDetail();
        return true;
    case kCmdCancel:
        CancelPick();
        return true;
    case kCmdPickConfirm:
        PickRow();
        return true;
    case kCmdPickCancel:
        CancelPick();
        return true;
    case kCmdReload:
        Reload();
        return true;
    case kCmdRefresh:
        NotifyOwnerOfChange();
        return true;
    case kCmdSelectRow:
        RefreshSelectedRow();
        return true;
    case kCmdExportExcel:
        ExportToExcel();
        return true;
    case kCmdExportWord:
        ExportToWord();
        return true;
    case kCmdStoreRecord:
        StoreRecord();
        return true;
    case kCmdAddFromStored:
        AddFromStored();
        return true;
    case kCmdSearch:
        OpenSearchForm();
        return true;
    case kCmdToMemory:
        m_nMemoryKey = m_nCurrentKey;
        return true;
    case kCmdFromMemory:
        PasteFromMemory();
        return true;
    default:
        return false;
    }
}

bool CZyrListView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    if (nId >= kCmdListFirst && nId <= kCmdListLast) {
        cmdUI.Enable(true);
        return true;
    }
    if (IsRecordMove(nId)) {
        if (IsDetailOfForm()) {
            CZyrRecordView* form = ZyrFindRecordView(parentWidget());
            return form && form->OnUpdateCommand(cmdUI);
        }
        cmdUI.Enable(m_nCurrentRow >= 0);
        return true;
    }
    if (IsPrintCommand(nId)) {
        cmdUI.Enable(GetReportTemplateId() > 0);
        return true;
    }
    switch (nId) {
    case kCmdNew:
        cmdUI.Enable(CanAddNew() && !IsAccessDenied());
        return true;
    case kCmdDelete:
        cmdUI.Enable(CanDelete() && !IsAccessDenied());
        return true;
    case kCmdDetail:
        cmdUI.Enable(CanOpenDetail());
        return true;
    case kCmdOk:
        cmdUI.Enable(IsPicker() ? m_nCurrentKey > 0 : CanOpenDetail());
        return true;
    case kCmdCancel:
        cmdUI.Enable(IsPicker());
        return true;
    case kCmdPickConfirm:
        cmdUI.Enable(m_nCurrentKey > 0);
        return true;
    case kCmdPickCancel:
    case kCmdReload:
    case kCmdRefresh:
    case kCmdSelectRow:
        cmdUI.Enable(true);
        return true;
    case kCmdExportExcel:
        cmdUI.Enable(CanExportToExcel());
        return true;
    case kCmdExportWord:
        cmdUI.Enable(CanExportToWord());
        return true;
    case kCmdStoreRecord:
        cmdUI.Enable(m_nCurrentRow >= 0 && CanShowDetail());
        return true;
    case kCmdAddFromStored:
        cmdUI.Enable(CanAddFromStored());
        return true;
    case kCmdSearch:
        cmdUI.Enable(m_nSearchTemplateId > 0);
        return true;
    case kCmdToMemory:
        cmdUI.Enable(m_pCopyClass && m_nCurrentKey > 0);
        return true;
    case kCmdFromMemory:
        cmdUI.Enable(m_nMemoryKey > 0);
        return true;
    default:
        return false;
    }
}

bool CZyrListView::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return CListViewEx::event(event);
}

bool CZyrListView::CanDelete()
{
    return !m_bOnlyDetailFrame && m_nCurrentRow >= 0;
}

bool CZyrListView::CanAddNew()
{
    return !m_bOnlyDetailFrame && (m_nNewTemplateId > 0 || HasFormInFrame() || IsDetailOfForm());
}

bool CZyrListView::CanOpenDetail()
{
    return GetSelectedCount() <= 1 && (m_nDetailTemplateId > 0 || HasFormInFrame()) && m_nCurrentKey > 0;
}

// ---- Situations of the list.

bool CZyrListView::HasFormInFrame() const
{
    const CZyrDocument* document = GetDocument();
    return document && document->GetFormView() && document->HasFormMark() && !document->IsHeaderForm() &&
           !document->HasMasterRecordset();
}

CZyrRecordset* CZyrListView::GetMasterRecordset() const
{
    if (m_pMasterSetOverride)
        return m_pMasterSetOverride;
    if (GetDocument() || !m_pSet)
        return nullptr;
    const CZyrRecordView* form = ZyrFindRecordView(parentWidget());
    CZyrRecordset* formSet = form ? form->GetRecordset() : nullptr;
    if (!formSet || !formSet->IsOpen())
        return nullptr;
    if (CZyrRecordset* subRecord = formSet->FindSubRecordOf(m_pSet))
        return subRecord;
    for (const auto& lookup : formSet->GetLookups()) {
        if (!lookup->IsUsed())
            continue;
        if (CZyrRecordset* subRecord = lookup->FindSubRecordOf(m_pSet))
            return subRecord;
    }
    return nullptr;
}

bool CZyrListView::IsDetailOfForm() const
{
    return GetMasterRecordset() != nullptr;
}

CZyrRecordView* CZyrListView::GetOwningForm() const
{
    if (!HasFormInFrame() && !IsDetailOfForm())
        return nullptr;
    if (const CZyrDocument* document = GetDocument())
        return document->GetFormView();
    return ZyrFindRecordView(parentWidget());
}

bool CZyrListView::IsFormPending() const
{
    const CZyrRecordView* form = GetOwningForm();
    return form && form->GetParentFrame() == GetParentFrame() && form->GetState() != CZyrRecordView::kBrowse;
}

// ---- The current row.

void CZyrListView::SetCurrentRow(int nRow)
{
    m_nCurrentRow = nRow;
    m_nCurrentKey = GetRowKey(nRow);
}

void CZyrListView::SelectRow(int nRow)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return;
    const QModelIndex index = GetListModel()->index(nRow, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The form of an embedded list could not save the row it holds, or saving listed the rows
    // again and the chosen one is current at its new place.
    if (selectionModel()->currentIndex().row() != nRow)
        return;
    scrollTo(index);
    SetCurrentRow(nRow);
}

void CZyrListView::DeselectCurrentRow()
{
    if (m_nCurrentRow >= 0 && m_nCurrentRow < GetRowCount()) {
        m_bUpdatingSelection = true;
        selectionModel()->select(GetListModel()->index(m_nCurrentRow, 0),
                                 QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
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
    if (nRow != m_nCurrentRow && IsEmbedded() && IsFormPending()) {
        ChooseRowOfPendingForm(nRow);
        return;
    }
    if (nRow != m_nCurrentRow || (HasFormInFrame() && m_nCurrentRow == 0)) {
        SetCurrentRow(nRow);
        LoadRowsUpTo(nRow);
        SyncFormWithRow();
        UpdateSelectionBar();
    }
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

int CZyrListView::FindRowByKey(long key) const
{
    for (int row = 0; row < GetRowCount(); ++row) {
        if (GetRowKey(row) == key)
            return row;
    }
    return -1;
}

int CZyrListView::FindMoveTarget(int nFromRow, int nCommand)
{
    switch (nCommand) {
    case kCmdRecordFirst:
        return GetRowCount() > 0 ? 0 : -1;
    case kCmdRecordLast:
        LoadAllRows();
        return GetRowCount() - 1;
    case kCmdRecordNext: {
        // A record may stand on several rows: skip those of the same key, stop at the last row.
        const long key = GetRowKey(nFromRow);
        int row = nFromRow + 1;
        LoadRowsUpTo(row);
        if (row >= GetRowCount())
            return -1;
        while (row < GetRowCount() - 1 && GetRowKey(row) == key)
            LoadRowsUpTo(++row);
        return row;
    }
    case kCmdRecordPrev: {
        const long key = GetRowKey(nFromRow);
        if (nFromRow <= 0)
            return -1;
        int row = nFromRow - 1;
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
    const int target = FindMoveTarget(m_nCurrentRow, nCommand);
    if (target < 0)
        return;
    DeselectCurrentRow();
    SelectRow(target);
    if (HasFormInFrame())
        SyncFormWithRow();
}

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
        if (m_nCurrentKey == 0)
            master->SetFieldNull(nullptr);
        m_bSyncing = true;
        if (CZyrRecordView* form = ZyrFindRecordView(parentWidget()))
            form->RefreshFromList(this);
        m_bSyncing = false;
    }
}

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

std::unique_ptr<CZyrRecordset> CZyrListView::NewRecordsetForDelete() const
{
    std::unique_ptr<CZyrRecordset> recordset = m_pSet->CreateSameClass(m_pSet->GetDatabase());
    recordset->InitForDelete();
    recordset->CopyLookupState(*m_pSet);
    recordset->SetRight(m_pSet->GetRightCode(), m_pSet->GetRightRecord());
    recordset->SetParentSet(m_pSet->GetParentSet());
    recordset->SetMayOfferDependants(true);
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

// ---- Deleting.

bool CZyrListView::DeleteRecord()
{
    if (GetSelectedCount() > 1)
        return DeleteSelectedRecords();
    if (!m_pSet || m_nCurrentRow < 0)
        return false;
    const long key = m_nCurrentKey;
    m_bUpdatingSelection = true;
    selectionModel()->select(GetListModel()->index(m_nCurrentRow, 0),
                             QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    m_bUpdatingSelection = false;
    if (ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrDeleteListRow), EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return false;
    bool success = false;
    for (bool again = true; again;) {
        const CZyrWaitCursor wait;
        std::unique_ptr<CZyrRecordset> row = NewRecordsetForDelete();
        try {
            row->CheckDeleteRight();
            row->SetKeyFilter(key);
            if (row->Open() && !row->IsEOF()) {
                if (!row->IsOwnRow()) {
                    ZyrWarn(ZyrUiString(kStrForeignNodeRow));
                    return false;
                }
                row->Delete();
                success = true;
            }
            row->Close();
            again = false;
        } catch (const CDBException& e) {
            if (!ZyrShowDbError("CZyrListView::DeleteRecord", e))
                return false;
        }
    }
    if (success) {
        RemoveRowsOfKey(key);
        NotifyFormsOfChange();
    }
    return success;
}

bool CZyrListView::DeleteSelectedRecords()
{
    const int selected = GetSelectedCount();
    if (selected <= 1 || !m_pSet)
        return false;
    const QString count =
        QString::number(selected) + (selected <= 4 ? QStringLiteral(" záznamy") : QStringLiteral(" záznamů"));
    if (ZyrAsk(EZyrMessage::Question, ZyrUiFormatString(kStrDeleteSelectedRows, count), EZyrButtons::YesNo,
               EZyrAnswer::No) != EZyrAnswer::Yes)
        return false;
    const CZyrWaitCursor wait;
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<long> keys;
    for (const int row : rows)
        keys.push_back(GetRowKey(row));

    // All rows in one transaction; the user is told of each refused row as it comes.
    CZyrTransactionDeleteRows command(m_pSet->GetDatabase(), m_pSet->GetRuntimeClass(), keys);
    command.SetRight(m_pSet->GetRightCode(), m_pSet->GetRightRecord());
    command.SetMaster(m_pSet->GetParentSet());
    bool showErrors = true;
    bool warnForeign = true;
    command.SetRefusedHandler([&](size_t row, bool foreign, const QString& reason) {
        if (foreign) {
            // The warning can be silenced for the rest.
            if (warnForeign)
                warnForeign = ZyrAskYes(ZyrUiString(kStrForeignNodeRows));
            return true;
        }
        if (!showErrors)
            return true;
        const EZyrAnswer answer =
            ZyrAsk(EZyrMessage::Warning,
                   reason + QStringLiteral("\nPořadí záznamu v seznamu: ") + QString::number(rows[row] + 1) +
                       QStringLiteral("\n\nZobrazit další případnou chybovou hlášku?"),
                   EZyrButtons::YesNoCancel);
        showErrors = answer == EZyrAnswer::Yes;
        return answer != EZyrAnswer::Cancel;
    });
    if (!command.Execute())
        return false;

    // The deleted rows leave the control from the bottom, so that the indices above stay valid.
    const std::vector<bool>& deleted = command.GetDeleted();
    int lastRow = -1;
    if (!deleted.empty()) {
        lastRow = rows[deleted.size() - 1] - int(std::count(deleted.begin(), deleted.end() - 1, true));
        for (size_t i = deleted.size(); i-- > 0;) {
            if (!deleted[i])
                continue;
            GetListModel()->RemoveRow(rows[i]);
            CloseViewsOfKey(keys[i]);
        }
    }
    clearSelection();
    if (GetRowCount() > 0 && lastRow >= 0) {
        SelectRow(std::min(lastRow, GetRowCount() - 1));
    } else {
        m_nCurrentRow = -1;
        m_nCurrentKey = 0;
    }
    SyncFormWithRow();
    NotifyFormsOfChange();
    if (m_nCurrentRow < 0)
        StartNewInFrameForm();
    return true;
}

void CZyrListView::RemoveRowsOfKey(long key)
{
    if (m_nCurrentRow >= 0) {
        for (int row = FindRowByKey(key); row >= 0; row = FindRowByKey(key)) {
            m_bUpdatingSelection = true;
            GetListModel()->RemoveRow(row);
            m_bUpdatingSelection = false;
            CloseViewsOfKey(key);
        }
        if (GetRowCount() == 0)
            m_nCurrentRow = -1;
        else if (m_nCurrentRow >= GetRowCount())
            m_nCurrentRow = GetRowCount() - 1;
    }
    if (m_nCurrentRow >= 0) {
        const int current = m_nCurrentRow;
        m_nCurrentRow = -1;
        SelectRow(current);
    } else {
        m_nCurrentKey = 0;
    }
    SyncFormWithRow();
    if (m_nCurrentRow < 0)
        StartNewInFrameForm();
}

void CZyrListView::CloseViewsOfKey(long key)
{
    // A view is known by the record it shows: its row may have moved since it opened.
    const CZyrFrameWnd* frame = GetParentFrame();
    const std::vector<CZyrRecordView*> views = m_relatedViews;
    for (CZyrRecordView* view : views) {
        // The form that deletes its own record has let go of its row and moves on by itself.
        if (view->GetMasterRow() < 0)
            continue;
        CZyrFrameWnd* viewFrame = view->GetParentFrame();
        const CZyrRecordset* shown = view->GetRecordset();
        if (viewFrame && viewFrame != frame && shown && shown->IsOpen() && !shown->IsEOF() && shown->GetKey() == key)
            viewFrame->close();
        else
            view->FindRowInMaster();
    }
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

// ---- Reload and refresh.

bool CZyrListView::Reload()
{
    // A refreshed form tells its owner (this list's frame) about the change again: the reload
    // that runs already covers it.
    if (!m_pSet || m_bReloading)
        return false;
    const QScopedValueRollback reloading(m_bReloading, true);
    {
        const CZyrWaitCursor wait;
        if (!m_pSet->Requery())
            return false;
        ResetContent();
    }
    RefreshRelatedForms();
    NotifyOwnerOfChange();
    return true;
}

void CZyrListView::RefreshRelatedForms()
{
    const std::vector<CZyrRecordView*> views = m_relatedViews;
    for (CZyrRecordView* view : views) {
        if (view->GetState() == CZyrRecordView::kNew) {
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
    if (m_nKeyToSelect == 0)
        m_nKeyToSelect = m_nCurrentKey;
    if (m_nKeyToSelect == 0 || !m_pSet)
        return;
    DeselectCurrentRow();
    std::unique_ptr<CZyrRecordset> row = NewRecordsetLikeList();
    row->SetMultiFetchRows(10);
    row->UseSqlOf(*m_pSet);
    if (AcceptRecordset(row.get())) {
        row->KeepOnlyRow(m_nKeyToSelect);
        if (row->Open()) {
            RefreshRowFrom(row.get());
            row->Close();
        }
    }
    m_nKeyToSelect = 0;
    SelectRow(m_nCurrentRow);
    NotifyOwnerOfChange();
}

void CZyrListView::RefreshRowFrom(CZyrRecordset* pSet)
{
    if (!pSet->IsOpen() || pSet->IsEOF())
        return;
    int row = FindRowByKey(m_nKeyToSelect);
    const bool insert = row < 0;
    if (insert)
        row = 0;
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
    const QScopedValueRollback updating(m_bUpdatingSelection, true);
    SelectRow(row);
}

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
    if (std::find(m_relatedViews.begin(), m_relatedViews.end(), pView) == m_relatedViews.end())
        m_relatedViews.push_back(pView);
}

void CZyrListView::RemoveRelatedView(CZyrRecordView* pView)
{
    m_relatedViews.erase(std::remove(m_relatedViews.begin(), m_relatedViews.end(), pView), m_relatedViews.end());
}

// ---- Keyboard, mouse and focus.

void CZyrListView::keyPressEvent(QKeyEvent* event)
{
    const int command = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? kCmdOk
                        : event->key() == Qt::Key_Escape                                ? kCmdCancel
                                                                                        : 0;
    if (command != 0 && IsCommandEnabled(command)) {
        ZyrSendCommand(this, command);
        return;
    }
    CListViewEx::keyPressEvent(event);
}

void CZyrListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CListViewEx::mouseDoubleClickEvent(event);
    if (IsPicker())
        PickRow();
    else if (CanOpenDetail())
        OpenDetail();
}

void CZyrListView::mousePressEvent(QMouseEvent* event)
{
    // While the form beside the list edits a record, a click does not move the list; a click on
    // another row of a list embedded in the form saves the form first.
    if (IsFormPending()) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (IsEmbedded() && index.isValid() && index.row() != m_nCurrentRow)
            ChooseRowOfPendingForm(index.row());
        return;
    }
    CListViewEx::mousePressEvent(event);
}

void CZyrListView::focusInEvent(QFocusEvent* event)
{
    // A list embedded in the form is part of the edit: only choosing a row there saves first,
    // coming into it chooses none.
    if (IsEmbedded() && IsFormPending()) {
        {
            const QScopedValueRollback updating(m_bUpdatingSelection, true);
            CListViewEx::focusInEvent(event);
        }
        ShowCurrentRowAgain();
        return;
    }
    CZyrRecordView* form = IsFormPending() ? GetOwningForm() : nullptr;
    if (!form) {
        CListViewEx::focusInEvent(event);
        return;
    }
    ZyrWarn(ZyrUiString(kStrSaveFirst));
    form->GetViewWidget()->setFocus(Qt::OtherFocusReason);
}
