#include "plan/view/PlanFrames.h"

#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterPlanFrames()
{
    using L = EZyrFrameLayout;
    using C = EZyrFrameCaption;
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("CKpTreeFrame"),
         .layout = L::FormReadTree,
         .caption = C::Node,
         .extraToolBars = {kToolBarKp},
         .toolsMenu = kMenuKpTreeTools},
    });
}
