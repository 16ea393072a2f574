/*
 * Registers four list frame classes by name, each with the list layout, the list caption and one
 * extra toolbar.
 */
#include "notify/view/NotifyFrames.h"

#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterNotifyFrames()
{
    using L = EZyrFrameLayout;
    using C = EZyrFrameCaption;
    // Each toolbar id named here is one that RegisterMenus in the notify module fills with a
    // button, so a new frame needs an entry there too.
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("CVzdKodVyrListFrame"),
         .layout = L::List,
         .caption = C::List,
         .extraToolBars = {kToolBarVzdKodVyrList}},
        {.name = QStringLiteral("CVzdKodResListFrame"),
         .layout = L::List,
         .caption = C::List,
         .extraToolBars = {kToolBarVzdKodResList}},
        {.name = QStringLiteral("CHlasSablListFrame"),
         .layout = L::List,
         .caption = C::List,
         .extraToolBars = {kToolBarSendTemplates}},
        {.name = QStringLiteral("CZpravyOdeListFrame"),
         .layout = L::List,
         .caption = C::List,
         .extraToolBars = {kToolBarZpravyOdeList}},
    });
}
