#pragma once

// Template ids of threats and risk analysis; each id is also the command that opens its template. An id is named after
// its view class, and where one class serves several ids a suffix tells them apart:
// - "List" after a form: the form above its list (the form alone has an id of its own);
// - "Zpr" after a list or tree: below the read-only form of its processor.
inline constexpr int kTplDuslSkupForm = 1038;
inline constexpr int kTplDuslSkupFormAdd = 1039;
inline constexpr int kTplDuslSkupFormList = 1040;
inline constexpr int kTplDuslSkupList = 1041;
inline constexpr int kTplDusledkyForm = 1043;
inline constexpr int kTplDusledkyFormAdd = 1044;
inline constexpr int kTplDusledkyFormList = 1045;
inline constexpr int kTplDusledkyList = 1046;
inline constexpr int kTplDusledkyOblastRizList = 1049;
inline constexpr int kTplOhrozeniForm = 1174;
inline constexpr int kTplOhrozeniFormAdd = 1175;
inline constexpr int kTplOhrozeniListZpr = 1176;
inline constexpr int kTplOhrozeniList = 1177;
inline constexpr int kTplOhrozeniAnalyzaListZpr = 1179;
inline constexpr int kTplOhrozeniMrList = 1180;
inline constexpr int kTplOhrozeniPrevopaList = 1181;
inline constexpr int kTplPricinyForm = 1287;
inline constexpr int kTplPricinyFormAdd = 1288;
inline constexpr int kTplPricinyFormList = 1289;
inline constexpr int kTplPricinyList = 1290;
inline constexpr int kTplPricinyOblastRizList = 1293;
inline constexpr int kTplRizMistaForm = 1308;
inline constexpr int kTplRizMistaFormAdd = 1309;
inline constexpr int kTplRizMistaFormList = 1310;
inline constexpr int kTplRizMistaOblastList = 1314;
inline constexpr int kTplOhrozeniAnalyzaList = 1543;
inline constexpr int kTplOhrozeniAnalyzaSumList = 1547;
inline constexpr int kTplOhrozSkupForm = 1548;
inline constexpr int kTplOhrozSkupFormAdd = 1549;
inline constexpr int kTplOhrozSkupFormList = 1550;
inline constexpr int kTplOhrozSkupList = 1551;
inline constexpr int kTplKoefDopadForm = 1554;
inline constexpr int kTplKoefDopadFormAdd = 1555;
inline constexpr int kTplKoefDopadFormList = 1556;
inline constexpr int kTplKoefDopadList = 1557;
inline constexpr int kTplOhrozeniPricinyList = 1559;
inline constexpr int kTplOhrozeniBudForm = 1560;
inline constexpr int kTplOhrozeniBudovyList = 1561;
inline constexpr int kTplRizHodnForm = 1570;
inline constexpr int kTplRizHodnFormAdd = 1571;
inline constexpr int kTplRizHodnFormList = 1572;
inline constexpr int kTplRizHodnList = 1573;
inline constexpr int kTplMnoRokForm = 1575;
inline constexpr int kTplMnoRokFormAdd = 1576;
inline constexpr int kTplMnoRokFormList = 1577;
inline constexpr int kTplMnoRokList = 1578;
inline constexpr int kTplRizMistaSkupForm = 1654;
inline constexpr int kTplKoefSkupForm = 1747;
inline constexpr int kTplKoefSkupFormAdd = 1748;
inline constexpr int kTplKoefSkupFormList = 1749;
inline constexpr int kTplKoefSkupList = 1750;

// Report templates, named after their report class.
inline constexpr int kRptDuslSkupReport = 1042;
inline constexpr int kRptDusledkyReport = 1048;
inline constexpr int kRptOhrozeniZprReport = 1182;
inline constexpr int kRptPricinyReport = 1292;
inline constexpr int kRptRizMistaReport = 1313;
inline constexpr int kRptOhrozSkupReport = 1552;
inline constexpr int kRptKoefDopadReport = 1558;
inline constexpr int kRptRizHodnReport = 1574;
inline constexpr int kRptMnoRokReport = 1579;
inline constexpr int kRptRizMistaSkupReport = 1655;
inline constexpr int kRptKoefSkupReport = 1751;
