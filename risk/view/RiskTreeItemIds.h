#pragma once

// The item data of the main-tree items of the risks, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemSkupinyDusledku = 2510;
inline constexpr long kItemDusledkyMU = 2511;
inline constexpr long kItemPricinyMU = 2549;
inline constexpr long kItemMistaVznikuMU = 2561;
inline constexpr long kItemSkupinyOhrozeni = 2588;
inline constexpr long kItemKoeficientyDopadu = 2615;
inline constexpr long kItemHodnoceniRizik = 2618;
inline constexpr long kItemRocniCetnosti = 2619;
inline constexpr long kItemSkupinyMistVzniku = 2661;
inline constexpr long kItemSkupinyKoeficientu = 2689;
