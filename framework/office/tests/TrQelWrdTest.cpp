/*
 * Runs a small command that types text through the office object and checks the document it leaves
 * behind. Execute sets up the section and calls WriteContent, which types the pages. The fixture
 * tests work on the shared object from GetWord, write its model as a docx file, convert that to
 * PDF and read the pages back, so they need the office suite. The model tests hand the command an
 * office object of their own with SetMsWord and look at the model directly. Both run a second,
 * continued command to see that it adds a section to the same document.
 */
#include "framework/office/TrQelWrd.h"

#include "OfficeTestSupport.h"

#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

// Writes pages of text; "\f" begins a page.
class CTrPages : public CTrQelWrd
{
public:
    CTrPages(const QString& text, bool continued) : CTrQelWrd(-1, nullptr, false), m_strText(text)
    {
        SetQuiet();
        SetContinue(continued);
    }

    void WriteContent() override { m_pWord->TypeText(m_strText); }

private:
    QString m_strText;
};

class TrQelWrd : public testing::Test
{
protected:
    // GetWord gives one object to whatever runs after this test too, so its documents must be gone
    // by then: the test counts on exactly one document after its first Execute.
    void TearDown() override { GetWord().Quit(); }
};

TEST_F(TrQelWrd, DocumentsGetMarginsAndAPageNumberFooter)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    CTrPages first(QStringLiteral("První\fDruhá\fTřetí"), false);
    ASSERT_TRUE(first.Execute());
    CZyrMsWord& word = GetWord();
    ASSERT_EQ(word.GetDocuments().size(), 1u);
    EXPECT_EQ(word.GetActiveDocument().nViewType, 3);
    // The office object gives margins in centimetres, while the model's sections keep them in
    // points, which is why the later checks on the model convert first.
    for (const double margin :
         {word.GetTopMargin(), word.GetLeftMargin(), word.GetRightMargin(), word.GetBottomMargin()})
        EXPECT_NEAR(margin, 1.5, 1e-9);

    const QString path = folder.filePath(QStringLiteral("tri.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(word.GetActiveDocument().model, path));
    const QByteArray pdf = ToPdf(ReadAll(path));
    // This call has to come before the margin check, which reads the doc.pdf left in the same
    // folder.
    const QStringList pages = PdfPages(pdf, folder.path());
    ASSERT_EQ(pages.size(), 3);
    // Its footer too stands inside the edge that no printer is sure to print in.
    EXPECT_EQ(PdfMarginFaults(folder.filePath(QStringLiteral("doc.pdf")), kPrintableEdgeMm), QStringList());
    // The footer is the last line of a page's text, so for i = 0 the last line must read "1/3".
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pages[i].trimmed().split(u'\n').back().trimmed(), QStringLiteral("%1/3").arg(i + 1))
            << pages[i].toStdString();
    // Centred: the footer's middle is the page's.
    const QString boxes = PdfPages(pdf, folder.path(), {QStringLiteral("-bbox")}).join(QString());
    // Captures the left and right edge of the word "1/3" alone, the footer of the first page.
    const QRegularExpressionMatch footer =
        QRegularExpression(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">1/3</word>"))
            .match(boxes);
    ASSERT_TRUE(footer.hasMatch()) << boxes.left(2000).toStdString();
    // A page 21 cm wide is 21 * 72 / 2.54 = 595.3 points, so its middle is at 297.6; a footer from
    // 290 to 305 has its middle at 297.5 and passes within the 3 points allowed.
    EXPECT_NEAR((footer.captured(1).toDouble() + footer.captured(2).toDouble()) / 2, 21 * 72 / 2.54 / 2, 3);
    RenderPages(pdf, QStringLiteral("trqelwrd"));

    // Continued: a new section of the same document, the footer numbered once.
    CTrPages next(QStringLiteral("Čtvrtá"), true);
    ASSERT_TRUE(next.Execute());
    ASSERT_EQ(word.GetDocuments().size(), 1u);
    const CZyrDocModel& model = word.GetActiveDocument().model;
    ASSERT_EQ(model.m_sections.size(), 2u);
    EXPECT_NEAR(CZyrMsWord::PointsToCentimeters(model.m_sections[1].page.dLeft), 1.5, 1e-9);
    ASSERT_TRUE(CZyrDocxWriter::Write(model, path));
    const QStringList four = PdfPages(ToPdf(ReadAll(path)), folder.path());
    // Three pages of the first run and one of the second. The footer "4/4" below shows that
    // numbering runs on across the section break and that the total counts both sections.
    ASSERT_EQ(four.size(), 4);
    EXPECT_TRUE(four[3].contains(QStringLiteral("Čtvrtá")));
    EXPECT_EQ(four[3].trimmed().split(u'\n').back().trimmed(), QStringLiteral("4/4"));
}

