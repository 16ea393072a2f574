/*
 * Checks an XML document held in memory: moving through it, finding elements by path, reading
 * values, reporting malformed text and editing. Tests parse or build a document, move its current
 * element with FindElement, EnterElement and LeaveElement, and compare values, the markup text or
 * an outline. The outline is made by two functions that call each other, and it lets an edited
 * document be compared with a fresh parse of its text. Base64 coding is checked at the end.
 */
#include "framework/util/ZyrXmlDocument.h"

#include "framework/util/tests/ZyrTestPrint.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using Doc = CZyrXmlDocument;

// Declared ahead because the two outline functions call each other.
QString OutlineOfMain(Doc& doc);

// Names, attributes and data of every element from the current position on, as navigation
// sees them.
QString Outline(Doc& doc)
{
    QString outline;
    while (doc.FindElement())
        outline += OutlineOfMain(doc);
    return outline;
}

// Describes the current element and everything below it, then returns to it. For <r><a/><b
// x="1"/></r> with r current the result is "r()[a()b(x=1;)]".
QString OutlineOfMain(Doc& doc)
{
    QString outline = doc.GetElementName() + u'(';
    // An empty name marks the end of the attributes, so no count is needed.
    for (int i = 0; !doc.GetAttributeName(i).isEmpty(); ++i)
        outline += doc.GetAttributeName(i) + u'=' + doc.GetAttribute(doc.GetAttributeName(i)) + u';';
    outline += doc.GetElementText() + u')';
    // An element without children can be entered too, so every successful entry is paired with a
    // LeaveElement, whether or not a child was found.
    if (doc.EnterElement()) {
        QString children;
        // The first child is asked for by its position; Outline then continues with the siblings
        // after it.
        if (doc.FindElement("*[1]")) {
            children = OutlineOfMain(doc);
            children += Outline(doc);
        }
        if (!children.isEmpty())
            outline += u'[' + children + u']';
        doc.LeaveElement();
    }
    return outline;
}

