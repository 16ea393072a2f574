/*
 * Checks the same XML document class when it writes and reads files, which it does in chunks
 * instead of holding the whole text. Most tests build or parse a text in memory as the reference,
 * send the same content through a file and compare bytes or the outline that Walk returns. Files
 * made to straddle the chunk size of 16384 bytes test the places where a character or a tag is
 * split. Other tests cover encodings, values read with a limit, names that outlive their document,
 * broken input and appending. A written file has to be closed before it is read back.
 */
#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrXmlDocument.h"
#include "framework/util/tests/ZyrTestPrint.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using Doc = CZyrXmlDocument;
using namespace Qt::StringLiterals;

const QString kCzech = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy");

// Gives each test a folder of its own, so that tests can reuse file names without meeting each
// other's files.
class ZyrXmlFile : public testing::Test
{
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QByteArray ReadBytes(const QString& name) const
    {
        QFile file(Path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Returns nothing because ASSERT_TRUE needs a void function. The file is closed when the
    // function ends, so a reader opened afterwards finds all the bytes.
    void WriteBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The folder is removed with its content when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// Names, attributes and data of the elements from the current position on; works alike on a
// freshly parsed document and on a file read in chunks.
QString Walk(Doc& doc)
{
    QString outline;
    while (doc.FindElement()) {
        outline += doc.GetElementName() + u'(';
        for (int i = 0; !doc.GetAttributeName(i).isEmpty(); ++i)
            outline += doc.GetAttributeName(i) + u'=' + doc.GetAttribute(doc.GetAttributeName(i)) + u';';
        outline += doc.GetElementText() + u')';
        // A file read in chunks cannot enter an element whose content has been read.
        if (doc.EnterElement()) {
            const QString children = Walk(doc);
            // An element without children gets no brackets. It therefore reads the same whether it
            // was entered and found empty or could not be entered, and a file and a memory
            // document give equal outlines.
            if (!children.isEmpty())
                outline += u'[' + children + u']';
            doc.LeaveElement();
        }
    }
    return outline;
}

// Builds the same rows in memory or in write-file mode.
void BuildRows(Doc& doc, int rows)
{
    doc.InsertNode(Doc::kNodeProcessingInstruction, "xml version=\"1.0\" encoding=\"UTF-8\"");
    doc.AddElement("nst");
    doc.EnterElement();
    // Written as a start tag alone, so the rows that follow stream out before its end is known;
    // the first child brings the end tag.
    doc.AddElement("nstdata", QString(), Doc::kAddStartTagOnly);
    doc.EnterElement();
    for (int i = 0; i < rows; ++i) {
        doc.AddElement("row");
        // The attribute belongs to the current element, so it is set before the row is entered.
        doc.SetAttributeNumber("id", i);
        doc.EnterElement();
        doc.AddElement("name", kCzech + QString::number(i));
        // Rows 0, 3, 6 and so on get an empty note, the others one with characters that must be
        // escaped.
        doc.AddElement("note", i % 3 ? QStringLiteral("a < b & c") : QString());
        doc.LeaveElement();
    }
    doc.LeaveElement();
    // Added beside "nstdata", after that level was left. The root itself is not left here.
    doc.AddElement("nstdeletedinfo");
}

// Rows of values element by element or each row as one markup, the same text either way: rows
// without values among them, and at the end an element put before the last row.
void BuildValueRows(Doc& doc, int rows, bool asMarkup)
{
    doc.AddElement("nst");
    doc.EnterElement();
    for (int i = 0; i < rows; ++i) {
        const QString name = kCzech + QString::number(i);
        const QString note = i % 3 ? QStringLiteral("a < b & c") : QString();
        if (asMarkup) {
            // The markup has to repeat what the calls in the other branch write, down to the line
            // break after each tag and the escapes, or the byte comparison fails. Rows 0, 7, 14
            // and so on are empty and become a single empty tag.
            const QString markup =
                i % 7 == 0 ? QString()
                           : u"\r\n<name>"_s + name + u"</name>\r\n"_s +
                                 (note.isEmpty() ? u"<note/>"_s : u"<note>a &lt; b &amp; c</note>"_s) + u"\r\n"_s;
            EXPECT_TRUE(doc.AddElementMarkup("row", markup)) << i;
        } else {
            doc.AddElement("row");
            if (i % 7 != 0) {
                doc.EnterElement();
                doc.AddElement("name", name);
                doc.AddElement("note", note);
                doc.LeaveElement();
            }
        }
        // In both branches the row is current again here, so the attribute goes into its start tag
        // although its content is already written.
        doc.SetAttributeNumber("id", i);
    }
    // Put in front of the last row, which requires that row to be still at hand in a file that is
    // being written out.
    doc.AddElement("last", "before", Doc::kAddBefore);
    doc.LeaveElement();
}

TEST_F(ZyrXmlFile, MarkupAddedWholeWritesWhatElementsAddedOneByOneWrite)
{
    constexpr int kRows = 1500;
    Doc memory;
    BuildValueRows(memory, kRows, false);
    const QString memoryText = memory.GetDocumentText();
    // Makes sure the text spans more than eight chunks; a shorter one would not test writing in
    // pieces.
    ASSERT_GT(memoryText.toUtf8().size(), 8 * 16384);
    ASSERT_TRUE(memoryText.contains(u"<row id=\"7\"/>"));

    Doc writer;
    ASSERT_TRUE(writer.Open(Path("rows.xml"), Doc::kDocWriteFile));
    BuildValueRows(writer, kRows, true);
    ASSERT_TRUE(writer.Close());
    // More than one write entry shows that the file left memory in several pieces.
    EXPECT_GT(writer.GetResult().count("<write "), 1);
    EXPECT_EQ(S(QString::fromUtf8(ReadBytes("rows.xml"))), S(memoryText));
}

TEST_F(ZyrXmlFile, MarkupIsRefusedWhereItsElementsWouldLackRecords)
{
    WriteBytes("in.xml", "<a><b/></a>");
    struct Case
    {
        const char* title;
        unsigned openFlags; // 0: a document in memory
        int flags;
        QString markup;
    };
    // Markup added whole is text without the records that navigation needs, so it is taken by a
    // file being written and nowhere else. There the flags must allow it too: a CDATA section or a
    // lone start tag cannot hold it.
    const Case cases[] = {
        {"a document in memory", 0, 0, "<b/>"},
        {"a file read", Doc::kDocReadFile, 0, "<b/>"},
        {"a CDATA section asked for", Doc::kDocWriteFile, Doc::kAddCData, "x"},
        {"a start tag only, with content", Doc::kDocWriteFile, Doc::kAddStartTagOnly, "<b/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Doc doc;
        if (c.openFlags) {
            ASSERT_TRUE(doc.Open(Path(c.openFlags & Doc::kDocReadFile ? "in.xml" : "out.xml"), c.openFlags));
        } else {
            ASSERT_TRUE(doc.SetDocumentText("<a/>"));
        }
        EXPECT_FALSE(doc.AddElementMarkup("c", c.markup, c.flags));
        if (!c.openFlags) {
            // A refused call leaves the text untouched; for the written file this shows as an
            // empty file after Close.
            EXPECT_EQ(S(doc.GetDocumentText()), S(QStringLiteral("<a/>")));
        }
        if (c.openFlags & Doc::kDocWriteFile) {
            ASSERT_TRUE(doc.Close());
            EXPECT_EQ(ReadBytes("out.xml"), QByteArray());
        }
    }
}

TEST_F(ZyrXmlFile, EveryWindows1250ByteReadsAsTheCodePageHasIt)
{
    // Every byte of the high half after ASCII runs of every length up to two words, so that a
    // byte falls at each place of an eight-byte word; the reference is the code page's own table.
    QByteArray content;
    // The run before a byte has 0 to 16 letters: 0x80 follows none, 0x90 follows sixteen, and 0x91
    // starts again with none.
    for (int b = 0x80; b < 0x100; ++b) {
        content += QByteArray((b - 0x80) % 17, 'x');
        content += static_cast<char>(b);
    }
    // The declaration names the code page, and it is plain ASCII, so it reads the same before the
    // encoding is known.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>";
    WriteBytes("cp.xml", head + content + "</a>");
    Doc reader;
    ASSERT_TRUE(reader.Open(Path("cp.xml"), Doc::kDocReadFile));
    ASSERT_TRUE(reader.FindElement());
    EXPECT_EQ(S(reader.GetElementText()), S(Cp1250::Decode(content)));
}

TEST_F(ZyrXmlFile, RoundTripsThroughEveryEncodingByteForByte)
{
    const QString element =
        QStringLiteral("<r a=\"") + kCzech + QStringLiteral("\">") + kCzech + QStringLiteral("</r>\r\n");
    // Builds the expected bytes by hand, so the reference does not depend on the code under test.
    // The letter ž, 0x017E, gives 7E 01 in little-endian order and 01 7E in big-endian order.
    const auto utf16 = [](const QString& text, bool bigEndian) {
        QByteArray bytes;
        for (const QChar c : text) {
            const char lo = static_cast<char>(c.unicode() & 0xFF);
            const char hi = static_cast<char>(c.unicode() >> 8);
            bytes.append(bigEndian ? hi : lo);
            bytes.append(bigEndian ? lo : hi);
        }
        return bytes;
    };
    const QString declaration1250 = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n";
    const QString declarationLatin2 = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\r\n";
    QByteArray latin2 = declarationLatin2.toLatin1();
    {
        QStringEncoder encoder("ISO-8859-2");
        latin2 += QByteArray(encoder.encode(element));
    }
    struct Case
    {
        const char* name;
        unsigned flags;
        QString declaration;
        QByteArray expected;
        const char* encoding;
    };
    // A flag chooses the byte order mark or UTF-16; for the two code pages the declaration written
    // as the first node chooses the encoding. The last column is the name the reader must report.
    const Case cases[] = {
        {"utf8", 0, QString(), element.toUtf8(), "UTF-8"},
        {"utf8bom", Doc::kDocUtf8Bom, QString(), "\xEF\xBB\xBF" + element.toUtf8(), "UTF-8"},
        {"utf16le", Doc::kDocUtf16Le, QString(), "\xFF\xFE" + utf16(element, false), "UTF-16LE"},
        {"utf16be", Doc::kDocUtf16Be, QString(), "\xFE\xFF" + utf16(element, true), "UTF-16BE"},
        {"cp1250", 0, declaration1250, Cp1250::Encode(declaration1250 + element), "windows-1250"},
        {"latin2", 0, declarationLatin2, latin2, "ISO-8859-2"},
    };
    for (const Case& c : cases) {
        const QString file = Path(c.name);
        Doc writer;
        ASSERT_TRUE(writer.Open(file, Doc::kDocWriteFile | c.flags)) << c.name;
        // InsertNode takes the inside of the instruction, so "<?" in front and "?>" with the line
        // break behind are cut off: 2 + 4 = 6 characters.
        if (!c.declaration.isEmpty())
            writer.InsertNode(Doc::kNodeProcessingInstruction, c.declaration.mid(2, c.declaration.size() - 6));
        writer.AddElement("r", kCzech);
        writer.SetAttribute("a", kCzech);
        ASSERT_TRUE(writer.Close()) << c.name;
        // All letters of the sample exist in each of the encodings, so a reported loss would mean
        // a wrong conversion.
        EXPECT_FALSE(writer.GetResult().contains("conversion_loss")) << c.name;
        EXPECT_EQ(ReadBytes(c.name), c.expected) << c.name;

        Doc reader;
        // An empty name leaves the choice to the reader, which puts the encoding it found here.
        QString encoding = "";
        ASSERT_TRUE(reader.Open(file, Doc::kDocReadFile, &encoding)) << c.name;
        EXPECT_EQ(S(encoding), c.encoding) << c.name;
        ASSERT_TRUE(reader.FindElement("r")) << c.name;
        EXPECT_EQ(S(reader.GetAttribute("a")), S(kCzech)) << c.name;
        EXPECT_EQ(S(reader.GetElementText()), S(kCzech)) << c.name;
        reader.Close();
    }
}

TEST_F(ZyrXmlFile, LargeFileWritesAndReadsInChunksLikeMemory)
{
    constexpr int kRows = 1500;
    Doc memory;
    BuildRows(memory, kRows);
    const QString memoryText = memory.GetDocumentText();
    // Guards the test's purpose: the text must be larger than eight chunks.
    ASSERT_GT(memoryText.toUtf8().size(), 8 * 16384);

    Doc writer;
    ASSERT_TRUE(writer.Open(Path("big.xml"), Doc::kDocWriteFile));
    BuildRows(writer, kRows);
    ASSERT_TRUE(writer.Close());
    EXPECT_GT(writer.GetResult().count("<write "), 1);
    EXPECT_EQ(S(QString::fromUtf8(ReadBytes("big.xml"))), S(memoryText));

    // The outline expected comes from the memory text parsed anew, not from the document that was
    // built, so both sides start at the beginning.
    Doc fresh;
    fresh.SetDocumentText(memoryText);
    const QString expected = Walk(fresh);
    Doc reader;
    ASSERT_TRUE(reader.Open(Path("big.xml"), Doc::kDocReadFile));
    const QString walked = Walk(reader);
    // The sizes are compared first and the texts as a condition, so a failure does not print two
    // outlines of this length.
    EXPECT_EQ(walked.size(), expected.size());
    EXPECT_TRUE(walked == expected);
    // Shows that the file was read in several pieces, so the equal outlines cover the joins
    // between them.
    EXPECT_GT(reader.GetResult().count("<read "), 1);
}

TEST_F(ZyrXmlFile, CharacterSplitAtTheChunkBoundaryIsReadWhole)
{
    constexpr int kChunk = 16384;
    const QByteArray euro = "\xE2\x82\xAC";
    // "<r>" takes 3 bytes and the letters 16380, so the euro sign starts at offset 16383. Its
    // first byte ends the first chunk and the other two open the second.
    QByteArray bytes = "<r>" + QByteArray(kChunk - 1 - 3, 'a') + euro + "</r>";
    ASSERT_EQ(bytes.mid(kChunk - 1, 3), euro);
    WriteBytes("split.xml", bytes);
    Doc reader;
    ASSERT_TRUE(reader.Open(Path("split.xml"), Doc::kDocReadFile));
    ASSERT_TRUE(reader.FindElement("r"));
    EXPECT_EQ(S(reader.GetElementText()), S(QString(kChunk - 4, u'a') + QChar(0x20AC)));
    EXPECT_FALSE(reader.GetResult().contains("conversion_loss"));
}

TEST_F(ZyrXmlFile, EncodingIsDetectedFromMarkDeclarationAndContent)
{
    const QByteArray z1250 = Cp1250::Encode(kCzech);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* encoding;
        QString data;
        bool tested;
    };
    // A file that starts with "<" and declares nothing is taken as UTF-8 without a test. With a
    // blank in front its content is tested, which leaves <utf8_detection/> in the result; bytes
    // that are not UTF-8 then report an empty name and still read as Czech. The UTF-16 bytes are
    // given with their length, 2 for the mark and 8 times 2 for the characters, because the zeros
    // in them would end a plain string.
    const Case cases[] = {
        {"bomless utf8", "<a>" + kCzech.toUtf8() + "</a>", "UTF-8", kCzech, false},
        {"utf8 tested", " <a>" + kCzech.toUtf8() + "</a>", "UTF-8", kCzech, true},
        {"ansi tested", " <a>" + z1250 + "</a>", "", kCzech, true},
        {"html meta",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\"></head>"
         "<a>" +
             z1250 + "</a></html>",
         "windows-1250", QString(), false},
        {"utf32", "<?xml version=\"1.0\" encoding=\"UTF-32\"?><a>x</a>", "UTF-32", QString(), false},
        {"utf16 mark", QByteArray("\xFF\xFE<\0a\0>\0~\x01<\0/\0a\0>\0", 18), "UTF-16LE", QString::fromUtf8("ž"), false},
    };
    for (const Case& c : cases) {
        WriteBytes("detect.xml", c.bytes);
        Doc reader;
        QString encoding = "";
        ASSERT_TRUE(reader.Open(Path("detect.xml"), Doc::kDocReadFile, &encoding)) << c.name;
        EXPECT_EQ(S(encoding), c.encoding) << c.name;
        EXPECT_EQ(reader.GetResult().contains("<utf8_detection/>"), c.tested) << c.name;
        // Cases without expected data check the detection alone.
        if (c.data.isEmpty())
            continue;
        ASSERT_TRUE(reader.FindElement("a")) << c.name;
        EXPECT_EQ(S(reader.GetElementText()), S(c.data)) << c.name;
    }

    WriteBytes("utf32.xml", "<?xml version=\"1.0\" encoding=\"UTF-32\"?><a>x</a>");
    Doc reader;
    reader.Open(Path("utf32.xml"), Doc::kDocReadFile);
    // UTF-32 is recognised by name, yet no text is taken from the file.
    EXPECT_TRUE(reader.GetDocumentText().isEmpty());

    // The same reader opens another file, and its result starts anew. After the mark come 8 bytes,
    // which are the 4 characters of <a/>.
    WriteBytes("mark.xml", QByteArray("\xFF\xFE<\0a\0/\0>\0", 10));
    reader.Open(Path("mark.xml"), Doc::kDocReadFile);
    EXPECT_TRUE(reader.GetResult().startsWith("<bom/>"));
    EXPECT_TRUE(reader.GetResult().contains("<converted_to encoding=\"\" length=\"4\"/>"));
}

TEST_F(ZyrXmlFile, CallersEncodingGovernsTheWholeFile)
{
    // Without the caller's name this file would be taken as UTF-8 (its first byte is "<").
    const QByteArray body = Cp1250::Encode(kCzech);
    // The blanks push "b" beyond the first 16384 bytes, so its text shows that the encoding holds
    // for later chunks as well.
    QByteArray bytes = "<r><a>" + body + "</a>" + QByteArray(20000, ' ') + "<b>" + body + "</b></r>";
    WriteBytes("forced.xml", bytes);
    Doc reader;
    QString encoding = "windows-1250";
    ASSERT_TRUE(reader.Open(Path("forced.xml"), Doc::kDocReadFile, &encoding));
    ASSERT_TRUE(reader.FindElement("r"));
    ASSERT_TRUE(reader.EnterElement());
    ASSERT_TRUE(reader.FindElement("a"));
    EXPECT_EQ(S(reader.GetElementText()), S(kCzech));
    ASSERT_TRUE(reader.FindElement("b"));
    EXPECT_EQ(S(reader.GetElementText()), S(kCzech));
}

TEST_F(ZyrXmlFile, StreamNavigationFollowsPredicatesAndSkipsContent)
{
    WriteBytes("nav.xml", "<r><t n='1'><x>1</x><x>2</x></t><u/><t n='2'><x>3</x></t><t n='3'/></r>");
    Doc reader;
    ASSERT_TRUE(reader.Open(Path("nav.xml"), Doc::kDocReadFile));
    ASSERT_TRUE(reader.FindElement("r"));
    ASSERT_TRUE(reader.EnterElement());
    ASSERT_TRUE(reader.FindElement("t"));
    ASSERT_TRUE(reader.EnterElement());
    ASSERT_TRUE(reader.FindElement("x"));
    EXPECT_EQ(S(reader.GetElementText()), "1");
    // Leaves the first "t" with its second "x" still unread. The element is current again with its
    // attributes, and the search below has to skip that rest.
    ASSERT_TRUE(reader.LeaveElement());
    EXPECT_EQ(S(reader.GetAttribute("n")), "1");
    // Passes over "u" and the second "t" with its content. Afterwards no "t" remains on this
    // level, because a file is read forwards.
    ASSERT_TRUE(reader.FindElement("t[@n=3]"));
    EXPECT_EQ(S(reader.GetElementName()), "t");
    EXPECT_FALSE(reader.FindElement("t"));
    ASSERT_TRUE(reader.LeaveElement());
    EXPECT_FALSE(reader.FindElement());

    Doc counted;
    ASSERT_TRUE(counted.Open(Path("nav.xml"), Doc::kDocReadFile));
    counted.FindElement("r");
    counted.EnterElement();
    // The position counts elements of that name alone: "u" stands second on the level, but "t[2]"
    // is the one with n='2'.
    ASSERT_TRUE(counted.FindElement("t[2]"));
    EXPECT_EQ(S(counted.GetAttribute("n")), "2");
    // A file opened for reading takes no new elements.
    EXPECT_FALSE(counted.AddElement("x"));
}

// A value's text is its text nodes decoded, whatever stands between them and however its end tag
// is written, and the walk goes on at the element after it.
TEST_F(ZyrXmlFile, AValueReadsAsItsTextWhateverItsEndTagOrInnerNodes)
{
    // A limit of -1 means none. With a limit of 3 the value gives 4 characters, one more than
    // asked, which lets a caller tell a longer value from one that just fits.
    const struct
    {
        const char* value;
        qsizetype limit;
        const char* expected;
    } cases[] = {
        {"<a>x</a>", -1, "x"},
        {"<a></a>", -1, ""},
        {"<a>x &amp; y</a>", -1, "x & y"},
        {"<a>&#x41;&lt;</a>", -1, "A<"},
        {"<a>x</a >", -1, "x"},
        {"<a>x<!--c-->y</a>", -1, "xy"},
        {"<a>x<![CDATA[<y>]]></a>", -1, "x<y>"},
        {"<a>abcdef</a>", 3, "abcd"},
        {"<A>x</A>", -1, "x"},
        {"<ab>x</ab>", -1, "x"},
    };
    for (const auto& [value, limit, expected] : cases) {
        SCOPED_TRACE(value);
        WriteBytes("value.xml", "<r>" + QByteArray(value) + "<z>end</z></r>");
        Doc doc;
        ASSERT_TRUE(doc.Open(Path("value.xml"), Doc::kDocReadFile));
        ASSERT_TRUE(doc.FindElement("r"));
        ASSERT_TRUE(doc.EnterElement());
        ASSERT_TRUE(doc.FindElement());
        EXPECT_EQ(S(doc.GetElementText(limit)), expected);
        // Whatever was left unread of the value is skipped here, so a limited reading does not
        // disturb the walk.
        ASSERT_TRUE(doc.FindElement());
        EXPECT_EQ(S(doc.GetElementName()), "z");
        EXPECT_EQ(S(doc.GetElementText()), "end");
        EXPECT_FALSE(doc.FindElement());
        ASSERT_TRUE(doc.LeaveElement());
        // Stays false for the value shortened by its limit too, so IsCut does not speak of such
        // limits.
        EXPECT_FALSE(doc.IsCut());
        EXPECT_TRUE(doc.GetResult().indexOf(u"error") < 0) << S(doc.GetResult());
    }
}

// A search that fails past many names new to the level leaves the element found before it
// current, with its name, and the walk goes on after it; in either case mode.
TEST_F(ZyrXmlFile, TheElementFoundStaysWholeWhileASearchPassesManyNewNames)
{
    QByteArray text = "<R><T><A>1</A>";
    // 1200 different names stand between the element found and the end of its level, so the
    // failing search has to pass them all.
    for (int i = 0; i < 1200; ++i)
        text += "<N" + QByteArray::number(i) + "/>";
    text += "</T><T><A>3</A></T></R>";
    WriteBytes("names.xml", text);
    for (const bool ignoreCase : {false, true}) {
        SCOPED_TRACE(ignoreCase ? "ignoring case" : "case as written");
        Doc doc;
        doc.SetDocFlags(ignoreCase ? Doc::kDocIgnoreCase : 0);
        ASSERT_TRUE(doc.Open(Path("names.xml"), Doc::kDocReadFile));
        const QString a = ignoreCase ? QStringLiteral("a") : QStringLiteral("A");
        ASSERT_TRUE(doc.FindElement(ignoreCase ? "r" : "R"));
        ASSERT_TRUE(doc.EnterElement());
        ASSERT_TRUE(doc.FindElement());
        ASSERT_TRUE(doc.EnterElement());
        ASSERT_TRUE(doc.FindElement(a));
        // Finds no second match and runs to the end of the level, and the element from before must
        // remain current.
        EXPECT_FALSE(doc.FindElement(a));
        // The name comes back as the file has it, even when it was searched for in lower case.
        EXPECT_EQ(S(doc.GetElementName()), "A");
        ASSERT_TRUE(doc.LeaveElement());
        EXPECT_EQ(S(doc.GetElementName()), "T");
        ASSERT_TRUE(doc.FindElement());
        ASSERT_TRUE(doc.EnterElement());
        ASSERT_TRUE(doc.FindElement());
        // Reading goes on properly in the second "T", after the many names of the first.
        EXPECT_EQ(S(doc.GetElementName()), "A");
        EXPECT_EQ(S(doc.GetElementText()), "3");
        EXPECT_FALSE(doc.IsCut());
    }
}

// A start tag cut by the end of the first chunk, at each of its characters, reads as in memory:
// with and without attributes, empty or with a value.
TEST_F(ZyrXmlFile, AStartTagCutByTheChunkReadsAsInMemory)
{
    constexpr int kChunk = 16384;
    // One tag has a ">" inside quotes, so a reader that looks for the end of a split tag must
    // remember that it stands within a value.
    const char* const tags[] = {"<value>1</value>", "<value/>", "<value b=\"x>y\">2</value>", "<v />"};
    for (const char* tag : tags) {
        for (int cut = 1; cut < int(std::strlen(tag)); ++cut) {
            SCOPED_TRACE(std::string(tag) + " cut after " + std::to_string(cut));
            const QByteArray head = "<root><fill>";
            // Sized so that the tag starts "cut" bytes before the end of the chunk. With a cut of
            // 1 the fill has 16384 - 1 - 12 - 7 = 16364 letters and the tag starts at 16383, with
            // its "<" as the last byte.
            const QByteArray fill(kChunk - cut - head.size() - int(std::strlen("</fill>")), 'x');
            const QByteArray text = head + fill + "</fill>" + tag + "<next>3</next></root>";
            // Confirms the position, so a change to the surrounding markup cannot move the cut
            // unnoticed.
            ASSERT_EQ(text.indexOf(tag), kChunk - cut);
            WriteBytes("cut.xml", text);
            Doc memory;
            ASSERT_TRUE(memory.SetDocumentText(QString::fromLatin1(text)));
            Doc file;
            ASSERT_TRUE(file.Open(Path("cut.xml"), Doc::kDocReadFile));
            EXPECT_EQ(S(Walk(file)), S(Walk(memory)));
        }
    }
}

// The names a reader hands out stay what they read after their documents are gone, from files
// that together bring more names than the reader keeps for the process.
TEST_F(ZyrXmlFile, NamesReadOutliveTheirDocumentsBeyondWhatTheReaderKeeps)
{
    constexpr int kFiles = 6;
    constexpr int kNames = 1000;
    std::vector<QString> read;
    for (int file = 0; file < kFiles; ++file) {
        QByteArray text = "<R>";
        for (int i = 0; i < kNames; ++i)
            text += "<F" + QByteArray::number(file) + "_" + QByteArray::number(i) + "/>";
        text += "</R>";
        const QString name = QStringLiteral("names%1.xml").arg(file);
        WriteBytes(name, text);
        // Lives for one round of the loop, so the names collected have to stand on their own after
        // it.
        Doc doc;
        ASSERT_TRUE(doc.Open(Path(name), Doc::kDocReadFile));
        ASSERT_TRUE(doc.FindElement());
        ASSERT_TRUE(doc.EnterElement());
        while (doc.FindElement())
            read.push_back(doc.GetElementName());
    }
    // Checked first because the loop below indexes by position.
    ASSERT_EQ(read.size(), size_t(kFiles * kNames));
    // Names were collected file by file, so F2_5 stands at 2 * 1000 + 5 = 2005.
    for (int file = 0; file < kFiles; ++file)
        for (int i = 0; i < kNames; ++i)
            EXPECT_EQ(S(read[size_t(file * kNames + i)]), QStringLiteral("F%1_%2").arg(file).arg(i).toStdString());
}

TEST_F(ZyrXmlFile, TheAttributesOfAFileReadAreThoseOfTheSameTextInMemory)
{
    // Tags that are the name alone, and tags whose attributes hide a '>', a '/' or a quote.
    const char* const tags[] = {
        "<a>x</a>",
        "<a/>",
        "<a />",
        "<a\t/>",
        "<ab/>",
        "<a b=\"1\">x</a>",
        "<a b='>'/>",
        "<a b='/'/>",
        "<a b=\"x/\">y</a>",
        "<a b c=d>x</a>",
        "<a b=\"'\" c='\"'>x</a>",
        "<a b='>' c=\"2\"/>",
        "<a b='/>' c/>",
    };
    // Lists the attributes by index and then asks for "b" and "k" by name, so an attribute of the
    // wrong element would show in either way.
    const auto attributes = [](Doc& doc) {
        QString outline = doc.GetElementName() + u':';
        for (int i = 0; !doc.GetAttributeName(i).isEmpty(); ++i)
            outline += doc.GetAttributeName(i) + u'=' + doc.GetAttribute(doc.GetAttributeName(i)) + u';';
        return outline + doc.GetAttribute(u"b"_s) + u'|' + doc.GetAttribute(u"k"_s);
    };
    for (const char* tag : tags) {
        SCOPED_TRACE(tag);
        const QString text = u"<root k=\"v\">"_s + QString::fromLatin1(tag) + u"<z/></root>"_s;
        Doc memory;
        ASSERT_TRUE(memory.SetDocumentText(text));
        WriteBytes("tags.xml", text.toUtf8());
        Doc file;
        ASSERT_TRUE(file.Open(Path("tags.xml"), Doc::kDocReadFile));
        EXPECT_EQ(S(Walk(file)), S(Walk(memory)));

        // The element left is the main one again, with its own attributes.
        std::vector<QString> seen[2];
        // The walk has used up the first reader, so the file is opened again; setting the text
        // anew does the same for the memory document.
        Doc again;
        ASSERT_TRUE(again.Open(Path("tags.xml"), Doc::kDocReadFile));
        memory.SetDocumentText(text);
        // The file fills the first list and the document in memory the second, by the same steps:
        // root, child, root again.
        for (Doc* doc : {&again, &memory}) {
            std::vector<QString>& outline = seen[doc == &memory ? 1 : 0];
            ASSERT_TRUE(doc->FindElement());
            outline.push_back(attributes(*doc));
            ASSERT_TRUE(doc->EnterElement());
            ASSERT_TRUE(doc->FindElement());
            outline.push_back(attributes(*doc));
            ASSERT_TRUE(doc->LeaveElement());
            outline.push_back(attributes(*doc));
        }
        EXPECT_EQ(seen[0], seen[1]);
        // The root has no "b", so nothing stands before the bar even when the child just left has
        // one.
        EXPECT_EQ(S(seen[0].back()), "root:k=v;|v");
    }
}

TEST_F(ZyrXmlFile, MalformedStreamsAndFileErrorsReportWithoutFailing)
{
    // Tags that close nothing, an unfinished comment, an unclosed quote, bare brackets and half of
    // a UTF-16 character.
    const QByteArray inputs[] = {"<r><a>x</b></a><c>", "<r><!-- never closed", "<r><a x='1>", "</x></y><", "<<<>>>",
                                 "\xFF\xFE<"};
    for (const QByteArray& input : inputs) {
        WriteBytes("bad.xml", input);
        Doc reader;
        ASSERT_TRUE(reader.Open(Path("bad.xml"), Doc::kDocReadFile));
        // Opening succeeds for each input and the walk has to come to an end. The text "x" belongs
        // to "a" and must not turn up as the value of "c".
        EXPECT_FALSE(Walk(reader).contains(u"c(x"));
    }
    Doc reader;
    EXPECT_FALSE(reader.Open(Path("missing/none.xml"), Doc::kDocReadFile));
    // A file that cannot be opened makes Open return false, with the system's error text and
    // number in the result.
    EXPECT_TRUE(reader.GetResult().startsWith("<file_error msg=\"fopen: No such file or directory\" n=\"2\"/>"));
}

// In memory and in a file read in chunks alike: once its text is read, an element tells whether
// it holds elements, so that a reader need not enter every empty value to find out.
TEST_F(ZyrXmlFile, AnElementReadTellsWhetherItHoldsElements)
{
    const QByteArray text = "<r><e/><t>x</t><n>a<c/></n><m></m><s> </s></r>";
    WriteBytes("leaf.xml", text);
    // Text alone, blanks included, does not count as an element; "n" holds one beside its text.
    const std::vector<std::pair<const char*, bool>> expected = {
        {"e", true}, {"t", true}, {"n", false}, {"m", true}, {"s", true}};
    for (const bool file : {false, true}) {
        SCOPED_TRACE(file ? "file" : "memory");
        Doc doc;
        if (file)
            ASSERT_TRUE(doc.Open(Path("leaf.xml"), Doc::kDocReadFile));
        else
            ASSERT_TRUE(doc.SetDocumentText(QString::fromLatin1(text)));
        // Without a current element the answer is false.
        EXPECT_FALSE(doc.HoldsNoElement());
        ASSERT_TRUE(doc.FindElement("r"));
        ASSERT_TRUE(doc.EnterElement());
        for (const auto& [name, holdsNone] : expected) {
            ASSERT_TRUE(doc.FindElement());
            EXPECT_EQ(S(doc.GetElementName()), name);
            // Called for its effect: the question below is answered once the text has been read.
            doc.GetElementText();
            EXPECT_EQ(doc.HoldsNoElement(), holdsNone) << name;
        }
    }
}

TEST_F(ZyrXmlFile, AValueReadWithALimitKeepsItsStartAndNeverMoreOfTheFileThanAChunkOrTwo)
{
    // References straddle every chunk boundary somewhere in the value.
    QByteArray value;
    // A piece takes 7 bytes, which do not divide 16384, so the chunk boundaries fall at different
    // places of the reference. The whole value has 2,100,000 bytes, about 128 chunks.
    for (int i = 0; i < 300000; ++i)
        value += "x&amp;y";
    WriteBytes("long.xml", "<r><v>" + value + "</v><w>další</w></r>");
    Doc doc;
    ASSERT_TRUE(doc.Open(Path("long.xml"), Doc::kDocReadFile));
    ASSERT_TRUE(doc.FindElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindElement());
    // A limit of 10 gives 11 characters, counted after decoding: three times "x&y" and then "x&".
    EXPECT_EQ(doc.GetElementText(10), u"x&yx&yx&yx&"_s);
    EXPECT_LT(doc.GetDocumentText().size(), 8 * 16384) << "the value was read whole into the window";
    // Skips the rest of the long value and finds the element after it.
    ASSERT_TRUE(doc.FindElement());
    EXPECT_EQ(S(doc.GetElementName()), "w");
    EXPECT_EQ(doc.GetElementText(10), u"další"_s);
    EXPECT_FALSE(doc.IsCut());
    // Without a limit the value reads whole.
    Doc whole;
    ASSERT_TRUE(whole.Open(Path("long.xml"), Doc::kDocReadFile));
    ASSERT_TRUE(whole.FindElement("r"));
    ASSERT_TRUE(whole.EnterElement());
    ASSERT_TRUE(whole.FindElement());
    // Each piece decodes to three characters.
    EXPECT_EQ(whole.GetElementText().size(), 3 * 300000);
}

TEST_F(ZyrXmlFile, AppendContinuesAnExistingFile)
{
    Doc writer;
    ASSERT_TRUE(writer.Open(Path("log.xml"), Doc::kDocWriteFile));
    writer.AddElement("a", "1");
    ASSERT_TRUE(writer.Close());
    // The same object continues the closed file, and the append flag keeps what is there.
    ASSERT_TRUE(writer.Open(Path("log.xml"), Doc::kDocWriteFile | Doc::kDocAppendFile));
    writer.AddElement("b", QString::fromUtf8("ž"));
    // The element just appended cannot be entered, and the failed call adds nothing to the file.
    EXPECT_FALSE(writer.EnterElement());
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(ReadBytes("log.xml"), QByteArray("<a>1</a>\r\n<b>\xC5\xBE</b>\r\n"));
}

} // namespace ZYR_UNITY_ID
} // namespace
