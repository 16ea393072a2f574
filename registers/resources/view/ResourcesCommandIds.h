#pragma once

// The resources register's commands. An id is named after what it carries out.

// Commands of the list of means resources, which the shell's toolbars and menus carry.
inline constexpr int kCmdShowAllRows = 3595;
inline constexpr int kCmdShowAccountingRowsOnly = 3596;