namespace {

TEST(ZyrXmlDocument, FindElementStepsThroughSiblingsAndKeepsTheLastOne)
{
    Doc doc;
    ASSERT_TRUE(doc.SetDocumentText("<r><row>1</row><row>2</row><row>3</row></r>"));
    ASSERT_TRUE(doc.FindElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindElement("row"));
    ASSERT_TRUE(doc.FindElement("row"));
    EXPECT_EQ(S(doc.GetElementText()), "2");
    ASSERT_TRUE(doc.FindElement("row"));
    // A failed search leaves the third row current, so its text can still be read.
    EXPECT_FALSE(doc.FindElement("row"));
    EXPECT_EQ(S(doc.GetElementText()), "3");
}

TEST(ZyrXmlDocument, EnterAndLeaveAnElementWithoutChildren)
{
    Doc doc;
    ASSERT_TRUE(doc.SetDocumentText("<r><a/><b x=\"1\"/></r>"));
    // Nothing has been entered yet, so there is no level to leave.
    EXPECT_FALSE(doc.LeaveElement());
    ASSERT_TRUE(doc.FindElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.FindElement("a"));
    // Entering the empty element works and puts the position inside it, where no child is found.
    // Leaving makes "a" current again, and the next search goes on to "b".
    ASSERT_TRUE(doc.EnterElement());
    EXPECT_FALSE(doc.FindElement());
    ASSERT_TRUE(doc.LeaveElement());
    EXPECT_EQ(S(doc.GetElementName()), "a");
    ASSERT_TRUE(doc.FindElement());
    EXPECT_EQ(S(doc.GetAttribute("x")), "1");
    ASSERT_TRUE(doc.LeaveElement());
    ASSERT_TRUE(doc.LeaveElement() == false);
}

TEST(ZyrXmlDocument, PathsSelectElements)
{
    const QString text = "<r><a id=\"1\"><b>x</b></a><a id=\"2\"><c/><b>y</b></a><a id='3'/><d><b>z</b></d></r>";
    struct Case
    {
        const char* path;
        bool found;
        const char* attribute;
        const char* data;
    };
    // Positions count from 1, so "a[0]" finds nothing. "a[c]" takes the first "a" with a child
    // "c", which is the second one. Unfinished paths such as "a[" and "d/" find nothing instead of
    // raising an error, and so does a further step after "//a". Elements that hold other elements
    // have empty data.
    const Case cases[] = {
        {"a", true, "1", ""},          {"a[2]", true, "2", ""},   {"a[@id=3]", true, "3", ""},
        {"a[@id='2']", true, "2", ""}, {"a[c]", true, "2", ""},   {"a[@missing]", false, "", ""},
        {"a/b", true, "", "x"},        {"/r/d/b", true, "", "z"}, {"//b", true, "", "x"},
        {"*", true, "1", ""},          {"a[0]", false, "", ""},   {"a[", false, "", ""},
        {"//a/b", false, "", ""},      {"d/", false, "", ""},
    };
    for (const Case& c : cases) {
        // Each path gets a new document, because a search continues from the current position and
        // an earlier case would shift the result.
        Doc doc;
        doc.SetDocumentText(text);
        doc.FindElement("r");
        doc.EnterElement();
        EXPECT_EQ(doc.FindElement(c.path), c.found) << c.path;
        if (!c.found)
            continue;
        EXPECT_EQ(S(doc.GetAttribute("id")), c.attribute) << c.path;
        EXPECT_EQ(S(doc.GetElementText()), c.data) << c.path;
    }
}

TEST(ZyrXmlDocument, RepeatedPathFindsTheNextMatch)
{
    Doc doc;
    doc.SetDocumentText("<r><a><b>1</b></a><a><b>2</b><b>3</b></a></r>");
    doc.FindElement("r");
    doc.EnterElement();
    QStringList found;
    // Each call resumes behind the last match in document order, so it meets both "b" elements of
    // the second "a" before it fails.
    while (doc.FindElement("//b"))
        found << doc.GetElementText();
    EXPECT_EQ(found, QStringList({"1", "2", "3"}));
}

TEST(ZyrXmlDocument, IgnoreCaseFlagComparesNamesWithoutAsciiCase)
{
    Doc doc;
    // The flag is set before the text because parsing pairs the tags: </ITEM> has to close <Item>.
    // The empty result at the end shows that no stray tag was reported.
    doc.SetDocFlags(Doc::kDocIgnoreCase);
    doc.SetDocumentText("<Root><Item A=\"v\">t</ITEM></root>");
    ASSERT_TRUE(doc.FindElement("root"));
    doc.EnterElement();
    ASSERT_TRUE(doc.FindElement("item"));
    EXPECT_EQ(S(doc.GetAttribute("a")), "v");
    EXPECT_EQ(S(doc.GetElementText()), "t");
    EXPECT_EQ(S(doc.GetResult()), "");
}

TEST(ZyrXmlDocument, WhitespaceFlagsShapeData)
{
    const QString text = "<a>  one   two </a>";
    // Trimming cuts the ends and keeps the three blanks inside; collapsing cuts the ends as well
    // and turns inner runs into one blank.
    const std::pair<unsigned, const char*> cases[] = {
        {0, "  one   two "},
        {Doc::kDocTrimWhitespace, "one   two"},
        {Doc::kDocCollapseWhitespace, "one two"},
    };
    for (const auto& [flags, expected] : cases) {
        Doc doc;
        doc.SetDocFlags(flags);
        doc.SetDocumentText(text);
        doc.FindElement();
        EXPECT_EQ(S(doc.GetElementText()), expected) << flags;
    }
}

TEST(ZyrXmlDocument, DataJoinsTextAndCDataAndDecodesReferences)
{
    // References that name no character stay as they were written: an unknown name, a zero, half
    // of a surrogate pair. Comments and processing instructions add nothing to the data, and text
    // beside a child element reads as empty.
    const std::pair<const char*, QString> cases[] = {
        {"<a>&oslash;&Oslash;&#x41;&#66;&amp;&lt;</a>", QString::fromUtf8("øØAB&<")},
        {"<a>&unknown; &#0; &toolongname1; &#xD800;</a>", "&unknown; &#0; &toolongname1; &#xD800;"},
        {"<a>x<!-- c --><![CDATA[<y>]]>&euro;<?pi?>z</a>", QString::fromUtf8("x<y>€z")},
        {"<a>t<b/></a>", ""},
        {"<a/>", ""},
    };
    for (const auto& [text, expected] : cases) {
        Doc doc;
        doc.SetDocumentText(text);
        ASSERT_TRUE(doc.FindElement()) << text;
        EXPECT_EQ(S(doc.GetElementText()), S(expected)) << text;
    }
}

TEST(ZyrXmlDocument, MalformedTextGetsResultMarkup)
{
    struct Case
    {
        const char* text;
        bool wellFormed;
        const char* result;
        const char* outline;
    };
    // Malformed text still gives a document that can be walked, and the result markup tells what
    // was found and where. Offsets count characters from 0: in "<a>x</b></a>" the stray end tag
    // starts at 4. In the third case "b" starts at 3 and </a> at 11 ends its parent, so "b" has no
    // end and "c" is listed beside it. A ">" inside quotes or inside a comment of the DOCTYPE ends
    // nothing.
    const Case cases[] = {
        {"<a/><b/>", false, "<root_has_sibling/>", "a()b()"},
        {"<a>x</b></a>", false, "<lone_end_tag tagname=\"b\" offset=\"4\"/>", "a(x)"},
        {"<a><b><c/>t</a>", false, "<unended_start_tag tagname=\"b\" offset=\"3\" offset2=\"11\"/>", "a()[b()c()]"},
        {"<a><!-- open", false,
         "<unterminated_tag_syntax type=\"comment\" offset=\"3\"/>"
         "<unended_start_tag tagname=\"a\" offset=\"0\" offset2=\"12\"/>",
         "a()"},
        {"<a><1/></a>", false, "<first_tag_syntax offset=\"3\"/>", "a()"},
        {"<a><!x></a>", false, "<exclamation_tag_syntax offset=\"3\"/>", "a()"},
        {"<a><!-x></a>", false, "<comment_tag_syntax offset=\"3\"/>", "a()"},
        {"<a><![X[]]></a>", false, "<cdata_section_syntax offset=\"3\"/>", "a()"},
        {"<!DOCTYPE a [<!Q>]><a/>", false, "<doctype_tag_syntax offset=\"0\"/>", "a()"},
        {"<!DOCTYPE a [<!ELEMENT a ANY><!-- ] > -->]><a/>", true, "", "a()"},
        {"", false, "<no_root_element/>", ""},
        {"<a x='>'/>", true, "", "a(x=>;)"},
        {"<a", false, "<unterminated_tag_syntax type=\"start_tag\" offset=\"0\"/><no_root_element/>", ""},
    };
    for (const Case& c : cases) {
        Doc doc;
        EXPECT_EQ(doc.SetDocumentText(c.text), c.wellFormed) << c.text;
        EXPECT_EQ(S(doc.GetResult()), c.result) << c.text;
        EXPECT_EQ(S(Outline(doc)), c.outline) << c.text;
    }
}

TEST(ZyrXmlDocument, AddElementWritesTheNodeForms)
{
    Doc doc;
    ASSERT_TRUE(doc.AddElement("r"));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.AddElement("a", "1 < 2", Doc::kAddNoLineBreak));
    ASSERT_TRUE(doc.AddElement("b", "<x>", Doc::kAddCData));
    ASSERT_TRUE(doc.AddElement("c", QString(), Doc::kAddSpaceBeforeSlash));
    // Goes before "c", the current element, and becomes current itself, so "d" lands between the
    // two.
    ASSERT_TRUE(doc.AddElement("first", QString(), Doc::kAddBefore));
    // The reference already in the data is kept and the bare ampersand is escaped; without the
    // flag both would be.
    ASSERT_TRUE(doc.AddElement("d", "&amp; & x", Doc::kAddKeepReferences));
    // A lone start tag has no place for data, so the call is refused and the text stays as it was.
    EXPECT_FALSE(doc.AddElement("e", "data", Doc::kAddStartTagOnly));
    EXPECT_EQ(S(doc.GetDocumentText()), "<r><a>1 &lt; 2</a><b><![CDATA[<x>]]></b>\r\n<first/>\r\n"
                                        "<d>&amp; &amp; x</d>\r\n<c />\r\n</r>\r\n");
    // The outline describes the current element, so the root has to be current again.
    ASSERT_TRUE(doc.LeaveElement());
    EXPECT_EQ(S(OutlineOfMain(doc)), "r()[a(1 < 2)b(<x>)first()d(& & x)c()]");
}

