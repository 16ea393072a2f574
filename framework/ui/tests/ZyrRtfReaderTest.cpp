/*
 * Feeds RTF snippets and one fixture to CZyrRtfReader::Read and checks the QTextDocument it fills:
 * text, character formats, paragraph formats and list membership. Text-only tests are tables of
 * TextCase rows run by ExpectParagraphs, which gives each row a new document and compares it as
 * flattened by Paragraphs. Format tests find a fragment by its text with FormatOf or a paragraph
 * by its number with BlockAt, then compare Qt properties. Expected lengths rest on 1440 twips and
 * 96 pixels to the inch, so 15 twips make a pixel; font sizes in RTF are half-points.
 */
#include "framework/ui/richtext/ZyrRtfReader.h"

#include "framework/ui/tests/ZyrRtfTestData.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>
#include <span>

namespace {
namespace ZYR_UNITY_ID {

// One row of a text-only test: `rtf` goes in, `text` is the whole document as Paragraphs renders
// it, and `name` tells the rows apart in a failure message.
struct TextCase
{
    const char* name;
    QByteArray rtf;
    QString text;
};

// Paragraphs joined by "\n"; line breaks stay U+2028, so the two can be told apart.
QString Paragraphs(const QTextDocument& document)
{
    // Empty paragraphs count too, so a surplus one at the end shows up as a trailing "\n". That is
    // how the row for `a\par b\par` can tell the expected "a\nb" from a document with a third,
    // empty paragraph.
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts.join(u'\n');
}

QTextBlock BlockAt(const QTextDocument& document, int number)
{
    const QTextBlock block = document.findBlockByNumber(number);
    // Qt returns an invalid block for a number past the end. The check reports that without
    // stopping the test, and the caller goes on with the invalid block.
    EXPECT_TRUE(block.isValid()) << "no paragraph " << number;
    return block;
}

// The format of the fragment that holds the text; fails when the text is split across formats.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // The first match in document order wins, so the searched text has to be specific. A
            // short word is passed with its spaces, as in " u ", to keep it from matching inside a
            // longer one.
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
        }
    }
    // A non-fatal failure: the caller receives a default format, and its own comparisons may then
    // fail as well. The first message is the one that names the cause.
    ADD_FAILURE() << "no fragment holds " << text.toStdString();
    return QTextCharFormat();
}

QString Family(const QTextCharFormat& format)
{
    // value(0) yields an empty string when the format names no family, so a missing font shows as
    // a mismatch and not as an out-of-range access.
    return format.fontFamilies().toStringList().value(0);
}

void ExpectParagraphs(std::span<const TextCase> cases)
{
    for (const TextCase& c : cases) {
        QTextDocument document;
        // Read must return true for malformed rows as well: once the input is recognised as RTF,
        // damage further on shortens the text but does not turn the result into a failure.
        EXPECT_TRUE(CZyrRtfReader::Read(c.rtf, document)) << c.name;
        EXPECT_EQ(Paragraphs(document), c.text) << c.name;
    }
}

