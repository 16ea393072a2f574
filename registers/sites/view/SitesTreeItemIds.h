#pragma once

// The item data of the main-tree items of the sites, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemBudovyArealy = 2501;
inline constexpr long kItemNebezpecneLatky = 2534;
inline constexpr long kItemPracoviste = 2548;
inline constexpr long kItemUlozeniNebezpecnychLatek = 2576;
