/*
 * Gives names to the numeric ids of the risk module's captions and header strings, so that forms,
 * lists and combos in several files can head the same field with the same text. The texts
 * themselves are rows that RiskModule.cpp includes into kCaptions and hands to ZyrAddStringTable.
 * An id and its row therefore have to change together. The column ids run in ascending number
 * without repeats, which makes a taken number easy to spot; the two header groups at the end stand
 * outside that order.
 */
#pragma once

// The module's captions that lower layers name are named there.
#include "product/core/ids/QelCaptionIds.h"

// Caption ids of the risk module's columns and fields (the rows of RiskCaptions.inc and its form tabs) that more than
// one of its files or a higher module name. A caption is named after the column it heads.
inline constexpr int kCapTabDusledky = 3020;
inline constexpr int kCapTabOdpovednost = 3036;
inline constexpr int kCapTabPopisOhrozeni = 3044;
inline constexpr int kCapTabPriciny = 3050;
inline constexpr int kCapTabCelkoveHodnoceni = 3262;
// These four tab ids, 3283 to 3286, are consecutive, while the tabs above have scattered numbers,
// so no code can count from one tab id to the next.
inline constexpr int kCapTabRizika = 3283;
inline constexpr int kCapTabBudovy = 3284;
inline constexpr int kCapTabMapa = 3285;
inline constexpr int kCapTabDokumenty = 3286;
inline constexpr int kCapDopad = 4114;
inline constexpr int kCapIdeOpatreni = 4183;
inline constexpr int kCapMnoRok = 4434;
inline constexpr int kCapNazDusledku = 4474;
inline constexpr int kCapNazDuslSkup = 4475;
inline constexpr int kCapNazLikvOpatreni = 4497;
inline constexpr int kCapNazOhrozeni = 4511;
inline constexpr int kCapNazPrevOpatreni = 4542;
inline constexpr int kCapNazPriciny = 4543;
inline constexpr int kCapNazRizMista = 4552;
inline constexpr int kCapNazShpUseku = 4558;
// The threat type's combo spec in RiskCb.h passes this number, 4576, as a literal, so a change
// here has to be made there too.
inline constexpr int kCapTypOhrozeni = 4576;
inline constexpr int kCapNazZachOpatreni = 4601;
inline constexpr int kCapPopisDusledku = 4657;
inline constexpr int kCapPlocha = 4658;
inline constexpr int kCapPopisPriciny = 4665;
inline constexpr int kCapPopisRizMista = 4666;
// CDuslSkupList writes its order column's caption as the literal 4671, so this id and that number
// change together. kCapPorOhrozSkup (4929) and kCapPorRizMistaSkup (5249) are tied to their lists
// in the same way.
inline constexpr int kCapPorDuslSkup = 4671;
inline constexpr int kCapPravdPriciny = 4717;
inline constexpr int kCapPrijimOpatreni = 4725;
inline constexpr int kCapMnoBudovy = 4926;
inline constexpr int kCapDopadPrum = 4927;
inline constexpr int kCapNazOhrozSkup = 4928;
inline constexpr int kCapPorOhrozSkup = 4929;
inline constexpr int kCapNazKoefDopad = 4931;
inline constexpr int kCapKoefDopad = 4932;
inline constexpr int kCapNazKoefNas = 4933;
inline constexpr int kCapNazKoefDel = 4934;
inline constexpr int kCapDopadPriciny = 4946;
inline constexpr int kCapIdeOhrozeni = 4947;
inline constexpr int kCapIdeShpBod = 4960;
inline constexpr int kCapIdeShpPlochy = 4961;
inline constexpr int kCapJeXYBod = 4962;
inline constexpr int kCapJeXYPlochy = 4963;
// In this pair the Ohrozujici id comes first, 4965 before 4966; in the pairs from 5463 to 5470 the
// Ohrozene id comes first. Code must name the id it wants and not reckon one side from the other.
inline constexpr int kCapNazBudovyOhrozujici = 4965;
inline constexpr int kCapNazBudovyOhrozene = 4966;
inline constexpr int kCapKodKoef = 4983;
inline constexpr int kCapOhrozPric = 4984;
inline constexpr int kCapOhrozDusl = 4985;
inline constexpr int kCapOhrozBud = 4986;
inline constexpr int kCapUrovRizRokVetsi = 5038;
inline constexpr int kCapUrovRizDenVetsi = 5039;
inline constexpr int kCapIndexRizika = 5040;
inline constexpr int kCapTextRizOhrozDusl = 5041;
inline constexpr int kCapTextRizOhrozeni = 5042;
inline constexpr int kCapTextRizRizMista = 5043;
inline constexpr int kCapUrovRizRok = 5044;
inline constexpr int kCapUrovRizDen = 5045;
inline constexpr int kCapHodnoceniRizika = 5046;
inline constexpr int kCapDopadSum = 5047;
inline constexpr int kCapUrovRizRokSum = 5048;
inline constexpr int kCapUrovRizDenSum = 5049;
inline constexpr int kCapNazMnoRok = 5050;
inline constexpr int kCapJeKritInfra = 5095;
inline constexpr int kCapNazRizMistaSkup = 5248;
inline constexpr int kCapPorRizMistaSkup = 5249;
inline constexpr int kCapJeDoc = 5250;
inline constexpr int kCapIdeShpUseku = 5251;
inline constexpr int kCapJeXYUseku = 5252;
inline constexpr int kCapNazKoefSkup = 5459;
inline constexpr int kCapDopadVyp = 5460;
inline constexpr int kCapJeCalcDuslNasl = 5461;
inline constexpr int kCapJeDopadPrum = 5462;
inline constexpr int kCapNazOrpOhrozene = 5463;
inline constexpr int kCapNazOrpOhrozujici = 5464;
inline constexpr int kCapMistoOhrozene = 5465;
inline constexpr int kCapMistoOhrozujici = 5466;
inline constexpr int kCapPscOhrozene = 5467;
inline constexpr int kCapPscOhrozujici = 5468;
inline constexpr int kCapUliceOhrozene = 5469;
inline constexpr int kCapUliceOhrozujici = 5470;

// The header of the buildings list from a threat's map area.
inline constexpr int kStrMapBudovyTitle = 3245;
inline constexpr int kStrMapBudovySubtitle = 3246;

// The headers of the persons wizard's pages.
inline constexpr int kStrMapOsobyTitle = 3231;
inline constexpr int kStrMapOsobyAdd = 3232;
inline constexpr int kStrMapOsobyList = 3233;
inline constexpr int kStrMapOsobyQuery = 3234;
inline constexpr int kStrMapOsobySel = 3235;
inline constexpr int kStrMapOsobyTyp = 3236;
