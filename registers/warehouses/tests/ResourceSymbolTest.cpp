/*
 * Checks, without a database, the symbol that an accounting group code yields. Each code goes
 * through both CKodUctSkup::GetSymbol and CRsEvidInventSkup::GetGroupSymbol, so the table shows
 * how the second relates to the first: a letter turns to upper case, and "-" becomes an empty
 * string.
 */
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "registers/warehouses/RsEvidInventSkup.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ResourceSymbolTest, AnAccountingGroupGivesItsLetterAndAnInventoryGroupItInUpperCase)
{
    struct CCase
    {
        long code;
        QString symbol;
        QString groupSymbol;
    };
    // Codes 17 and 18 mark the upper end of the list: 17 still has a letter, 18 yields an empty
    // string from both functions, as does the pseudo-null code.
    const std::vector<CCase> cases = {
        {.code = 1, .symbol = u"u"_s, .groupSymbol = u"U"_s},
        {.code = 9, .symbol = u"b"_s, .groupSymbol = u"B"_s},
        {.code = 14, .symbol = u"m"_s, .groupSymbol = u"M"_s},
        {.code = 17, .symbol = u"w"_s, .groupSymbol = u"W"_s},
        // "Nezařazeno" and the cancelled groups have no letter.
        {.code = 0, .symbol = u"-"_s, .groupSymbol = QString()},
        {.code = 5, .symbol = u"-"_s, .groupSymbol = QString()},
        {.code = 8, .symbol = u"-"_s, .groupSymbol = QString()},
        // Outside the list.
        {.code = 18, .symbol = QString(), .groupSymbol = QString()},
        {.code = kPseudoNullLong, .symbol = QString(), .groupSymbol = QString()},
    };
    for (const CCase& c : cases) {
        // Names the code in a failure message, since the cases share the same two expectations.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CKodUctSkup::GetSymbol(c.code), c.symbol);
        EXPECT_EQ(CRsEvidInventSkup::GetGroupSymbol(c.code), c.groupSymbol);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
