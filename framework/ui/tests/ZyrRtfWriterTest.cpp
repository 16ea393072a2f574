/*
 * Builds documents from RTF or through a QTextCursor, writes them with CZyrRtfWriter::Write, and
 * checks either the bytes or what CZyrRtfReader makes of them. Round trips compare original and
 * copy through Describe, which turns a document into lines of text and leaves out differences that
 * RTF cannot carry. A mistake shared by reader and writer would pass a round trip, so other tests
 * also compare parts of the output literally.
 */
#include "framework/ui/richtext/ZyrRtfWriter.h"

#include "framework/ui/richtext/ZyrRtfReader.h"
#include "framework/ui/tests/ZyrRtfTestData.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A bullet list as the format bar starts one: Qt's own list indent of one level.
void StartBulletList(QTextCursor& cursor)
{
    // createList makes the cursor's current block the first item. A later insertBlock() without a
    // format continues the list, while one given a fresh QTextBlockFormat leaves it.
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    cursor.createList(bullets);
}

QString Brush(const QBrush& brush)
{
    // An unset brush still reports black as its colour, so the style has to be asked first to keep
    // automatic text apart from text that is explicitly black.
    return brush.style() == Qt::NoBrush ? QStringLiteral("auto") : brush.color().name();
}

QString DescribeChars(const QTextDocument& document, const QTextCharFormat& format)
{
    // A format holds only what was set on it. Resolving against the document's default font fills
    // in the rest, so a run that inherits its family and size compares equal to one that states
    // them.
    const QFont font = format.font().resolve(document.defaultFont());
    return QStringLiteral("%1 %2pt%3%4%5 fg=%6 bg=%7")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? QStringLiteral(" bold") : QString())
        .arg(font.italic() ? QStringLiteral(" italic") : QString())
        .arg(font.underline() ? QStringLiteral(" underline") : QString())
        .arg(Brush(format.foreground()))
        .arg(Brush(format.background()));
}

// What a reader of the document sees, one line a paragraph and one a run of equally formatted text:
// fragments that Qt keeps apart for formats invisible in RTF are merged, and indents are compared
// where they put the text, whether the document says it with margins or indent levels.
std::string Describe(const QTextDocument& document)
{
    QStringList lines;
    // Only the preceding paragraph's list is remembered: " continued" marks an item of the same
    // list, and its absence shows where a new list starts, even one of the same style.
    const QTextList* previousList = nullptr;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const QTextList* list = block.textList();
        // One bullet can be placed in two ways. With Qt's default indent width of 40, a list level
        // of 1 and no margin gives 0 + 1 * 40, and level 0 with a 40 pixel margin gives 40 + 0 *
        // 40, so both print left=40.
        const int levels = format.indent() + (list ? list->format().indent() : 0);
        // Vertical flags are dropped, and a paragraph without any horizontal alignment counts as
        // left-aligned.
        Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
        if (alignment == Qt::Alignment())
            alignment = Qt::AlignLeft;
        QString listText = QStringLiteral("none");
        if (list)
            listText =
                QStringLiteral("style %1%2").arg(list->format().style()).arg(list == previousList ? " continued" : "");
        lines << QStringLiteral("paragraph align=%1 left=%2 right=%3 first=%4 list=%5")
                     .arg(int(alignment))
                     .arg(format.leftMargin() + levels * document.indentWidth())
                     .arg(format.rightMargin())
                     .arg(format.textIndent())
                     .arg(listText);
        previousList = list;
        QString runFormat;
        QString runText;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString chars = DescribeChars(document, it.fragment().charFormat());
            // A run is written out only when the format changes. Fragments "ab" and "cd" of equal
            // format followed by "e" in another give the runs "abcd" and "e"; the last one has no
            // change after it and is written after the loop. An empty paragraph leaves just its
            // paragraph line.
            if (chars != runFormat && !runText.isEmpty()) {
                lines << QStringLiteral("  [%1] %2").arg(runFormat, runText);
                runText.clear();
            }
            runFormat = chars;
            runText += it.fragment().text();
        }
        if (!runText.isEmpty())
            lines << QStringLiteral("  [%1] %2").arg(runFormat, runText);
    }
    return lines.join(u'\n').toStdString();
}

QTextDocument* ReadBack(const QByteArray& rtf, QTextDocument& document)
{
    EXPECT_TRUE(CZyrRtfReader::Read(rtf, document));
    // This is the caller's own document, not a new one to delete.
    return &document;
}

