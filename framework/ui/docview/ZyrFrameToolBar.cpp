/*
 * Looks a tool bar up by object name (id 12 gives "ToolBar12"); without a frame or match nothing
 * changes.
 */
#include "framework/ui/docview/ZyrFrameToolBar.h"

#include "framework/ui/docview/ZyrFrameWnd.h"

#include <QToolBar>

void ZyrShowFrameToolBar(CZyrFrameWnd* frame, int nToolBarId, bool bVisible)
{
    if (auto* bar = frame ? frame->findChild<QToolBar*>(QStringLiteral("ToolBar%1").arg(nToolBarId)) : nullptr)
        bar->setVisible(bVisible);
}