TEST(ZyrXmlDocument, ChildAddsNeedAMainElement)
{
    Doc doc;
    // With no current element there is no parent to take the child.
    EXPECT_FALSE(doc.AddElement("x", QString(), Doc::kAddChild));
    ASSERT_TRUE(doc.AddElement("r"));
    ASSERT_TRUE(doc.AddElement("x", "1", Doc::kAddChild));
    ASSERT_TRUE(doc.AddElement("y", "2", Doc::kAddChild));
    // Before means before the child added last, so "w" comes between "x" and "y" and not in front
    // of both.
    ASSERT_TRUE(doc.AddElement("w", "0", Doc::kAddChild | Doc::kAddBefore));
    EXPECT_EQ(S(doc.GetElementName()), "r");
    EXPECT_EQ(S(doc.GetDocumentText()), "<r>\r\n<x>1</x>\r\n<w>0</w>\r\n<y>2</y>\r\n</r>\r\n");
}

TEST(ZyrXmlDocument, StartTagOnlyElementIsClosedByItsFirstChild)
{
    Doc doc;
    ASSERT_TRUE(doc.AddElement("r", QString(), Doc::kAddStartTagOnly));
    EXPECT_EQ(S(doc.GetDocumentText()), "<r>\r\n");
    ASSERT_TRUE(doc.EnterElement());
    // The first child brings the missing end tag of its parent with it.
    ASSERT_TRUE(doc.AddElement("a", "1"));
    EXPECT_EQ(S(doc.GetDocumentText()), "<r>\r\n<a>1</a>\r\n</r>\r\n");
}

