/*
 * Checks the ways a document enters and leaves the model: a .docx written and read back, malformed
 * .docx packages, and HTML markup read together with its pictures. The round trip compares the
 * model that comes back and also looks at the raw XML parts, because a writer and a reader that
 * shared a mistake would still agree with each other. The refusal cases are literal markup, packed
 * into a small zip where a package is needed. Each test works in its own temporary folder, so the
 * tests share no files.
 */
#include "framework/document/ZyrDocStyles.h"
#include "framework/document/ZyrDocxReader.h"
#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrHtmlDocument.h"
#include "framework/document/testkit/PackageFiles.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

// A PNG picture of 20 x 10 pixels, written without the GUI's image classes.
const QByteArray kPicture = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000140000000a08020000003b37e9b10000"
                                                "00144944415478da63606868201f8d6a1ed54c080100f445c80109247ad1000000"
                                                "0049454e44ae426082");

// Returns the bytes of a zip holding the given parts. The archive passes through a file whose name
// is the same on each call, so a later package replaces an earlier one in the same folder; callers
// keep the returned bytes, not the path.
QByteArray Packed(const std::vector<std::pair<QString, QByteArray>>& parts, const QString& folder)
{
    const QString path = folder + QStringLiteral("/package.zip");
    EXPECT_TRUE(ZyrWriteZip(path, parts));
    return ReadAll(path);
}

// A document with what the file must carry: sections, styles, a table whose rows are cut
// differently, fields, a bookmark, a hyperlink and characters XML does not allow.
CZyrDocModel Sample()
{
    // The template has to bring at least one section, since front() needs one. Only that section's
    // body is emptied; the rest of the template stays in the sample.
    CZyrDocModel document = ZyrProgramTemplate();
    CZyrDocStory& body = document.m_sections.front().body;
    body.clear();
    // One run mixes \x01, a tab and \v on purpose: the first must vanish on the way through the
    // file and the other two must survive. XML 1.0 does not allow \v as a character either, so it
    // can only survive as markup.
    body.push_back(CZyrDocParagraph{
        .strStyle = QStringLiteral("Nadpis 10"),
        .inlines = {CZyrDocInline{.eKind = CZyrDocInline::EKind::BookmarkStart, .strText = QStringLiteral("Kap1")},
                    CZyrDocInline{.strText = QStringLiteral("Nadpis\x01 s\tznaky\v"),
                                  .format = CZyrDocCharFormat{.bItalic = true, .nUnderline = 1}},
                    CZyrDocInline{.eKind = CZyrDocInline::EKind::BookmarkEnd, .strText = QStringLiteral("Kap1")},
                    CZyrDocInline{.strText = QStringLiteral("odkaz"), .strHyperlink = QStringLiteral("plan/a.htm")}}});
    // -14.2 points is a whole number of twentieths of a point (-284), the unit the file uses, so
    // the value can come back without rounding.
    CZyrDocTable table{.dLeftIndent = -14.2};
    CZyrDocRow wide;
    wide.cells.push_back(CZyrDocCell{.dWidth = 200, .borders = {.nTop = 12}, .nShading = 10});
    // The second row cuts the same 200 points into 80 + 120: the rows share their outer edges but
    // not the inner one.
    CZyrDocRow cut;
    cut.cells.push_back(CZyrDocCell{.dWidth = 80, .nVerticalAlign = 1});
    cut.cells.push_back(CZyrDocCell{.dWidth = 120});
    cut.dHeight = 30;
    cut.bAllowBreak = false;
    table.rows = {wide, cut};
    body.push_back(table);
    CZyrDocSection second;
    // Only the orientation is set; width and height keep their defaults, and the test still
    // expects a page wider than it is tall.
    second.page.nOrientation = 1;
    second.body = {CZyrDocParagraph{
        .format = CZyrDocParaFormat{.nAlignment = 2, .dSpaceBefore = 6, .nLineSpacingRule = 2, .dLineSpacing = 1},
        .inlines = {CZyrDocInline{.eKind = CZyrDocInline::EKind::Field,
                                  .strText = QStringLiteral("3"),
                                  .strFieldCode = QStringLiteral("NUMPAGES")}}}};
    second.footer = CZyrDocStory{CZyrDocParagraph{.strStyle = QStringLiteral("Zápatí")}};
    // Has to run before the push_back below: body refers to an element of m_sections, and adding a
    // section may move the elements and leave the reference dangling. At this point the body ends
    // with the table.
    ZyrDocEnsureFinalParagraph(body);
    document.m_sections.push_back(second);
    return document;
}

