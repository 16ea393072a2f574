#pragma once

// The exchange module's commands. An id is named after what it carries out.

// The transfer's import of the stock states from ZEPO, which the shell routes to the transfer.
inline constexpr int kCmdZepoImport = 1607;

// The commands the shell's menus and command line route to the node deletion, the history emptying, the node's keys
// and password, the FTP server, the plan sending and the repair.
inline constexpr int kCmdDeleteNode = 1383;
inline constexpr int kCmdDeleteDeletedHistory = 1397;
inline constexpr int kCmdDeleteTransferHistory = 1398;
inline constexpr int kCmdGenerateKeys = 1407;
inline constexpr int kCmdShowKeyHash = 1408;
inline constexpr int kCmdFtpUpload = 1597;
inline constexpr int kCmdFtpUpdate = 1602;
inline constexpr int kCmdIssuePlan = 1815;
inline constexpr int kCmdEncryptPassword = 1830;
inline constexpr int kCmdRepairDatabase = 1836;
