/*
 * Checks how a report lays out its bands and where its printed pages end. A test fills small
 * tables, gives a report set a template whose build function adds sections, bands and items, and
 * compares the body heights and noted texts of PrintPages, or the state after choosing. The items
 * put a prefix before their text, so r1 is row 1 of a detail band and HA the head of group A.
 * Tables come before the choice of the template, since choosing builds it and opens its
 * recordsets.
 */
#include "ReportTestSupport.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportVariable.h"
#include "framework/report/ZyrStyle.h"

namespace {
namespace ZYR_UNITY_ID {

using CNotedField = CNoted<CZyrRIField>;
using CNotedText = CNoted<CZyrRIText>;
using CNotedVar = CNoted<CZyrRIVarText>;

constexpr int kItemX = 100;
constexpr int kItemWidth = 3000;

// The helpers are public because the build functions of the cases are lambdas that reach them
// through a plain reference to this fixture, where protected members would be closed to them.
class ZyrReportLayoutTest : public ReportDbTest
{
public:
    // The report set with the hand-built template chosen.
    CZyrReportset& Choose(std::function<void(CHandTemplate&)> build)
    {
        m_reportset = std::make_unique<CZyrReportset>();
        CZyrReportTemplate* report = m_reportset->AddTemplate(new CHandTemplate(std::move(build)));
        // Choosing runs the build function and opens the recordsets, so what the function captured
        // is filled in when Choose returns. A test that expects the choice to fail, or chooses one
        // template twice, goes to the set itself.
        EXPECT_TRUE(m_reportset->ChooseTemplate(report));
        return *m_reportset;
    }

    CZyrStyle* Style(CZyrReportTemplate& report) { return report.AddStyle(new CZyrStyleItemNormal); }

    // A section with a detail band over the rows: the row number in an item of the height.
    CZyrReportBar* AddDetail(CZyrReportTemplate& report, CZyrReportSection& section, int itemHeight,
                             CZyrRecordset* rows = nullptr)
    {
        if (!rows)
            rows = report.AddRecordset(RowsRecordset(kRowColumns, QStringLiteral("T.nT")));
        CZyrReportBar* detail = section.AddBar(new CZyrRBDetail(rows));
        // The band comes out 10 higher than its item, which the expected heights build on: items
        // of 500 make rows of 510, and three of them a body of 1530.
        detail->AddItem(
            new CNotedField(QStringLiteral("r"), QStringLiteral("nT"), kItemWidth, itemHeight, Style(report)), kItemX,
            0, true);
        return detail;
    }

    CZyrReportBar* AddTextBand(CZyrReportTemplate& report, CZyrReportSection& section, CZyrReportBar* band,
                               const QString& text, int height)
    {
        section.AddBar(band);
        band->AddItem(new CNotedText(QString(), text, kItemWidth, height, Style(report)), kItemX, 0, true);
        return band;
    }

    CZyrReportSection& NewSection(CZyrReportTemplate& report) { return *report.AddSection(new CZyrReportSection); }

