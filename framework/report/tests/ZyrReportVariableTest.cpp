/*
 * Checks counters and sums on small hand-built reports by comparing the texts their items note
 * while being drawn, each a prefix followed by a value. A test fills table T, passes Choose a
 * callback that builds bands, variables and items, then prints pages or draws a rectangle. In the
 * callback AddDetail comes first, because it returns the row item that drives the variables and
 * sets the detail band that later items are placed in. The amounts in T follow the pattern 1.10,
 * 2.10, 3.10 unless a test updates them.
 */
#include "framework/report/ZyrReportVariable.h"

#include "ReportTestSupport.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrStyle.h"

namespace {
namespace ZYR_UNITY_ID {

using CNotedField = CNoted<CZyrRIField>;
using CNotedVar = CNoted<CZyrRIVarText>;

class ZyrReportVariableTest : public ReportDbTest
{
protected:
    // The callback captures the test's locals by reference, so the reportset must be used within
    // the test body that passed it.
    CZyrReportset& Choose(std::function<void(CHandTemplate&)> build)
    {
        m_reportset = std::make_unique<CZyrReportset>();
        CZyrReportTemplate* report = m_reportset->AddTemplate(new CHandTemplate(std::move(build)));
        EXPECT_TRUE(m_reportset->ChooseTemplate(report));
        return *m_reportset;
    }

    // A section with a detail band of 500 over the rows of T; its row item triggers the variables.
    CZyrReportItem* AddDetail(CZyrReportTemplate& report, CZyrReportSection& section, const QString& sort)
    {
        // Kept in members so that a test can put further items into the detail band or watch the
        // recordset; another call overwrites both.
        m_pRows = report.AddRecordset(RowsRecordset(QStringLiteral("T.nT,T.Grp,T.Castka"), sort));
        m_pDetail = section.AddBar(new CZyrRBDetail(m_pRows));
        return m_pDetail->AddItem(new CNotedField(QStringLiteral("r"), QStringLiteral("nT"), 2000, 490,
                                                  report.AddStyle(new CZyrStyleItemNormal)),
                                  100, 0, true);
    }

    // Without a style the item gets a normal one of its own. Items are 2000 wide, so positions
    // 100, 2200 and 4400 leave 100 between neighbours.
    CZyrReportItem* AddVariableItem(CZyrReportTemplate& report, CZyrReportBar* band, const QString& prefix,
                                    CZyrReportVariable* variable, int x, CZyrStyle* style = nullptr)
    {
        return band->AddItem(
            new CNotedVar(prefix, variable, 2000, 490, style ? style : report.AddStyle(new CZyrStyleItemNormal)), x, 0,
            true);
    }

    CZyrRecordset* m_pRows = nullptr;
    CZyrReportBar* m_pDetail = nullptr;
};

TEST_P(ZyrReportVariableTest, CountersRestartAfterEachGroupFootAndTotalsAppearOnce)
{
    // Rows 1 to 3 form group A, rows 4 and 5 group B.
    CreateRows(5, [](int i) { return i <= 3 ? QStringLiteral("A") : QStringLiteral("B"); });
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE T SET Castka = 0.10 WHERE nT = 1"));
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE T SET Castka = 0.20 WHERE nT = 2"));
    CZyrReportset& reportset = Choose([&](CHandTemplate& report) {
        CZyrReportSection& section = *report.AddSection(new CZyrReportSection);
        CZyrRecordset* groups = report.AddRecordset(RowsRecordset("T.Grp", "T.Grp", true));
        CZyrReportBar* head = section.AddBar(new CZyrRBGroupHead(groups, QStringLiteral("Grp")));
        head->AddItem(new CNotedField(QStringLiteral("H"), QStringLiteral("Grp"), 2000, 490,
                                      report.AddStyle(new CZyrStyleItemNormal)),
                      100, 0, true);
        // Sorted by group first, so the rows of a group follow one another between its head and
        // foot.
        CZyrReportItem* row = AddDetail(report, section, QStringLiteral("T.Grp,T.nT"));
        CZyrReportBar* foot = section.AddBar(new CZyrRBGroupFoot(groups, QStringLiteral("Grp")));
        CZyrReportBar* end = section.AddBar(new CZyrRBEnd);
        // The first argument is the item that advances the variable, the second the band after
        // which it restarts. The foot still prints the full group value, and the restart comes
        // after it.
        auto* counter = report.AddVariable(new CZyrRVCntWithPoint(row, foot, QString()));
        auto* groupSum = report.AddVariable(new CZyrRVSum(row, foot, QStringLiteral("Castka")));
        // With no band to restart it, this sum runs through both groups to the end band.
        auto* total = report.AddVariable(new CZyrRVSum(row, nullptr, QStringLiteral("Castka")));
        AddVariableItem(report, m_pDetail, QStringLiteral("n"), counter, 2200);
        AddVariableItem(report, foot, QStringLiteral("g"), groupSum, 100);
        AddVariableItem(report, end, QStringLiteral("t"), total, 100);
    });
    const std::vector<SPrintedPage> pages = PrintPages(reportset, 29000);
    ASSERT_EQ(pages.size(), 1u);
    // Group A gives 0.10 + 0.20 + 3.10 = 3.40 and group B 4.10 + 5.10 = 9.20. The counter is back
    // at 1 for r4, while the total reaches 12.60.
    EXPECT_EQ(pages[0].texts, QStringList({"HA", "r1", "n1.", "r2", "n2.", "r3", "n3.", "g3.40", "HB", "r4", "n1.",
                                           "r5", "n2.", "g9.20", "t12.60"}));
}

TEST_P(ZyrReportVariableTest, SumsAreExactToTwoDecimals)
{
    CreateRows(2);
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE T SET Castka = 0.10 WHERE nT = 1"));
    ZyrDb().ExecuteSQL(QStringLiteral("UPDATE T SET Castka = 0.20 WHERE nT = 2"));
    CZyrReportset& reportset = Choose([&](CHandTemplate& report) {
        CZyrReportSection& section = *report.AddSection(new CZyrReportSection);
        CZyrReportItem* row = AddDetail(report, section, QStringLiteral("T.nT"));
        auto* total = report.AddVariable(new CZyrRVSum(row, nullptr, QStringLiteral("Castka")));
        AddVariableItem(report, section.AddBar(new CZyrRBEnd), QStringLiteral("t"), total, 100);
    });
    const std::vector<SPrintedPage> pages = PrintPages(reportset, 29000);
    ASSERT_EQ(pages.size(), 1u);
    // The end band comes after the rows, so its total is the last text noted.
    EXPECT_EQ(pages[0].texts.last(), "t0.30");
}

TEST_P(ZyrReportVariableTest, PageTotalsSumThePrintedPageAndSummariesSkipTheLastPage)
{
    CreateRows(5);
    CZyrReportset& reportset = Choose([&](CHandTemplate& report) {
        CZyrReportSection& section = *report.AddSection(new CZyrReportSection);
        CZyrReportItem* row = AddDetail(report, section, QStringLiteral("T.nT"));
        CZyrReportBar* foot = section.AddBar(new CZyrRBPageFoot);
        // The page foot is also the restart band, which makes this a sum per page and not a
        // running one.
        auto* pageSum = report.AddVariable(new CZyrRVSum(row, foot, QStringLiteral("Castka")));
        AddVariableItem(report, foot, QStringLiteral("p"), pageSum, 100);
        CZyrStyle* summary = report.AddStyle(new CZyrStyleItemBold);
        summary->SetHideOnLastPage(true);
        // Shows the same variable as the item before it; the style alone makes it disappear on the
        // last page.
        AddVariableItem(report, foot, QStringLiteral("s"), pageSum, 2200, summary);
    });
    // Two rows of 500 a page under a foot of 500.
    const std::vector<SPrintedPage> pages = PrintPages(reportset, 1600);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].texts, QStringList({"r1", "r2", "p3.20", "s3.20"}));
    EXPECT_EQ(pages[1].texts, QStringList({"r3", "r4", "p7.20", "s7.20"}));
    EXPECT_EQ(pages[2].texts, QStringList({"r5", "p5.10"}));
}

