#pragma once

#include <string_view>

// Czech alphabetical order for the database's text columns. Levels, each consulted only when all
// earlier ones tie over the whole texts:
// 1. base letters: blanks and punctuation (by code point) < digits < a b c č d e f g h ch i j k l m
//    n o p q r ř s š t u v w x y z ž < characters of other scripts (by code point of the lower case);
//    "ch" in any case is one letter, other Latin letters with diacritics count as their base letter;
// 2. diacritics: none < acute < caron < ring (á ď é ě í ň ó ť ú ů ý) < other diacritics;
// 3. case: lower before upper; ch < cH < Ch < CH;
// 4. the UTF-8 bytes, so that only identical texts compare equal.
namespace CzechCollation {

inline constexpr char kName[] = "CZECH";

// Negative, zero or positive as a sorts before, with or after b. Allocates nothing.
int Compare(std::string_view a, std::string_view b);

} // namespace CzechCollation