    static inline const QString kRowColumns = QStringLiteral("T.nT,T.Grp,T.Sub,T.Castka");
};

QStringList RowTexts(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QStringLiteral("r%1").arg(i);
    return texts;
}

// There is one entry of bodies and of texts for each printed page; nHead and nFoot hold for every
// page of the report.
struct SPagination
{
    const char* name;
    int nRows;
    int nPageHeight;
    std::function<void(ZyrReportLayoutTest&, CHandTemplate&)> build;
    std::vector<int> bodies;
    std::vector<QStringList> texts;
    int nHead = 0;
    int nFoot = 0;
};

TEST_P(ZyrReportLayoutTest, PrintedPagesAreCutByThePageRules)
{
    // A body has the room of the page less head and foot. A row that does not fit is left for the
    // next page and the body ends before it, but a page on which the rows simply run out measures
    // the full room: ten rows of 510 give 1530 three times, then 2000 for r10 alone.
    const SPagination cases[] = {
        {.name = "detail rows are kept whole",
         .nRows = 10,
         .nPageHeight = 2000,
         .build = [](auto& t, auto& r) { t.AddDetail(r, t.NewSection(r), 500); },
         .bodies = {1530, 1530, 1530, 2000},
         .texts = {{"r1", "r2", "r3"}, {"r4", "r5", "r6"}, {"r7", "r8", "r9"}, {"r10"}}},
        {.name = "an exactly filled page goes on with the next row",
         .nRows = 8,
         .nPageHeight = 2000,
         .build = [](auto& t, auto& r) { t.AddDetail(r, t.NewSection(r), 490); },
         .bodies = {2000, 2000},
         .texts = {{"r1", "r2", "r3", "r4"}, {"r5", "r6", "r7", "r8"}}},
        {.name = "an exactly filled page goes on with the next band",
         .nRows = 4,
         .nPageHeight = 2000,
         .build =
             [](auto& t, auto& r) {
                 CZyrReportSection& section = t.NewSection(r);
                 t.AddDetail(r, section, 490);
                 // The end band is 300 high and finds no room after four rows of 500, so it opens
                 // the second page.
                 t.AddTextBand(r, section, new CZyrRBEnd, QStringLiteral("e"), 290);
             },
         .bodies = {2000, 2000},
         .texts = {{"r1", "r2", "r3", "r4"}, {"e"}}},
        {.name = "a logical page filled exactly by the last band prints it once",
         .nRows = 59,
         .nPageHeight = CZyrReportset::kPageHeight,
         .build =
             [](auto& t, auto& r) {
                 CZyrReportSection& section = t.NewSection(r);
                 t.AddDetail(r, section, 490);
                 // 59 rows of 500 and an end band of 200 make 29700, which has to equal
                 // kPageHeight for this case to test the exact fit.
                 t.AddTextBand(r, section, new CZyrRBEnd, QStringLiteral("e"), 190);
             },
         .bodies = {CZyrReportset::kPageHeight},
         .texts = {RowTexts(59) << QStringLiteral("e")}},
        {.name = "a band taller than the page's rest moves whole",
         .nRows = 2,
         .nPageHeight = 2000,
         .build =
             [](auto& t, auto& r) {
                 CZyrReportSection& section = t.NewSection(r);
                 t.AddDetail(r, section, 500);
                 // Two rows take 1020 and leave 980; the band needs 1210 and moves.
                 t.AddTextBand(r, section, new CZyrRBEnd, QStringLiteral("e"), 1200);
             },
         .bodies = {1020, 2000},
         .texts = {{"r1", "r2"}, {"e"}}},
        {.name = "a band taller than a page splits at the top of an empty page",
         .nRows = 2,
         .nPageHeight = 2000,
         .build =
             [](auto& t, auto& r) {
                 CZyrReportSection& section = t.NewSection(r);
                 t.AddDetail(r, section, 500);
                 CZyrReportBar* end = t.AddTextBand(r, section, new CZyrRBEnd, QStringLiteral("e"), 300);
                 // The line makes the end band 3010 high, more than a whole page. It still starts
                 // on a fresh page, fills 2000 there and leaves 1010 for the third, where its text
                 // is not drawn again and the list is empty.
                 end->AddItem(new CZyrRILine(0, 3000, t.Style(r)), kItemX, 0, true);
             },
         .bodies = {1020, 2000, 2000},
         .texts = {{"r1", "r2"}, {"e"}, {}}},
        {.name = "a page-break item ends its page",
         .nRows = 3,
         .nPageHeight = 2000,
         .build = [](auto& t,
                     auto& r) { t.AddDetail(r, t.NewSection(r), 500)->AddItemNext(new CZyrRIPageBreak, false); },
         .bodies = {510, 510, 510},
         .texts = {{"r1"}, {"r2"}, {"r3"}}},
        {.name = "a text item is never cut",
         .nRows = 0,
         .nPageHeight = 2000,
         .build =
             [](auto& t, auto& r) {
                 CZyrReportSection& section = t.NewSection(r);
                 section.AddBar(new CZyrRBSingle)->AddItem(new CZyrRILine(0, 1700, t.Style(r)), kItemX, 0, true);
                 // The text would start at 1710 and cross the edge at 2000, so the page ends at
                 // 1710 and the text opens the next one.
                 t.AddTextBand(r, section, new CZyrRBSingle, QStringLiteral("t"), 400);
             },
         .bodies = {1710, 2000},
         .texts = {{}, {"t"}}},
        {.name = "a text taller than a page is cut at the full height",
         .nRows = 0,
         .nPageHeight = 2000,
         .build = [](auto& t,
                     auto& r) { t.AddTextBand(r, t.NewSection(r), new CZyrRBSingle, QStringLiteral("t"), 3000); },
         .bodies = {2000, 2000},
         .texts = {{"t"}, {"t"}}},
        {.name = "a box is cut",
         .nRows = 0,
         .nPageHeight = 2000,
         .build =
             [](auto& t, auto& r) {
                 CZyrReportSection& section = t.NewSection(r);
                 section.AddBar(new CZyrRBSingle)->AddItem(new CZyrRILine(0, 1700, t.Style(r)), kItemX, 0, true);
                 // The box starts at 1710 like the text that is never cut, but it may be split, so
                 // the body keeps its 2000. Neither line nor box notes a text, hence two empty
                 // lists.
                 section.AddBar(new CZyrRBSingle)->AddItem(new CZyrRIBox(1000, 400, t.Style(r)), kItemX, 0, true);
             },
         .bodies = {2000, 2000},
         .texts = {{}, {}}},
        {.name = "page heads and foots frame every body",
         .nRows = 5,
         .nPageHeight = 2000,
         .build =
             [](auto& t, auto& r) {
                 CZyrReportSection& section = t.NewSection(r);
                 t.AddTextBand(r, section, new CZyrRBPageHead, QStringLiteral("h"), 400);
                 t.AddDetail(r, section, 500);
                 // Head and foot bands come out 500 and 310 high and leave 1190 of 2000: two rows
                 // of 510 fit, a third would need 1530.
                 t.AddTextBand(r, section, new CZyrRBPageFoot, QStringLiteral("f"), 300);
             },
         .bodies = {1020, 1020, 1190},
         .texts = {{"h", "r1", "r2", "f"}, {"h", "r3", "r4", "f"}, {"h", "r5", "f"}},
         .nHead = 500,
         .nFoot = 310},
        {.name = "a report of one row",
         .nRows = 1,
         .nPageHeight = 2000,
         .build = [](auto& t, auto& r) { t.AddDetail(r, t.NewSection(r), 500); },
         .bodies = {2000},
         .texts = {{"r1"}}},
        {.name = "a report without rows prints nothing",
         .nRows = 0,
         .nPageHeight = 2000,
         .build = [](auto& t, auto& r) { t.AddDetail(r, t.NewSection(r), 500); },
         .bodies = {},
         .texts = {}},
    };
    for (const SPagination& c : cases) {
        SCOPED_TRACE(c.name);
        // CreateRows makes the table anew, so the one of the case before has to go first.
        ZyrDb().ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS T"));
        CreateRows(c.nRows);
        CZyrReportset& reportset = Choose([&](CHandTemplate& report) { c.build(*this, report); });
        const std::vector<SPrintedPage> pages = PrintPages(reportset, c.nPageHeight);
        EXPECT_EQ(BodyHeights(pages), c.bodies);
        std::vector<QStringList> texts;
        for (const SPrintedPage& page : pages) {
            texts.push_back(page.texts);
            EXPECT_EQ(page.nHead, c.nHead);
            EXPECT_EQ(page.nFoot, c.nFoot);
        }
        EXPECT_EQ(texts, c.texts);
        // Frees the recordsets over T before the next case drops the table.
        m_reportset.reset();
    }
}

TEST_P(ZyrReportLayoutTest, GroupLevelsOpenAndCloseAroundTheirRows)
{
    struct SGroups
    {
        const char* name;
        std::vector<std::pair<QString, QString>> rows; // group and sub-group of each row
        QStringList groups;                            // the outer level's own values, when given
        bool twoLevels;
        QStringList texts;
    };
    // The outer level reads its values from T in the first case and from G in the second, which is
    // how group B, without a row in T, still gets HB and FB. In the first, the distinct pairs A x,
    // A y and B x open the inner level three times.
    const SGroups cases[] = {
        {.name = "two levels",
         .rows = {{"A", "x"}, {"A", "x"}, {"A", "y"}, {"B", "x"}},
         .groups = {},
         .twoLevels = true,
         .texts = {"HA", "hx", "r1", "r2", "fx", "hy", "r3", "fy", "FA", "HB", "hx", "r4", "fx", "FB"}},
        {.name = "a group without rows",
         .rows = {{"A", "x"}, {"A", "x"}, {"C", "x"}},
         .groups = {"A", "B", "C"},
         .twoLevels = false,
         .texts = {"HA", "r1", "r2", "FA", "HB", "FB", "HC", "r3", "FC"}},
    };
    for (const SGroups& c : cases) {
        SCOPED_TRACE(c.name);
        ZyrDb().ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS T"));
        ZyrDb().ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS G"));
        CreateRows(
            int(c.rows.size()), [&](int i) { return c.rows[size_t(i - 1)].first; },
            [&](int i) { return c.rows[size_t(i - 1)].second; });
        if (!c.groups.isEmpty())
            CreateGroups(c.groups);
        CZyrReportset& reportset = Choose([&](CHandTemplate& report) {
            CZyrReportSection& section = NewSection(report);
            CZyrRecordset* outer =
                c.groups.isEmpty()
                    ? report.AddRecordset(RowsRecordset(QStringLiteral("T.Grp"), QStringLiteral("T.Grp"), true))
                    : report.AddRecordset(
                          RowsRecordset(QStringLiteral("G.Grp"), QStringLiteral("G.Grp"), false, QStringLiteral("G")));
            CZyrRecordset* inner = c.twoLevels ? report.AddRecordset(RowsRecordset(QStringLiteral("T.Grp,T.Sub"),
                                                                                   QStringLiteral("T.Grp,T.Sub"), true))
                                               : nullptr;
            // The bands are added from the outside in and back out again: head, inner head, rows,
            // inner foot, foot. The expected nesting goes with this order.
            auto noted = [&](CZyrReportBar* band, const QString& prefix, const QString& field) {
                section.AddBar(band);
                band->AddItem(new CNotedField(prefix, field, kItemWidth, 300, Style(report)), kItemX, 0, true);
            };
            noted(new CZyrRBGroupHead(outer, QStringLiteral("Grp")), QStringLiteral("H"), QStringLiteral("Grp"));
            if (inner)
                noted(new CZyrRBGroupHead(inner, QStringLiteral("Sub")), QStringLiteral("h"), QStringLiteral("Sub"));
            // The rows are sorted by the group fields first, the same order as in the levels'
            // recordsets, so that the rows of a group lie together; nT only orders them within it.
            AddDetail(report, section, 300,
                      report.AddRecordset(RowsRecordset(kRowColumns, QStringLiteral("T.Grp,T.Sub,T.nT"))));
            if (inner)
                noted(new CZyrRBGroupFoot(inner, QStringLiteral("Sub")), QStringLiteral("f"), QStringLiteral("Sub"));
            noted(new CZyrRBGroupFoot(outer, QStringLiteral("Grp")), QStringLiteral("F"), QStringLiteral("Grp"));
        });
        const std::vector<SPrintedPage> pages = PrintPages(reportset, 29000);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].texts, c.texts);
        m_reportset.reset();
    }
}

