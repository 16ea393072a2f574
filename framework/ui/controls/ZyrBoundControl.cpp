/*
 * Moves one control's value between its widget and a bound record column and tells the form the
 * outcome. BindColumn has to succeed first, because UpdateValue refuses an unbound control. A user
 * change marks the value modified and may start the form's edit; a later commit, by command or on
 * leaving the control, saves it through UpdateValue and reports acceptance or refusal to the
 * parent.
 */
#include "framework/ui/controls/ZyrBoundControl.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QWidget>

int CZyrBoundControl::GetControlId() const
{
    return ZyrGetControlId(const_cast<CZyrBoundControl*>(this)->GetControlWidget());
}

bool CZyrBoundControl::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    m_pParent = pForm;
    // Null when the parent is no record view; the steps below then skip the form.
    m_pForm = dynamic_cast<CZyrRecordView*>(pForm);
    m_bound = ZyrFindBoundColumn(pFormSet, m_strColumnName);
    m_bBound = bool(m_bound);
    return m_bBound;
}

CZyrBoundColumn CZyrBoundControl::ColumnIn(CZyrRecordset* pSet) const
{
    return ZyrFindBoundColumn(pSet, m_strColumnName);
}

bool CZyrBoundControl::UpdateValue(bool bSave)
{
    if (!m_bBound || !m_pParent)
        return false;
    return ZyrRunDataExchange(m_pParent, bSave, [this](CDataExchange* pDX) { ExchangeWith(pDX, m_bound.pSet); });
}

bool CZyrBoundControl::OnUserChange()
{
    m_bModified = true;
    if (!m_pForm || m_pForm->GetState() != CZyrRecordView::kBrowse)
        return true;
    if (m_pForm->CanBeginEditFrom(GetControlId()))
        ZyrSendCommand(m_pForm->GetViewWidget(), kCmdBeginEdit);
    // The state is read again because the request may have been declined or not sent at all.
    if (m_pForm->GetState() != CZyrRecordView::kBrowse)
        return true;
    // The form did not begin editing: the control shows the stored value again.
    m_bModified = false;
    UpdateValue(false);
    return false;
}

void CZyrBoundControl::Commit()
{
    // The setFocus below runs with m_bCommitting still set, so a focus change it causes cannot
    // start a nested commit.
    if (!m_bBound || m_bCommitting || !m_bModified)
        return;
    m_bCommitting = true;
    // The form is asked only after the exchange succeeds. If either refuses, the control stays
    // modified and the next commit tries again.
    const bool accepted = UpdateValue(true) && (!m_pForm || m_pForm->OnControlCommitted(GetControlId()));
    if (accepted)
        m_bModified = false;
    if (m_pParent)
        ZyrSendCommand(m_pParent, accepted ? kCmdAccepted : kCmdRefused);
    if (!accepted)
        GetControlWidget()->setFocus(Qt::OtherFocusReason);
    else if (m_pForm)
        m_pForm->AfterControlCommitted(m_bound.pSet, m_bound.Member());
    m_bCommitting = false;
}

void CZyrBoundControl::OnFocusLeft(QWidget* now)
{
    // Focus going to another frame leaves the value uncommitted and still marked modified.
    if (ZyrIsInSameFrame(GetControlWidget(), now))
        Commit();
}

bool CZyrBoundControl::OnCommand(int nId, qintptr)
{
    switch (nId) {
    case kCmdCommit:
        Commit();
        return true;
    case kCmdSetExchangeTarget:
        if (m_pForm && m_pForm->GetExchangeControl() == GetControlId())
            m_pForm->SetExchangeTarget(GetControlWidget());
        return true;
    case kCmdMarkChanged:
        m_bModified = true;
        return true;
    case kCmdRefill:
    case kCmdAfterUpdate:
        return true;
    default:
        return false;
    }
}

bool CZyrBoundControl::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdCommit && cmdUI.m_nID != kCmdRefill && cmdUI.m_nID != kCmdAfterUpdate)
        return false;
    cmdUI.Enable(true);
    return true;
}
