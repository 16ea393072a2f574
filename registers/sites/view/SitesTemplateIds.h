#pragma once

// Template ids of buildings, workplaces and hazardous substances with their storage; each id is also the command that
// opens its template. An id is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplBudovyFormAdd = 1017;
inline constexpr int kTplBudovyPopisCestyForm = 1020;
inline constexpr int kTplBudovyPopisDalsiForm = 1021;
inline constexpr int kTplBudovyPopisPlanyForm = 1022;
inline constexpr int kTplBudovyPopisRozvodyForm = 1023;
inline constexpr int kTplBudovyPopisStrezeniForm = 1024;
inline constexpr int kTplBudovySkladyList = 1027;
inline constexpr int kTplNebLatkyForm = 1160;
inline constexpr int kTplNebLatkyFormAdd = 1161;
inline constexpr int kTplNebLatkyFormList = 1162;
inline constexpr int kTplNebLatkyList = 1163;
inline constexpr int kTplPracovFormAdd = 1282;
inline constexpr int kTplUlozeniNLForm = 1465;
inline constexpr int kTplUlozeniNLFormAdd = 1466;
inline constexpr int kTplUlozeniNLFormList = 1467;
inline constexpr int kTplUlozeniNLListOrg = 1468;
inline constexpr int kTplUlozeniNLList = 1469;
inline constexpr int kRptBudovyReport = 1026;
inline constexpr int kRptNebLatkyReport = 1166;
inline constexpr int kRptPracovReport = 1285;
inline constexpr int kRptUlozeniNLReport = 1471;
