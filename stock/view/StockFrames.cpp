/*
 * Describes the list windows of the stock that need a toolbar or menu of their own, each under its
 * frame class name. Apart from kToolBarSendTemplates, the toolbar and menu ids used here get their
 * buttons in RegisterMenus of StockModule.cpp, which the module's registration calls just before
 * this function.
 */
#include "stock/view/StockFrames.h"

#include "product/core/ids/QelMenuIds.h"
#include "product/entity/ZyrFrameClass.h"

void QelRegisterStockFrames()
{
    using L = EZyrFrameLayout;
    using C = EZyrFrameCaption;
    // Receipt and issue plans are built alike: the toolbar that makes documents is an extra one,
    // the sending one belongs to the governing node. The two hidden toolbars of the last frame are
    // the two views of its means, reserves only or everything.
    ZyrRegisterFrameClasses({
        {.name = QStringLiteral("CZepoExportListFrame"),
         .layout = L::List,
         .caption = C::List,
         .listToolBar = kToolBarZepoExportList},
        {.name = QStringLiteral("CZepoCheckListFrame"),
         .layout = L::List,
         .caption = C::List,
         .listToolBar = kToolBarZepoCheckList},
        {.name = QStringLiteral("CRefUzlyListFrame"),
         .layout = L::List,
         .caption = C::List,
         .listToolBar = kToolBarRefUzlyList},
        {.name = QStringLiteral("CEvidUctListFrame"),
         .layout = L::List,
         .caption = C::List,
         .toolsMenu = kMenuEvidUctTools},
        // Its send toolbar only on a governing node.
        {.name = QStringLiteral("CEvidZukaPrikListFrame"),
         .layout = L::List,
         .caption = C::List,
         .governingToolBar = kToolBarSendTemplates},
        {.name = QStringLiteral("CEvidPlanPriListFrame"),
         .layout = L::List,
         .caption = C::List,
         .extraToolBars = {kToolBarReceiptsFromPlans},
         .governingToolBar = kToolBarSendReceiptPlans},
        {.name = QStringLiteral("CEvidPlanVydListFrame"),
         .layout = L::List,
         .caption = C::List,
         .extraToolBars = {kToolBarIssuesFromPlans},
         .governingToolBar = kToolBarSendIssuePlans},
        {.name = QStringLiteral("CEvidPlanProstrListFrame"),
         .layout = L::List,
         .caption = C::List,
         .extraToolBars = {kToolBarMoveToReceiptPlan},
         .hiddenToolBars = {kToolBarShowAllMeans, kToolBarShowReserveMeans}},
    });
}
