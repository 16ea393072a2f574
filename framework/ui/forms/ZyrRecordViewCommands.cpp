/*
 * Turns command ids into the form's operations and decides which of them are enabled. OnCommand
 * asks OnUpdateCommand first, so a command runs under the same rule that enables its button. Ids
 * are then tried in order: declared buttons of the layout, record moves, printing, detail
 * commands, and last the form's own switch. Enter and Escape have no fixed meaning: the detail
 * mode, the record state and the pick mode choose the command they stand for.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QApplication>

namespace {

bool IsPrintCommand(int nId)
{
    return nId == kCmdPrint || nId == kCmdPrintPreview || nId == kCmdReport;
}

// A range test: the move ids must stay consecutive, with First the lowest and Prev the highest.
bool IsRecordMove(int nId)
{
    return nId >= kCmdRecordFirst && nId <= kCmdRecordPrev;
}

} // namespace

// ---- Commands.

bool CZyrRecordView::SaveIfEditing()
{
    // Browse answers true without saving; edit, new and pasted all depend on SaveRecord.
    return m_eState == kBrowse || SaveRecord();
}

bool CZyrRecordView::OpenMoreAboutRow(int nCtrlId, const CZyrMoreAbout& more, CZyrRecordset* pRow)
{
    // The row is found by its unique key. The form's typed values are committed first, and a
    // refused commit opens nothing.
    return OpenLinkedWithSet(more.templateId, nCtrlId, pRow);
}

bool CZyrRecordView::PrepareLookup(int)
{
    return true;
}

bool CZyrRecordView::OnCommand(int nId, qintptr)
{
    CZyrCmdUI rule(nId);
    // Only an id that has a rule and is disabled by it stops here. An id without a rule, such as a
    // declared button's, goes on.
    if (OnUpdateCommand(rule) && !rule.IsEnabled())
        return false;
    if (const CZyrControlDecl* declaration = FindDeclaration(nId); declaration && declaration->more.templateId) {
        const CZyrMoreAbout& more = declaration->more;
        auto* field = dynamic_cast<CZyrBoundEdit*>(GetControl(more.field));
        // The save comes last in the condition, so an empty field or a missing recordset never
        // causes one. The click counts as handled even when nothing opens.
        if (field && !ZyrGetWindowText(GetControl(more.field)).isEmpty() && m_pSet && field->GetRecordset() &&
            (!more.saveFirst || SaveIfEditing()))
            OpenMoreAboutRow(nId, more, field->GetRecordset());
        return true;
    }
    if (const CZyrControlDecl* declaration = FindDeclaration(nId); declaration && declaration->picks) {
        if (auto* field = dynamic_cast<CZyrBoundEdit*>(GetControl(declaration->picks)); field && PrepareLookup(nId))
            field->OpenLookup();
        return true;
    }
    if (IsRecordMove(nId)) {
        OnMove(nId);
        return true;
    }
    if (IsPrintCommand(nId)) {
        PrintForm(nId);
        return true;
    }
    if (OnDetailCommand(nId))
        return true;
    switch (nId) {
    case kCmdNew:
        // An add form enters the record in itself, even with a template set; otherwise a template
        // above 0 opens the add window.
        if (!m_bAddForm && m_nNewTemplateId > 0)
            OpenAddWindow();
        else
            AddNewRecord();
        return true;
    case kCmdBeginEdit:
        BeginEdit();
        return true;
    case kCmdSave:
        SaveRecord();
        return true;
    // Both ids do the same work and differ in their rules: refresh needs only a held record,
    // cancel also a state other than browse.
    case kCmdRefresh:
    case kCmdCancelEdit:
        CancelEdit(false);
        return true;
    case kCmdDelete:
        DeleteRecord();
        return true;
    case kCmdReload:
        Requery(true);
        return true;
    case kCmdPickConfirm:
        if (CZyrFrameWnd* frame = GetParentFrame())
            frame->ReturnPick(m_pSet, GetCurrentKey(), GetDocument() ? GetDocument()->GetMasterRecordset() : nullptr,
                              this);
        return true;
    case kCmdPickCancel:
        if (CZyrFrameWnd* frame = GetParentFrame())
            frame->ReturnPick(nullptr, 0, nullptr, nullptr);
        return true;
    case kCmdOk:
        OnEnter();
        return true;
    case kCmdCancel:
        OnEscape();
        return true;
    case kCmdLookup:
        if (QWidget* focus = QApplication::focusWidget()) {
            // The focus may lie in an inner widget of a control, so its parent gets the command
            // too, unless the parent is this form, which would come back to this case.
            ZyrSendCommand(focus, kCmdLookup);
            if (focus->parentWidget() && focus->parentWidget() != this)
                ZyrSendCommand(focus->parentWidget(), kCmdLookup);
        }
        return true;
    // The answer to the kCmdCommit that UpdateFormData sends to the focused control: a refusal
    // clears the flag and the exchange does not run.
    case kCmdRefused:
        m_bCommitAccepted = false;
        return true;
    case kCmdAccepted:
        m_bCommitAccepted = true;
        UpdateControlStates();
        return true;
    default:
        return false;
    }
}

bool CZyrRecordView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    if (IsRecordMove(nId))
        return OnUpdateMove(cmdUI);
    if (IsPrintCommand(nId)) {
        cmdUI.Enable(GetReportTemplateId() > 0);
        return true;
    }
    if (OnUpdateDetailCommand(cmdUI))
        return true;
    const bool browse = m_eState == kBrowse;
    switch (nId) {
    case kCmdNew:
        cmdUI.Enable(browse && MayAddRecord());
        return true;
    case kCmdBeginEdit: {
        bool enable;
        // For a detail of a field without a master recordset, the parent's record, document and
        // state decide; only the editing permissions are this form's own.
        if (IsDetailForControl() && !IsDetailWithMasterSet()) {
            CZyrRecordView* parent = GetParentForm();
            enable = parent && parent->HoldsRecord() && !parent->IsReadOnlyDocument() &&
                     parent->GetState() == kBrowse && IsEditable();
        } else {
            enable = browse && HoldsRecord() && (!IsReadOnlyDocument() || IsDetailWithMasterSet()) && IsEditable();
        }
        cmdUI.Enable(enable && !IsReadOnlyForUser());
        return true;
    }
    case kCmdSave:
        // A new record that the form may not add is no record to save.
        cmdUI.Enable(!browse && !IsReadOnlyDocument() && IsEditable() && !IsReadOnlyForUser() &&
                     (m_eState != kNew || MayAddRecord()));
        return true;
    case kCmdRefresh:
        cmdUI.Enable(HoldsRecord());
        return true;
    case kCmdCancelEdit:
        // A new record drops its typing also where no row stands behind it (an add form).
        cmdUI.Enable(!browse && ((m_eState == kNew && !IsDetail()) ||
                                 (HoldsRecord() && !m_pSet->IsDeleted() && (!IsListDriven() || m_nMasterRow >= 0))));
        return true;
    case kCmdDelete:
        cmdUI.Enable(CanDelete() && browse && HoldsRecord() && !IsReadOnlyDocument() && !IsReadOnlyForUser());
        return true;
    case kCmdReload:
    case kCmdPickConfirm:
    case kCmdPickCancel:
        cmdUI.Enable(browse);
        return true;
    case kCmdOk:
        UpdateEnter(cmdUI);
        return true;
    case kCmdCancel:
        UpdateEscape(cmdUI);
        return true;
    case kCmdLookup: {
        if (!IsEditable()) {
            cmdUI.Enable(false);
            return true;
        }
        // The focused control answers; a frame holding the focus would ask this view again.
        QWidget* focus = QApplication::focusWidget();
        // The first of the focused widget and its parent to answer decides. Without a focus both
        // entries are null and the command is disabled.
        for (QWidget* w : {focus, focus ? focus->parentWidget() : nullptr}) {
            if (auto* target = dynamic_cast<CZyrCommandTarget*>(w);
                target && target != this && !dynamic_cast<CZyrFrameWnd*>(w) && target->OnUpdateCommand(cmdUI))
                return true;
        }
        cmdUI.Enable(false);
        return true;
    }
    case kCmdRefused:
    case kCmdAccepted:
        // OnCommand drops disabled commands, so disabling these would lose a control's refusal and
        // let the save go on.
        cmdUI.Enable(true);
        return true;
    default:
        return false;
    }
}

void CZyrRecordView::UpdateEnter(CZyrCmdUI& cmdUI)
{
    if (IsDetail()) {
        cmdUI.Enable(true);
        return;
    }
    // Follows the order of the choices in OnEnter; a change to one needs the same in the other.
    if (m_eState != kBrowse)
        cmdUI.Enable(IsCommandEnabled(kCmdSave));
    else if (m_bPickMode)
        cmdUI.Enable(IsCommandEnabled(kCmdReload));
    else
        cmdUI.Enable(SharesFrameWithMaster());
}

void CZyrRecordView::UpdateEscape(CZyrCmdUI& cmdUI)
{
    if (IsDetail())
        cmdUI.Enable(true);
    else if (m_eState != kBrowse)
        cmdUI.Enable(IsCommandEnabled(kCmdRefresh));
    else if (m_bPickMode)
        cmdUI.Enable(IsCommandEnabled(kCmdReload));
    else
        cmdUI.Enable(false);
}

void CZyrRecordView::OnEnter()
{
    // Detail mode goes before the record state. In a detail with a master recordset and an edited
    // record, the first Enter saves and leaves the window open, and the next one uses the record
    // and closes it.
    if (IsDetail())
        ZyrSendCommand(this, kCmdDetailUse);
    else if (m_eState != kBrowse)
        ZyrSendCommand(this, kCmdSave);
    else if (m_bPickMode)
        ZyrSendCommand(this, kCmdPickConfirm);
    else if (SharesFrameWithMaster())
        GetParentFrame()->ActivateView(m_pMasterList);
}

void CZyrRecordView::OnEscape()
{
    // Escape in a detail with a master recordset first cancels an edit, and closes the window only
    // from browse. Outside details and pick mode, browse ignores it.
    if (IsDetail())
        ZyrSendCommand(this, kCmdDetailDiscard);
    else if (m_eState != kBrowse)
        CancelEdit(false);
    else if (m_bPickMode)
        ZyrSendCommand(this, kCmdPickCancel);
}

bool CZyrRecordView::event(QEvent* event)
{
    bool handled = false;
    // Once the dispatcher takes the event, its result is final, even false; QWidget sees only the
    // other events.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QWidget::event(event);
}
