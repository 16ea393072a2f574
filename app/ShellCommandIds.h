#pragma once

// The routed commands that only the shell carries out: its routing table, menus, main tree and command line send them
// to its own command objects. An id is named after what it carries out.
inline constexpr int kCmdWizCreasql = 1406;
inline constexpr int kCmdMessageOverview = 1499;
inline constexpr int kCmdCreateNode = 1754;
inline constexpr int kCmdGuidelineTpkvFull = 1778;
inline constexpr int kCmdGuidelineTpkvShort = 1779;
inline constexpr int kCmdGuidelineTpkvQmt = 1780;
inline constexpr int kCmdGuidelineTpkvZuka = 1794;
