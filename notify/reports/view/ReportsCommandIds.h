#pragma once

// The situation reports' commands. An id is named after what it carries out.

// The report-template list's export of the chosen templates, which the shell's toolbars and menus carry.
inline constexpr int kCmdSendTemplates = 1821;
