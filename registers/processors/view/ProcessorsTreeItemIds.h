#pragma once

// The item data of the main-tree items of the processors, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemResitel = 2552;
inline constexpr long kItemZpracovatel = 2610;
