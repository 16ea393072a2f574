/*
 * Supplies a list frame whose toolbar adds a button for showing the pdf file; the frame class
 * finds the toolbar by its id, so both registrations have to name the same one.
 */
#include "registers/contracts/view/ContractsFrames.h"

#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterContractsFrames()
{
    using namespace ZyrMenuItems;
    ZyrRegisterToolBar(kToolBarPdfList,
                       ListToolBar({CZyrToolButton(), {kCmdShowPdf, QStringLiteral("Zobrazit pdf soubor")}}));
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("CPdfListFrame"),
         .layout = EZyrFrameLayout::List,
         .caption = EZyrFrameCaption::List,
         .listToolBar = kToolBarPdfList},
    });
}
