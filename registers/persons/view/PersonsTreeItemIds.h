#pragma once

// The item data of the main-tree items of the persons, named after their captions; a template row or a
// tree item names the item that opens its template.
inline constexpr long kItemPersonalniAdresar = 2544;
