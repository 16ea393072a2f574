#pragma once

// Template ids of measures, their plans and the emergency events they solve; each id is also the command that opens its
// template. An id is named after its view class, and where one class serves several ids a suffix tells them apart:
// - "Prj", "Zpr" and "Res" after a list or tree: below the read-only form of its project, processor or solver;
// - "Detail": the variant that the plan lists open, which saves on its own;
// - "Sim", "Sku": for the solution of a simulated or of a real emergency event.
inline constexpr int kTplAnVystBilProstrListPrj = 1003;
inline constexpr int kTplAnVystBilSilyListPrj = 1004;
inline constexpr int kTplAnVystHranyListPrj = 1005;
inline constexpr int kTplAnVystHranyList = 1006;
inline constexpr int kTplAnVystPrjListPrj = 1007;
inline constexpr int kTplAnVystPrjList = 1008;
inline constexpr int kTplAnVystVazbyList = 1010;
inline constexpr int kTplAnVystZdrojeProstrListPrj = 1012;
inline constexpr int kTplAnVystZdrojeProstrList = 1013;
inline constexpr int kTplAnVystZdrojeSilyListPrj = 1014;
inline constexpr int kTplAnVystZdrojeSilyList = 1015;
inline constexpr int kTplAnVystPrjNoHlvList = 1033;
inline constexpr int kTplAnVystBilProstrList = 1034;
inline constexpr int kTplAnVystBilSilyList = 1035;
inline constexpr int kTplOpaKpForm = 1186;
inline constexpr int kTplOpaKpKlForm = 1188;
inline constexpr int kTplOpaKpSlozkaFormDetail = 1191;
inline constexpr int kTplOpaKpSlozkaForm = 1192;
inline constexpr int kTplOpaKpSlozkaKlForm = 1194;
inline constexpr int kTplOpaKpUkolFormDetail = 1195;
inline constexpr int kTplOpaKpUkolForm = 1196;
inline constexpr int kTplOpaProForm = 1198;
inline constexpr int kTplOpaProFormAdd = 1199;
inline constexpr int kTplOpaProList = 1200;
inline constexpr int kTplOpatreniListZpr = 1215;
inline constexpr int kTplOpaKpTree = 1218;
inline constexpr int kTplOpatreniLikvList = 1219;
inline constexpr int kTplOpatreniPrevList = 1221;
inline constexpr int kTplOpatreniZachrList = 1222;
inline constexpr int kTplUdalForm = 1429;
inline constexpr int kTplMimUdalForm = 1434;
inline constexpr int kTplOpaKpFormSim = 1437;
inline constexpr int kTplUdalostiListResSim = 1438;
inline constexpr int kTplOpaUdalSimTree = 1439;
inline constexpr int kTplUdalostiListSim = 1440;
inline constexpr int kTplOpaKpSlozkaFormDetailSim = 1444;
inline constexpr int kTplOpaKpSlozkaFormSim = 1445;
inline constexpr int kTplOpaKpUkolFormDetailSim = 1447;
inline constexpr int kTplOpaKpUkolFormSim = 1448;
inline constexpr int kTplOpaKpFormSku = 1450;
inline constexpr int kTplUdalostiListResSku = 1451;
inline constexpr int kTplOpaUdalSkuTree = 1452;
inline constexpr int kTplUdalostiListSku = 1453;
inline constexpr int kTplOpaKpSlozkaFormDetailSku = 1457;
inline constexpr int kTplOpaKpSlozkaFormSku = 1458;
inline constexpr int kTplOpaKpUkolFormDetailSku = 1460;
inline constexpr int kTplOpaKpUkolFormSku = 1461;
inline constexpr int kTplOpaKpKoForm = 1746;

// Report templates, named after their report class.
inline constexpr int kRptOpaReport = 1183;
inline constexpr int kRptOpaProReport = 1201;
inline constexpr int kRptOpaProstrBilResReport = 1202;
inline constexpr int kRptOpaProstrBilZprReport = 1203;
inline constexpr int kRptOpaProstrResReport = 1204;
inline constexpr int kRptOpaProstrZprReport = 1205;
inline constexpr int kRptOpaSilyBilResReport = 1206;
inline constexpr int kRptOpaSilyBilZprReport = 1207;
inline constexpr int kRptOpaSilyResReport = 1208;
inline constexpr int kRptOpaSilyZprReport = 1209;
inline constexpr int kRptOpaSlozkyResReport = 1210;
inline constexpr int kRptOpaSlozkyZprReport = 1213;
inline constexpr int kRptOpaUkolyResReport = 1223;
inline constexpr int kRptOpaUkolyZprReport = 1224;
inline constexpr int kRptUdalostiSimulResReport = 1336;
inline constexpr int kRptUdalostiSkutResReport = 1352;

// Titles of the plan reports whose recordsets compute their times as their lists do.
inline constexpr int kTitleOpaSlozkyRes = 2043;
inline constexpr int kTitleOpaSlozkyZpr = 2046;
inline constexpr int kTitleOpaUkolyRes = 2047;
inline constexpr int kTitleOpaUkolyZpr = 2048;
