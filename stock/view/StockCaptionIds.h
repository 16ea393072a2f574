#pragma once

// Caption ids of the stock module's columns and fields (the rows of StockCaptions.inc) that more than one of its files
// name. A caption is named after the column it heads.
inline constexpr int kCapDruhZasob = 4121;
inline constexpr int kCapEvidSklad = 4126;
inline constexpr int kCapEvidInventSkup = 4223;
inline constexpr int kCapNaStavu = 4281;
inline constexpr int kCapNazEvidInventSkup = 4479;
inline constexpr int kCapZEvidInventSkup = 4903;
inline constexpr int kCapOchrPred = 5097;
inline constexpr int kCapOchrPreb = 5098;
inline constexpr int kCapNazOrgStruktPob = 5298;
inline constexpr int kCapJeArchiv = 4226;
inline constexpr int kCapSymZdroje = 4801;
inline constexpr int kCapKraj = 5285;

// The register copy's columns, for its import lists and its reference forms.
inline constexpr int kCapSkpZepo = 5171;
inline constexpr int kCapCenIndexZepo = 5172;
inline constexpr int kCapIdeEvidSkladuZepo = 5173;
inline constexpr int kCapNazProstrZepo = 5174;
inline constexpr int kCapNazProstrRef = 5175;
inline constexpr int kCapMJZepo = 5176;
inline constexpr int kCapMnoZepo = 5177;
inline constexpr int kCapCenJednZepo = 5178;
inline constexpr int kCapPkwZepo = 5179;
inline constexpr int kCapCndZepo = 5180;
inline constexpr int kCapJkpovZepo = 5181;
inline constexpr int kCapMJManZepo = 5182;
inline constexpr int kCapMJPomZepo = 5183;
inline constexpr int kCapKoefManZepo = 5184;
inline constexpr int kCapKoefPomZepo = 5185;
inline constexpr int kCapUctSkupZepo = 5186;
inline constexpr int kCapCzCpaZepo = 5189;
inline constexpr int kCapRezortRef = 5204;
inline constexpr int kCapDruhZasobRef = 5205;

// The code columns of the stock's code-list combos.
inline constexpr int kCapKodUctSkup = 4339;
inline constexpr int kCapKodDuvodu = 4316;
