/*
 * Checks how a message list numbers, styles and copies its entries. Texts flattens a list into
 * strings, so that breaks, wording and bold are compared together.
 */
#include "framework/util/ZyrMessages.h"

#include "framework/util/tests/ZyrTestPrint.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

QStringList Texts(const CZyrMessages& messages)
{
    QStringList texts;
    // "|" marks an entry that opens a paragraph, "+" one that continues it, and a star ends a bold
    // one.
    for (qsizetype i = 0; i < messages.GetSize(); ++i)
        texts << (messages[i].m_nNewParagraph ? "|" : "+") + messages[i].m_strText + (messages[i].m_bBold ? "*" : "");
    return texts;
}

TEST(ZyrMessages, NumberingCountsTheCountedEntries)
{
    CZyrMessages messages;
    messages.AddNumbered("a");
    messages.AddNumbered("b");
    messages.AddEmptyLine();
    messages.AddUncounted("note");
    messages.AddNumbered("c");
    messages.AddNumberedBold("d");
    messages.Append("tail");
    EXPECT_EQ(messages.GetCount(), 4);
    messages.ResetCount();
    messages.AddNumbered("e");
    // AddNumberedBold makes two entries, the bold number and the plain text after it. "note" and
    // "tail" take no number.
    EXPECT_EQ(S(Texts(messages).join(',')), "|1. a,|2. b,|,|note,|3. c,|4. *,+d,+tail,|1. e");
}

TEST(ZyrMessages, MessagesAreCopiedWithTheirStyle)
{
    CZyrMessages messages;
    CZyrMessage big("big");
    big.m_bBold = true;
    big.m_nFontSize = 40;
    messages.AddMessage(big);
    messages.AppendMessage(big);
    // Adding an element of the same list while it grows must copy it first.
    for (int i = 0; i < 100; ++i)
        messages.AddMessage(messages[0]);
    EXPECT_EQ(messages.GetSize(), 102);
    EXPECT_EQ(messages[101].m_nFontSize, 40);
    EXPECT_EQ(S(messages[101].m_strText), "big");
    EXPECT_EQ(messages[1].m_nNewParagraph, 0);
    EXPECT_TRUE(messages[1].m_bBold);
    // The first message and its 100 copies count; the appended one does not.
    EXPECT_EQ(messages.GetCount(), 101);
}

} // namespace ZYR_UNITY_ID
} // namespace
