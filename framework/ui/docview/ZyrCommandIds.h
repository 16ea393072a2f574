#pragma once

// The framework's commands between windows and the ids of its menus; the numbers are the
// system's and travel in CZyrCommandEvent.

inline constexpr int kCmdOk = 1;     // Enter
inline constexpr int kCmdCancel = 2; // Esc

// A command in this range opens the template of the same id.
inline constexpr int kCmdTemplateFirst = 1000;
inline constexpr int kCmdTemplateLast = 1999;

inline constexpr int kCmdNew = 20402;
inline constexpr int kCmdRefresh = 20403;
inline constexpr int kCmdDelete = 20404;
inline constexpr int kCmdSave = 20405;
inline constexpr int kCmdReload = 20406;
inline constexpr int kCmdCancelEdit = 20407;
inline constexpr int kCmdDetail = 20408;
inline constexpr int kCmdPickConfirm = 20409;
inline constexpr int kCmdPickCancel = 20410;
inline constexpr int kCmdReport = 20411;
inline constexpr int kCmdReportPreviewAgain = 20414;
inline constexpr int kCmdBeginEdit = 20415;
inline constexpr int kCmdLookup = 20416;
inline constexpr int kCmdRefill = 20417;
inline constexpr int kCmdDetailDiscard = 20418;
inline constexpr int kCmdDetailRefresh = 20419;
inline constexpr int kCmdAfterUpdate = 20420;
inline constexpr int kCmdToMemory = 20421;
inline constexpr int kCmdFromMemory = 20422;
inline constexpr int kCmdSelectRow = 20423;
inline constexpr int kCmdPeriodic = 20427;
inline constexpr int kCmdRefused = 20428;
inline constexpr int kCmdCommit = 20429;
inline constexpr int kCmdAccepted = 20430;
inline constexpr int kCmdDetailUse = 20431;
inline constexpr int kCmdDetailRestore = 20432;
inline constexpr int kCmdDetailSave = 20433;
inline constexpr int kCmdDetailDiscardOther = 20434;

// The list column commands (menus 20025-20027); only 20445-20452 act.
inline constexpr int kCmdListFirst = 20444;
inline constexpr int kCmdSortAscending = 20445;
inline constexpr int kCmdSortDescending = 20446;
inline constexpr int kCmdSortOriginal = 20447;
inline constexpr int kCmdHideColumn = 20448;
inline constexpr int kCmdSortBy = 20449;
inline constexpr int kCmdRestoreColumns = 20450;
inline constexpr int kCmdColumnLeft = 20451;
inline constexpr int kCmdColumnRight = 20452;
inline constexpr int kCmdListLast = 20460;

inline constexpr int kCmdSetExchangeTarget = 20510;
inline constexpr int kCmdMarkChanged = 20511;
inline constexpr int kCmdStoreRecord = 20514;
inline constexpr int kCmdAddFromStored = 20515;
inline constexpr int kNotifyRecordChanged = 20517;
inline constexpr int kCmdExportExcel = 20518;
inline constexpr int kCmdSearch = 20527;
inline constexpr int kCmdExportWord = 20724;

inline constexpr int kCmdPrint = 57607;
inline constexpr int kCmdPrintPreview = 57609;

inline constexpr int kCmdRecordFirst = 59648;
inline constexpr int kCmdRecordLast = 59649;
inline constexpr int kCmdRecordNext = 59650;
inline constexpr int kCmdRecordPrev = 59651;

inline constexpr int kMenuListColumns = 20025;
inline constexpr int kMenuListColumnsNoSort = 20026;
inline constexpr int kMenuListColumnsPartSort = 20027;

// The tree commands: levels and order of a node, expanding and collapsing, and a project tree's new
// procedure and new task.
inline constexpr int kCmdTreeLevelUp = 20490;
inline constexpr int kCmdTreeLevelDown = 20491;
inline constexpr int kCmdTreeMoveUp = 20492;
inline constexpr int kCmdTreeMoveDown = 20493;
inline constexpr int kCmdExpandCurrent = 20504;
inline constexpr int kCmdExpandAll = 20505;
inline constexpr int kCmdCollapseCurrent = 20524;
inline constexpr int kCmdCollapseAll = 20525;
inline constexpr int kCmdLinkFromStored = 20516;
inline constexpr int kCmdNewProcedure = 20424;
inline constexpr int kCmdNewTask = 20425;

inline constexpr int kCmdClearValue = 20426;
inline constexpr int kCmdClearPage = 20102;

// The wizard sheet's buttons; a sheet ended with Finish answers kCmdWizFinish.
inline constexpr int kCmdWizBack = 12323;
inline constexpr int kCmdWizNext = 12324;
inline constexpr int kCmdWizFinish = 12325;

// The rich-text format commands of the format bar.
inline constexpr int kCmdCharBold = 20462;
inline constexpr int kCmdCharItalic = 20463;
inline constexpr int kCmdCharUnderline = 20464;
inline constexpr int kCmdCharColor = 20465;
inline constexpr int kCmdParaLeft = 20466;
inline constexpr int kCmdParaCenter = 20467;
inline constexpr int kCmdParaRight = 20468;
inline constexpr int kCmdParaBullet = 20469;
inline constexpr int kCmdColorFirst = 20470; // "Černá"
inline constexpr int kCmdColorAuto = 20486;  // "Automatická"
inline constexpr int kCmdFormatParagraph = 59395;

// The report window's header and footer panes and the scroll views' zoom.
inline constexpr int kCmdReportHeader = 20400;
inline constexpr int kCmdReportFooter = 20401;
inline constexpr int kCmdZoomIn = 20441;
inline constexpr int kCmdZoomOut = 20442;

// The frame and application commands of the shell.
inline constexpr int kCmdEmptyDatabase = 20509;
inline constexpr int kCmdRememberPositions = 20522;
inline constexpr int kCmdStatusBar = 59393;
inline constexpr int kCmdAbout = 57664;
inline constexpr int kCmdExit = 57665;
inline constexpr int kCmdHelp = 57667;

// The field controls' own commands.
inline constexpr int kCmdPopupSelected = 20435;
