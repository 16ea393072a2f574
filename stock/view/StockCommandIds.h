#pragma once

// The stock module's commands. An id is named after what it carries out.

// Commands of the lists of the reserve-system export, the receipt and issue plans and their means, which the shell's
// toolbars and menus carry.
inline constexpr int kCmdOpenCustodianDocument = 3559;
inline constexpr int kCmdShowDocumentPdf = 3560;
inline constexpr int kCmdSendIssuePlans = 3576;
inline constexpr int kCmdMoveToReceiptPlan = 3577;
inline constexpr int kCmdReceiptsFromPlans = 3578;
inline constexpr int kCmdSendReceiptPlans = 3579;
inline constexpr int kCmdIssuesFromPlans = 3580;
inline constexpr int kCmdTransfersFromPlans = 3581;
inline constexpr int kCmdShowAllMeans = 3593;
inline constexpr int kCmdShowReserveMeans = 3594;

// The stock's checks, the bulk inventory and the removal of the zero account items, which the shell's menus and main
// tree route.
inline constexpr int kCmdMassInventory = 1396;
inline constexpr int kCmdDeleteZeroAccountItems = 1568;
inline constexpr int kCmdZepoCheck = 1598;
inline constexpr int kCmdZepoCheckRun = 1610;
inline constexpr int kCmdZepoCheckProtocols = 1617;
inline constexpr int kCmdZepoCatalogueXls = 1627;
inline constexpr int kCmdLastChangeCheck = 1653;
