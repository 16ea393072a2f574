#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocxReader.h"

#include <QRegularExpression>

namespace {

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
    // Header to footer to the next section's header, and back.
    word.ShowMainDocument();
    model.SetCaret(CZyrDocPosition{});
    word.ShowPageHeader();
    word.ShowNextHeaderFooter();
    EXPECT_EQ(model.m_active.eStory, EZyrDocStory::Footer);
    EXPECT_EQ(model.m_active.nSection, 0);
    word.ShowNextHeaderFooter();
    EXPECT_EQ(model.m_active.eStory, EZyrDocStory::Header);
    EXPECT_EQ(model.m_active.nSection, 1);
    word.ShowPreviousHeaderFooter();
    EXPECT_EQ(model.m_active.eStory, EZyrDocStory::Footer);
    EXPECT_EQ(model.m_active.nSection, 0);
    word.ShowMainDocument();
    EXPECT_EQ(model.m_active, CZyrDocPosition{});
    EXPECT_THROW(word.SetLinkToPrevious(false), CZyrComError);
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

} // namespace
