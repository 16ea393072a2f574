#pragma once

// The shell's menu and toolbar resources. A template row names the menu of its frame by these, a frame class its
// toolbars, an edition its main window's; where one resource carries a frame's menu and its toolbar, one name serves
// both.

// The main window's menus and toolbars of each product and edition.
inline constexpr int kMenuMain = 100;
inline constexpr int kMenuMainOther = 101;
inline constexpr int kMenuMainTpkv = 102;
inline constexpr int kMenuMainVariantB = 114;
inline constexpr int kToolBarMainOther = 107;
inline constexpr int kToolBarMain = 108;
inline constexpr int kToolBarMainVariantB = 109;
inline constexpr int kToolBarMainTpkv = 130;

// The frames' menus by layout, and the map document's.
inline constexpr int kMenuForm = 20002;
inline constexpr int kMenuList = 20003;
inline constexpr int kMenuReport = 20007;
inline constexpr int kMenuFormList = 20008;
inline constexpr int kMenuDetailSave = 20024; // also the frame's toolbar
inline constexpr int kMenuTree = 20039;       // also the search toolbar of lists
inline constexpr int kMenuTreePrj = 20040;    // the project tree's, with its accelerator table
inline constexpr int kMenuDocument = 105;

// The tools menus of the product frames and the context menus of the main tree's items.
inline constexpr int kMenuKpTreeTools = 120;
inline constexpr int kMenuKpFormWord = 122;
inline constexpr int kMenuTreePrjTools = 123;
inline constexpr int kMenuEvidUctTools = 133;
inline constexpr int kMenuPlanning = 124;
inline constexpr int kMenuSolver = 125;
inline constexpr int kMenuSolvers = 126;
inline constexpr int kMenuProcessor = 127;
inline constexpr int kMenuDocuments = 132;

// The places of the main window's menus whose entries the shell and the modules give (ZyrRegisterMenuEntries).
// The search menu, and its popups: the shell's groups that several modules fill, and the modules' own.
inline constexpr int kPlaceSearch = 1;
inline constexpr int kPlaceSearchPlanDocuments = 2;
inline constexpr int kPlaceSearchContacts = 8;
inline constexpr int kPlaceSearchPremises = 9;
inline constexpr int kPlaceSearchCatalogues = 10;
inline constexpr int kPlaceSearchResources = 11;
inline constexpr int kPlaceSearchRailway = 12;
inline constexpr int kPlaceSearchMaps = 13;
inline constexpr int kPlaceSearchRisks = 14;
inline constexpr int kPlaceSearchMeasures = 15;
inline constexpr int kPlaceSearchEvents = 16;
inline constexpr int kPlaceSearchEvidence = 17;
inline constexpr int kPlaceSearchEvidenceQmt = 18;
inline constexpr int kPlaceSearchEvidenceZuka = 19;
// The tools menu: its head, its middle in the full editions or in the TPKV edition, the transfers, and the end
// in the full editions.
inline constexpr int kPlaceToolsHead = 3;
inline constexpr int kPlaceTools = 4;
inline constexpr int kPlaceToolsTpkv = 5;
inline constexpr int kPlaceToolsTransfer = 6;
inline constexpr int kPlaceToolsEnd = 7;
// The editions a main-menu entry shows in (SZyrMenuEntry::variants): the full ones and the TPKV one.
inline constexpr unsigned kMenuVariantFull = 1;
inline constexpr unsigned kMenuVariantTpkv = 2;

// The frames' toolbars by layout.
inline constexpr int kToolBarForm = 20000;
inline constexpr int kToolBarNavigation = 20001;
inline constexpr int kToolBarList = 20004;
inline constexpr int kToolBarPick = 20006;
inline constexpr int kToolBarDetail = 20014;
inline constexpr int kToolBarDetailIndep = 20016;
inline constexpr int kToolBarDetailView = 20023;
inline constexpr int kToolBarListOnlyDetail = 20025;
inline constexpr int kToolBarTree = 20032;
inline constexpr int kToolBarFormFromTree = 20033;
inline constexpr int kToolBarTreeLevels = 20036;
inline constexpr int kToolBarTreePrj = 20037;
inline constexpr int kToolBarMemory = 20038;

// The toolbars of the product frames.
inline constexpr int kToolBarKp = 106;
inline constexpr int kToolBarObrList = 119;
inline constexpr int kToolBarUdalList = 128;
inline constexpr int kToolBarMapList = 129;
inline constexpr int kToolBarOhrozList = 131;
inline constexpr int kToolBarVzdKodVyrList = 138;
inline constexpr int kToolBarZepoExportList = 140;
inline constexpr int kToolBarRefUzlyList = 141;
inline constexpr int kToolBarZepoCheckList = 142;
inline constexpr int kToolBarPdfList = 143;
inline constexpr int kToolBarMoveToReceiptPlan = 144;
inline constexpr int kToolBarSendIssuePlans = 145;
inline constexpr int kToolBarIssuesFromPlans = 146;
inline constexpr int kToolBarSendReceiptPlans = 147;
inline constexpr int kToolBarReceiptsFromPlans = 148;
inline constexpr int kToolBarVzdKodResList = 149;
inline constexpr int kToolBarSendTemplates = 150;
inline constexpr int kToolBarShowReserveMeans = 151;
inline constexpr int kToolBarShowAllMeans = 152;
inline constexpr int kToolBarShowAccountingRowsOnly = 153;
inline constexpr int kToolBarShowAllRows = 154;
inline constexpr int kToolBarZpravyOdeList = 155;
