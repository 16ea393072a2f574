#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocxReader.h"

#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

// The left edge (points) of the first word of each page in pdftotext's bounding-box output.
std::vector<double> FirstWordLeftEdges(const QString& bboxHtml)
{
    std::vector<double> edges;
    for (const QString& page : bboxHtml.split(QStringLiteral("<page")).mid(1)) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\"")).match(page);
        edges.push_back(match.hasMatch() ? match.captured(1).toDouble() : -1);
    }
    return edges;
}

TEST(ZyrMsWordSections, HeaderAndFooterShowOnlyWhereSet)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    COfficeTestWord t;
    CZyrMsWord& word = t.word;
    ASSERT_TRUE(word.NewDocument(QString(), QString(), true, false, false));
    word.TypeText(QStringLiteral("Text prvního oddílu"));
    // The footer of the first section, linked into the second.
    word.SetSeekView(10);
    word.TypeText(QStringLiteral("Zápatí strana "));
    word.InsertPageNumberField();
    word.TypeText(QStringLiteral(" z "));
    word.InsertPageCountField();
    word.ShowMainDocument();
    word.SetLeftMargin(6);
    word.InsertSectionBreak();
    // The second section starts with the first one's margins; the saved ones come back.
    EXPECT_NEAR(word.GetLeftMargin(), 6, 1e-9);
    word.RestoreMargins();
    EXPECT_NEAR(word.GetLeftMargin(), 2.5, 0.001);
    word.TypeText(QStringLiteral("Text druhého oddílu"));
    word.ShowPageHeader();
    word.SetLinkToPrevious(false);
    word.TypeText(QStringLiteral("Záhlaví druhého oddílu"));
    word.ShowMainDocument();
    word.TypeText(QStringLiteral(" pokračuje"));

    const QString path = folder.filePath(QStringLiteral("Oddily.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(word.GetActiveDocument().model, path));
    const QByteArray pdf = ToPdf(ReadAll(path));
    const QStringList pages = PdfPages(pdf, folder.path());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Text prvního oddílu")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Zápatí strana 1 z 2"))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Záhlaví")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Text druhého oddílu pokračuje")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Záhlaví druhého oddílu")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Zápatí strana 2 z 2"))) << pages[1].toStdString();
    // The first page's text starts at the margin of 6 cm, the second one's at 2.5 cm.
    const std::vector<double> edges =
        FirstWordLeftEdges(PdfPages(pdf, folder.path(), {QStringLiteral("-bbox")}).join(QString()));
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(edges[0], 6 * 72 / 2.54, 3);
    EXPECT_NEAR(edges[1], 2.5 * 72 / 2.54, 3);
    RenderPages(pdf, QStringLiteral("sections"));

    // The file reads back with both sections, their margins and stories.
    CZyrDocModel read;
    QString error;
    ASSERT_TRUE(CZyrDocxReader::ReadFile(path, read, error)) << error.toStdString();
    ASSERT_EQ(read.m_sections.size(), 2u);
    // The first section's header exists since the second one was unlinked from it, empty.
    EXPECT_EQ(read.m_sections[0].header.value_or(CZyrDocStory{CZyrDocParagraph{}}).size(), 1u);
    EXPECT_EQ(ZyrDocStoryText(read.m_sections[0].header.value_or(CZyrDocStory{CZyrDocParagraph{}})),
              QStringLiteral("\r"));
    EXPECT_TRUE(read.m_sections[0].footer.has_value());
    EXPECT_TRUE(read.m_sections[1].header.has_value());
    EXPECT_FALSE(read.m_sections[1].footer.has_value());
    EXPECT_NEAR(CZyrMsWord::PointsToCentimeters(read.m_sections[0].page.dLeft), 6, 0.001);
}