bool IsAscii(const QByteArray& bytes)
{
    // Where char is signed, a byte such as 0xE8 is negative and would pass the comparison without
    // the cast.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(ZyrRtfWriterTest, RichEditDocumentRoundTripsToTheSameDocument)
{
    QTextDocument original;
    ASSERT_TRUE(CZyrRtfReader::Read(RtfFixture("richedit-czech.rtf"), original));
    const QByteArray rtf = CZyrRtfWriter::Write(original);
    EXPECT_TRUE(IsAscii(rtf));

    QTextDocument copy;
    ReadBack(rtf, copy);
    EXPECT_EQ(Describe(copy), Describe(original));
    // Writing what was read back gives the same bytes: nothing drifts from one save to the next.
    EXPECT_EQ(CZyrRtfWriter::Write(copy), rtf);
}

TEST(ZyrRtfWriterTest, EditedDocumentRoundTripsToTheSameDocument)
{
    QTextDocument original;
    original.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    QTextCursor cursor(&original);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(16);
    title.setFontFamilies({QStringLiteral("DejaVu Serif")});
    cursor.insertText(QStringLiteral("Nadpis – Ř"), title);

    // Empty formats are passed on purpose: without them the new paragraph would inherit the
    // centring and the bold title format.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(QStringLiteral("2024 obyčejný"), QTextCharFormat());
    // In RTF one space after a control word is its delimiter, and digits directly after it are its
    // parameter. The text's own leading space therefore survives only if the writer adds another
    // before it.
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.insertText(QStringLiteral(" 3 kusy"), italic); // a space and a digit right after a control word
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    cursor.insertText(QStringLiteral("podtržení"), underline);
    QTextCharFormat red;
    red.setForeground(QColor(200, 0, 0));
    cursor.insertText(QStringLiteral("červená"), red);
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 255, 0));
    marked.setForeground(QColor(0, 0, 160));
    cursor.insertText(QStringLiteral("zvýraznění"), marked);
    cursor.insertText(QStringLiteral("\\{} Ж😀€\tpo tabulátoru\u2028nový řádek"), QTextCharFormat());

    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    StartBulletList(cursor);
    cursor.insertText(QStringLiteral("první"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("druhá"));

    // 30, 15 and 20 pixels are 450, 225 and 300 twips, so no rounding can blur the comparison.
    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignRight);
    indented.setLeftMargin(30);
    indented.setRightMargin(15);
    indented.setTextIndent(20);
    cursor.insertBlock(indented, QTextCharFormat());
    cursor.insertText(QStringLiteral("odsazený"));

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    // Inserted twice, so that the first justified paragraph stays empty and has to survive with
    // its alignment.
    cursor.insertBlock(justified, QTextCharFormat());
    cursor.insertBlock(justified, QTextCharFormat());
    cursor.insertText(QStringLiteral("do bloku"));

    QTextDocument copy;
    ReadBack(CZyrRtfWriter::Write(original), copy);
    EXPECT_EQ(Describe(copy), Describe(original));
}

TEST(ZyrRtfWriterTest, EscapesSpecialsAndWhatTheCodePageLacks)
{
    struct Case
    {
        QString text;
        QByteArray written;
    };
    const Case cases[] = {
        {QStringLiteral("a\\b"), R"(a\\b)"},           {QStringLiteral("{x}"), R"(\{x\})"},
        {QStringLiteral("čŘ"), R"(\'e8\'d8)"},         {QStringLiteral("€„“"), R"(\'80\'84\'93)"},
        {QStringLiteral("Ж"), R"(\u1046?)"},           {QStringLiteral("＄"), R"(\u-252?)"},
        {QStringLiteral("😀"), R"(\u-10179?\u-8704?)"}, {QStringLiteral("a\tb"), R"(a\tab b)"},
        {QStringLiteral("a\u2028b"), R"(a\line b)"},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        document.setPlainText(c.text);
        const QByteArray rtf = CZyrRtfWriter::Write(document);
        EXPECT_TRUE(rtf.contains(c.written)) << c.written.constData() << " not in " << rtf.constData();
        EXPECT_TRUE(IsAscii(rtf)) << rtf.constData();
        QTextDocument copy;
        ReadBack(rtf, copy);
        EXPECT_EQ(copy.begin().text(), c.text) << c.written.constData();
    }
}

TEST(ZyrRtfWriterTest, BulletsAreWrittenAsTheRichEditWritesThem)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Calibri"), 12));
    QTextCursor cursor(&document);
    StartBulletList(cursor);
    cursor.insertText(QStringLiteral("a"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("b"));
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("c"));

    // The list's single indent level is 40 pixels, hence \li600 at 15 twips a pixel. The \pn group
    // and the indents appear once, because they hold until the \pard before "c"; the second item
    // repeats only its \pntext marker.
    const QByteArray rtf = CZyrRtfWriter::Write(document);
    EXPECT_TRUE(rtf.startsWith(R"({\rtf1\ansi\ansicpg1250\deff0)")) << rtf.constData();
    EXPECT_TRUE(rtf.contains(R"({\f1\fnil\fcharset2 Symbol;})")) << rtf.constData();
    EXPECT_TRUE(rtf.contains(R"(\pard{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}\fi-360\li600 a)"
                             "\\par\r\n"
                             R"({\pntext\f1\'b7\tab}b\par)"
                             "\r\n"
                             R"(\pard c\par)"))
        << rtf.constData();
}

TEST(ZyrRtfWriterTest, LongBulletListStaysOneListOfBullets)
{
    const int items = 2500;
    QByteArray rtf = R"({\rtf1{\*\pn\pnlvlblt})";
    for (int i = 0; i < items; ++i)
        rtf += R"({\pntext x\tab}a\par )";
    rtf += '}';
    QTextDocument document;
    CZyrRtfReader::Read(rtf, document);
    // The last \par must not open a further paragraph, or there would be one block more than
    // items.
    ASSERT_EQ(document.blockCount(), items);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        ASSERT_NE(block.textList(), nullptr) << block.blockNumber();
    const QByteArray written = CZyrRtfWriter::Write(document);
    // A list that broke apart on reading or writing would need a second \pn group. The \pn group
    // itself does not begin with `{\pntext`, so the next count covers the item markers alone.
    EXPECT_EQ(written.count("\\pnlvlblt"), 1);
    EXPECT_EQ(written.count("{\\pntext"), items);
}

TEST(ZyrRtfWriterTest, EmptyDocumentStaysOneEmptyParagraph)
{
    QTextDocument empty;
    QTextDocument copy;
    ReadBack(CZyrRtfWriter::Write(empty), copy);
    // Qt's empty document already has one block, so the closing paragraph mark must not add a
    // second.
    EXPECT_EQ(copy.blockCount(), 1);
    EXPECT_TRUE(copy.isEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
