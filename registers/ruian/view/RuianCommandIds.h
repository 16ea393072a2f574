#pragma once

// The RÚIAN imports' commands, which the shell's menus and command line route. An id is named after what it carries
// out.
inline constexpr int kCmdInsertAddressPoints = 1562;
inline constexpr int kCmdInsertMunicipalities = 1563;
inline constexpr int kCmdSplitAddressFiles = 1752;
inline constexpr int kCmdAddAddressFiles = 1753;