TEST(ZyrMsWordSections, HeaderFooterStepsAndLinks)
{
    COfficeTestWord t;
    CZyrMsWord& word = t.word;
    ASSERT_TRUE(word.NewDocument(QString(), QString(), true, false, false));
    word.ShowPageHeader();
    word.TypeText(QStringLiteral("Z1"));
    word.ShowMainDocument();
    word.InsertSectionBreak();
    // A linked header edits the first section's one.
    word.ShowPageHeader();
    word.TypeText(QStringLiteral("+"));
    CZyrDocModel& model = word.GetActiveDocument().model;
    EXPECT_EQ(ZyrDocStoryText(*model.m_sections[0].header), QStringLiteral("+Z1\r"));
    EXPECT_FALSE(model.m_sections[1].header.has_value());
    // Unlinked, the section's own header starts as a copy.
    word.SetLinkToPrevious(false);
    word.TypeText(QStringLiteral("2"));
    EXPECT_EQ(ZyrDocStoryText(*model.m_sections[1].header), QStringLiteral("+2Z1\r"));
    EXPECT_EQ(ZyrDocStoryText(*model.m_sections[0].header), QStringLiteral("+Z1\r"));
    // The main text after a step to another section's header is where it was left.
    word.ShowMainDocument();
    model.SetCaret(CZyrDocPosition{});
    word.ShowPageHeader();
    word.ShowNextHeaderFooter();
    word.ShowMainDocument();
    EXPECT_EQ(model.m_active, CZyrDocPosition{});
    EXPECT_THROW(word.SetLinkToPrevious(false), CZyrComError);
}

// A section's own header, copied from one that opens with a table, empties to a plain paragraph that
// takes the new text, and the header it was copied from keeps its table.
TEST(ZyrMsWordSections, AnEmptiedHeaderThatOpenedWithATableTakesNewText)
{
    COfficeTestWord t;
    CZyrMsWord& word = t.word;
    ASSERT_TRUE(word.NewDocument(QString(), QString(), true, false, false));
    word.ShowPageHeader();
    word.InsertTable(5.0, 0);
    word.TypeText(QStringLiteral("Buňka"));
    word.ShowMainDocument();
    word.InsertSectionBreak();
    word.ShowPageHeader();
    word.SetLinkToPrevious(false);
    word.ClearStory();
    word.TypeText(QStringLiteral("Nové"));
    const CZyrDocModel& model = word.GetActiveDocument().model;
    ASSERT_TRUE(model.m_sections[1].header.has_value());
    EXPECT_EQ(ZyrDocStoryText(*model.m_sections[1].header), QStringLiteral("Nové\r"));
    ASSERT_TRUE(model.m_sections[0].header.has_value());
    EXPECT_TRUE(std::holds_alternative<CZyrDocTable>(model.m_sections[0].header->front()));
    EXPECT_TRUE(ZyrDocStoryText(*model.m_sections[0].header).startsWith(QStringLiteral("Buňka\r")));
}

// A step goes to the header or the footer of the next or the previous section, the kind it is in;
// past the first or the last section the view stays. So stepping back and forth ends in the story
// it began in, in the first section as in a later one.
TEST(ZyrMsWordSections, HeaderFooterStepsKeepTheirKindOfStory)
{
    constexpr int kHeader = 9;
    constexpr int kFooter = 10;
    const struct
    {
        const char* name;
        int sections;
        int section;
        int seek;
        // 'P' the previous, 'N' the next header or footer.
        const char* steps;
        int endSection;
    } cases[] = {
        {"header of the only section, back and forth", 1, 0, kHeader, "PN", 0},
        {"footer of the only section, back and forth", 1, 0, kFooter, "PN", 0},
        {"header of a later section, back and forth", 3, 2, kHeader, "PN", 2},
        {"footer of a later section, back and forth", 3, 2, kFooter, "PN", 2},
        {"the next of the first header is the second section's header", 2, 0, kHeader, "N", 1},
        {"the previous of a later footer is the previous section's footer", 3, 2, kFooter, "PP", 0},
        {"no header before the first", 2, 0, kHeader, "P", 0},
        {"no footer after the last", 2, 1, kFooter, "N", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COfficeTestWord t;
        CZyrMsWord& word = t.word;
        ASSERT_TRUE(word.NewDocument(QString(), QString(), true, false, false));
        for (int k = 1; k < c.sections; ++k)
            word.InsertSectionBreak();
        CZyrDocModel& model = word.GetActiveDocument().model;
        model.SetCaret(CZyrDocPosition{.nSection = c.section});
        word.SetSeekView(c.seek);
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'P')
                word.ShowPreviousHeaderFooter();
            else
                word.ShowNextHeaderFooter();
        }
        EXPECT_EQ(model.m_active.nSection, c.endSection);
        EXPECT_EQ(model.m_active.eStory, c.seek == kHeader ? EZyrDocStory::Header : EZyrDocStory::Footer);
        EXPECT_EQ(word.GetActiveDocument().nSeekView, c.seek);
        word.ShowMainDocument();
        EXPECT_THROW(word.ShowNextHeaderFooter(), CZyrComError);
        EXPECT_THROW(word.ShowPreviousHeaderFooter(), CZyrComError);
    }
}

