#pragma once

// The item data of the main-tree items of the notification, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemVytvoritVyrozumeni = 2596;
inline constexpr long kItemPrehledVyrozumeni = 2597;
inline constexpr long kItemZpravyServeru = 2598;
inline constexpr long kItemPrehledHlaseni = 2599;
inline constexpr long kItemMobilniZdroje = 2612;
inline constexpr long kItemSkupinyMobilnichZdroju = 2613;
inline constexpr long kItemPoziceMobilnichZdroju = 2614;
inline constexpr long kItemAktivacniKodyVyrozumeni = 2621;
inline constexpr long kItemAktivacniKodyReseni = 2622;
inline constexpr long kItemProvedeneAktivace = 2623;
inline constexpr long kItemUkolyZaslaneZdrojumSil = 2624;
inline constexpr long kItemPlneniUkoluZdrojuSil = 2625;
inline constexpr long kItemSpojenyPrehledZprav = 2659;
inline constexpr long kItemStatistikaZpravPodleKontaktu = 2660;
inline constexpr long kItemPodrizeneZdrojeSil = 2683;
inline constexpr long kItemSituacniSablony = 2684;
inline constexpr long kItemSituacniParametry = 2685;
