#pragma once

// The plan module's commands. An id is named after what it carries out.

// The previews of a chapter in MS Word, which the shell routes to the Word export.
inline constexpr int kCmdWordPreviewChapter = 1402;
inline constexpr int kCmdWordPreviewComment = 1403;
inline constexpr int kCmdWordPreviewSubchapters = 1404;

// Commands of the plan document's tools menu, which the shell's toolbars and menus carry.
inline constexpr int kCmdDeleteDataLinks = 1413;
inline constexpr int kCmdProcessorToChapters = 1414;

// The import of the NSRK measure cards, which the shell's menus route.
inline constexpr int kCmdInsertNsrkCards = 1825;
