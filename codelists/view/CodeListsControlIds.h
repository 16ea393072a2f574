#pragma once

// The control ids of the code lists' forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kIdeOrp = 6518;
inline constexpr int kIdeZkr = 6574;
inline constexpr int kNuts3KodCzNuts = 6890;
inline constexpr int kNuts4KodCzNuts = 6892;
inline constexpr int kKodMJ = 6904;
inline constexpr int kKodRezortu = 6924;
inline constexpr int kNaz2TpOpa = 7160;
inline constexpr int kNuts3NazCzNuts = 7163;
inline constexpr int kNuts4NazCzNuts = 7165;
inline constexpr int kNazDruhZasob = 7191;
inline constexpr int kNazMJ = 7262;
inline constexpr int kNazZkr = 7460;
inline constexpr int kPickNazNd = 7667;
inline constexpr int kPickIdeRadyVozu = 7723;
inline constexpr int kToNariz = 8022;
inline constexpr int kToNcrs = 8023;
inline constexpr int kToNormy = 8025;
inline constexpr int kToOrgan = 8027;
inline constexpr int kToPozn = 8029;
inline constexpr int kToProvadi = 8031;
inline constexpr int kToSpolup = 8033;
inline constexpr int kToStav = 8035;
inline constexpr int kSeznamOpatreni = 8556;
inline constexpr int kPickNazCzCpa = 8707;
inline constexpr int kNazObrSkup = 8719;
inline constexpr int kSeznamObrazku = 8720;
inline constexpr int kPickNazNomen = 8832;
inline constexpr int kPorTpOpa = 8976;
