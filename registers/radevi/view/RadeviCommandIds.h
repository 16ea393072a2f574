#pragma once

// The RAdevi update's command, which the shell's menus route. An id is named after what it carries out.
inline constexpr int kCmdUpdatePersonsRadevi = 1824;
