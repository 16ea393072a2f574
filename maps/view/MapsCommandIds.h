#pragma once

// The maps module's commands. An id is named after what it carries out.

// The map parameters the shell routes to the module's wizard.
inline constexpr int kCmdSetGpsReadDate = 1431;
inline constexpr int kCmdSetDefaultMapProfile = 1432;
