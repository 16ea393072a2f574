/*
 * Registers two frame classes in one call: the drawings list as a list frame with its own toolbar,
 * and the map window as a map view captioned by its node.
 */
#include "maps/view/MapsFrames.h"

#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterMapsFrames()
{
    using L = EZyrFrameLayout;
    using C = EZyrFrameCaption;
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("CMapZakrListFrame"),
         .layout = L::List,
         .caption = C::List,
         .listToolBar = kToolBarMapList},
        // The map window, equipped by the map engine.
        {.name = QStringLiteral("CQelZyrMapFrame"), .layout = L::MapView, .caption = C::Node},
    });
}