TEST(ZyrRtfReaderTest, RichEditDocumentReadsWithItsTextAndFormats)
{
    QTextDocument document;
    ASSERT_TRUE(CZyrRtfReader::Read(RtfFixture("richedit-czech.rtf"), document));

    EXPECT_EQ(Paragraphs(document), QStringLiteral("Povodňový plán\n"
                                                   "Obec Příbram má záplavové území u řeky a hráze.\n"
                                                   "Evakuace obyvatel\n"
                                                   "Zajištění pitné vody\n"
                                                   "Uzavření silnice\n"
                                                   "Ředitel krizového útvaru"));

    const QTextCharFormat title = FormatOf(document, QStringLiteral("Povodňový plán"));
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(Family(title), QStringLiteral("Arial"));
    EXPECT_EQ(title.fontPointSize(), 14.0);
    EXPECT_EQ(BlockAt(document, 0).blockFormat().alignment(), Qt::AlignHCenter);

    const QTextCharFormat plain = FormatOf(document, QStringLiteral("Obec "));
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_FALSE(plain.fontItalic());
    EXPECT_FALSE(plain.fontUnderline());
    // NoBrush means that no text colour was set at all, which differs from black. Text in the
    // automatic colour must stay this way to follow the palette it is shown with.
    EXPECT_EQ(plain.foreground().style(), Qt::NoBrush);
    EXPECT_EQ(Family(plain), QStringLiteral("Calibri"));
    EXPECT_EQ(plain.fontPointSize(), 11.0);
    EXPECT_EQ(BlockAt(document, 1).blockFormat().alignment(), Qt::AlignLeft);

    EXPECT_TRUE(FormatOf(document, QStringLiteral("Příbram")).fontItalic());
    EXPECT_FALSE(FormatOf(document, QStringLiteral(" má ")).fontItalic());
    EXPECT_TRUE(FormatOf(document, QStringLiteral("záplavové území")).fontUnderline());
    EXPECT_FALSE(FormatOf(document, QStringLiteral(" u ")).fontUnderline());
    EXPECT_EQ(FormatOf(document, QStringLiteral("řeky")).foreground().color(), QColor(255, 0, 0));
    const QTextCharFormat dam = FormatOf(document, QStringLiteral("hráze"));
    EXPECT_EQ(dam.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(dam.background().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatOf(document, QStringLiteral(".")).background().style(), Qt::NoBrush);

    // The three bullet paragraphs form one list; its text starts at \li720, 48 pixels.
    const QTextList* list = BlockAt(document, 2).textList();
    // Fatal, unlike the checks around it, because the lines below dereference the list.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
    // Qt adds a list's indent levels to the block's own margin. With level 0 the 48 pixels of the
    // left margin alone place the text; a level of 1 would push it one indent width further right.
    EXPECT_EQ(list->format().indent(), 0);
    EXPECT_EQ(list->count(), 3);
    // Comparing pointers proves that it is the same list object, not a second list that merely
    // looks alike.
    EXPECT_EQ(BlockAt(document, 4).textList(), list);
    EXPECT_EQ(BlockAt(document, 2).blockFormat().leftMargin(), 48.0);
    EXPECT_EQ(BlockAt(document, 2).blockFormat().textIndent(), 0.0);
    EXPECT_EQ(BlockAt(document, 1).textList(), nullptr);

    // The paragraph after the bullets must have left the list and carry its own indents. In twips
    // these 24, 48 and -12 pixels are 360, 720 and -180; the negative one hangs the first line out
    // to the left.
    const QTextBlock last = BlockAt(document, 5);
    EXPECT_EQ(last.textList(), nullptr);
    EXPECT_EQ(last.blockFormat().leftMargin(), 24.0);
    EXPECT_EQ(last.blockFormat().rightMargin(), 48.0);
    EXPECT_EQ(last.blockFormat().textIndent(), -12.0);
}

TEST(ZyrRtfReaderTest, TextCases)
{
    const TextCase cases[] = {
        {"unicode with fallback", R"({\rtf1 a\u269?b})", QStringLiteral("ačb")},
        {"unicode without fallback", R"({\rtf1\uc0 a\u269 b})", QStringLiteral("ačb")},
        {"two-byte fallback", R"({\rtf1\uc2 \u12354\'82\'a0x})", QStringLiteral("あx")},
        {"hex fallback", R"({\rtf1 \u8364\'80x})", QStringLiteral("€x")},
        {"surrogate pair in negative units", R"({\rtf1 \u-10179?\u-8704?})", QStringLiteral("😀")},
        {"fallback count ends with its group", R"({\rtf1 {\uc2 \u269??}\u269?x})", QStringLiteral("ččx")},
        {"default code page 1250", R"({\rtf1 \'e8\'9a\'d8})", QStringLiteral("čšŘ")},
        {"document code page", R"({\rtf1\ansi\ansicpg1251 \'c4\'e0})", QStringLiteral("Да")},
        {"font charset over code page",
         R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset238 Arial;}{\f1\fcharset204 Arial Cyr;}}\f0\'e8\f1\'e8})",
         QStringLiteral("čи")},
        {"double-byte code page", R"({\rtf1{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0\'82\'a0})", QStringLiteral("あ")},
        {"unknown starred group", R"({\rtf1 a{\*\unknown b{c}}d})", QStringLiteral("ad")},
        {"unknown word", R"({\rtf1\nosuchword a\foo12 b})", QStringLiteral("ab")},
        {"groups that are not text",
         R"({\rtf1{\info{\title T}}{\stylesheet{\s0 Normal;}}a{\pict\bin3 }{}}{\header h}b})", QStringLiteral("ab")},
        {"field shows its result", R"({\rtf1{\field{\*\fldinst{HYPERLINK "x"}}{\fldrslt{odkaz}}}{\field{\fldinst x}}})",
         QStringLiteral("odkaz")},
        {"escaped specials", R"({\rtf1 \\\{\}})", QStringLiteral("\\{}")},
        {"symbols", R"({\rtf1 a\~b\_c\emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})",
         QStringLiteral("a\u00A0b\u2011c—–‘’“”•")},
        {"line break and tab", R"({\rtf1 a\line b\tab c})", QStringLiteral("a\u2028b\tc")},
        {"final paragraph mark opens no paragraph", R"({\rtf1 a\par b\par})", QStringLiteral("a\nb")},
        {"empty paragraphs", R"({\rtf1 a\par\par\par b})", QStringLiteral("a\n\n\nb")},
        {"line feeds are no text", "{\\rtf1 a\r\nb\\\r\nc}", QStringLiteral("ab\nc")},
        {"table as tabs and rows",
         R"({\rtf1\trowd\cellx1000\cellx2000\cellx3000\pard\intbl A\cell B\cell\cell\row)"
         R"(\trowd\cellx1000\pard\intbl C\cell\row\pard D\par})",
         QStringLiteral("A\tB\t\nC\nD")},
        {"number stays as text", R"({\rtf1{\pntext\f0 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta .}}a\par})",
         QStringLiteral("1.\ta")},
        {"list number stays as text", R"({\rtf1{\listtext 2)\tab}\ls1 a\par})", QStringLiteral("2)\ta")},
        {"control character in a marker", R"({\rtf1{\pntext\u1?1.\tab}a\par})", QStringLiteral("1.\ta")},
    };
    ExpectParagraphs(cases);
}

