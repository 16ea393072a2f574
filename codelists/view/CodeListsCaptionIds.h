#pragma once

// Caption ids of the code lists module's columns and fields (the rows of CodeListsCaptions.inc) that its lists, forms
// and members name, and the registers above it for the code lists' columns. A caption is named after the column it
// heads, or after its text where columns share a name.
inline constexpr int kCapZkratkaMJ = 4175;
inline constexpr int kCapIdeNd = 4179;
inline constexpr int kCapIdeObce = 4181;
inline constexpr int kCapIdeOrp = 4187;
inline constexpr int kCapIdeRadyVozu = 4194;
inline constexpr int kCapIdeUcelUziti = 4207;
inline constexpr int kCapKodKraje = 4314;
inline constexpr int kCapKodOkresu = 4315;
inline constexpr int kCapKodMJ = 4324;
inline constexpr int kCapKodRezortu = 4330;
inline constexpr int kCapKodUrovne = 4341;
inline constexpr int kCapNazKraje = 4464;
inline constexpr int kCapNazOkresu = 4465;
inline constexpr int kCapNazDruhZasob = 4473;
inline constexpr int kCapNazMJ = 4503;
inline constexpr int kCapNazNd = 4505;
inline constexpr int kCapNazObce = 4509;
inline constexpr int kCapNazObceSRp = 4535;
inline constexpr int kCapNazRezortu = 4551;
inline constexpr int kCapNazSluzby = 4562;
inline constexpr int kCapNazUcelUziti = 4593;
inline constexpr int kCapRezort = 4735;
inline constexpr int kCapToNariz = 4810;
inline constexpr int kCapToNcrs = 4811;
inline constexpr int kCapToNormy = 4813;
inline constexpr int kCapToOrgan = 4814;
inline constexpr int kCapToProvadi = 4815;
inline constexpr int kCapToSpolup = 4816;
inline constexpr int kCapToStav = 4817;
inline constexpr int kCapIdeCzCpa = 5023;
inline constexpr int kCapNazCzCpa = 5024;
inline constexpr int kCapIdeNomen = 5254;
inline constexpr int kCapNazNomen = 5255;
inline constexpr int kCapPorTpOpa = 5436;
inline constexpr int kCapSkupTpOpa = 5437;
inline constexpr int kCapOdpovednostNd = 5674;
