#include "OfficeTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

// A grid of name tags typed as the writers type it: two columns, five tags, the cells moved
// through with cell moves that add the rows.
TEST(ZyrMsWordTypedPdf, ATypedGridShowsAsTheModelHoldsIt)
{
    COfficeTestWord t;
    CZyrMsWord& w = t.word;
    ASSERT_TRUE(w.NewDocument(QString(), QString(), true, false, false));
    w.SetHeadingStyle(1);
    w.TypeText(QStringLiteral("Jmenovky"));
    w.TypeParagraph();
    w.TypeText(QStringLiteral("Seznam "));
    w.TypeBoldText(QStringLiteral("účastníků"));
    w.TypeText(QStringLiteral(" cvičení"));
    w.TypeParagraph();
    w.InsertTable(7.0, -0.5);
    w.MoveRightWords(EZyrExtend::Move, 1);
    w.InsertTableColumn(7.0);
    w.MoveLeftCells(EZyrExtend::Move, 1);
    for (int tag = 1; tag <= 5; ++tag) {
        if (tag > 1)
            w.MoveRightCells(EZyrExtend::Move, 1);
        w.SetCellBorders150();
        w.TypeBoldText(QStringLiteral("Štítek%1").arg(tag));
        w.TypeParagraph();
        w.TypeText(QStringLiteral("Funkce%1").arg(tag));
    }
    w.MoveUpLines(EZyrExtend::Move, 5);
    w.SelectRow();
    w.SetShading10();
    w.EndOfDocument();
    w.TypeText(QStringLiteral("Konec"));

    const CZyrDocModel& model = w.GetActiveDocument().model;
    const CZyrDocStory& body = model.m_sections.front().body;
    ASSERT_EQ(body.size(), 4u);
    const CZyrDocTable& table = std::get<CZyrDocTable>(body[2]);
    ASSERT_EQ(table.rows.size(), 3u);
    for (const CZyrDocRow& row : table.rows)
        ASSERT_EQ(row.cells.size(), 2u);
    EXPECT_EQ(table.rows[2].cells[1].paragraphs.front().Text(), QString());
    EXPECT_EQ(table.rows[0].cells[1].nShading, 10);
    EXPECT_EQ(table.rows[1].cells[0].nShading, 0);
    EXPECT_EQ(table.rows[2].cells[0].borders.nBottom, 12);
    // The appended row copied the borders of the row before it.
    EXPECT_EQ(table.rows[2].cells[1].borders.nBottom, 12);

    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("jmenovky.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(model, path));
    const QByteArray pdf = ToPdf(ReadAll(path));
    const QString text = PdfPages(pdf, folder.path()).join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Seznam účastníků cvičení"))) << text.toStdString();
    const std::map<QString, QPointF> at =
        WordCorners(PdfPages(pdf, folder.path(), {QStringLiteral("-bbox")}).join(QString()));
    for (int tag = 1; tag <= 5; ++tag)
        ASSERT_TRUE(at.count(QStringLiteral("Štítek%1").arg(tag))) << tag;
    auto tag = [&](int n) { return at.at(QStringLiteral("Štítek%1").arg(n)); };
    // Row by row, two to a row: the second column 7 cm to the right.
    EXPECT_NEAR(tag(1).y(), tag(2).y(), 1);
    EXPECT_NEAR(tag(2).x() - tag(1).x(), 7 * kZyrPointsPerCm, 3);
    EXPECT_LT(tag(1).y(), tag(3).y());
    EXPECT_NEAR(tag(3).x(), tag(1).x(), 1);
    EXPECT_LT(tag(3).y(), tag(5).y());
    // Half a centimetre into the left margin of 2.5 cm, less the cell's own padding.
    EXPECT_LT(tag(1).x(), 2.5 * kZyrPointsPerCm);
    EXPECT_LT(at.at(QStringLiteral("Funkce5")).y(), at.at(QStringLiteral("Konec")).y());
    RenderPages(pdf, QStringLiteral("jmenovky"));
}

// Blocks of cells merged over rows, cut and pasted, and a shaded paragraph, as the file shows them.
TEST(ZyrMsWordTypedPdf, MergedAndPastedCellsShowAsTheModelHoldsThem)
{
    COfficeTestWord t;
    CZyrMsWord& w = t.word;
    ASSERT_TRUE(w.NewDocument(QString(), QString(), true, false, false));
    TypeCellGrid(w);
    w.MoveRightWords(EZyrExtend::Extend, 2);
    w.MoveDownLines(EZyrExtend::Extend, 1);
    w.MergeCells();
    w.MoveRightCells(EZyrExtend::Move, 1);
    w.MoveRightChars(EZyrExtend::Extend, 3);
    w.Cut();
    w.MoveDownLines(EZyrExtend::Move, 1);
    w.Paste();
    w.SetShading10();
    w.EndOfDocument();
    w.TypeText(QStringLiteral("Konec"));
    w.HomeKey(EZyrExtend::Extend);
    w.SetShading10();

    const CZyrDocModel& model = w.GetActiveDocument().model;
    const CZyrDocTable& table = FirstTable(model);
    ASSERT_EQ(table.rows.size(), 2u);
    ASSERT_EQ(table.rows[1].cells.size(), 2u);
    EXPECT_EQ(table.rows[0].cells[0].eVerticalMerge, EZyrVerticalMerge::First);
    EXPECT_EQ(table.rows[1].cells[0].eVerticalMerge, EZyrVerticalMerge::Continued);
    EXPECT_EQ(table.rows[1].cells[1].paragraphs.front().Text(), QStringLiteral("ef"));
    EXPECT_EQ(table.rows[1].cells[1].nShading, 10);

    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bloky.docx"));
    ASSERT_TRUE(CZyrDocxWriter::Write(model, path));
    const QByteArray pdf = ToPdf(ReadAll(path));
    const QString text = PdfPages(pdf, folder.path()).join(QString());
    EXPECT_FALSE(text.contains(QStringLiteral("kl"))) << text.toStdString();
    const std::map<QString, QPointF> at =
        WordCorners(PdfPages(pdf, folder.path(), {QStringLiteral("-bbox")}).join(QString()));
    for (const char* word : {"ab", "cd", "gh", "ij", "ef", "Konec"})
        ASSERT_TRUE(at.count(QString::fromLatin1(word))) << word;
    auto word = [&](const char* name) { return at.at(QString::fromLatin1(name)); };
    // One cell down the first 6 cm of both rows, its paragraphs one below the other.
    for (const char* below : {"cd", "gh", "ij"}) {
        EXPECT_NEAR(word(below).x(), word("ab").x(), 1) << below;
        EXPECT_GT(word(below).y(), word("ab").y()) << below;
    }
    EXPECT_NEAR(word("ef").x() - word("ab").x(), 6 * kZyrPointsPerCm, 3);
    EXPECT_GT(word("ef").y(), word("ab").y());
    EXPECT_LT(word("ij").y(), word("Konec").y());
    RenderPages(pdf, QStringLiteral("bloky"));
}

} // namespace ZYR_UNITY_ID
} // namespace
