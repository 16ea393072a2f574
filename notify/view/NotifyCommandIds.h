#pragma once

// The notify module's commands. An id is named after what it carries out.

// The notification wizard, which the shell routes and the message lists open for a new record.
inline constexpr int kCmdCreateNotification = 1423;

// Commands of the lists of activation codes and sent messages, which the shell's toolbars and menus carry.
inline constexpr int kCmdActivate = 1820;
inline constexpr int kCmdResend = 1823;

// The wizards of a new solver and a new processor, which the shell's menus route.
inline constexpr int kCmdInsertSolver = 1411;
inline constexpr int kCmdInsertProcessor = 1412;
