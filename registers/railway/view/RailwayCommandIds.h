#pragma once

// The railway register's commands, which the shell's menus and command line route. An id is named after what it
// carries out.
inline constexpr int kCmdImportDrazniUrad = 1389;
inline constexpr int kCmdInterniQXRInfra = 1391;
inline constexpr int kCmdExportMelta = 1420;
