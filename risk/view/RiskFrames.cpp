/*
 * Registers the frame class of the threats' form with its read list; RegisterMenus in
 * RiskModule.cpp fills the list toolbar named here.
 */
#include "risk/view/RiskFrames.h"

#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterRiskFrames()
{
    using L = EZyrFrameLayout;
    using C = EZyrFrameCaption;
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("COhrozFormReadListFrame"),
         .layout = L::FormReadList,
         .caption = C::Node,
         .listToolBar = kToolBarOhrozList},
    });
}
