#pragma once

// Template ids of crisis-plan documents and their chapters; each id is also the command that opens its template. An id
// is named after its view class, and where one class serves several ids a suffix tells them apart:
// - "Zpr" and "Res" after a list or tree: below the read-only form of its processor or solver.
inline constexpr int kTplKpForm = 1110;
inline constexpr int kTplKpFormAdd = 1111;
inline constexpr int kTplKpList = 1112;
inline constexpr int kTplKpObjKomentarForm = 1113;
inline constexpr int kTplKpObjList = 1114;
inline constexpr int kTplKpObjVlastnostiForm = 1117;
inline constexpr int kTplKpObjTreeZpr = 1118;
inline constexpr int kTplKpVseList = 1120;
inline constexpr int kTplPopKpObjForm = 1270;
inline constexpr int kTplPopKpObjPredForm = 1271;
inline constexpr int kTplPopKpObjZaForm = 1272;

// Report templates, named after their report class.
inline constexpr int kRptKpObjReport = 1116;
inline constexpr int kRptKpVseReport = 1121;
