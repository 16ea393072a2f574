#pragma once

// The item data of the main-tree items of the organisations, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemCinnostiOrganizaci = 2502;
inline constexpr long kItemAdresarOrganizaci = 2541;
inline constexpr long kItemOrganizaceVSoucinnosti = 2545;
