#pragma once

// The code lists' commands. An id is named after what it carries out.

// Commands of the list of pictures, which the shell's toolbars and menus carry.
inline constexpr int kCmdImportPictures = 3527;
inline constexpr int kCmdExportPictures = 3526;

// The update of the typical measures' catalogue from a Word file, which the shell's menus route.
inline constexpr int kCmdTpOpaFromDoc = 1401;