TEST_P(ZyrReportLayoutTest, AReportThatCannotBeginShowsNothing)
{
    CreateRows(3);
    const struct
    {
        const char* name;
        std::function<void(ZyrReportLayoutTest&, CHandTemplate&)> build;
    } cases[] = {
        {.name = "no section", .build = [](auto&, auto&) {}},
        {.name = "a section without bands", .build = [](auto& t, auto& r) { t.NewSection(r); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Choosing succeeds here, as Choose itself expects; it is the first layout that finds
        // nothing. PrintPages gives up at its first EnsurePages and returns no page.
        CZyrReportset& reportset = Choose([&](CHandTemplate& report) { c.build(*this, report); });
        EXPECT_FALSE(reportset.EnsurePages({.left = 0, .top = 0, .right = 100, .bottom = 100000}));
        EXPECT_EQ(reportset.GetPageCount(), 0);
        EXPECT_TRUE(PrintPages(reportset, 2000).empty());
    }
}

TEST_P(ZyrReportLayoutTest, EveryPageSliceGetsItsPageFoot)
{
    CreateRows(1);
    const int d = CZyrReportTemplate().GetPrintableWidth();
    // One page number is expected for each begun printable width: half of one gives 1, exactly two
    // give 2, two and a half give 3.
    const struct
    {
        int width;
        int slices;
    } cases[] = {{d / 2, 1}, {2 * d, 2}, {2 * d + d / 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        int pageNumbers = 0;
        Choose([&](CHandTemplate& report) {
            CZyrReportSection& section = NewSection(report);
            section.AddBar(new CZyrRBSingle)->AddItem(new CZyrRILine(c.width, 0, Style(report)), 0, 0, true);
            // Each page-number item adds one, so the count is right only if the build runs once
            // for a Choose.
            for (const auto& position : report.AddPageFoot(&section, 0)->GetPositions())
                pageNumbers += dynamic_cast<const CZyrRIPageNo*>(position->GetItem()) != nullptr;
        });
        EXPECT_EQ(pageNumbers, c.slices);
    }
}

TEST_P(ZyrReportLayoutTest, AFailedOpenClosesEveryReportRecordset)
{
    CreateRows(3);
    // Both pointers are set by the build. The recordsets belong to the template, which the set
    // still holds after the failure, so they can be asked below.
    CZyrRecordset* rows = nullptr;
    CZyrRecordset* missing = nullptr;
    m_reportset = std::make_unique<CZyrReportset>();
    CZyrReportTemplate* report = m_reportset->AddTemplate(new CHandTemplate([&](CHandTemplate& r) {
        // The recordset that fails opens first: a later success must not hide it.
        missing =
            r.AddRecordset(RowsRecordset(QStringLiteral("X.nX"), QStringLiteral("X.nX"), false, QStringLiteral("X")));
        rows = r.AddRecordset(RowsRecordset(kRowColumns, QStringLiteral("T.nT")));
        AddDetail(r, NewSection(r), 500, rows);
    }));
    // No table X exists, so the first open fails; the recordset over T, which could open, must end
    // up closed as well.
    EXPECT_FALSE(m_reportset->ChooseTemplate(report));
    EXPECT_FALSE(rows->IsOpen());
    EXPECT_FALSE(missing->IsOpen());
    EXPECT_FALSE(report->IsDataOpen());
}

TEST_P(ZyrReportLayoutTest, ARebuildForgetsThatTheLastRunHadNothingToPrint)
{
    CreateRows(0);
    // The same template has to be chosen twice, so the set is not made through Choose, which would
    // replace it.
    m_reportset = std::make_unique<CZyrReportset>();
    CZyrReportTemplate* report =
        m_reportset->AddTemplate(new CHandTemplate([&](CHandTemplate& r) { AddDetail(r, NewSection(r), 500); }));
    ASSERT_TRUE(m_reportset->ChooseTemplate(report));
    EXPECT_TRUE(report->IsNothingToPrint());
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO T VALUES (1, 'A', 'x', 1.10)"));
    // The second choice builds and opens anew and so must see the row added since: the flag is
    // cleared and the one row gives one page of full height.
    ASSERT_TRUE(m_reportset->ChooseTemplate(report));
    EXPECT_FALSE(report->IsNothingToPrint());
    EXPECT_EQ(BodyHeights(PrintPages(*m_reportset, 2000)), std::vector<int>({2000}));
}

// GoogleTest runs the TEST_P bodies above only for a fixture that is instantiated; without this
// line none of them would run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrReportLayoutTest);

} // namespace ZYR_UNITY_ID
} // namespace
