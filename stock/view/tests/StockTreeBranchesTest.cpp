/*
 * Fills the stock group of the tree for several kinds of node and compares the result, written as
 * one line of text, with the expected outline. Documents are seeded first, because the year
 * branches come from their dates. A table of cases then varies the branch, the node, its
 * designation and the edition, and builds a fresh tree for each case, so no case sees the items of
 * another.
 */
#include "product/core/QelClientVersion.h"
#include "product/entity/QelTreeBranches.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/TreeOutline.h"

#include <QTreeWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The stock's branches of the main tree, as its entry point registers them.
using StockTreeBranchesTest = EntityBaseTest;

// The own node's receipts of 2026 and 2024 (twice) and its issue of 2025 give the kinds their years there only; the
// other node's receipt of 2023 lists nowhere. The files and the requests are the own node's too.
TEST_P(StockTreeBranchesTest, ANodesStockGroupListsItsKindsItemsYearsAndFilesByDesignationEditionAndNode)
{
    // The first arg() fills all the %1 markers with the own node, the second the remaining %2.
    // KodEvidDokl 0 feeds "Příjmy" and 1 feeds "Výdeje": the own node's receipts of 2024, 2026 and
    // 2024 become "2026, 2024", newest first and without the duplicate.
    Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl) VALUES "
                    "(500, 'G-ED-500', %1, 0, '001', '2024-03-01 00:00:00'), (501, 'G-ED-501', %1, 0, '002', "
                    "'2026-01-15 00:00:00'), (502, 'G-ED-502', %1, 0, '003', '2024-11-30 00:00:00'), "
                    "(503, 'G-ED-503', %1, 1, '001', '2025-05-05 00:00:00'), (504, 'G-ED-504', %2, 0, '001', "
                    "'2023-02-02 00:00:00')"_s.arg(m_nOwnNode)
                        .arg(m_nOtherNode));
    // Ends with a separator because more branches follow it in each outline that uses it; the
    // outline of the material-reserve node has no transfers or protocols and is written out in
    // full.
    const QString kinds = u"Převody(Převody po dokladech), Předávací protokoly(Předávací protokoly po dokladech), "
                          "Inventury, Druhy zásob, Rezorty, "_s;
    const QString orders = u"Naskladňovací příkazy, Vyskladňovací příkazy, Povolení ke vstupu"_s;
    const struct
    {
        const char* title;
        EQelTreeBranch place;
        // Chooses the key of the own or the other node. With the other node the expected outlines
        // lose the years, the files and the requests, while the fixed branches stay.
        bool own;
        int designation;
        QString edition;
        QString outline;
    } cases[] = {
        {"a store node", kBranchStock, true, 1, QString(),
         u"Účetní položky, Příjmy(Příjmy po dokladech, 2026, 2024), Výdeje(Výdeje po dokladech, 2025), "_s + kinds +
             u"Evidenční sklady, Inventurní skupiny, Krizové situace, Soubory"_s},
        {"another store node", kBranchStock, false, 1, QString(),
         u"Účetní položky, Příjmy(Příjmy po dokladech), Výdeje(Výdeje po dokladech), "_s + kinds +
             u"Evidenční sklady, Inventurní skupiny, Krizové situace"_s},
        {"a store node of the TPKV edition", kBranchStock, true, 0, u"TPKV"_s,
         u"Účetní položky, Plány(Plán příjmů, Plán výdejů), Příjmy(Příjmy po dokladech, 2026, 2024), "
         "Výdeje(Výdeje po dokladech, 2025), "_s +
             kinds + u"Evidenční sklady, Inventurní skupiny, Krizové situace, Soubory"_s},
        {"a material-reserve node", kBranchStock, true, 3, QString(),
         u"Účetní položky QMT, Plány QMT(Plán příjmů QMT, Plán výdejů QMT), "
         "Příjmy QMT(Příjmy QMT po dokladech, 2026, 2024), Výdeje QMT(Výdeje QMT po dokladech, 2025), Obraty QMT, "
         "Inventury, Druhy zásob, Rezorty, Evidenční sklady QMT, Inventurní skupiny, Krizové situace, Soubory"_s},
        {"the logistics headquarters", kBranchZukaStock, true, 5, QString(),
         u"Požadavky OSS, Položky požadavků OSS, "_s + orders},
        {"another logistics headquarters", kBranchZukaStock, false, 5, QString(), orders},
        {"a logistics branch", kBranchZukaStock, true, 4, QString(),
         u"Naskladnění, Naskladněné položky, Vyskladnění, Vyskladněné položky, Skladové obraty, Inventury ZUKA, "_s +
             orders},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Handed over by address below, so it has to live until the branch is filled.
        const CQelClientVersion edition(c.edition);
        QTreeWidget tree;
        // The tree is the item's parent and deletes it at the end of the pass.
        auto* stock = new QTreeWidgetItem(&tree, QStringList(u"Evidence"_s));
        QelFillTreeBranch(
            c.place, stock,
            {.key = c.own ? m_nOwnNode : m_nOtherNode, .designation = c.designation, .edition = &edition});
        // Siblings are parted by a comma and children stand in parentheses after their parent, so
        // a wrong order or nesting fails as well as a missing branch.
        EXPECT_EQ(TreeOutline(stock), c.outline);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockTreeBranchesTest);

} // namespace ZYR_UNITY_ID
} // namespace
