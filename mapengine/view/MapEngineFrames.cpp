/*
 * Registers the map view's bars, the toolbar of map lists with its show-in-map button, and the
 * list frame class that uses it.
 */
#include "mapengine/view/MapEngineFrames.h"

#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "mapengine/view/mapwindow/ZyrMapFrame.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterMapEngineFrames()
{
    using namespace ZyrMenuItems;
    ZyrRegisterFrameBars(EZyrFrameLayout::MapView, &CZyrMapFrame::Create);
    // CMapListFrame below finds this toolbar by kToolBarMapList, so both entries must use the same
    // id.
    ZyrRegisterToolBar(kToolBarMapList,
                       ListToolBar({CZyrToolButton(), {kCmdShowInMap, QStringLiteral("Zobrazit v mapě")}}));
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("CMapListFrame"),
         .layout = EZyrFrameLayout::List,
         .caption = EZyrFrameCaption::List,
         .listToolBar = kToolBarMapList},
    });
}
