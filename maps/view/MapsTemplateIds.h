#pragma once

#include "mapengine/view/MapEngineTemplateIds.h"

// Template ids of the map window, map profiles, drawings and map objects; each id is also the command that opens its
// template. An id is named after its view class, and where one class serves several ids a suffix tells them apart:
// - "List" after a form: the form above its list (the form alone has an id of its own).
inline constexpr int kTplMapAtribForm = 1122;
inline constexpr int kTplMapAtribPoziceForm = 1123;
inline constexpr int kTplMapPodklForm = 1125;
inline constexpr int kTplMapPodklFormAdd = 1126;
inline constexpr int kTplMapPodklList = 1127;
inline constexpr int kTplMapProfilForm = 1130;
inline constexpr int kTplMapProfilFormAdd = 1131;
inline constexpr int kTplMapProfilList = 1132;
inline constexpr int kTplMapZakrFormAdd = 1135;
inline constexpr int kTplMapZakrObjForm = 1137;
inline constexpr int kTplMapZakrObjFormAdd = 1138;
inline constexpr int kTplMapZakrObjList = 1139;
inline constexpr int kTplMapZakrSkupForm = 1143;
inline constexpr int kTplMapZakrSkupFormAdd = 1144;
inline constexpr int kTplMapZakrSkupFormList = 1145;
inline constexpr int kTplMapZakrSkupList = 1146;
inline constexpr int kTplMapZakrVrstvyList = 1149;
inline constexpr int kTplShpFormAdd = 1319;
inline constexpr int kTplShpSkupForm = 1323;
inline constexpr int kTplShpSkupFormAdd = 1324;
inline constexpr int kTplShpSkupFormList = 1325;
inline constexpr int kTplShpSkupList = 1326;
inline constexpr int kTplMapObrForm = 1837;

// Report templates, named after their report class.
inline constexpr int kRptMapPodklReport = 1129;
inline constexpr int kRptMapProfilReport = 1133;
inline constexpr int kRptMapZakrObjReport = 1140;
inline constexpr int kRptMapZakrReport = 1142;
inline constexpr int kRptMapZakrSkupReport = 1148;
inline constexpr int kRptShpBodyReport = 1317;
inline constexpr int kRptShpPlochyReport = 1322;
inline constexpr int kRptShpSkupReport = 1328;
inline constexpr int kRptShpUsekyReport = 1331;
