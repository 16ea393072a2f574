#pragma once

// Template ids of persons, their functions and contacts; each id is also the command that opens its template. An id
// is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplFunkceList = 1077;
inline constexpr int kTplFunkceOsobyList = 1078;
inline constexpr int kTplOsobyForm = 1257;
inline constexpr int kTplOsobyFormAdd = 1258;
inline constexpr int kTplNazOrgOsobyList = 1260;
inline constexpr int kTplOsobyList = 1261;
inline constexpr int kTplOsobyOrgStruktList = 1262;
inline constexpr int kTplOsobyFunkceOrgList = 1266;
inline constexpr int kTplOsobyVojakForm = 1267;
inline constexpr int kTplPopOsobyKvalForm = 1274;
inline constexpr int kTplSpojeDopravnyList = 1296;
inline constexpr int kTplOsobySpojeList = 1306;
inline constexpr int kTplOsobyFunkceOrgJednList = 1307;
inline constexpr int kTplSpojeOrgForm = 1371;
inline constexpr int kTplSpojeOrgFormAdd = 1372;
inline constexpr int kTplSpojeList = 1374;
inline constexpr int kTplSpojeAllList = 1375;
inline constexpr int kTplSpojeOrgFormList = 1377;
inline constexpr int kTplOsobyBezpForm = 1829;
inline constexpr int kRptOsobyReport = 1264;
inline constexpr int kRptOsobyFormReport = 1265;
inline constexpr int kRptSpojeAllReport = 1376;
inline constexpr int kTplOsobyBudList = 1367;
