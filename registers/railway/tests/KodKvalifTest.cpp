/*
 * Checks the code table of CKodKvalif without a database: which groups a code belongs to, and how
 * codes and their texts translate into each other. Both tests only query a constant object, so
 * they depend on no order or shared state.
 */
#include "registers/railway/KodKvalif.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Each code is in the groups its flags name, and in no other; a code is compared whole.
TEST(KodKvalifTest, EachGroupTakesItsCodesComparedWhole)
{
    const CKodKvalif codes;
    // One letter for each group, A for a member and N for none: "24" with NAAANNNN is in Zastavka,
    // Odbocka and Nakladiste only. The last rows are near misses of "29", which must match
    // nothing.
    const struct
    {
        QString code;
        QString groups; // Vyhybna, Zastavka, Odbocka, Nakladiste, Hradlo, Hlaska, OdbVlecky, BodVlecky
    } cases[] = {
        {u"11"_s, u"ANNNNNNN"_s},
        {u"29"_s, u"NNANNNAA"_s},
        {u"81"_s, u"NNNNNNNA"_s},
        {u"20"_s, u"NNANNNNN"_s},
        {u"24"_s, u"NAAANNNN"_s},
        {u"38"_s, u"NANAANNN"_s},
        {u"44"_s, u"NANANANN"_s},
        {u"52"_s, u"NANANNNN"_s},
        {u"65"_s, u"NANNNNNN"_s},
        // 31 has no text but is a block post.
        {u"31"_s, u"NNNNANNN"_s},
        {u"01"_s, u"NNNNNNNN"_s},
        {u"66"_s, u"NNNNNNNN"_s},
        {u"91"_s, u"NNNNNNNN"_s},
        {QString(), u"NNNNNNNN"_s},
        {u"29 "_s, u"NNNNNNNN"_s},
        {u"2"_s, u"NNNNNNNN"_s},
        {u"029"_s, u"NNNNNNNN"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        QString groups;
        // The calls must stay in the order of the letters in the groups field, as the result is
        // compared by position.
        for (const bool in :
             {codes.IsVyhybna(c.code), codes.IsZastavka(c.code), codes.IsOdbocka(c.code), codes.IsNakladiste(c.code),
              codes.IsHradlo(c.code), codes.IsHlaska(c.code), codes.IsOdbVlecky(c.code), codes.IsBodVlecky(c.code)})
            groups += in ? u'A' : u'N';
        EXPECT_EQ(groups.toStdString(), c.groups.toStdString());
    }
}

TEST(KodKvalifTest, TextsAndCodesTranslateOnlyWholeEntries)
{
    const CKodKvalif codes;
    EXPECT_EQ(codes.GetCount(), 50);
    EXPECT_EQ(codes.GetText(u"32"_s), u"32-hradlo a nákladiště"_s);
    EXPECT_EQ(codes.GetText(u"99"_s), QString());
    EXPECT_EQ(codes.GetText(QString()), QString());
    // Code 31 belongs to a group yet has no text, so an empty text does not mean that a code is in
    // no group.
    EXPECT_EQ(codes.GetText(u"31"_s), QString());
    EXPECT_EQ(codes.GetCode(u"21-odbočka"_s), u"21"_s);
    EXPECT_EQ(codes.GetCode(u"21"_s), QString());
    // The capital letter alone makes the text unknown: the comparison is case-sensitive.
    EXPECT_EQ(codes.GetCode(u"21-Odbočka"_s), QString());
}

} // namespace ZYR_UNITY_ID
} // namespace
