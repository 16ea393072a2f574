/*
 * Inserts RTF files, office documents and pictures into a document held by CZyrMsWord and checks
 * the model that results. Most tests then write the model with CZyrDocxWriter and look into the
 * package, or turn it into a PDF, to see that the outcome reaches the file. The input is made at
 * run time in a temporary folder. The two insertions report trouble differently: InsertRtfFile
 * still returns true and leaves a log entry, while InsertPicture returns false.
 */
#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocSearch.h"

#include <cmath>

namespace {
namespace ZYR_UNITY_ID {

// Underlined "Plán" with its underlined marker, as the rich-text fields store a link.
const QByteArray kLinkRtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 "
                            "Viz \\ul Pl\\'e1n<plan.htm>\\ulnone  a <nepodtr\\'9een\\'fd> text, <bez konce\\par}";

struct SLink
{
    QString text;
    QString address;
};

// Gives one entry per inline that has a target, so a link split over two inlines would show up as
// two entries and fail the size check.
std::vector<SLink> Links(const CZyrDocModel& document)
{
    std::vector<SLink> links;
    for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(document.m_sections.front().body))
        for (const CZyrDocInline& item : paragraph->inlines)
            if (!item.strHyperlink.isEmpty())
                links.push_back({item.strText, item.strHyperlink});
    return links;
}

TEST(ZyrMsWordInsert, LinkMarkersBecomeHyperlinks)
{
    QTemporaryDir folder;
    const QString rtf = folder.filePath(QStringLiteral("odkaz.rtf"));
    WriteAll(rtf, kLinkRtf);
    struct SCase
    {
        bool removeLastParagraph;
        // Paragraphs after two insertions. The new document starts with one and the RTF text ends
        // with a paragraph end: 1 + 2 = 3 when it is kept, 1 when it is removed each time.
        int paragraphs;
    };
    for (const SCase c :
         {SCase{.removeLastParagraph = false, .paragraphs = 3}, SCase{.removeLastParagraph = true, .paragraphs = 1}}) {
        SCOPED_TRACE(c.removeLastParagraph);
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        EXPECT_TRUE(t.word.InsertRtfFile(rtf, c.removeLastParagraph));
        // Inserted a second time to show that markers and bookmarks of the first insertion do not
        // disturb the next one; the counts of links and markers below are therefore two.
        EXPECT_TRUE(t.word.InsertRtfFile(rtf, c.removeLastParagraph));
        const CZyrDocModel& model = t.word.GetActiveDocument().model;
        const std::vector<SLink> links = Links(model);
        // Stops here on a wrong number, because the loop below would pass with an empty list.
        ASSERT_EQ(links.size(), 2u);
        for (const SLink& link : links) {
            // The RTF text writes the accented letter as a code page 1250 escape, so this also
            // checks that it is decoded.
            EXPECT_EQ(link.text, QStringLiteral("Plán"));
            EXPECT_EQ(link.address, QStringLiteral("plan.htm"));
        }
        const QString text = ZyrDocStoryText(model.m_sections.front().body);
        // The marker has become the address of the link and must not remain as visible text.
        EXPECT_FALSE(text.contains(QStringLiteral("<plan.htm>")));
        // A marker that is not underlined and a "<" without ">" stay as text.
        EXPECT_EQ(text.count(QStringLiteral("<nepodtržený>")), 2);
        EXPECT_EQ(text.count(QStringLiteral("<bez konce")), 2);
        EXPECT_EQ(static_cast<int>(ZyrDocParagraphs(model.m_sections.front().body).size()), c.paragraphs);
        // The working bookmarks are gone.
        EXPECT_FALSE(ZyrDocFindBookmark(t.word.EditDocument(), QStringLiteral("Novy_soubor")).has_value());
        // A bookmark left behind would end up in the user's document and be in the way of the next
        // insertion, which uses the same names.
        EXPECT_FALSE(ZyrDocFindBookmark(t.word.EditDocument(), QStringLiteral("Konec_soubor")).has_value());
        EXPECT_TRUE(t.log.isEmpty());

        // In the file the links are hyperlinks with their targets.
        const QString path = folder.filePath(QStringLiteral("odkazy.docx"));
        ASSERT_TRUE(CZyrDocxWriter::Write(model, path));
        const QByteArray rels = PackagePart(path, QStringLiteral("word/_rels/document.xml.rels"));
        // Each link has a relationship of its own, marked external because the target is not a
        // part of the package.
        EXPECT_EQ(rels.count("Target=\"plan.htm\" TargetMode=\"External\""), 2);
    }
}

TEST(ZyrMsWordInsert, UnusableFilesInsertNothingAndAreLogged)
{
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("prosty.txt"));
    WriteAll(text, "jen text");
    const QString damaged = folder.filePath(QStringLiteral("poskozeny.docx"));
    // Begins with the signature of a zip entry, as a docx does, but goes on with filler, so it
    // looks like a package and fails only when it is read.
    WriteAll(damaged, QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x'));
    // Only the path is made; no file is written there, so this is the case of a missing file.
    const QString unreadable = folder.filePath(QStringLiteral("chybi.rtf"));
    for (const QString& path : {unreadable, text, damaged}) {
        SCOPED_TRACE(path.toStdString());
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        t.word.TypeText(QStringLiteral("Před"));
        // Returns true although nothing is inserted; the log is the only sign of the failure.
        EXPECT_TRUE(t.word.InsertRtfFile(path, true));
        // The "\r" is the end of the one paragraph. It must survive even though removing the last
        // paragraph was asked for, as no paragraph was added.
        EXPECT_EQ(ZyrDocStoryText(t.word.GetActiveDocument().model.m_sections.front().body), QStringLiteral("Před\r"));
        ASSERT_EQ(t.log.size(), 1);
        EXPECT_TRUE(t.log.front().contains(path));
    }
}

TEST(ZyrMsWordInsert, OfficeFileWithTableAndPictureIsMerged)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    // The source document, made and then saved again by the office suite.
    CZyrDocModel source;
    // Uses a style name the target document has as well, but with another font and size, so the
    // merge has a conflict to settle.
    source.m_styles.push_back(
        CZyrDocStyle{.strName = QStringLiteral("Normální"),
                     .character = CZyrDocCharFormat{.strFont = QStringLiteral("Courier New"), .dSize = 20}});
    // Clears the body first so that "Zdroj" is the very first paragraph, which the check for "Úvod
    // Zdroj" relies on.
    source.m_sections.front().body.clear();
    source.m_sections.front().body.push_back(
        CZyrDocParagraph{.inlines = {CZyrDocInline{.strText = QStringLiteral("Zdroj")}}});
    CZyrDocTable table;
    for (int r = 0; r < 2; ++r) {
        CZyrDocRow row;
        for (int c = 0; c < 2; ++c) {
            CZyrDocCell cell{.dWidth = 100};
            // A new cell already has a paragraph to write into. The text names row and column,
            // from B00 to B11.
            cell.paragraphs.front().inlines.push_back(CZyrDocInline{.strText = QStringLiteral("B%1%2").arg(r).arg(c)});
            row.cells.push_back(cell);
        }
        table.rows.push_back(row);
    }
    source.m_sections.front().body.push_back(table);
    // Sizes are in EMU, 9525 for a pixel at 96 dpi: 40 * 9525 = 381000 and 30 * 9525 = 285750.
    auto picture = std::make_shared<CZyrDocPicture>(CZyrDocPicture{.data = MakeJpeg(40, 30, 96),
                                                                   .strExtension = QStringLiteral("jpeg"),
                                                                   .nNaturalCx = 381000,
                                                                   .nNaturalCy = 285750,
                                                                   .nCx = 381000,
                                                                   .nCy = 285750});
    source.m_sections.front().body.push_back(
        CZyrDocParagraph{.inlines = {CZyrDocInline{.eKind = CZyrDocInline::EKind::Picture, .pPicture = picture}}});
    source.m_sections.front().footer =
        CZyrDocStory{CZyrDocParagraph{.inlines = {CZyrDocInline{.strText = QStringLiteral("Cizí zápatí")}}}};
    const QString made = folder.filePath(QStringLiteral("made.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(source, made));
    QString error;
    // Converting docx to docx gives a file as the office suite writes it, so the reader is tried
    // on more than the output of CZyrDocxWriter.
    const std::optional<QByteArray> foreign =
        CZyrOfficeConverter::Convert(ReadAll(made), QStringLiteral("docx"), QStringLiteral("docx"), error);
    ASSERT_TRUE(foreign) << error.toStdString();
    const QString inserted = folder.filePath(QStringLiteral("vlozeny.docx"));
    WriteAll(inserted, *foreign);

    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    // The closing space matters: the first inserted paragraph continues this one, which gives
    // "Úvod Zdroj" in the PDF.
    t.word.TypeText(QStringLiteral("Úvod "));
    // The last paragraph is kept, so "Závěr" is typed behind the inserted content.
    EXPECT_TRUE(t.word.InsertRtfFile(inserted, false));
    t.word.TypeText(QStringLiteral("Závěr"));
    EXPECT_TRUE(t.log.isEmpty()) << t.log.join(u'\n').toStdString();
    const CZyrDocModel& model = t.word.GetActiveDocument().model;
    const CZyrDocStory& body = model.m_sections.front().body;
    int tables = 0;
    int pictures = 0;
    // Counts tables among the blocks of the body itself; the pictures below are counted over its
    // paragraphs. A true condition adds 1.
    for (const CZyrDocBlock& block : body)
        tables += std::holds_alternative<CZyrDocTable>(block);
    for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(body))
        for (const CZyrDocInline& item : paragraph->inlines)
            pictures += item.eKind == CZyrDocInline::EKind::Picture;
    EXPECT_EQ(tables, 1);
    EXPECT_EQ(pictures, 1);
    // The target's styles win, and the inserted file's footer stays out.
    EXPECT_EQ(model.ResolvedCharFormat(QStringLiteral("Normální")).strFont, QStringLiteral("Times New Roman"));
    EXPECT_FALSE(model.m_sections.front().footer.has_value());

    const QString path = folder.filePath(QStringLiteral("spojeny.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(model, path));
    const QByteArray pdf = ToPdf(ReadAll(path));
    const QString text = PdfPages(pdf, folder.path()).join(QString());
    // The first and the last cell stand for the whole table; the other words show that the text
    // around it is still there.
    for (const char* word : {"Úvod Zdroj", "B00", "B11", "Závěr"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Cizí zápatí")));
    RenderPages(pdf, QStringLiteral("merged"));
}

TEST(ZyrMsWordInsert, PicturesTakeTheirNaturalSizeScaleAndBorder)
{
    QTemporaryDir folder;
    struct SCase
    {
        int width;
        int height;
        int dpi;
        // In percent of the natural size; 0 asks for no scaling.
        int scale;
        bool border;
        // 0: fitted to the width of the text.
        long long cx;
        long long cy;
    };
    // At 72 dpi a pixel is one point, or 12700 EMU. First case: 400 * 12700 * 25 / 100 = 1270000
    // wide and 300 * 12700 * 25 / 100 = 952500 high. Last case: 1200 * 12700 / 2 = 7620000, which
    // is wider than the text and still not fitted, since a scale was given.
    const SCase cases[] = {
        {.width = 400, .height = 300, .dpi = 72, .scale = 25, .border = true, .cx = 1270000, .cy = 952500},
        // Without a scale the inserted size stays: 400 px at 96 dpi is 300 pt.
        {.width = 400, .height = 300, .dpi = 96, .scale = 0, .border = false, .cx = 3810000, .cy = 2857500},
        // Wider than the text (16 cm) it is fitted on insertion; a scale goes from the natural size.
        {.width = 1200, .height = 600, .dpi = 72, .scale = 0, .border = false, .cx = 0, .cy = 0},
        {.width = 1200, .height = 600, .dpi = 72, .scale = 50, .border = false, .cx = 7620000, .cy = 3810000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.dpi << " " << c.scale << "%");
        const QString path = folder.filePath(QStringLiteral("obrazek.jpg"));
        WriteAll(path, MakeJpeg(c.width, c.height, c.dpi));
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        ASSERT_TRUE(t.word.InsertPicture(path, c.scale, c.border));
        const CZyrDocModel& model = t.word.GetActiveDocument().model;
        const CZyrDocInline& item = std::get<CZyrDocParagraph>(model.m_sections.front().body.front()).inlines.front();
        ASSERT_EQ(item.eKind, CZyrDocInline::EKind::Picture);
        const CZyrDocPageSetup& page = model.m_sections.front().page;
        // Worked out from the page setup of the document, so the expectation follows the default
        // margins instead of repeating a number.
        const long long text = std::llround((page.dWidth - page.dLeft - page.dRight) * kZyrEmuPerPoint);
        const long long cx = c.cx ? c.cx : text;
        // The fitted height keeps the proportions: for 1200 x 600 it is half the text width. The
        // conversion to double avoids integer division, which would cut off the fraction before
        // rounding.
        const long long cy = c.cy ? c.cy : std::llround(double(text) * c.height / c.width);
        EXPECT_EQ(item.pPicture->nCx, cx);
        EXPECT_EQ(item.pPicture->nCy, cy);
        const QString docx = folder.filePath(QStringLiteral("obrazek.docx"));
        ASSERT_TRUE(CZyrDocxWriter::Write(t.word.GetActiveDocument().model, docx));
        const QByteArray xml = PackagePart(docx, QStringLiteral("word/document.xml"));
        EXPECT_TRUE(xml.contains(QStringLiteral("<wp:extent cx=\"%1\" cy=\"%2\"/>").arg(cx).arg(cy).toUtf8()));
        // The outline is 12700 EMU, one point, wide. Comparing with the flag also checks that no
        // outline is written when none was asked for.
        EXPECT_EQ(xml.contains("<a:ln w=\"12700\">"), c.border);
    }
    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    WriteAll(folder.filePath(QStringLiteral("neni.jpg")), "not a picture");
    EXPECT_FALSE(t.word.InsertPicture(folder.filePath(QStringLiteral("neni.jpg")), 50, true));
    // A missing file gives the same answer as one that holds no picture.
    EXPECT_FALSE(t.word.InsertPicture(folder.filePath(QStringLiteral("chybi.jpg")), 50, true));
}

} // namespace ZYR_UNITY_ID
} // namespace