TEST_P(ZyrReportVariableTest, ARedrawnRectangleShowsTheFirstDrawingAndMeasuresOneLogicalPageAtMost)
{
    constexpr int kRows = 200;
    CreateRows(kRows);
    CZyrRecordset* rows = nullptr;
    CZyrReportset& reportset = Choose([&](CHandTemplate& report) {
        CZyrReportSection& section = *report.AddSection(new CZyrReportSection);
        CZyrReportItem* row = AddDetail(report, section, QStringLiteral("T.nT"));
        // Taken out of the callback so that the moves of this recordset can be counted later.
        rows = m_pRows;
        auto* counter = report.AddVariable(new CZyrRVCnt(row, nullptr, QString()));
        auto* sum = report.AddVariable(new CZyrRVSum(row, nullptr, QStringLiteral("Castka")));
        AddVariableItem(report, m_pDetail, QStringLiteral("n"), counter, 2200);
        AddVariableItem(report, m_pDetail, QStringLiteral("s"), sum, 4400);
    });
    // The painter needs a device, but the test compares noted texts and not pixels, so a tiny
    // image will do.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    // Clears the shared list of texts first and returns a copy, so later drawings do not change
    // the result kept in first.
    auto draw = [&](int top, int bottom) {
        DrawnTexts().clear();
        CZyrReportDrawInfo info;
        info.SetDevice(&painter);
        info.SetClip({.left = 0, .top = top, .right = 10000, .bottom = bottom});
        reportset.DrawRect(info);
        return DrawnTexts();
    };
    const QStringList first = draw(70100, 72000);
    ASSERT_FALSE(first.isEmpty());
    // Row 141 covers 70000 to 70500, after 140 rows of 500.
    EXPECT_EQ(first.first(), "r141") << "the row whose band crosses the rectangle's top";
    // The sum counts rows that were not drawn: 1 to 141 add up to 10011, and 141 times 0.10 adds
    // 14.10.
    EXPECT_EQ(first.mid(1, 2), QStringList({"n141", "s10025.10"}));
    // One drawing before and one after the rectangle move the recordset away, so the repeat has to
    // find its place and its values again.
    draw(10000, 12000);
    draw(90000, 91000);
    // An unchecked cast: it holds only while RowsRecordset yields a CCountingRecordset.
    auto* counting = static_cast<CCountingRecordset*>(rows);
    counting->m_nMoves = 0;
    EXPECT_EQ(draw(70100, 72000), first);
    // From the start of the logical page that holds the rectangle: 29700 / 500 rows and the
    // rectangle's own.
    EXPECT_LE(counting->m_nMoves, CZyrReportset::kPageHeight / 500 + 2000 / 500 + 2);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrReportVariableTest);

} // namespace ZYR_UNITY_ID
} // namespace