TEST(ZyrRtfReaderTest, BulletsAreListsAndEndWithTheParagraphState)
{
    struct Case
    {
        const char* name;
        QByteArray rtf;
        QString text;
        std::vector<int> listOfBlock; // which list each paragraph is in, -1 for none
    };
    // A bullet belongs to the paragraph state, so it lasts until \pard. In the first row "b" has
    // no \pn group of its own and still joins the list of "a", while \pard takes "c" out. A
    // \listtext marker makes a bullet by its character, here \'b7 or a plain "o", whereas a number
    // such as "2)" stays text in TextCases. In the last row the \pard between two bullets
    // separates them into lists 0 and 1.
    const Case cases[] = {
        {"rich-edit bullets",
         R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}{\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}})"
         R"(\fi-360\li720 a\par{\pntext\f1\'B7\tab}b\par\pard c\par})",
         QStringLiteral("a\nb\nc"),
         {0, 0, -1}},
        {"office bullets",
         R"({\rtf1{\listtext\f1\'b7\tab}\ls1\fi-360\li720 a\par{\listtext o\tab}\ls1 b\par})",
         QStringLiteral("a\nb"),
         {0, 0}},
        {"bullet without a marker", R"({\rtf1{\*\pn\pnlvlblt}a\par})", QStringLiteral("a"), {0}},
        {"a paragraph between two lists",
         R"({\rtf1{\*\pn\pnlvlblt}a\par\pard b\par{\*\pn\pnlvlblt}c\par})",
         QStringLiteral("a\nb\nc"),
         {0, -1, 1}},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        CZyrRtfReader::Read(c.rtf, document);
        EXPECT_EQ(Paragraphs(document), c.text) << c.name;
        std::vector<const QTextList*> lists;
        std::vector<int> listOfBlock;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextList* list = block.textList();
            if (!list) {
                listOfBlock.push_back(-1);
                continue;
            }
            EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc) << c.name;
            // The bullet needs its hanging indent left of the text even when the RTF gives none.
            EXPECT_GE(block.blockFormat().leftMargin(), 24.0) << c.name;
            // Lists are numbered by first appearance, so the expected values need no pointers. For
            // {0, -1, 1} the first block adds its list at index 0, the second has none, and the
            // third brings an unknown pointer that lands at index 1.
            auto it = std::find(lists.begin(), lists.end(), list);
            if (it == lists.end())
                it = lists.insert(lists.end(), list);
            listOfBlock.push_back(static_cast<int>(it - lists.begin()));
        }
        EXPECT_EQ(listOfBlock, c.listOfBlock) << c.name;
    }
}

