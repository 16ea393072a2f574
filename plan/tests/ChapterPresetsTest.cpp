#include "plan/kinds/KpTemplateItem.h"
#include "plan/outlines/KpTemplate.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A block in letters: the sixteen section flags, the twenty Log flags, JeSpojRadky and the five integers, "A" or
// "N" as stored, "." for an empty flag or an empty (null) integer.
std::string Letters(const CKpObjParam& block)
{
    std::string text;
    const auto flag = [&text](const QString& value) { text += value.isEmpty() ? "." : value.toStdString(); };
    for (const QString& value : block.m_strSectionFlags)
        flag(value);
    text += ' ';
    for (const QString& value : block.m_strLog)
        flag(value);
    text += ' ';
    flag(block.m_strJeSpojRadky);
    text += ' ';
    for (const long value : block.m_nInt)
        text += value == kPseudoNullLong ? "." : std::to_string(value);
    return text;
}

TEST(ChapterPresetsTest, EachPresetHoldsItsFlagsAndIntegers)
{
    // Section flags in the order JeOpaList JeSloList JeSloOdp JeUkoList JeUkoHarm JeSilyList JeSilyBil JeSilyHarm
    // JeProstrList JeProstrBil JeProstrHarm JeOpaOdp JeOpaPop JeOpaUko JeSloPop JeSloUko.
    const char* expected[] = {
        "AAAAAAAAAAAAAAAA .................... . .....", "AANANNNNNNNNAAAA NNN................. N .....",
        "AAAAAAANAANAAAAA NNN................. N .....", "AAAAANNNNNNAAAAA NNN................. N .....",
        "AAANNAAAAAAAANAN NNN................. N .....", "NNNANNANNANNNNNN NNN................. N .....",
        "AAAANNNNNNNAANAN ANA................. N .....", "................ AAAAAANNNNNNNNNNNNNN . 00000",
        "................ NNAAANNANNNNNNNNANNN . 20000", "................ NNNNNNNNNNNNNNNNANNN . 10000",
        "................ NNAAANNANNNNNNNNANNN . 20000", "................ NNNNNNNNNNNNNNNNANNN . 10000",
        "................ NNANANANANNNNNNNANNN . 30000", "................ NNANNNNNNNNNAANNANNN . 00000",
        "................ NNAAANNNNNNNNNNNANNN . 20000", "................ NNNNNNNNNNNNNNNNANNN . 10000",
        "................ NNANANANNNNNANNNANNN . 30000", "................ NNANNNNNNNNNAANNANNN . 00000",
    };
    static_assert(std::size(expected) == 18);
    for (int number = 1; number <= 18; ++number)
        EXPECT_EQ(Letters(CKpTemplate::GetPreset(number)), expected[number - 1]) << "preset " << number;
}

TEST(ChapterPresetsTest, AnItemKeepsItsOwnCopyOfTheBlock)
{
    CKpObjParam working = CKpTemplate::GetPreset(2);
    const CKpTiOpaAll first(QStringLiteral("I."), QStringLiteral("G-1"), QString(), working);
    working.m_strSectionFlags[0] = QStringLiteral("N");
    const CKpTiOpaAll second(QStringLiteral("II."), QStringLiteral("G-2"), QString(), working);
    EXPECT_EQ(first.GetParam().m_strSectionFlags[0], QStringLiteral("A"));
    EXPECT_EQ(second.GetParam().m_strSectionFlags[0], QStringLiteral("N"));
    EXPECT_EQ(CKpTemplate::GetPreset(2).m_strSectionFlags[0], QStringLiteral("A"));
}

} // namespace ZYR_UNITY_ID
} // namespace
