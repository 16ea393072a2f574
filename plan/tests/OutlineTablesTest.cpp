/*
 * Checks the static outline tables against known figures and then against the trees built from
 * them. Most tests fetch a table through TableOf and walk its rows, where a row's depth alone
 * places it in the tree. The structural tests loop over kFigures, so an outline without an entry
 * there is not covered by them. The last test builds each outline and compares its items with the
 * table rows by position, which works because Walk lists the tree in the same parent-first order.
 */
#include "plan/kinds/KpKinds.h"
#include "plan/kinds/KpTemplateItem.h"
#include "plan/outlines/KpOutlineTable.h"
#include "plan/outlines/KpOutlines.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {
namespace ZYR_UNITY_ID {

// What the outlines are known to hold: their items, levels, items of each kind and comment texts.
struct SFigures
{
    // The code of the outline, not of an item; the item kinds are the keys of the map below.
    long kind;
    int items;
    // Depth counted from one, so an outline with only a root has 1 level.
    int levels;
    // Item kind to number of items. The counts add up to items: outline 102 has 24 + 3 + 13 single
    // ones = 40.
    std::map<long, int> kinds;
    size_t comments = 0;
};

// One row per outline, as the figures are stated for it.
// clang-format off
const SFigures kFigures[] = {
    {.kind = 201, .items = 1, .levels = 1, .kinds = {{0, 1}}},
    {.kind = 2, .items = 53, .levels = 4,
     .kinds = {{0, 33}, {15, 8}, {1, 1}, {2, 1}, {3, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1},
               {13, 1}, {14, 1}}},
    {.kind = 102, .items = 40, .levels = 4,
     .kinds = {{0, 24}, {15, 3}, {1, 1}, {2, 1}, {3, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1},
               {13, 1}, {14, 1}, {16, 1}}},
    {.kind = 3, .items = 139, .levels = 5,
     .kinds = {{15, 67}, {0, 40}, {27, 8}, {3, 5}, {6, 4}, {30, 4}, {31, 4}, {29, 2}, {1, 1}, {2, 1}, {5, 1}, {12, 1},
               {13, 1}}},
    {.kind = 1, .items = 194, .levels = 7,
     .kinds = {{0, 121}, {15, 40}, {3, 10}, {4, 5}, {5, 5}, {6, 2}, {1, 1}, {2, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1},
               {11, 1}, {12, 1}, {13, 1}, {14, 1}, {16, 1}}},
    {.kind = 101, .items = 118, .levels = 6,
     .kinds = {{0, 67}, {15, 25}, {3, 7}, {4, 5}, {5, 2}, {1, 1}, {2, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1},
               {11, 1}, {12, 1}, {13, 1}, {14, 1}, {16, 1}}},
    {.kind = 301, .items = 141, .levels = 5,
     .kinds = {{0, 67}, {17, 1}, {18, 1}, {19, 20}, {20, 25}, {21, 13}, {22, 14}}},
    {.kind = 302, .items = 54, .levels = 4,
     .kinds = {{0, 26}, {1, 1}, {5, 1}, {23, 1}, {24, 1}, {3, 3}, {15, 5}, {25, 7}, {26, 9}}, .comments = 32},
};
// clang-format on

// The kinds each preset is given to, presets 1 to 18.
const long kPresetKinds[] = {15, 15, 15, 15, 15, 15, 15, 6, 29, 29, 30, 30, 30, 30, 31, 31, 31, 31};

// An unknown outline is recorded as a failure and answered with an empty table, so callers always
// get a valid reference. ASSERT cannot be used here because it returns without a value; the
// fallback is static because the reference outlives the call.
const SKpOutlineTable& TableOf(long kind)
{
    const SKpOutlineTable* table = QelPlanOutlineTable(kind);
    EXPECT_NE(table, nullptr) << kind;
    static const SKpOutlineTable none;
    return table ? *table : none;
}

TEST(OutlineTablesTest, EachTableIsATreeWithTheKnownFiguresBelowARootNamedAfterItsOutline)
{
    // Comes first because the result of QelFindPlanOutline is dereferenced directly in the loop.
    QelRegisterPlanOutlines();
    for (const SFigures& figures : kFigures) {
        SCOPED_TRACE(figures.kind);
        const SKpOutlineTable& table = TableOf(figures.kind);
        // Must stop the test, since front() on an empty table is undefined.
        ASSERT_FALSE(table.rows.empty());
        const SKpOutlineRow& root = table.rows.front();
        EXPECT_EQ(root.depth, 0);
        EXPECT_EQ(root.kind, 0);
        EXPECT_EQ(QString::fromUtf16(root.caption), QelFindPlanOutline(figures.kind)->GetDisplayName());
        std::map<long, int> kinds;
        int levels = 0;
        // Starting at -1 forces the first row to depth 0 or less by the same rule as the others.
        int depth = -1;
        for (const SKpOutlineRow& row : table.rows) {
            SCOPED_TRACE(QString::fromUtf16(row.caption).toStdString());
            // Depth may fall by any amount but rise by only one: after a row at depth 1, depth 2
            // passes and depth 3 fails, as it would have no parent.
            EXPECT_LE(row.depth, depth + 1) << "at most one level below the row before";
            // Compares addresses, so the loop has to take rows by reference; a copy would never be
            // the root.
            EXPECT_EQ(row.depth == 0, &row == &root) << "one root";
            depth = row.depth;
            levels = std::max(levels, depth + 1);
            ++kinds[row.kind];
        }
        EXPECT_EQ(int(table.rows.size()), figures.items);
        EXPECT_EQ(levels, figures.levels);
        // The maps must match entirely, so a kind that the figures do not list fails as well as a
        // wrong count.
        EXPECT_EQ(kinds, figures.kinds);
        EXPECT_EQ(table.comments.size(), figures.comments);
    }
}

TEST(OutlineTablesTest, EachRowUsesOnlyWhatItsKindCanBeBuiltWith)
{
    for (const SFigures& figures : kFigures) {
        SCOPED_TRACE(figures.kind);
        const SKpOutlineTable& table = TableOf(figures.kind);
        // One counter per comment text, all starting at zero.
        std::vector<int> commentUses(table.comments.size());
        for (const SKpOutlineRow& row : table.rows) {
            const QString caption = QString::fromUtf16(row.caption);
            SCOPED_TRACE(caption.toStdString());
            const SKpKind* kind = QelFindKpKind(row.kind);
            ASSERT_NE(kind, nullptr);
            // Preset, log and comment are numbers from 1; 0 means the row has none.
            EXPECT_FALSE(row.preset > 0 && row.log > 0) << "a preset or one flag, not both";
            if (row.preset > 0) {
                // Guards the index on the next line: preset 8 reads element 7, which is kind 6.
                ASSERT_LE(row.preset, int(std::size(kPresetKinds)));
                EXPECT_EQ(row.kind, kPresetKinds[row.preset - 1]) << "preset " << row.preset;
            }
            if (row.log > 0) {
                EXPECT_EQ(row.kind, 22) << "only the processor's identification items show one flag";
                EXPECT_LE(row.log, int(CKpObjParam::kLogCount));
            }
            const bool block = row.preset > 0 || row.log > 0;
            const bool comment = row.comment > 0;
            // Each combination of block and comment needs its own constructor form. A row with
            // preset 1 and no comment needs kFormC; with a comment as well it needs kFormD. The
            // kind's constructorForms is a bit mask of those it offers.
            const unsigned form = block ? (comment ? kFormD : kFormC) : (comment ? kFormB : kFormA);
            EXPECT_NE(kind->constructorForms & form, 0U) << "kind " << row.kind << " has no such constructor";
            if (comment) {
                ASSERT_LE(size_t(row.comment), table.comments.size());
                ++commentUses[size_t(row.comment - 1)];
                // The blank added after the item number makes the match exact: "2." alone would
                // also fit a caption starting with "2.7.".
                const QString item = QString::fromUtf16(table.comments[size_t(row.comment - 1)].item);
                EXPECT_TRUE(caption.startsWith(item + QLatin1Char(' '))) << "comment of " << item.toStdString();
            }
        }
        // Fails both for a comment that no row uses and for one shared by two rows. For a table
        // without comments both vectors are empty and equal.
        EXPECT_EQ(commentUses, std::vector<int>(table.comments.size(), 1)) << "each comment on one item";
    }
}

TEST(OutlineTablesTest, EveryItemHasAnUpperCaseGuidOfItsOwnOverAllOutlines)
{
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    // Declared outside the loops so that a GUID repeated in another outline is found too.
    QSet<QString> seen;
    int rows = 0;
    for (const SFigures& figures : kFigures) {
        for (const SKpOutlineRow& row : TableOf(figures.kind).rows) {
            const QString guid = QString::fromLatin1(row.guid);
            EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
            EXPECT_FALSE(seen.contains(guid)) << guid.toStdString() << " twice";
            seen.insert(guid);
            ++rows;
        }
    }
    EXPECT_EQ(seen.size(), rows);
    // Pins one GUID by value, as the form and uniqueness checks would also accept a wholly new
    // set.
    EXPECT_TRUE(seen.contains(QStringLiteral("0F097EAE-EB32-4D0B-8224-A2EC6F2E96D2")));
}

TEST(OutlineTablesTest, TheFourteenIdentificationItemsOfTheTypePlan2002ShowOneFlagEachInTurn)
{
    // Collected in table order, so a swapped, missing or repeated flag changes the list.
    std::vector<int> flags;
    for (const SKpOutlineRow& row : TableOf(CKpTaTp1::kKind).rows) {
        if (row.kind == 22)
            flags.push_back(row.log);
    }
    EXPECT_EQ(flags, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(OutlineTablesTest, ACommentIsAnRtfDocumentOfItsParagraphsAndSharedTail)
{
    const char16_t* const tail[] = {u"Oblasti:", u"1.  Energetika"};
    // The empty second paragraph must still give its own "\par ". Every paragraph ends with that
    // mark, the tail follows without a break, and the item number does not appear in the text.
    const SKpOutlineComment comment{.item = u"9.", .paragraphs = {u"Úvod", u""}, .tail = tail};
    EXPECT_EQ(
        CKpTemplate::CommentRtf(comment),
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238{\\*\\fname "
                       "Times New Roman;}Times New Roman CE;}}\\viewkind4\\uc1\\pard\\f0\\fs24") +
            QString::fromUtf16(u"Úvod\\par \\par Oblasti:\\par 1.  Energetika\\par }"));
}

TEST(OutlineTablesTest, ThreeCommentsOfTheTypePlanCloseWithTheSameNineAreas)
{
    const SKpOutlineTable& table = TableOf(CKpTaTp2::kKind);
    QStringList closing;
    for (const SKpOutlineComment& comment : table.comments) {
        // Comments without a shared tail are passed over; the list compared at the end shows which
        // ones have it.
        if (!comment.tail.empty()) {
            closing << QString::fromUtf16(comment.item);
            EXPECT_EQ(QString::fromUtf16(comment.tail.front()), QStringLiteral("Vytipované oblasti (gestor):"));
            // Counts paragraphs such as "3. text (text)": one digit from 1 to 9, a dot, a blank
            // and closing brackets at the end. The heading starts with a letter and is not
            // counted.
            int areas = 0;
            for (const char16_t* paragraph : comment.tail)
                areas +=
                    QString::fromUtf16(paragraph).contains(QRegularExpression(QStringLiteral("^[1-9]\\. .*\\(.+\\)$")));
            EXPECT_EQ(areas, 9);
        }
    }
    EXPECT_EQ(closing, (QStringList{QStringLiteral("2.7."), QStringLiteral("3.4."), QStringLiteral("4.4.")}));
}

TEST(OutlineTablesTest, CaptionsKeepTheirBlanksAsWritten)
{
    // Doubled and trailing blanks and numbering without a blank are the captions' own.
    const struct
    {
        long kind;
        const char16_t* caption;
    } cases[] = {
        {3, u"I.Základní část"},
        {3, u"A.Působnost,odpovědnost a úkoly zpracovatele"},
        {3, u"D.3 Formuláře pro vyhlášení krizových stavů a další související dokumenty "},
        {3, u"C.Typové plány "},
        {1, u"01) Zásady spolupráce s  vrcholovými orgány KPŘ"},
        {1, u"(01) Zásady spolupráce s  Bezpečnostní radou státu"},
        {1, u"(02) Zásady spolupráce s  Ústředním krizovým štábem"},
        {1, u"2. Podklady pro přípravu opatření vlády a  správních úřadů"},
        {302, u"1. Stručný popis krizové situace a možnosti jejího výskytu na území ČR "},
    };
    // Whole captions are compared, so a trimmed or collapsed blank makes the search fail. The
    // position in the table does not matter here.
    for (const auto& c : cases) {
        const QString caption = QString::fromUtf16(c.caption);
        const auto rows = TableOf(c.kind).rows;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [&](const SKpOutlineRow& row) { return QString::fromUtf16(row.caption) == caption; }))
            << '"' << caption.toStdString() << '"';
    }
}

// The items of the tree in chapter order, each with its depth.
void Walk(const CKpTemplateItem& item, int depth, std::vector<std::pair<const CKpTemplateItem*, int>>& items)
{
    // A parent goes in before its children, which gives table order. The pointers are borrowed, so
    // the outline must live as long as the list.
    items.emplace_back(&item, depth);
    for (const auto& child : item.GetChildren())
        Walk(*child, depth + 1, items);
}

TEST(OutlineTablesTest, AFreshOutlineBuildsTheTreeOfItsTableInTableOrder)
{
    QelRegisterPlanOutlines();
    for (const SFigures& figures : kFigures) {
        SCOPED_TRACE(figures.kind);
        const std::unique_ptr<CKpTemplate> outline = QelCreatePlanOutline(figures.kind);
        ASSERT_NE(outline, nullptr);
        // Creating an outline adds no items; BuildOutline does that.
        EXPECT_EQ(outline->GetItemCount(), 0);
        outline->BuildOutline();
        // Stops before the root is dereferenced if the build gave a wrong number of items.
        ASSERT_EQ(outline->GetItemCount(), figures.items);
        std::vector<std::pair<const CKpTemplateItem*, int>> items;
        Walk(*outline->GetRoot(), 0, items);
        const SKpOutlineTable& table = TableOf(figures.kind);
        // The loop indexes the table by the position in the tree, so the sizes have to agree
        // first.
        ASSERT_EQ(items.size(), table.rows.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const SKpOutlineRow& row = table.rows[i];
            const CKpTemplateItem& item = *items[i].first;
            SCOPED_TRACE(QString::fromUtf16(row.caption).toStdString());
            EXPECT_EQ(items[i].second, row.depth);
            EXPECT_EQ(item.GetTitle(), QString::fromUtf16(row.caption));
            EXPECT_EQ(item.GetGuid(), QString::fromLatin1(row.guid));
            EXPECT_EQ(item.GetKindCode(), row.kind);
            // Comment number 0 in the row must leave the item's comment empty, and any other
            // number must fill it.
            EXPECT_EQ(item.GetComment().isEmpty(), row.comment == 0);
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
