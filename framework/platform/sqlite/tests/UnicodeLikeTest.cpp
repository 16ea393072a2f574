#include "framework/platform/sqlite/UnicodeLike.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {
namespace ZYR_UNITY_ID {

TEST(UnicodeLikeTest, Matches)
{
    struct Case
    {
        std::string pattern;
        std::string text;
        std::optional<char32_t> escape;
        bool matches;
    };
    const std::string many(2000, 'a');
    const Case cases[] = {
        // Case folding covers every letter, not only ASCII; diacritics still count.
        {"ŽLUŤ%", "žluťoučký kůň", {}, true},
        {"čaj", "ČAJ", {}, true},
        {"ČAJ", "čaj", {}, true},
        {"caj", "čaj", {}, false},
        {"%ŇA%", "Koňak", {}, true},
        {"ΣΑΣ", "σας", {}, true},
        {"жук", "ЖУК", {}, true},
        // Wildcards stand for whole characters, however many bytes they take.
        {"_aj", "čaj", {}, true},
        {"__aj", "čaj", {}, false},
        {"k_ň", "kůň", {}, true},
        {"%", "", {}, true},
        {"", "", {}, true},
        {"", "a", {}, false},
        {"_", "", {}, false},
        {"a%", "a", {}, true},
        {"%a", "ba", {}, true},
        {"%a", "ab", {}, false},
        {"a%%b", "ab", {}, true},
        {"%ab%c", "xabyabzc", {}, true},
        {"%ab%c", "xabyabz", {}, false},
        {"%aab", "aaab", {}, true},
        {"%a_c", "abcabc", {}, true},
        {"%a_c", "abcab", {}, false},
        // Many '%' over a long text: the answer, not the time, is what is checked here.
        {"%a%a%a%a%a%a%b", many, {}, false},
        {"%a%a%a%a%a%a%b", many + "b", {}, true},
        // The escape makes the next character literal, wildcards and the escape itself included.
        {"100\\%", "100%", U'\\', true},
        {"100\\%", "1000", U'\\', false},
        {"100%", "1000", U'\\', true},
        {"a\\_c", "abc", U'\\', false},
        {"a\\_c", "a_c", U'\\', true},
        {"a\\\\b", "a\\b", U'\\', true},
        {"\\Č%", "čaj", U'\\', true},
        {"abc\\", "abc", U'\\', false},
        {"abc\\", "abc\\", U'\\', false},
        {"a%%", "a%", U'%', true},
        {"a%%", "ab", U'%', false},
        {"ž%", "%", U'ž', true},
        {"ž%", "x", U'ž', false},
        // A stray byte is one character that matches only itself, not the Latin-1 letter of its value.
        {"a_b",
         "a\xFF"
         "b",
         {},
         true},
        {"\xFF", "ÿ", {}, false},
        {"\xFF", "\xFF", {}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeLike::Matches(c.pattern, c.text, c.escape), c.matches)
            << "'" << c.text.substr(0, 40) << "' LIKE '" << c.pattern << "'";
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