TEST(ZyrXmlDocument, SetAttributeReplacesOnlyTheValue)
{
    Doc doc;
    doc.SetDocumentText("<r><a x = 'old' y=\"2\"/><b/></r>");
    doc.FindElement("r");
    doc.EnterElement();
    doc.FindElement("a");
    // Quote style and the blanks around "=" survive, and the double quote is escaped even between
    // single quotes. The tag grows, so finding "b" afterwards shows that later positions moved
    // along.
    ASSERT_TRUE(doc.SetAttribute("x", "n\"<&"));
    ASSERT_TRUE(doc.SetAttributeNumber("z", -5));
    EXPECT_EQ(S(doc.GetDocumentText()), "<r><a x = 'n&quot;&lt;&amp;' y=\"2\" z=\"-5\"/><b/></r>");
    EXPECT_EQ(S(doc.GetAttribute("x")), "n\"<&");
    ASSERT_TRUE(doc.FindElement("b"));
    EXPECT_EQ(S(doc.GetElementName()), "b");
}

TEST(ZyrXmlDocument, InsertNodeMakesTheNodeCurrent)
{
    Doc doc;
    ASSERT_TRUE(doc.InsertNode(Doc::kNodeProcessingInstruction, "xml version=\"1.0\" encoding=\"windows-1250\""));
    EXPECT_EQ(S(doc.GetElementName()), "xml");
    EXPECT_EQ(S(doc.GetAttribute("encoding")), "windows-1250");
    EXPECT_EQ(S(doc.GetAttributeName(1)), "encoding");
    ASSERT_TRUE(doc.InsertNode(Doc::kNodeComment, " note "));
    EXPECT_EQ(S(doc.GetElementName()), "#comment");
    EXPECT_EQ(S(doc.GetElementText()), " note ");
    // Content that holds the end mark of its own node would end it early, so it is refused and
    // nothing is written.
    EXPECT_FALSE(doc.InsertNode(Doc::kNodeCData, "a]]>b"));
    EXPECT_FALSE(doc.InsertNode(Doc::kNodeComment, "a-->b"));
    ASSERT_TRUE(doc.InsertNode(Doc::kNodeElement, "r"));
    ASSERT_TRUE(doc.InsertNode(Doc::kNodeText, "a<b", Doc::kAddChild));
    EXPECT_EQ(S(doc.GetDocumentText()), "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<!-- note -->\r\n"
                                        "<r>a&lt;b</r>");
    EXPECT_TRUE(doc.SetDocumentText(doc.GetDocumentText()));
}

