/*
 * Numbers the module's templates and reports, so that tables, edits and openers can name a view
 * without including its class. Forms, lists and reports share one range, and since an id also
 * serves as a command, it must not collide with a command id either: 1389, 1391 and 1420 in
 * RailwayCommandIds.h lie between the ids used here.
 */
#pragma once

#include "product/core/QelTemplateIds.h"

// Template ids of railway infrastructure and rolling stock; each id is also the command that opens its template. An id
// is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplInfraDopravnyForm = 1079;
// An Add form takes the number after its form, here 1079 and then 1080. Where a list is declared
// beside such a pair, it takes the next number, here 1081.
inline constexpr int kTplInfraDopravnyFormAdd = 1080;
inline constexpr int kTplInfraDopravnyList = 1081;
inline constexpr int kTplInfraDopravnyTrateList = 1084;
inline constexpr int kTplInfraMostyForm = 1085;
inline constexpr int kTplInfraMostyFormAdd = 1086;
inline constexpr int kTplInfraMostyList = 1087;
inline constexpr int kTplInfraTrateForm = 1090;
inline constexpr int kTplInfraTrateFormAdd = 1091;
inline constexpr int kTplInfraTrateList = 1092;
inline constexpr int kTplInfraTunelyForm = 1094;
inline constexpr int kTplInfraTunelyFormAdd = 1095;
inline constexpr int kTplInfraTunelyList = 1096;
inline constexpr int kTplInfraUsekyForm = 1099;
inline constexpr int kTplInfraUsekyFormAdd = 1100;
inline constexpr int kTplInfraUsekyList = 1101;
inline constexpr int kTplInfraVleckyForm = 1104;
inline constexpr int kTplInfraVleckyFormAdd = 1105;
inline constexpr int kTplInfraVleckyList = 1106;
// The ids of tracks, ramps and the list below stand alone, outside the runs of form, Add form and
// list.
inline constexpr int kTplInfraKolejeList = 1259;
inline constexpr int kTplInfraRampyList = 1286;
inline constexpr int kTplInfraVleckyObrList = 1449;
inline constexpr int kTplVlakyForm = 1476;
inline constexpr int kTplVlakyFormAdd = 1477;
inline constexpr int kTplVlakyList = 1478;
inline constexpr int kTplVlakySpecVozyForm = 1481;
inline constexpr int kTplVlakySpecVozyFormAdd = 1482;
inline constexpr int kTplVlakyVozidlaForm = 1483;
inline constexpr int kTplVlakyVozidlaFormAdd = 1484;
inline constexpr int kTplVlakyVozidlaList = 1485;
inline constexpr int kTplVlakyVozyForm = 1487;
inline constexpr int kTplVlakyVozyFormAdd = 1488;
inline constexpr int kTplVlakyVozyOrgForm = 1490;
inline constexpr int kTplVlakyVozyOrgFormAdd = 1491;
inline constexpr int kTplVlakyVozyOrgList = 1492;
inline constexpr int kTplVlakyVozyTypyForm = 1495;
inline constexpr int kTplVlakyVozyTypyFormAdd = 1496;
inline constexpr int kTplVlakyVozyTypyList = 1497;
// Reports carry the prefix kRpt but fill gaps in the same numbering: 1083 lies between the lists
// 1081 and 1084. Check both groups before choosing a new number.
inline constexpr int kRptInfraDopravnyReport = 1083;
inline constexpr int kRptInfraMostyReport = 1089;
inline constexpr int kRptInfraTrateReport = 1093;
inline constexpr int kRptInfraTunelyReport = 1098;
inline constexpr int kRptInfraUsekyReport = 1103;
inline constexpr int kRptInfraVleckyReport = 1107;
inline constexpr int kRptVlakyReport = 1480;
inline constexpr int kRptVlakyVozidlaReport = 1486;
inline constexpr int kRptVlakyVozyOrgReport = 1493;
inline constexpr int kRptVlakyVozyReport = 1494;
inline constexpr int kRptVlakyVozyTypyReport = 1498;
