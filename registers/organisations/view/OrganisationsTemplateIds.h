#pragma once

// Template ids of organisations, their structure, activities and addresses; each id is also the command that opens its
// template. An id is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplAdresyForm = 1002;
inline constexpr int kTplCinnostiForm = 1029;
inline constexpr int kTplCinnostiList = 1030;
inline constexpr int kTplOrgExtList = 1234;
inline constexpr int kTplOrgExtPredMDForm = 1235;
inline constexpr int kTplOrgExtPredNDForm = 1236;
inline constexpr int kTplOrgExtPredOchrForm = 1237;
inline constexpr int kTplOrgPusobnostForm = 1241;
inline constexpr int kTplOrgSpolForm = 1243;
inline constexpr int kTplOrgSpolList = 1244;
inline constexpr int kTplOrgStruktForm = 1246;
inline constexpr int kTplOrgStruktFormAdd = 1247;
inline constexpr int kTplOrgStruktTreeOrg = 1248;
inline constexpr int kTplOrgStruktFunkceList = 1249;
inline constexpr int kTplOrgStruktList = 1250;
inline constexpr int kTplOrgStruktTree = 1253;
inline constexpr int kTplOrgUkolyForm = 1254;
inline constexpr int kTplOsPusobnostForm = 1268;
inline constexpr int kTplOsUkolyForm = 1269;
inline constexpr int kTplPopOrgForm = 1273;
inline constexpr int kTplOrgExtSpojeList = 1304;
inline constexpr int kTplOrgExtBudList = 1305;
inline constexpr int kRptCinnostiReport = 1032;
inline constexpr int kRptOrgExtReport = 1239;
inline constexpr int kRptOrgExtFormReport = 1240;
inline constexpr int kRptOrgSpolReport = 1245;
inline constexpr int kRptOrgStruktReport = 1252;
// The functions of the units and the contacts of every owner.
inline constexpr int kTplFunkceList = 1077;
inline constexpr int kTplSpojeOrgForm = 1371;
inline constexpr int kTplSpojeOrgFormAdd = 1372;
inline constexpr int kTplSpojeList = 1374;
inline constexpr int kTplSpojeAllList = 1375;
inline constexpr int kTplSpojeOrgFormList = 1377;
inline constexpr int kRptSpojeAllReport = 1376;
