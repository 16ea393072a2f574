#pragma once

// Template ids of warehouses and record stores; each id is also the command that opens its template. An id
// is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplSkladyFormAdd = 1338;
inline constexpr int kTplSkladyQueryUlozeniNLList = 1342;
inline constexpr int kTplSkladyQueryZasobyList = 1343;
inline constexpr int kTplSkladyQueryZdrojeList = 1344;
inline constexpr int kRptSkladyReport = 1341;
