#pragma once

// The item data of the main-tree items of the railway, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemDopravny = 2507;
inline constexpr long kItemZeleznicniMosty = 2532;
inline constexpr long kItemTrate = 2570;
inline constexpr long kItemZeleznicniTunely = 2571;
inline constexpr long kItemTratoveUseky = 2577;
inline constexpr long kItemPrehledVlaku = 2579;
inline constexpr long kItemHnaciVozidla = 2580;
inline constexpr long kItemVozy = 2581;
inline constexpr long kItemDrziteleVozu = 2582;
inline constexpr long kItemTypyVozu = 2583;
inline constexpr long kItemVlecky = 2584;
