#pragma once

// Template ids of plan processors and solvers; each id is also the command that opens its template. An id
// is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplOrgForm = 1227;
inline constexpr int kTplOrgFormAdd = 1228;
inline constexpr int kTplResForm = 1300;
inline constexpr int kTplZpridentForm = 1542;