TEST(ZyrMsWordSections, RestoreMarginsSetsOnlyTheChangedOnes)
{
    COfficeTestWord t;
    CZyrMsWord& word = t.word;
    ASSERT_TRUE(word.NewDocument(QString(), QString(), true, false, false));
    const CZyrDocPageSetup before = word.GetActiveDocument().model.m_sections[0].page;
    word.RestoreMargins();
    EXPECT_EQ(word.GetActiveDocument().model.m_sections[0].page, before);
    EXPECT_FALSE(word.GetActiveDocument().bModified);
    word.SetTopMargin(1.5);
    word.SetBottomMargin(4);
    word.RestoreMargins();
    EXPECT_EQ(word.GetActiveDocument().model.m_sections[0].page, before);
}

TEST(ZyrMsWordSections, HtmlSavedOpenedAndExtendedIsOneFile)
{
    QTemporaryDir folder;
    COfficeTestWord t;
    CZyrMsWord& word = t.word;
    ASSERT_TRUE(word.NewDocument(QString(), QString(), true, false, false));
    word.EditDocument().ParagraphAt(CZyrDocPosition{}).strStyle = QStringLiteral("Nadpis 1");
    word.TypeText(QStringLiteral("První část"));
    ASSERT_TRUE(word.AddBookmark(QStringLiteral("Cast1")));
    word.TypeParagraph();
    word.EditDocument().ParagraphAt(word.GetActiveDocument().model.m_active).strStyle = QStringLiteral("Nadpis 8");
    word.TypeText(QStringLiteral("Podrobnost <a> & \"uvozovky\""));
    ASSERT_TRUE(word.SaveAsHtml(folder.path(), QStringLiteral("Dokument")));
    ASSERT_TRUE(word.OpenHtmlDocument(folder.path() + u'/', QStringLiteral("Dokument")));
    ASSERT_EQ(word.GetDocuments().size(), 2u);
    word.EndOfDocument();
    word.TypeParagraph();
    word.TypeText(QStringLiteral("Druhá část"));
    ASSERT_TRUE(word.SaveAsHtml(folder.path(), QStringLiteral("Dokument.htm")));

    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Dokument.htm")});
    const QString html = QString::fromUtf8(ReadAll(folder.filePath(QStringLiteral("Dokument.htm"))));
    // A bookmark is an empty anchor, never a self-closed one that would swallow the text after it.
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>První část<a id=\"Cast1\"></a></h1>"))) << html.toStdString();
    EXPECT_TRUE(
        html.contains(QStringLiteral("<p class=\"Nadpis8\">Podrobnost &lt;a&gt; &amp; &quot;uvozovky&quot;</p>")));
    // A new paragraph typed at the end of a heading is a normal one.
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Druhá část</p>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("charset=\"utf-8\"")));
}

} // namespace ZYR_UNITY_ID
} // namespace
