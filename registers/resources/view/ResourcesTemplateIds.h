#pragma once

// Template ids of resources of forces, means and services and crisis-management groups; each id is also the command
// that opens its template. An id is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplProstrFormAdd = 1295;
inline constexpr int kTplSkupinyForm = 1345;
inline constexpr int kTplSkupinyFormAdd = 1346;
inline constexpr int kTplSkupinyList = 1347;
inline constexpr int kTplSkupinyZdrojesilyspojeList = 1350;
inline constexpr int kTplProstrKodParList = 1385;
inline constexpr int kTplProstrKodSouprList = 1443;
inline constexpr int kTplProstrKodObrList = 1446;
inline constexpr int kTplProstrKodKatList = 1462;
inline constexpr int kTplZdrojeProstrParForm = 1516;
inline constexpr int kTplZdrojeProstrPopisForm = 1517;
inline constexpr int kTplZdrojeSilyForm = 1520;
inline constexpr int kTplZdrojeSilyFormAdd = 1521;
inline constexpr int kTplZdrojeSluzbyForm = 1529;
inline constexpr int kTplZdrojeSluzbyFormAdd = 1530;
inline constexpr int kTplZdrojeProstrSumnpList = 1553;
inline constexpr int kTplZdrojeProstrSumurList = 1564;
inline constexpr int kTplZdrojeProstrSumndList = 1565;
inline constexpr int kTplZdrojeProstrSumczcpaList = 1566;
inline constexpr int kTplZdrojeProstrParList = 1567;
inline constexpr int kTplZdrojeProstrZajTechList = 1589;
inline constexpr int kTplZdrojeProstrObmenyParList = 1781;
inline constexpr int kTplZdrojeProstrObmenyParSlList = 1783;
inline constexpr int kTplZdrojeProstrObrForm = 1793;
inline constexpr int kRptProstrReport = 1299;
inline constexpr int kRptSkupinyReport = 1349;
inline constexpr int kRptSkupinyZdrojeSilySpojeReport = 1351;
inline constexpr int kRptZdrojeProstrReport = 1519;
inline constexpr int kRptZdrojeSilyReport = 1524;
inline constexpr int kRptZdrojeSluzbyReport = 1533;
inline constexpr int kRptZdrojeProstrZajTechReport = 1593;
inline constexpr int kRptZdrojeProstrObmenyParReport = 1782;
inline constexpr int kRptZdrojeProstrObmenyParSlReport = 1784;
