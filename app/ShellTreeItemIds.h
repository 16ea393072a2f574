#pragma once

// The item data of the main tree's items that the shell keeps itself, named after their captions.
inline constexpr long kItemDispecer = 2620;
inline constexpr long kItemZpravy = 2630;
inline constexpr long kItemZepo = 2632;
inline constexpr long kItemReferencniKatalogy = 2646;
inline constexpr long kItemBortek = 2706;
