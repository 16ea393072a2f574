#pragma once

// The item data of the main tree's items that several modules name, named after their captions: the item of one
// module that another's branch or command opens, and the kinds of stock records the parameters read from the item
// that the user opened. An item only its module names is in that module's ids (<Module>TreeItemIds.h).
inline constexpr long kItemDokumenty = 2506;
inline constexpr long kItemDruhyZasob = 2509;
inline constexpr long kItemPredavaciProtokoly = 2513;
inline constexpr long kItemPrijmy = 2514;
inline constexpr long kItemVydeje = 2515;
inline constexpr long kItemUcetniPolozky = 2519;
inline constexpr long kItemOhrozeni = 2537;
inline constexpr long kItemProveditelnostOpatreni = 2539;
inline constexpr long kItemOpatreni = 2540;
inline constexpr long kItemRezorty = 2559;
inline constexpr long kItemSimulovaneMU = 2574;
inline constexpr long kItemSkutecneMU = 2575;
inline constexpr long kItemPrevody = 2626;
inline constexpr long kItemProvestImportDatZepo = 2634;
inline constexpr long kItemPrijmyQmt = 2664;
inline constexpr long kItemVydejeQmt = 2665;
inline constexpr long kItemUcetniPolozkyQmt = 2666;
