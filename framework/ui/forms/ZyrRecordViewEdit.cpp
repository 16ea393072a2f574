/*
 * Takes a record form from browsing into editing, adding or pasting, and back again on cancel.
 * m_eState decides which moves are allowed, and a caught CDBException is shown and ends the method
 * with false before that state is changed. Detail forms can pass the start of an edit up to their
 * parent form, so AddNewRecord() and BeginEdit() call each other across forms.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

// ---- The record roads.

bool CZyrRecordView::AddNewRecord()
{
    if (m_eState == kEdit || m_eState == kNew || !m_pSet)
        return false;
    // Read before AddNew(), while the recordset still stands on the record the form was showing.
    const bool shown = m_pSet->IsOpen() && !m_pSet->IsEOF() && m_pSet->GetKey() > 0;
    try {
        m_pSet->AddNew();
        if (shown && !m_detailLists.empty()) {
            // The embedded lists read the rows of the new record, none; that moves the rows their controls
            // edit off their new records, which start again.
            ReloadDetailRecordsets();
            for (const auto& row : m_pSet->GetSubRecords()) {
                if (!row->IsAdding())
                    row->AddNew();
            }
        }
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    m_eState = kNew;
    m_bEntered = false;
    m_pSet->ForgetTyped();
    // An add window that its saved record titled as the record's own is titled as new again.
    if (shown && m_bAddForm && m_nNewTemplateId > 0 && GetParentFrame())
        GetParentFrame()->TitleAsTemplate(m_nNewTemplateId);
    // The parent must be in edit too, and its answer becomes the result; this form is already in
    // kNew by then.
    if (IsDetailWithMasterSet())
        return GetParentForm()->BeginEdit();
    UpdateFormData(false);
    if (QWidget* first = GetControl(m_nFirstFocusCtrl))
        first->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CZyrRecordView::AddRecordFrom(CZyrRecordset* pSource, CZyrListView* pList)
{
    if (m_eState != kBrowse || !pSource)
        return false;
    try {
        pSource->AddNewMarked();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    if (!BeginEdit())
        return false;
    // Has to follow BeginEdit(), which sets kEdit on success and would overwrite this.
    m_eState = kPasted;
    m_bEntered = false;
    m_bProgrammaticExchange = true;
    UpdateFormData(false);
    m_bProgrammaticExchange = false;
    if (pList) {
        // The row being typed is none of the listed ones.
        pList->DeselectCurrentRow();
        RefreshDetailLists(pList);
    }
    FocusControl(pSource->GetCtrlId());
    return true;
}

bool CZyrRecordView::BeginEdit()
{
    if (m_eState == kNew && !GetParentForm())
        return true;
    if (IsDetail()) {
        // A detail with no record yet turns the edit into an add, and takes its value from the
        // parent only once that add has succeeded.
        if (IsDetailWithMasterSet() && !HoldsRecord()) {
            const bool added = AddNewRecord();
            if (added)
                PullValueFromParent(true);
            return added;
        }
        // Here the edit belongs wholly to the parent; this form's own m_eState stays as it is.
        if (IsDetailForControl() && !IsDetailWithMasterSet())
            return GetParentForm()->BeginEdit();
    }
    if (!m_pSet || !m_pSet->CanUpdate() || m_pSet->IsDeleted())
        return false;
    // An edit begun on a shown record starts with nothing typed.
    if (m_eState == kBrowse)
        m_pSet->ForgetTyped();
    try {
        m_pSet->Edit();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    m_eState = kEdit;
    OnBeginEdit();
    return true;
}

bool CZyrRecordView::CancelEdit(bool bNoNotify)
{
    if (!m_pSet)
        return false;
    // What was typed is dropped with the edit.
    m_pSet->ForgetTyped();
    if (m_eState == kNew && !IsDetail() && !HoldsRecord()) {
        // No row to go back to: the new record starts again empty.
        m_pSet->CancelUpdate();
        // AddNewRecord() refuses to run in kNew, so the state goes back to kBrowse first.
        m_eState = kBrowse;
        SendToControls(kCmdRefill);
        return AddNewRecord();
    }
    // The key is read before Move(0), so that KeepOneRowByKey() can tell whether the form still
    // stands on the same record.
    const long key = m_eState == kNew ? 0 : m_pSet->GetKey();
    try {
        m_pSet->Move(0);
        KeepOneRowByKey(key);
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    m_eState = kBrowse;
    return RefreshControls(bNoNotify);
}

// Narrows the recordset to nKey only when it is not already there: with nKey 42 and row 7 current,
// it filters on 42 and queries again. It catches nothing itself, so callers need their own
// CDBException handler.
void CZyrRecordView::KeepOneRowByKey(long nKey)
{
    if (!m_bOneRowShown || IsDetail() || !ZyrIsSetKey(nKey) || !m_pSet->IsOpen() ||
        (HoldsRecord() && m_pSet->GetKey() == nKey))
        return;
    m_pSet->SetKeyFilter(nKey);
    m_pSet->Requery();
}

bool CZyrRecordView::RefreshControls(bool bNoNotify)
{
    if (m_eState == kBrowse)
        SendToControls(kCmdRefill);
    UpdateFormData(false);
    if (!bNoNotify)
        NotifyAfterSave();
    return true;
}

bool CZyrRecordView::Requery(bool bToLast)
{
    if (m_eState != kBrowse || !m_pSet)
        return false;
    {
        const CZyrWaitCursor wait;
        try {
            const long key = m_pSet->GetKey();
            if (!m_pSet->Requery())
                return false;
            KeepOneRowByKey(key);
            // Runs after KeepOneRowByKey(), so the last row is that of the narrowed set if a
            // filter was applied. An empty set has no last row to go to.
            if (bToLast && !m_bAddForm && !m_pSet->IsEOF())
                m_pSet->MoveLast();
        } catch (const CDBException& e) {
            ShowDatabaseError(e);
            return false;
        }
        SendToControls(kCmdRefill);
        if (SharesFrameWithMaster() || (m_pMasterList && m_bUpdateMasterRow)) {
            // The key is read afresh because MoveLast() may have changed the record; 0 and the
            // pseudo null name no row to select.
            if (const long key = m_pSet->GetKey(); key != 0 && key != kPseudoNullLong) {
                m_pMasterList->SetKeyToSelect(key);
                ZyrSendCommand(m_pMasterList, kCmdSelectRow);
            }
        }
        UpdateFormData(false);
    }
    m_eState = kBrowse;
    return true;
}
