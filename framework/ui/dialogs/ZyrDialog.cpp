/*
 * Gives dialogs their layout from a form declaration, their data exchange and their commands.
 * UpdateData runs DoDataExchange in either direction. UpdateFormData has the focused control
 * commit before it saves, and learns of a refusal through m_bCommitResult, which OnCommand sets as
 * the answers come in.
 */
#include "framework/ui/dialogs/ZyrDialog.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QApplication>

CZyrDialog::CZyrDialog(int nTemplateId, QWidget* parent) : QDialog(parent), m_nTemplateId(nTemplateId) {}

CZyrDialog::CZyrDialog(const CZyrFormDecl& decl, QWidget* parent) : CZyrDialog(decl.templateId, parent)
{
    CZyrBuiltForm built = CZyrFormBuilder::Lay(this, decl);
    m_pTabs = built.tabs;
    // The dialog owns the rules; AttachRules gets plain pointers to them, so m_rules must keep
    // them alive.
    m_rules = std::move(built.rules);
    std::vector<CZyrEnlargeControl*> rules;
    for (const auto& rule : m_rules)
        rules.push_back(rule.get());
    CZyrFormBuilder::AttachRules(this, rules);
    if (QWidget* focus = GetControl(decl.focusId))
        focus->setFocus(Qt::OtherFocusReason);
}

CZyrDialog::~CZyrDialog() = default;

QWidget* CZyrDialog::GetControl(int nId) const
{
    return ZyrFindControl(this, nId);
}

QString CZyrDialog::GetHelpTopic() const
{
    return QString();
}

void CZyrDialog::DoDataExchange(CDataExchange*) {}

bool CZyrDialog::UpdateData(bool bSave)
{
    return ZyrRunDataExchange(this, bSave, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
}

bool CZyrDialog::UpdateFormData(bool bSave)
{
    if (!bSave)
        return UpdateData(false);
    // Starts as accepted, so a control that sends no answer does not block saving. A kCmdRefused
    // that arrives during the commit turns it to false before it is read below.
    m_bCommitResult = true;
    if (QWidget* focus = QApplication::focusWidget()) {
        ZyrSendCommand(focus, kCmdCommit);
        // The parent is asked as well, as the focus may be in an inner part of a control, but not
        // after a refusal.
        if (m_bCommitResult && focus->parentWidget())
            ZyrSendCommand(focus->parentWidget(), kCmdCommit);
    }
    const bool accepted = m_bCommitResult;
    m_bCommitResult = false;
    return accepted && UpdateData(true);
}

bool CZyrDialog::OnCommand(int nId, qintptr)
{
    // A page embedded in its sheet is no window: the sheet's own buttons end it.
    if (isWindow() && (nId == kCmdOk || nId == kCmdCancel)) {
        if (nId == kCmdOk)
            accept();
        else
            reject();
        return true;
    }
    if (nId == kCmdRefused) {
        m_bCommitResult = false;
        return true;
    }
    if (nId == kCmdAccepted) {
        m_bCommitResult = true;
        return true;
    }
    return false;
}

bool CZyrDialog::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdRefused && cmdUI.m_nID != kCmdAccepted)
        return false;
    cmdUI.Enable(true);
    return true;
}

bool CZyrDialog::event(QEvent* event)
{
    bool handled = false;
    // An event taken by the dispatch ends here even when handled is false; the others go on to
    // QDialog.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QDialog::event(event);
}