TEST(ZyrDocxFile, WrittenDocumentsReadBackAsTheyWere)
{
    QTemporaryDir folder;
    const CZyrDocModel sample = Sample();
    const QString path = folder.filePath(QStringLiteral("vzor.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(sample, path));
    CZyrDocModel read;
    QString error;
    ASSERT_TRUE(CZyrDocxReader::ReadFile(path, read, error)) << error.toStdString();

    // Canonical names in the file, the program's names in the model.
    const QByteArray styles = PackagePart(path, QStringLiteral("word/styles.xml"));
    // "Nadpis 9" goes into the file as "heading 9". Word's built-in headings stop at 9, so "Nadpis
    // 10" has no canonical name and must be stored under its own.
    for (const char* name : {"w:val=\"Normal\"", "w:val=\"heading 9\"", "w:val=\"toc 3\"", "w:val=\"footer\"",
                             "w:val=\"Hyperlink\"", "w:val=\"Nadpis 10\""})
        EXPECT_TRUE(styles.contains(name)) << name;
    EXPECT_TRUE(read.FindStyle(QStringLiteral("Nadpis 10")));
    EXPECT_EQ(read.FindStyle(QStringLiteral("Nadpis 10"))->strBasedOn, QStringLiteral("Nadpis 9"));
    EXPECT_TRUE(read.m_bNumberedHeadings);

    // ASSERT rather than EXPECT wherever a size is checked before indexing: going on with too few
    // elements would read past the end.
    ASSERT_EQ(read.m_sections.size(), 2u);
    const CZyrDocParagraph& heading = std::get<CZyrDocParagraph>(read.m_sections[0].body[0]);
    EXPECT_EQ(heading.strStyle, QStringLiteral("Nadpis 10"));
    // The text joins the runs and leaves the bookmarks out: "Kap1" does not appear, \x01 is gone,
    // and the link's "odkaz" follows straight after the \v.
    EXPECT_EQ(heading.Text(), QStringLiteral("Nadpis s\tznaky\vodkaz"));
    ASSERT_EQ(heading.inlines.size(), 4u);
    EXPECT_EQ(heading.inlines[0].eKind, CZyrDocInline::EKind::BookmarkStart);
    EXPECT_EQ(heading.inlines[1].format, (CZyrDocCharFormat{.bItalic = true, .nUnderline = 1}));
    EXPECT_EQ(heading.inlines[3].strHyperlink, QStringLiteral("plan/a.htm"));

    // The grid comes from the cell edges: the wide cell spans both columns of the cut row.
    const QByteArray xml = PackagePart(path, QStringLiteral("word/document.xml"));
    // Cell edges at 0, 80 and 200 points make two columns of 80 and 120, written in twentieths of
    // a point: 80 x 20 = 1600 and 120 x 20 = 2400.
    EXPECT_TRUE(xml.contains("<w:tblGrid><w:gridCol w:w=\"1600\"/><w:gridCol w:w=\"2400\"/></w:tblGrid>"));
    EXPECT_TRUE(xml.contains("<w:gridSpan w:val=\"2\"/>"));
    const CZyrDocTable& table = std::get<CZyrDocTable>(read.m_sections[0].body[1]);
    EXPECT_DOUBLE_EQ(table.dLeftIndent, -14.2);
    ASSERT_EQ(table.rows.size(), 2u);
    // The spanning cell must come back with the sum of its columns, 80 + 120, and not with the
    // width of the first one.
    EXPECT_DOUBLE_EQ(table.rows[0].cells[0].dWidth, 200);
    EXPECT_EQ(table.rows[0].cells[0].borders.nTop, 12);
    EXPECT_EQ(table.rows[0].cells[0].nShading, 10);
    EXPECT_EQ(table.rows[1].cells[0].nVerticalAlign, 1);
    EXPECT_DOUBLE_EQ(table.rows[1].dHeight, 30);
    EXPECT_FALSE(table.rows[1].bAllowBreak);
    // A table is followed by a paragraph.
    EXPECT_TRUE(std::holds_alternative<CZyrDocParagraph>(read.m_sections[0].body.back()));

    const CZyrDocSection& second = read.m_sections[1];
    EXPECT_EQ(second.page.nOrientation, 1);
    EXPECT_GT(second.page.dWidth, second.page.dHeight);
    EXPECT_TRUE(second.footer.has_value());
    const CZyrDocParagraph& field = std::get<CZyrDocParagraph>(second.body[0]);
    EXPECT_EQ(field.format.nAlignment, 2);
    EXPECT_EQ(field.format.dSpaceBefore, 6);
    // Lines exactly 1 pt high, which keep a closing paragraph on a full page.
    EXPECT_EQ(field.format.nLineSpacingRule, 2);
    EXPECT_EQ(field.format.dLineSpacing, 1);
    // However many elements the field takes in the file, it must come back as a single inline that
    // still holds its code.
    ASSERT_EQ(field.inlines.size(), 1u);
    EXPECT_EQ(field.inlines[0].eKind, CZyrDocInline::EKind::Field);
    EXPECT_EQ(field.inlines[0].strFieldCode, QStringLiteral("NUMPAGES"));
}

TEST(ZyrDocxFile, HostilePackagesAreRefused)
{
    QTemporaryDir folder;
    const QByteArray types = "<?xml version=\"1.0\"?><Types/>";
    auto withDocument = [&](const QByteArray& document) {
        return Packed({{QStringLiteral("[Content_Types].xml"), types}, {QStringLiteral("word/document.xml"), document}},
                      folder.path());
    };
    struct SCase
    {
        const char* name;
        QByteArray package;
    };
    // All packages are built before the first is read. The entity case would expand to just 80
    // characters (8 references to a text of 10), so size is no ground for refusing it. In the
    // oversized case the run of letters alone equals the cap, and the markup around it takes the
    // part over.
    const SCase cases[] = {
        {.name = "not a package", .package = "just bytes, not a zip package at all"},
        {.name = "entity expansion",
         .package =
             withDocument("<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                          "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]><w:document><w:body><w:p><w:r><w:t>&b;</w:t></w:r></w:p>"
                          "</w:body></w:document>")},
        {.name = "external entity",
         .package = withDocument("<?xml version=\"1.0\"?><!DOCTYPE w:document SYSTEM \"file:///etc/passwd\">"
                                 "<w:document><w:body/></w:document>")},
        {.name = "broken XML", .package = withDocument("<w:document><w:body><w:p></w:body>")},
        {.name = "part above the cap",
         .package =
             withDocument(QByteArray("<w:document><w:body><w:p><w:r><w:t>") +
                          QByteArray(CZyrZipReader::kMaxPartBytes, 'a') + "</w:t></w:r></w:p></w:body></w:document>")},
        {.name = "no main part", .package = Packed({{QStringLiteral("[Content_Types].xml"), types}}, folder.path())},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrDocModel document;
        // A known text goes in first, so a reader that filled the model while parsing and failed
        // later would be caught by the comparison at the end of the loop.
        document.m_sections.front().body = {
            CZyrDocParagraph{.inlines = {CZyrDocInline{.strText = QStringLiteral("kept")}}}};
        QString error;
        EXPECT_FALSE(CZyrDocxReader::Read(c.package, document, error));
        EXPECT_FALSE(error.isEmpty());
        // A refused file leaves the document as it was.
        EXPECT_EQ(ZyrDocStoryText(document.m_sections.front().body), QStringLiteral("kept\r"));
    }
}

TEST(ZyrDocxFile, HtmlReaderTakesOnlyItsOwnMarkup)
{
    QTemporaryDir folder;
    // The document lies in "doc"; a picture beside that folder is outside it.
    QDir().mkpath(folder.filePath(QStringLiteral("doc/a_soubory")));
    WriteAll(folder.filePath(QStringLiteral("doc/a_soubory/image001.png")), kPicture);
    // A real picture, so that a count of 0 cannot be put down to a missing or unreadable file.
    WriteAll(folder.filePath(QStringLiteral("venku.png")), kPicture);
    const QString documentFolder = folder.filePath(QStringLiteral("doc"));
    struct SCase
    {
        const char* name;
        QByteArray html;
        bool read;
        int pictures;
    };
    // Both outside paths lead to the same picture: from "doc", "doc/../../venku.png" folds to
    // "../venku.png". Such a document is still read, just without the picture. A plain DOCTYPE is
    // accepted, one that declares entities is not, and an unclosed <br> counts as a fault because
    // the markup must be well-formed XML.
    const SCase cases[] = {
        {.name = "own markup",
         .html = "<!DOCTYPE html><html><body><p>a<img src=\"a_soubory/image001.png\" width=\"20\" "
                 "height=\"10\"/></p></body></html>",
         .read = true,
         .pictures = 1},
        {.name = "picture outside the folder",
         .html = "<html><body><p><img src=\"../venku.png\"/><img src=\"doc/../../venku.png\"/></p></body></html>",
         .read = true,
         .pictures = 0},
        {.name = "entity declarations",
         .html = "<!DOCTYPE html [<!ENTITY x \"y\">]><html><body><p>&x;</p></body></html>",
         .read = false,
         .pictures = 0},
        {.name = "not well-formed", .html = "<html><body><p>a<br></p></body></html>", .read = false, .pictures = 0},
        {.name = "no body", .html = "<html><head/></html>", .read = false, .pictures = 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrDocModel document;
        QString error;
        ASSERT_EQ(CZyrHtmlDocument::ReadMarkup(c.html, documentFolder, document, error), c.read) << error.toStdString();
        if (!c.read)
            continue;
        // The comparison adds 1 for each picture inline and 0 for any other.
        int pictures = 0;
        for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(document.m_sections.front().body))
            for (const CZyrDocInline& item : paragraph->inlines)
                pictures += item.eKind == CZyrDocInline::EKind::Picture;
        EXPECT_EQ(pictures, c.pictures);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
