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

// The code columns of the stock's code-list combos.
inline constexpr int kCapKodUctSkup = 4339;
inline constexpr int kCapKodDuvodu = 4316;
