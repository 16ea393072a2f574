/*
 * Carries out the commands of a list and decides when they are enabled, and guards the list while
 * a form edits a record. OnCommand first asks OnUpdateCommand, so a disabled command is refused
 * however it was sent. Both depend on the list's situation: a picker, a list with a form in its
 * frame, or a detail list whose master recordset belongs to a surrounding form. The mouse and
 * focus handlers use the same situations through IsFormPending to keep the current row in place
 * during an edit.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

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
    // A command is refused if a rule exists and disables it. One without a rule goes on to the
    // branches below.
    if (OnUpdateCommand(rule) && !rule.IsEnabled())
        return false;
    // Every id in the list range counts as handled, even one the switch has no case for.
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
        // In a detail list the record keys move the form's record, not the row of the list.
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
        // In a picker OK takes the row; elsewhere it opens the detail. OnUpdateCommand makes the
        // same distinction.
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
        // The key alone is remembered, and a positive one enables kCmdFromMemory.
        m_nMemoryKey = m_nCurrentKey;
        return true;
    case kCmdFromMemory:
        PasteFromMemory();
        return true;
    default:
        return false;
    }
}

// The return value tells whether the command has a rule here; whether it is allowed is stored in
// cmdUI. Callers need both, since false does not mean disabled.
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
            // The move will be made by the form, so the form's rule decides. Without a form there
            // is no rule.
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
        // Picking needs a current record, so a key of 0 keeps OK disabled in a picker.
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

// Command events are taken out first and answer with the handler's own result. Everything else
// goes to the base class.
bool CZyrListView::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return CListViewEx::event(event);
}

bool CZyrListView::CanDelete()
{
    // A list marked m_bOnlyDetailFrame allows neither deleting nor adding, whatever else is true.
    return !m_bOnlyDetailFrame && m_nCurrentRow >= 0;
}

bool CZyrListView::CanAddNew()
{
    return !m_bOnlyDetailFrame && HasOwnNew();
}

bool CZyrListView::HasOwnNew() const
{
    // A new record can be entered in a template of its own, in the form of the same frame, or
    // through the form this list is a detail of.
    return m_nNewTemplateId > 0 || HasFormInFrame() || IsDetailOfForm();
}

bool CZyrListView::CanOpenDetail()
{
    // Several selected rows leave open which record is meant, so at most one may be selected.
    return GetSelectedCount() <= 1 && (m_nDetailTemplateId > 0 || HasFormInFrame()) && m_nCurrentKey > 0;
}

// ---- Situations of the list.

bool CZyrListView::HasFormInFrame() const
{
    // The form counts if it shows the list's own records: a header form, or a document with a
    // master recordset, does not qualify.
    const CZyrDocument* document = GetDocument();
    return document && document->GetFormView() && document->HasFormMark() && !document->IsHeaderForm() &&
           !document->HasMasterRecordset();
}

// Finds the recordset this list depends on. An explicit override wins. Otherwise the list must
// have a recordset and no document, and the form around it must have an open recordset in which
// the list's recordset is known as a sub-record. Null means the list is not a detail.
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
    // The form's direct sub-records are searched before those of its lookups, and the first match
    // is taken.
    if (CZyrRecordset* subRecord = formSet->FindSubRecordOf(m_pSet))
        return subRecord;
    for (const auto& lookup : formSet->GetLookups()) {
        // Lookups not in use are skipped, so their sub-records cannot make the list a detail.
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
    // A list with a document takes the form from there; an embedded one has no document and looks
    // upwards through its parents.
    if (const CZyrDocument* document = GetDocument())
        return document->GetFormView();
    return ZyrFindRecordView(parentWidget());
}

bool CZyrListView::IsFormPending() const
{
    const CZyrRecordView* form = GetOwningForm();
    // The form blocks the list when it is in the same frame and in a state other than browsing. A
    // form in another frame is left alone.
    return form && form->GetParentFrame() == GetParentFrame() && form->GetState() != CZyrRecordView::kBrowse;
}

// ---- Keyboard, mouse and focus.

void CZyrListView::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter stand for OK and Escape for Cancel. If the command is disabled, as Cancel
    // is outside a picker, the key goes to the base class like any other.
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
    // Picking takes precedence: in a picker a double click does not open the detail, even where
    // one is available.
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
        // A click on the current row or on empty space does nothing. The base class is not called
        // in any of these cases, as it would move the selection at once.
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
            // The flag marks selection changes made by the base handler as not being the user's
            // choice. The inner block ends before ShowCurrentRowAgain, so that call runs with the
            // flag back at its former value.
            const QScopedValueRollback updating(m_bUpdatingSelection, true);
            CListViewEx::focusInEvent(event);
        }
        ShowCurrentRowAgain();
        return;
    }
    // Embedded lists with a pending form have already returned, so a form found here stands beside
    // the list.
    CZyrRecordView* form = IsFormPending() ? GetOwningForm() : nullptr;
    if (!form) {
        CListViewEx::focusInEvent(event);
        return;
    }
    // The base handler is skipped, the user is told to save first, and the focus returns to the
    // form being edited.
    ZyrWarn(ZyrUiString(kStrSaveFirst));
    form->GetViewWidget()->setFocus(Qt::OtherFocusReason);
}
