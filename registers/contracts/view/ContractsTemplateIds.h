#pragma once

// Template ids of contracts, needs, supplies and service states; each id is also the command that opens its template.
// An id is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplPotrebyForm = 1275;
inline constexpr int kTplPotrebyFormAdd = 1276;
inline constexpr int kTplPotrebyListZpr = 1277;
inline constexpr int kTplPotrebyList = 1278;
inline constexpr int kTplSluzbyStavForm = 1359;
inline constexpr int kTplSluzbyStavFormAdd = 1360;
inline constexpr int kTplSluzbyStavListZpr = 1361;
inline constexpr int kTplSluzbyStavList = 1362;
inline constexpr int kTplSmlouvyForm = 1365;
inline constexpr int kTplSmlouvyFormAdd = 1366;
inline constexpr int kTplZasobyForm = 1501;
inline constexpr int kTplZasobyFormAdd = 1502;
inline constexpr int kTplZasobyFormList = 1503;
inline constexpr int kTplZasobyListZpr = 1504;
inline constexpr int kTplZasobyList = 1505;
inline constexpr int kRptPotrebyReport = 1280;
inline constexpr int kRptSluzbyStavReport = 1364;
inline constexpr int kRptSmlouvyReport = 1370;
inline constexpr int kRptZasobyReport = 1507;
