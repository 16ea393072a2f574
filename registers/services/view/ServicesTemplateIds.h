#pragma once

// Template ids of services; each id is also the command that opens its template. An id
// is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplSluzbyForm = 1353;
inline constexpr int kTplSluzbyFormAdd = 1354;
inline constexpr int kTplSluzbyFormList = 1355;
inline constexpr int kRptSluzbyReport = 1358;
