#pragma once

// The measures module's commands. An id is named after what it carries out.

// Commands of the lists of emergency events and of the project tree's tools menu, which the shell's toolbars and menus
// carry.
inline constexpr int kCmdShowState = 3532;
inline constexpr int kCmdShowDocument = 3533;
inline constexpr int kCmdShowSolution = 3545;
inline constexpr int kCmdShowStockRecords = 3546;
inline constexpr int kCmdDeleteResponsibilities = 1416;
inline constexpr int kCmdDeleteResourceRequests = 1417;
inline constexpr int kCmdCreateMobileResources = 1601;

// The catalogue-sheet import and export and the recomputation of every plan, which the shell's menus route.
inline constexpr int kCmdExportKatList = 1384;
inline constexpr int kCmdRecomputePlans = 1388;
inline constexpr int kCmdImportKatList = 1390;