TEST(ZyrRtfReaderTest, FontTableNamesSizesAndScopes)
{
    QTextDocument document;
    // The name of \f0 holds escaped bytes that must be decoded with the font's own charset: under
    // 238, \'ec is "ě", \'e9 is "é" and \'ed is "í". No \f precedes "a", so its family can only
    // come from \deff1. \fs40 is 20 points and \fs16 is 8.
    CZyrRtfReader::Read(R"({\rtf1\deff1{\fonttbl{\f0\fcharset238 P\'eckn\'e9 p\'edsmo;}{\f1 Courier New;}})"
                        R"(a{\f0\fs40\b b}c\plain\fs16 d})",
                        document);
    EXPECT_EQ(Paragraphs(document), QStringLiteral("abcd"));
    // No \fs reads as RTF's 12 points; a group's formats end with it; \plain returns to \deff.
    EXPECT_EQ(Family(FormatOf(document, QStringLiteral("a"))), QStringLiteral("Courier New"));
    EXPECT_EQ(FormatOf(document, QStringLiteral("a")).fontPointSize(), 12.0);
    const QTextCharFormat b = FormatOf(document, QStringLiteral("b"));
    EXPECT_EQ(Family(b), QStringLiteral("Pěkné písmo"));
    EXPECT_EQ(b.fontPointSize(), 20.0);
    EXPECT_EQ(b.fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatOf(document, QStringLiteral("c")).fontWeight(), QFont::Normal);
    EXPECT_EQ(Family(FormatOf(document, QStringLiteral("c"))), QStringLiteral("Courier New"));
    EXPECT_EQ(FormatOf(document, QStringLiteral("d")).fontPointSize(), 8.0);
}

TEST(ZyrRtfReaderTest, AlignmentsAndTheirReset)
{
    QTextDocument document;
    // \par alone keeps the alignment, so \pard is what brings "d" back from justified to left. For
    // the last paragraph \li1500 gives 1500 / 15 = 100 pixels.
    CZyrRtfReader::Read(R"({\rtf1\qc a\par\qr b\par\qj c\par\pard d\par\ql\li1500 e})", document);
    const Qt::Alignment expected[] = {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify, Qt::AlignLeft, Qt::AlignLeft};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(BlockAt(document, i).blockFormat().alignment(), expected[i]) << i;
    EXPECT_EQ(BlockAt(document, 4).blockFormat().leftMargin(), 100.0);
}

