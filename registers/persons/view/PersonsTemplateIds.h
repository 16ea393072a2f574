#pragma once

// Template ids of persons, their function assignments and contacts; each id is also the command that opens its
// template. An id is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplFunkceOsobyList = 1078;
inline constexpr int kTplOsobyForm = 1257;
inline constexpr int kTplOsobyFormAdd = 1258;
inline constexpr int kTplOsobyList = 1261;
inline constexpr int kTplOsobyOrgStruktList = 1262;
inline constexpr int kTplOsobyFunkceOrgList = 1266;
inline constexpr int kTplOsobyVojakForm = 1267;
inline constexpr int kTplPopOsobyKvalForm = 1274;
inline constexpr int kTplSpojeDopravnyList = 1296;
inline constexpr int kTplOsobySpojeList = 1306;
inline constexpr int kTplOsobyFunkceOrgJednList = 1307;
inline constexpr int kTplOsobyBezpForm = 1829;
inline constexpr int kRptOsobyReport = 1264;
inline constexpr int kRptOsobyFormReport = 1265;
inline constexpr int kTplOsobyBudList = 1367;
