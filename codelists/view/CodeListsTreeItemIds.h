#pragma once

// The item data of the main-tree items of the code lists, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemMerneJednotky = 2531;
inline constexpr long kItemCiselnikNezbytnychDodavek = 2533;
inline constexpr long kItemObce = 2535;
inline constexpr long kItemKatalogObrazku = 2536;
inline constexpr long kItemSkupinyOpatreni = 2538;
inline constexpr long kItemObceRozsirenouPusobnosti = 2542;
inline constexpr long kItemSeznamOpatreniNsrk = 2568;
inline constexpr long kItemCiselnikStatnichHmotnychRezerv = 2572;
inline constexpr long kItemZkratky = 2593;
inline constexpr long kItemKlasifikaceProdukceCzCpa = 2616;
inline constexpr long kItemSkupinyObrazku = 2617;
inline constexpr long kItemNomenklatura = 2667;
