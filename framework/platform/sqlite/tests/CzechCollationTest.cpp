#include "framework/platform/sqlite/CzechCollation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

TEST(CzechCollationTest, OrdersPairs)
{
    struct Case
    {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"", "a"},
        {"", " "},
        // The alphabet: č, ř, š, ž are letters of their own right after their base letter.
        {"cukr", "čaj"},
        {"cz", "č"},
        {"čaj", "dům"},
        {"rz", "ř"},
        {"ř", "s"},
        {"sz", "š"},
        {"zz", "ž"},
        // "ch" is one letter between h and i, whatever its case.
        {"hrad", "chata"},
        {"hz", "ch"},
        {"cz", "ch"},
        {"ci", "cha"},
        {"chléb", "izba"},
        {"Hz", "CHa"},
        {"chz", "i"},
        // Acute, caron and ring decide only when the letters tie over the whole text.
        {"dum", "dům"},
        {"dům", "dumka"},
        {"Čáp", "čapka"},
        {"e", "é"},
        {"é", "ě"},
        {"u", "ú"},
        {"ú", "ů"},
        {"n", "ň"},
        {"ťa", "tb"},
        {"A", "á"},
        {"á", "Ú"},
        // Case comes third, lower first.
        {"a", "A"},
        {"kůň", "KŮŇ"},
        {"chléb", "cHléb"},
        {"cHléb", "Chléb"},
        {"Chléb", "CHLÉB"},
        // Blanks and punctuation before digits, digits before letters.
        {" ", "!"},
        {"~", "0"},
        {"9", "a"},
        {"a b", "ab"},
        {"a-b", "a1"},
        {"10", "9a"},
        {"\xE2\x80\x9E", "0"},
        {"\xC2\xA0", "1"},
        // Other Latin letters with diacritics sort as their base letter, after the Czech variants.
        {"ä", "b"},
        {"á", "ä"},
        {"ć", "č"},
        {"ŕ", "ř"},
        {"ô", "p"},
        // Other scripts after ž, case still third.
        {"žžž", "ß"},
        {"žluť", "жук"},
        {"жук", "Жук"},
        {"Жук", "жука"},
        {"α", "ж"},
        // Texts equal at every level still differ in their bytes.
        {"ü", "ǖ"},
        // Long shared beginnings: the difference after them, and the walk resuming at the start of
        // the character or of the "ch" that straddles the shared bytes.
        {"5D1C2A3B-0000-4000-8000-00000000000A", "5D1C2A3B-0000-4000-8000-00000000000B"},
        {"5D1C2A3B-0000-4000-8000-0000000000F0", "5D1C2A3B-0000-4000-8000-000000000100"},
        {"abcdefghij", "abcdefghijk"},
        {"abcdefgci", "abcdefgch"},
        {"abcdefghijklmnoci", "abcdefghijklmnoch"},
        {"abcdefgž", "abcdefgŽ"},
        {"abcdefghijklmnož", "abcdefghijklmnoŽ"},
    };
    for (const Case& c : cases) {
        EXPECT_LT(CzechCollation::Compare(c.before, c.after), 0) << c.before << " < " << c.after;
        EXPECT_GT(CzechCollation::Compare(c.after, c.before), 0) << c.after << " > " << c.before;
    }
}

TEST(CzechCollationTest, OnlyIdenticalTextsAreEqual)
{
    for (const char* text : {"", "chléb", "CHLÉB", "Příliš žluťoučký kůň", "a\xFF"}) {
        EXPECT_EQ(CzechCollation::Compare(text, text), 0) << text;
    }
}

TEST(CzechCollationTest, StrayBytesSortAsCharactersOfTheirOwn)
{
    // A stray byte must not pass for the Latin-1 letter with the same value (0xE1 is "á").
    EXPECT_NE(CzechCollation::Compare("\xE1", "á"), 0);
    EXPECT_LT(CzechCollation::Compare("\xE1", "a"), 0);
    // A truncated sequence at the end still compares, byte by byte.
    EXPECT_LT(CzechCollation::Compare("ab\xC5", "abc"), 0);
}

TEST(CzechCollationTest, SortsAList)
{
    const std::vector<std::string> expected = {
        "",      "12 Opavská", "9. května", "Adam",  "cukr", "Čáp",   "Čapek",  "čapka",
        "dum",   "dům",        "Dům",       "dumka", "hrad", "Hrad",  "chata",  "chléb",
        "Chléb", "CHLÉB",      "Izba",      "Řeka",  "sad",  "Šárka", "Žižkov", "Ωmega",
    };
    std::vector<std::string> sorted = expected;
    std::mt19937 random(20402);
    std::shuffle(sorted.begin(), sorted.end(), random);
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return CzechCollation::Compare(a, b) < 0; });
    EXPECT_EQ(sorted, expected);
}

} // namespace ZYR_UNITY_ID
} // namespace
