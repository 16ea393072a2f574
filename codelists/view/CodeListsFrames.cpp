/*
 * Registers the picture list's frame class, with list layout and caption, and ties it to the
 * toolbar id kToolBarObrList.
 */
#include "codelists/view/CodeListsFrames.h"

#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterCodeListsFrames()
{
    using L = EZyrFrameLayout;
    using C = EZyrFrameCaption;
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("CObrListFrame"),
         .layout = L::List,
         .caption = C::List,
         .listToolBar = kToolBarObrList},
    });
}
