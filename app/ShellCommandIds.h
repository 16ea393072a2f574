#pragma once

// The routed commands that only the shell names: its routing table, menus, main tree and command line send them
// to the command objects the modules register. An id is named after what it carries out.
inline constexpr int kCmdDeleteNode = 1383;
inline constexpr int kCmdExportKatList = 1384;
inline constexpr int kCmdExportKontaktyNokia = 1386;
inline constexpr int kCmdExportSkupinyNokia = 1387;
inline constexpr int kCmdRecomputePlans = 1388;
inline constexpr int kCmdImportDrazniUrad = 1389;
inline constexpr int kCmdImportKatList = 1390;
inline constexpr int kCmdInterniQXRInfra = 1391;
inline constexpr int kCmdInterniQBVBudSpoj = 1392;
inline constexpr int kCmdInterniQBVSpoj030 = 1393;
inline constexpr int kCmdInterniQBVSpojZvl = 1394;
inline constexpr int kCmdInterniQBVSpojZvlOck = 1395;
inline constexpr int kCmdMassInventory = 1396;
inline constexpr int kCmdDeleteDeletedHistory = 1397;
inline constexpr int kCmdDeleteTransferHistory = 1398;
inline constexpr int kCmdDeleteSolver = 1400;
inline constexpr int kCmdTpOpaFromDoc = 1401;
inline constexpr int kCmdDeleteProcessor = 1405;
inline constexpr int kCmdWizCreasql = 1406;
inline constexpr int kCmdGenerateKeys = 1407;
inline constexpr int kCmdShowKeyHash = 1408;
inline constexpr int kCmdInsertSolver = 1411;
inline constexpr int kCmdInsertProcessor = 1412;

// The node form's recalculation of the impacts and evaluation of the risks of its node.
inline constexpr int kCmdRecalcNodeImpacts = 6398;
inline constexpr int kCmdEvaluateNodeRisks = 8744;

inline constexpr int kCmdExportMelta = 1420;
inline constexpr int kCmdMessageOverview = 1499;
inline constexpr int kCmdInsertAddressPoints = 1562;
inline constexpr int kCmdInsertMunicipalities = 1563;
inline constexpr int kCmdDeleteZeroAccountItems = 1568;
inline constexpr int kCmdFtpUpload = 1597;
inline constexpr int kCmdZepoCheck = 1598;
inline constexpr int kCmdFtpUpdate = 1602;
inline constexpr int kCmdZepoCheckRun = 1610;
inline constexpr int kCmdZepoCheckProtocols = 1617;
inline constexpr int kCmdZepoCatalogueXls = 1627;
inline constexpr int kCmdLastChangeCheck = 1653;
inline constexpr int kCmdSplitAddressFiles = 1752;
inline constexpr int kCmdAddAddressFiles = 1753;
inline constexpr int kCmdCreateNode = 1754;
inline constexpr int kCmdGuidelineTpkvFull = 1778;
inline constexpr int kCmdGuidelineTpkvShort = 1779;
inline constexpr int kCmdGuidelineTpkvQmt = 1780;
inline constexpr int kCmdGuidelineTpkvZuka = 1794;
inline constexpr int kCmdIssuePlan = 1815;
inline constexpr int kCmdUpdatePersonsRadevi = 1824;
inline constexpr int kCmdInsertNsrkCards = 1825;
inline constexpr int kCmdEncryptPassword = 1830;
inline constexpr int kCmdRepairDatabase = 1836;
