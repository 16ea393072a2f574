#include "registers/resources/view/ResourcesFrames.h"

#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterResourcesFrames()
{
    using L = EZyrFrameLayout;
    using C = EZyrFrameCaption;
    ZyrRegisterFrameClasses({
        // The list shows one of the two bars, by what it shows.
        {.name = QStringLiteral("CZdrojeProstrListFrame"),
         .layout = L::List,
         .caption = C::List,
         .hiddenToolBars = {kToolBarShowAllRows, kToolBarShowAccountingRowsOnly}},
    });
}
