#pragma once

// The item data of the main-tree items of the resources, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemKatalogVecnychProstredku = 2551;
inline constexpr long kItemSkupinyKrizovehoRizeni = 2563;
inline constexpr long kItemZdrojeVecnychProstredku = 2590;
inline constexpr long kItemZdrojeSil = 2591;
inline constexpr long kItemZdrojeSluzeb = 2592;
inline constexpr long kItemVozidlaZajmovaTechnika = 2631;
inline constexpr long kItemZdrojeVecnychProstredkuQmt = 2669;
inline constexpr long kItemZdrojeVecnychProstredkuZuka = 2696;
