#pragma once

#include <optional>
#include <string_view>

// The LIKE of the embedded database: SQLite's own folds ASCII letters only, so 'čaj' would not
// find "ČAJ". Texts and patterns are UTF-8.
namespace UnicodeLike {

// True when the whole text matches the pattern: '%' stands for any run of characters, '_' for one
// character, and every other character matches itself under Unicode simple case folding. The escape
// character, when given, makes the pattern character after it literal; a pattern ending in it
// matches nothing. Runs in time proportional to the product of the lengths at worst.
bool Matches(std::string_view pattern, std::string_view text, std::optional<char32_t> escape = std::nullopt);

} // namespace UnicodeLike
