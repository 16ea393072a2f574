#include "framework/office/TrQelWrd.h"

#include "OfficeTestSupport.h"

#include <QRegularExpression>

namespace {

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
    for (const double margin :
         {word.GetTopMargin(), word.GetLeftMargin(), word.GetRightMargin(), word.GetBottomMargin()})
        EXPECT_NEAR(margin, 1.5, 1e-9);

    const QString path = folder.filePath(QStringLiteral("tri.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(word.GetActiveDocument().model, path));
    const QByteArray pdf = ToPdf(ReadAll(path));
    const QStringList pages = PdfPages(pdf, folder.path());
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pages[i].trimmed().split(u'\n').back().trimmed(), QStringLiteral("%1/3").arg(i + 1))
            << pages[i].toStdString();
    // Centred: the footer's middle is the page's.
    const QString boxes = PdfPages(pdf, folder.path(), {QStringLiteral("-bbox")}).join(QString());
    const QRegularExpressionMatch footer =
        QRegularExpression(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">1/3</word>"))
            .match(boxes);
    ASSERT_TRUE(footer.hasMatch()) << boxes.left(2000).toStdString();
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
    ASSERT_EQ(four.size(), 4);
    EXPECT_TRUE(four[3].contains(QStringLiteral("Čtvrtá")));
    EXPECT_EQ(four[3].trimmed().split(u'\n').back().trimmed(), QStringLiteral("4/4"));
}

} // namespace
