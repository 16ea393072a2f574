/*
 * Shows or hides the toolbar whose object name is "ToolBar" plus the id, such as "ToolBar12"; a
 * null frame or an unknown id does nothing.
 */
#include "framework/ui/ZyrFrameToolBar.h"

#include "framework/ui/ZyrFrameWnd.h"

#include <QToolBar>

void ZyrShowFrameToolBar(CZyrFrameWnd* frame, int nToolBarId, bool bVisible)
{
    if (auto* bar = frame ? frame->findChild<QToolBar*>(QStringLiteral("ToolBar%1").arg(nToolBarId)) : nullptr)
        bar->setVisible(bVisible);
}
