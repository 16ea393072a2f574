#pragma once

// Template ids of the shared code lists; each id is also the command that opens its template. An id
// is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplDruhZasobForm = 1036;
inline constexpr int kTplMjForm = 1150;
inline constexpr int kTplMjList = 1151;
inline constexpr int kTplNdForm = 1154;
inline constexpr int kTplNdFormAdd = 1155;
inline constexpr int kTplNdFormList = 1156;
inline constexpr int kTplNdList = 1157;
inline constexpr int kTplObceList = 1167;
inline constexpr int kTplObrForm = 1170;
inline constexpr int kTplObrFormAdd = 1171;
inline constexpr int kTplObrList = 1172;
inline constexpr int kTplOpaSkupForm = 1184;
inline constexpr int kTplOrpForm = 1255;
inline constexpr int kTplRezortyForm = 1301;
inline constexpr int kTplOpaSkupList = 1303;
inline constexpr int kTplOrpList = 1373;
inline constexpr int kTplTpOpaForm = 1378;
inline constexpr int kTplTpOpaFormAdd = 1379;
inline constexpr int kTplTpOpaList = 1380;
inline constexpr int kTplTpOpaTree = 1382;
inline constexpr int kTplUcelUzitiForm = 1424;
inline constexpr int kTplUcelUzitiFormAdd = 1425;
inline constexpr int kTplUcelUzitiFormList = 1426;
inline constexpr int kTplUcelUzitiList = 1427;
inline constexpr int kTplCzCpaForm = 1454;
inline constexpr int kTplCzCpaFormList = 1455;
inline constexpr int kTplCzCpaList = 1456;
inline constexpr int kTplObrSkupForm = 1500;
inline constexpr int kTplZkrForm = 1534;
inline constexpr int kTplZkrList = 1535;
inline constexpr int kTplNomenForm = 1656;
inline constexpr int kTplNomenFormList = 1657;
inline constexpr int kTplNomenList = 1658;
inline constexpr int kTplNomenFormAdd = 1664;
inline constexpr int kRptDruhZasobReport = 1037;
inline constexpr int kRptMJReport = 1153;
inline constexpr int kRptNdReport = 1159;
inline constexpr int kRptObceReport = 1169;
inline constexpr int kRptOpaSkupReport = 1185;
inline constexpr int kRptOrpReport = 1256;
inline constexpr int kRptRezortyReport = 1302;
inline constexpr int kRptTpOpaReport = 1381;
inline constexpr int kRptUcelUzitiReport = 1428;
inline constexpr int kRptCzCpaReport = 1459;
inline constexpr int kRptObrSkupReport = 1510;
inline constexpr int kRptZkrReport = 1536;
inline constexpr int kRptNomenReport = 1659;

// Commands of the list of pictures, which the shell's toolbars and menus carry.
inline constexpr int kCmdImportPictures = 3527;
inline constexpr int kCmdExportPictures = 3526;
