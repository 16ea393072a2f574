#pragma once

// The risk module's commands. An id is named after what it carries out.

// Commands of the list of threats, which the shell's toolbars and menus carry.
inline constexpr int kCmdRecountAll = 6398;