namespace {

// An office program that cannot be started: it gives no document.
class CRefusingWord : public CZyrMsWord
{
public:
    bool Start(bool) override { return false; }
};

TEST(TrQelWrdModel, TheSectionGetsItsMarginsViewAndAPageFooterAndAContinuedRunASectionLikeIt)
{
    // Declared before the commands, which hold a pointer to its word member, so it is destroyed
    // after them.
    COfficeTestWord t;
    CTrPages first(QStringLiteral("Slovo"), false);
    first.SetMsWord(&t.word);
    ASSERT_TRUE(first.Execute()) << first.GetErrorText().toStdString();
    CTrPages next(QStringLiteral("Další"), true);
    next.SetMsWord(&t.word);
    ASSERT_TRUE(next.Execute()) << next.GetErrorText().toStdString();

    ASSERT_EQ(t.word.GetDocuments().size(), 1u);
    const CZyrWordDocument& document = t.word.GetActiveDocument();
    EXPECT_EQ(document.nViewType, 3);
    // Back in the main text, where the continued run went on.
    EXPECT_EQ(document.nSeekView, 0);
    const CZyrDocModel& model = document.model;
    ASSERT_EQ(model.m_sections.size(), 2u);
    for (const CZyrDocSection& section : model.m_sections)
        for (const double margin : {section.page.dTop, section.page.dLeft, section.page.dRight, section.page.dBottom})
            EXPECT_NEAR(CZyrMsWord::PointsToCentimeters(margin), 1.5, 1e-9);
    EXPECT_EQ(ZyrDocStoryText(model.m_sections[0].body), QStringLiteral("Slovo\r"));
    EXPECT_EQ(ZyrDocStoryText(model.m_sections[1].body), QStringLiteral("Další\r"));

    // One centred footer, 3 pt below the text, "page/pages"; the second section shows the same one.
    ASSERT_TRUE(model.m_sections[0].footer.has_value());
    EXPECT_FALSE(model.m_sections[1].footer.has_value());
    const std::vector<const CZyrDocParagraph*> footer = ZyrDocParagraphs(*model.m_sections[0].footer);
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_EQ(footer[0]->format.nAlignment, 1);
    EXPECT_EQ(footer[0]->format.dSpaceBefore, 3.0);
    QStringList items;
    // Fields are put in braces and plain text is left as it is, so a typed "PAGE" could not pass
    // for the field.
    for (const CZyrDocInline& item : footer[0]->inlines)
        items << (item.eKind == CZyrDocInline::EKind::Field ? QStringLiteral("{") + item.strFieldCode.trimmed() + u'}'
                                                            : item.strText);
    EXPECT_EQ(items.join(QString()), QStringLiteral("{PAGE}/{NUMPAGES}"));
}

// The whole error text is compared, so a further message added after the failed start would break
// the test, as would a document left in the list.
TEST(TrQelWrdModel, AnOfficeProgramWithoutADocumentGivesTheOpenMessageAlone)
{
    CRefusingWord word;
    CTrPages command(QStringLiteral("Slovo"), false);
    command.SetMsWord(&word);
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(command.GetErrorText(), QStringLiteral("Nepodařilo se otevřít soubor Microsoft Word !"));
    EXPECT_TRUE(word.GetDocuments().empty());
}

} // namespace

} // namespace ZYR_UNITY_ID
} // namespace
