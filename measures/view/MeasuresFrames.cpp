/*
 * Registers two frame classes by name, which share the kToolBarUdalList toolbar set up in
 * MeasuresModule.cpp and differ in layout and in where the caption comes from.
 */
#include "measures/view/MeasuresFrames.h"

#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterMeasuresFrames()
{
    using L = EZyrFrameLayout;
    using C = EZyrFrameCaption;
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("CUdalFormReadListFrame"),
         .layout = L::FormReadList,
         .caption = C::Node,
         .listToolBar = kToolBarUdalList},
        {.name = QStringLiteral("CUdalListFrame"),
         .layout = L::List,
         .caption = C::List,
         .listToolBar = kToolBarUdalList},
    });
}
