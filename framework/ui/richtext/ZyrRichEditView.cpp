/*
 * Ties the unsaved state of a formatted text to the save and cancel commands. Events are offered
 * to the command dispatcher first and fall through to QTextEdit when it does not take them. Saving
 * and reverting both clear the document's modified flag and re-arm the first-change report.
 */
#include "framework/ui/richtext/ZyrRichEditView.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"

#include <QTextDocument>

CZyrRichEditView::CZyrRichEditView(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    ZyrResetRichTextFormat(this, kDefaultFontSize);
    // Connected last, so nothing the format reset does can reach OnChange during construction.
    connect(this, &QTextEdit::textChanged, this, [this] { OnChange(); });
}

bool CZyrRichEditView::Revert(int)
{
    ResetModified();
    return true;
}

bool CZyrRichEditView::MarkSaved()
{
    ResetModified();
    return true;
}

void CZyrRichEditView::ResetModified()
{
    document()->setModified(false);
    m_bFirstChange = true;
}

void CZyrRichEditView::OnChange()
{
    // A signal that arrives while the document counts as unmodified must not use up the single
    // report.
    if (!m_bFirstChange || !document()->isModified())
        return;
    m_bFirstChange = false;
    OnFirstChange();
}

bool CZyrRichEditView::OnCommand(int nId, qintptr)
{
    switch (nId) {
    case kCmdSave:
        MarkSaved();
        return true;
    case kCmdCancelEdit:
        Revert(0);
        return true;
    default:
        return false;
    }
}

bool CZyrRichEditView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdSave && cmdUI.m_nID != kCmdCancelEdit)
        return false;
    cmdUI.Enable(document()->isModified());
    return true;
}

bool CZyrRichEditView::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QTextEdit::event(event);
}
