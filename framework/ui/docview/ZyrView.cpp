/*
 * Finds a view's top-level frame and runs its OnDestroy hook at most once.
 */
#include "framework/ui/docview/ZyrView.h"

#include "framework/ui/docview/ZyrFrameWnd.h"

CZyrFrameWnd* CZyrView::GetParentFrame() const
{
    const QWidget* widget = GetViewWidget();
    return widget ? dynamic_cast<CZyrFrameWnd*>(widget->window()) : nullptr;
}

void CZyrView::DestroyView()
{
    if (m_bDestroyed)
        return;
    // Set before the hook, so a repeated call from within OnDestroy returns at once.
    m_bDestroyed = true;
    OnDestroy();
}
