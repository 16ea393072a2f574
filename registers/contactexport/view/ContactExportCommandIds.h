#pragma once

// The contact exports' commands, which the shell's menus and command line route. An id is named after what it carries
// out.
inline constexpr int kCmdExportKontaktyNokia = 1386;
inline constexpr int kCmdExportSkupinyNokia = 1387;
inline constexpr int kCmdInterniQBVBudSpoj = 1392;
inline constexpr int kCmdInterniQBVSpoj030 = 1393;
inline constexpr int kCmdInterniQBVSpojZvl = 1394;
inline constexpr int kCmdInterniQBVSpojZvlOck = 1395;
