#pragma once

// Template ids of the nodes; each id is also the command that opens its template. An id is named after its view class,
// and where one class serves several ids a suffix tells them apart:
// - "List" after a form: the form above its list (the form alone has an id of its own).
inline constexpr int kTplUzleForm = 1472;
inline constexpr int kTplUzleFormList = 1473;
inline constexpr int kTplUzleList = 1474;

// Report templates, named after their report class.
inline constexpr int kRptUzleReport = 1475;