TEST(ZyrRtfReaderTest, MalformedInputReadsWhatItCan)
{
    // Deep enough that a reader making one recursive call for each open group could run out of
    // stack.
    const QByteArray open(100000, '{');
    const QByteArray close(100000, '}');
    const TextCase cases[] = {
        {"missing closing braces", R"({\rtf1 {\b a)", QStringLiteral("a")},
        {"text after the closing brace", R"({\rtf1 a}}b)", QStringLiteral("a")},
        {"truncated control word", R"({\rtf1 a\)", QStringLiteral("a")},
        {"truncated hex", R"({\rtf1 a\'4)", QStringLiteral("a4")},
        {"hex without digits", R"({\rtf1 a\'zzb})", QStringLiteral("azzb")},
        {"truncated unicode", R"({\rtf1 a\u)", QStringLiteral("a")},
        {"unicode out of range", R"({\rtf1 a\u99999999999999?b})", QStringLiteral("ab")},
        {"huge numbers", R"({\rtf1\fs99999999999999999999 a\li-99999999999999999\f99999999999 b})",
         QStringLiteral("ab")},
        {"huge fallback count", R"({\rtf1\uc99999999 \u269 abcdefghijklmnopqrstuvwxyz})",
         QStringLiteral("čqrstuvwxyz")},
        {"binary beyond the end", R"({\rtf1 a\bin999999999 xyz})", QStringLiteral("a")},
        {"negative binary", R"({\rtf1 a\bin-5 b})", QStringLiteral("ab")},
        {"colour and font beyond their tables", R"({\rtf1{\colortbl;\red1\green2\blue3;}\cf99\highlight-4\f7 a})",
         QStringLiteral("a")},
        {"colour table without entries", R"({\rtf1{\colortbl}\cf1 a})", QStringLiteral("a")},
        {"unterminated font table", R"({\rtf1{\fonttbl{\f0 Arial)", QStringLiteral("")},
        {"star before a group", R"({\rtf1 a{\*{b}}c})", QStringLiteral("abc")},
        {"control characters", QByteArray("{\\rtf1 a\0\x01\x1f\tb}", 14), QStringLiteral("a\tb")},
        {"paragraph separator in unicode", R"({\rtf1 a\u8233?b})", QStringLiteral("a\u2028b")},
        {"deep nesting", "{\\rtf1 " + open + "x" + close + "y}", QStringLiteral("xy")},
        {"deep nesting never closed", "{\\rtf1 " + open + "x", QStringLiteral("x")},
        {"skipped group never closed", "{\\rtf1 a{\\*\\x " + open, QStringLiteral("a")},
    };
    ExpectParagraphs(cases);
}

TEST(ZyrRtfReaderTest, HugeParametersAreCapped)
{
    QTextDocument document;
    // Values are clamped, not dropped, and keep their sign. 1638 points are 3276 half-points, and
    // 2112 pixels are 31680 twips, or 22 inches.
    CZyrRtfReader::Read(R"({\rtf1\fs99999999999 a\li99999999\ri-99999999\par})", document);
    EXPECT_EQ(FormatOf(document, QStringLiteral("a")).fontPointSize(), 1638.0);
    EXPECT_EQ(BlockAt(document, 0).blockFormat().leftMargin(), 2112.0);
    EXPECT_EQ(BlockAt(document, 0).blockFormat().rightMargin(), -2112.0);
}

TEST(ZyrRtfReaderTest, WhatIsNotRtfLeavesTheDocumentEmpty)
{
    // The signature has to stand at the very start and be complete: a leading space or a cut-off
    // `{\rt` is enough to be refused.
    const QByteArray inputs[] = {"", "plain text", " {\\rtf1 a}", "{\\rt"};
    for (const QByteArray& input : inputs) {
        QTextDocument document;
        // Old content is put in first, so that an empty document afterwards proves that Read
        // cleared it even though it refused the input.
        document.setPlainText(QStringLiteral("old"));
        EXPECT_FALSE(CZyrRtfReader::Read(input, document)) << input.constData();
        EXPECT_TRUE(document.isEmpty()) << input.constData();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
