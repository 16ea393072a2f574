#pragma once

// The chapter data lists head the registers' columns as the registers' own lists do; these are the captions whose
// ids no shared header names. Their texts are the registers'.
inline constexpr int kCapIdeOrg = 4185;
inline constexpr int kCapIco = 4150;
inline constexpr int kCapDic = 4111;
inline constexpr int kCapMistoOrg = 4616;
inline constexpr int kCapIdeTpOpa = 4201;
inline constexpr int kCapNazTpOpa = 4569;
inline constexpr int kCapNazPracov = 4538;
inline constexpr int kCapPopisBudovy = 4857;
inline constexpr int kCapOrgZpracovatele = 4534;
inline constexpr int kCapIdeSmlouvy = 4200;
inline constexpr int kCapNazSmlouvy = 4563;
inline constexpr int kCapOrgPosk = 4520;
inline constexpr int kCapOrgPrij = 4522;
inline constexpr int kCapDatUzavreni = 4087;
inline constexpr int kCapDatUkonceni = 4085;
inline constexpr int kCapMistoUzavreni = 4408;
inline constexpr int kCapOsobyPosk = 4723;
inline constexpr int kCapOsobyPrij = 4724;
inline constexpr int kCapPredmetSmlouvy = 4720;
inline constexpr int kCapAnotaceSmlouvy = 4005;

// The chapter data lists' own captions (rows of the module's captions).
inline constexpr int kCapPorCisKpData = 4670;
inline constexpr int kCapLogStat = 4278;
inline constexpr int kCapLogKraj = 4234;
inline constexpr int kCapNazKodJmenovky = 4489;
inline constexpr int kCapUzivText = 5117;
