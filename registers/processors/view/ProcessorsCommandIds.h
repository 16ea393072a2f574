#pragma once

// The processors register's commands, which the shell's menus route: the deletion of the context's current solver and
// processor. An id is named after what it carries out.
inline constexpr int kCmdDeleteSolver = 1400;
inline constexpr int kCmdDeleteProcessor = 1405;
