/*
 * Checks that upper and lower case mapping agree in both directions on Czech, Cyrillic and Greek
 * text, and leave digits, punctuation and empty text alone.
 */
#include "framework/platform/sqlite/CaseMapping.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(CaseMappingTest, MapsEveryLetter)
{
    struct Case
    {
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"žluťoučký kůň úpěl ďábelské ódy", "ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"},
        {"řeka 12 – „šíře“", "ŘEKA 12 – „ŠÍŘE“"},
        {"жук αβγ", "ЖУК ΑΒΓ"},
        {"abc xyz 09 @[`{ ~", "ABC XYZ 09 @[`{ ~"},
        {"org 12", "ORG 12"},
        {"", ""},
    };
    // A row must map back to itself, so ß has no place in the table: its upper case SS lowers to
    // ss.
    for (const Case& c : cases) {
        EXPECT_EQ(CaseMapping::ToUpper(c.lower), QByteArray(c.upper)) << c.lower;
        EXPECT_EQ(CaseMapping::ToLower(c.upper), QByteArray(c.lower)) << c.upper;
    }
    // Full mappings may change the length.
    EXPECT_EQ(CaseMapping::ToUpper("straße"), QByteArray("STRASSE"));
}

} // namespace ZYR_UNITY_ID
} // namespace