// Edits must keep every record's offsets where a fresh parse of the same text puts them. (An
// element written as a start tag only stays unended until it gets a child, so it is left out.)
TEST(ZyrXmlDocument, RandomEditsMatchAFreshParse)
{
    // The fixed seed repeats the same edits in every run, so a failing round can be reproduced.
    QRandomGenerator random(4711);
    const int flagChoices[] = {0,
                               Doc::kAddChild,
                               Doc::kAddBefore,
                               Doc::kAddChild | Doc::kAddBefore,
                               Doc::kAddNoLineBreak,
                               Doc::kAddSpaceBeforeSlash};
    for (int round = 0; round < 60; ++round) {
        Doc doc;
        doc.AddElement("root");
        doc.EnterElement();
        int depth = 1;
        for (int step = 0; step < 80; ++step) {
            const int flags = flagChoices[random.bounded(6)];
            const QString data = random.bounded(2) ? QString() : QStringLiteral("d<%1>").arg(step);
            // Three of the seven draws add an element, so documents grow faster than the other
            // steps move about in them.
            switch (random.bounded(7)) {
            case 0:
                depth += doc.EnterElement() ? 1 : 0;
                break;
            case 1:
                // Depth 1 is the inside of the root. Leaving it would let later steps put elements
                // beside the root.
                if (depth > 1 && doc.LeaveElement())
                    --depth;
                break;
            case 2:
                doc.SetAttribute(QStringLiteral("a%1").arg(random.bounded(2)), QString::number(step));
                break;
            case 3:
                doc.InsertNode(Doc::kNodeComment, "c", random.bounded(2) ? Doc::kAddBefore : 0);
                break;
            default:
                doc.AddElement(QStringLiteral("e%1").arg(random.bounded(4)), data, flags);
            }
        }
        // Leaves as many levels as were entered, which makes the root current for the outline.
        for (; depth > 0; --depth)
            ASSERT_TRUE(doc.LeaveElement());
        ASSERT_EQ(S(doc.GetElementName()), "root");
        Doc fresh;
        fresh.SetDocumentText(doc.GetDocumentText());
        ASSERT_TRUE(fresh.FindElement());
        EXPECT_EQ(S(OutlineOfMain(doc)), S(OutlineOfMain(fresh))) << doc.GetDocumentText().toStdString();
    }
}

TEST(ZyrXmlDocument, Base64LayoutAndRoundTrip)
{
    EXPECT_EQ(S(Doc::EncodeBase64(QByteArray("abc"))), "\r\nYWJj");
    EXPECT_EQ(S(Doc::EncodeBase64(QByteArray("a"))), "\r\nYQ==\r\n");
    EXPECT_EQ(S(Doc::EncodeBase64(QByteArray("abcd"))), "\r\nYWJjZA==\r\n");
    // 48 bytes fill a line of 64 characters exactly, and a full line is closed by a line break. A
    // shorter last line gets one only when it ends in padding, as "YQ==" does.
    const QString line = Doc::EncodeBase64(QByteArray(48, 'x'));
    EXPECT_EQ(line.size(), 2 + 64 + 2);
    EXPECT_TRUE(line.endsWith("\r\n"));

    QByteArray bytes;
    // Steps of 7 taken modulo 256 pass through all the byte values.
    for (int i = 0; i < 1000; ++i)
        bytes.append(static_cast<char>(i * 7));
    const QString text = Doc::EncodeBase64(bytes);
    // Without a buffer the call returns the size to reserve, which may exceed the real length; the
    // second call returns that, and the rest is cut off.
    QByteArray decoded(Doc::DecodeBase64(text, nullptr, 0), '\0');
    decoded.truncate(Doc::DecodeBase64(text, decoded.data(), decoded.size()));
    EXPECT_EQ(decoded, bytes);

    char small[2];
    // Three bytes do not fit into two, and the call returns 0 instead of a part.
    EXPECT_EQ(Doc::DecodeBase64(QStringLiteral("YWJj"), small, 2), 0);
    char exact[3];
    // The fifth character alone makes no byte, so the buffer of three is enough.
    EXPECT_EQ(Doc::DecodeBase64(QStringLiteral("YWJjZ"), exact, 3), 3);
}

} // namespace

} // namespace ZYR_UNITY_ID
} // namespace
