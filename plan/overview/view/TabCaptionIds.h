#pragma once

// The general overview's captions: its source list's name, and the columns of its three lists of definition rows,
// each list with its own ids.
inline constexpr int kCapNazTab = 4969;
inline constexpr int kCapColSloupec = 4970;
inline constexpr int kCapColSirka = 4971;
inline constexpr int kCapColZarovnani = 4972;
inline constexpr int kCapColPorCis = 4973;
inline constexpr int kCapColVlastni = 4974;
inline constexpr int kCapFilterSloupec = 4975;
inline constexpr int kCapFilterPodminka = 4976;
inline constexpr int kCapFilterHodnota = 4977;
inline constexpr int kCapFilterSpojeni = 4978;
inline constexpr int kCapFilterPorCis = 4979;
inline constexpr int kCapSortSloupec = 4980;
inline constexpr int kCapSortSmer = 4981;
inline constexpr int kCapSortPorCis = 4982;

// The pages of the overview chapter's form, one for each kind of definition row and one for how it shows.
inline constexpr int kCapSloupce = 3253;
inline constexpr int kCapVyber = 3254;
inline constexpr int kCapPoradi = 3255;
inline constexpr int kCapZobrazeni = 3256;
