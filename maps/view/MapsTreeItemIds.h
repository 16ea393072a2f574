#pragma once

// The item data of the main-tree items of the maps, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemBody = 2524;
inline constexpr long kItemPlochy = 2525;
inline constexpr long kItemSkupinyMapovychObjektu = 2526;
inline constexpr long kItemUseky = 2527;
inline constexpr long kItemZakresy = 2529;
inline constexpr long kItemSkupinyZakresu = 2530;
inline constexpr long kItemMapoveProfily = 2543;
inline constexpr long kItemIkony = 2715;
