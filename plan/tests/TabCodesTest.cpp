/*
 * This test checks the fixed code lists in both directions, from code to text and from text to
 * code. A code is the zero-based position of its text, so a table of the expected texts in order
 * is enough to check each list. The functions that fill plain string lists are checked at the end.
 */
#include "plan/overview/TabCodes.h"

#include "framework/platform/values/PseudoNull.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(TabCodesTest, EachCodeHasItsTextAndOnlyItsExactTextHasTheCode)
{
    const struct
    {
        CCodeList codes;
        QStringList texts;
    } cases[] = {
        {CTabColAlign(), {u"Vlevo"_s, u"Uprostřed"_s, u"Vpravo"_s}},
        {CTabFilterCond(), {u"= někde"_s, u"= počátek"_s, u"= zcela"_s, u"<>"_s, u"> "_s, u"< "_s, u">="_s, u"<="_s}},
        {CTabFilterJoin(), {u"Současně"_s, u"Nebo"_s}},
        {CTabSortDirect(), {u"Vzestupně"_s, u"Sestupně"_s}},
        {CDocumentKindTexts(), {u"Nový"_s, u"Storno"_s, u"Opravný"_s}},
        {CTransferStateTexts(), {u"Vloženo"_s, u"Připraveno"_s, u"Nelze zaslat"_s, u"Zasláno"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.join(u',').toStdString());
        for (long code = 0; code < long(c.texts.size()); ++code) {
            EXPECT_EQ(c.codes.CodeListTextAt(code), c.texts[code]);
            EXPECT_EQ(c.codes.CodeListIndexOf(c.texts[code]), code);
        }
        // The three values are the NULL marker and the nearest numbers outside the range, such as
        // -1 and 3 for a list of three texts. Each has to give an empty text.
        for (const long outside : {kPseudoNullLong, -1L, long(c.texts.size())})
            EXPECT_EQ(c.codes.CodeListTextAt(outside), QString()) << outside;
        EXPECT_EQ(c.codes.CodeListIndexOf(c.texts[0].toUpper()), kPseudoNullLong) << "letter case counts";
    }
    // The list holds "> " with a trailing blank, so the bare sign finds nothing and gives the NULL
    // marker.
    EXPECT_EQ(CTabFilterCond().CodeListIndexOf(u">"_s), kPseudoNullLong) << "the operators keep their blank";
    QStringList texts;
    FillTransferStateTexts(texts);
    EXPECT_EQ(texts.value(2), u"Nelze zaslat"_s);
    // The same list is used again on purpose: exactly three texts afterwards show that filling
    // replaces the old content and does not append to it.
    FillDocumentKindTexts(texts);
    EXPECT_EQ(texts, (QStringList{u"Nový"_s, u"Storno"_s, u"Opravný"_s}));
}

} // namespace ZYR_UNITY_ID
} // namespace
