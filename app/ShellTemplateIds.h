#pragma once

// Template ids of the users' views, which the shell keeps itself; each id is also the command that opens its template.
// An id is named after its view class.
inline constexpr int kTplUzivForm = 1677;
inline constexpr int kTplUzivList = 1678;
inline constexpr int kTplUzivFormAdd = 1680;

// Report templates, named after their report class.
inline constexpr int kRptUzivReport = 1679;
