#pragma once

// The results of a modal dialog in the Windows API, which the framework's dialogs keep: DoModal
// gives IDOK when the user accepted and IDCANCEL when the dialog was cancelled.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
