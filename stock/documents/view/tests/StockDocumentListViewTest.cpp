/*
 * Opens the lists of receipts, issues, transfers and protocols, with their material-reserve
 * variants, over seeded documents and checks the rows, columns and commands they offer. Open makes
 * a list for one node and loads it fully, Rows turns chosen cells into text that can be compared,
 * and Enabled asks the list about a command. Open clears the frames of earlier lists first, so a
 * test finishes with one list before it opens the next. The expected sums follow from the prices
 * and quantities in SetUp, so changing a seeded row changes them too.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/documents/view/EvidDoklList.h"
#include "stock/view/StockTemplateIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The accounting items R1 (exact price 10.125) and R2 (0.004) of store S1 and group G1. Receipt P1
// holds 2 R1 and 1 R2, receipt P0 no item; transfer T1 moves 2 R1 off and 2 R2 onto its stores,
// transfer T2 has only an incoming row; issue V1 of 4 R1, protocol H1 of 1 R2; the material-reserve
// documents carry contract SM-1; receipt P9 is another node's.
class StockDocumentListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // Returning from the base function does not mean it succeeded: a skip or fatal failure
        // there must also stop the seeding here.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Kept as text because the arg(own, other) form used below takes strings; it fills %1 and
        // %2 in one pass.
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOtherNode);
        Db().ExecuteSQL(u"INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ) VALUES (7, 'G-MJ-7', 'ks', 'kus')"_s);
        Db().ExecuteSQL(
            u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (5, 'G-PR-5', %1, 'Deka', 7)"_s.arg(
                own));
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                        "(10, 'G-ES-10', %1, 'S1'), (11, 'G-ES-11', %1, 'S2')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) "
                        "VALUES (20, 'G-EI-20', %1, 'G1'), (21, 'G-EI-21', %1, 'G2')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy) VALUES (60, 'G-SM-60', %1, "
                        "'SM-1')"_s.arg(own));
        // The prices are chosen to make rounding visible. Two R1 at the exact 10.125 give 20.25,
        // whereas the rounded 10.13 would give 20.26; one R2 at 0.004 rounds to 0.
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                        "nProstr, nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn) VALUES "
                        "(30, 'G-A-30', %1, 1, 'R1', 'Deka S1', 5, 10, 20, 10.13, 10.125), "
                        "(31, 'G-A-31', %1, 1, 'R2', 'Deka S2', 5, 11, 20, 0, 0.004)"_s.arg(own));
        // KodEvidDokl tells the kinds apart: 0 receipt, 1 issue, 2 protocol, 3 transfer. The
        // second store and group are filled for transfers only. The dates decide the expected
        // order, so P1 of March stands before P0 of February, and T2 would stand before T1 if it
        // were listed.
        Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                        "nEvidSkladu, nEvidSkladu2, nEvidInventSkup, nEvidInventSkup2, nSmlouvy, NazOrg1, Pozn, "
                        "JeStavAkt) VALUES "
                        "(100, 'G-ED-100', %1, 0, 'P1', '2024-03-01 00:00:00', 10, NULL, 20, NULL, 60, 'Sklad CO', "
                        "'dvě položky', 'A'), "
                        "(101, 'G-ED-101', %1, 0, 'P0', '2024-02-01 00:00:00', 10, NULL, 20, NULL, NULL, 'Sklad CO', "
                        "NULL, 'N'), "
                        "(102, 'G-ED-102', %1, 3, 'T1', '2024-04-01 00:00:00', 10, 11, 20, 21, NULL, 'Sklad CO', NULL, "
                        "'A'), "
                        "(103, 'G-ED-103', %1, 3, 'T2', '2024-04-02 00:00:00', 10, 11, 20, 21, NULL, 'Sklad CO', NULL, "
                        "'A'), "
                        "(104, 'G-ED-104', %1, 1, 'V1', '2024-03-02 00:00:00', 10, NULL, 20, NULL, 60, 'Sklad CO', "
                        "NULL, 'A'), "
                        "(105, 'G-ED-105', %1, 2, 'H1', '2024-03-03 00:00:00', 10, NULL, 20, NULL, NULL, 'Sklad CO', "
                        "NULL, NULL), "
                        "(106, 'G-ED-106', %2, 0, 'P9', '2024-05-01 00:00:00', NULL, NULL, NULL, NULL, NULL, "
                        "'Pekárna', NULL, 'A')"_s.arg(own, other));
        // Znam 1 marks an incoming row and 0 an outgoing one. T1 has one of each, T2 only the
        // incoming row 204, which is what keeps it off the transfers list. The sale total 99.5 is
        // set on the item of V1 alone.
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno, "
                        "CenCelkProd) VALUES "
                        "(200, 'G-EP-200', %1, 100, 30, 1, 2, NULL), (201, 'G-EP-201', %1, 100, 31, 1, 1, NULL), "
                        "(202, 'G-EP-202', %1, 102, 30, 0, 2, NULL), (203, 'G-EP-203', %1, 102, 31, 1, 2, NULL), "
                        "(204, 'G-EP-204', %1, 103, 31, 1, 5, NULL), (205, 'G-EP-205', %1, 104, 30, 0, 4, 99.5), "
                        "(206, 'G-EP-206', %1, 105, 31, 0, 1, NULL), "
                        "(207, 'G-EP-207', %2, 106, 30, 1, 1, NULL)"_s.arg(own, other));
    }
    // Views left open hold the node role they read.
    void SetDesignation(int designation)
    {
        m_frames.clear();
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        // The node's row was changed by plain SQL, so Param() has to load its caches again before
        // the next list is opened.
        Param().LoadCaches();
    }
    // A node of 0 stands for the own node. The record set and the list are separate parameters,
    // which lets a test pair them wrongly on purpose; the result is null when the list does not
    // open.
    template <typename Rs, typename List> List* Open(int templateId, long node = 0)
    {
        m_frames.clear();
        Param().SetCurNode(node ? node : m_nOwnNode);
        Param().SetYear(0);
        auto* list = OpenInFrame<Rs>(m_frames, new List, templateId, QString());
        // Loads the rest of the rows too, so that row counts and Rows() cover the whole list.
        if (list)
            list->LoadAllRows();
        return list;
    }
    // The cells of the rows, sums as plain decimals, in the list's order.
    static QStringList Rows(const CZyrListView& list, std::initializer_list<QString> columns)
    {
        QStringList rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns) {
                const int at = list.FindColumn(column);
                QString text = at > 0 ? list.GetCellText(row, at) : u"<none>"_s;
                // A parenthesis in the column's name marks a computed sum. Its text is normalised,
                // so "20,25" becomes "20.25" and "3,00" becomes "3", while an empty sum stays
                // empty and does not turn into 0.
                if (column.contains(u'(') && !text.isEmpty())
                    text = QString::number(text.remove(u' ').replace(u',', u'.').toDouble());
                cells << text;
            }
            rows << cells.join(u'|');
        }
        return rows;
    }
    // Asks the list directly, without a menu or toolbar. A command that the list does not handle
    // counts as not enabled, so a false result covers both cases.
    static bool Enabled(CZyrListView& list, int command)
    {
        CZyrCmdUI ui(command);
        list.OnUpdateCommand(ui);
        return ui.IsHandled() && ui.IsEnabled();
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

const QString kCount = u"count(EvidDoklPol.nEvidDoklPol)"_s;
const QString kQuantity = u"sum(EvidDoklPol.Mno)"_s;
// Each item is rounded before the sum is made: P1 is 20.25 for two R1 plus 0 for one R2, V1 is 4
// times 10.125 or 40.5, and the single R1 of P9 turns 10.125 into 10.13.
const QString kValue = u"sum(round(CenJednPresn * Mno, 2))"_s;

// Each list opens grouped on both databases with one row per document of its kind and node, newest
// first: the count of item rows (0 without items), the quantity and the value at the exact prices
// rounded per item; a transfer counts its outgoing rows only and is absent without one.
TEST_P(StockDocumentListViewTest, EachListShowsItsDocumentsWithTheirItemSums)
{
    const struct
    {
        const char* title;
        // Opening is deferred into a function because each list has its own types and because a
        // later Open would clear the frame of an earlier list before its rows were compared.
        std::function<CZyrListView*()> open;
        // The parts of a row are identifier, item count, quantity, value and note. P0 has no
        // items, so its count is 0 but its sums are empty.
        QStringList rows;
    } cases[] = {
        {"receipts",
         [this] { return Open<CRsEvidDoklPri, CEvidDoklPriList>(kTplEvidDoklPriList); },
         {u"P1|2|3|20.25|dvě položky"_s, u"P0|0|||"_s}},
        {"material-reserve receipts",
         [this] { return Open<CRsEvidDoklPri, CEvidDoklPriQmtList>(kTplEvidDoklPriQmtList); },
         {u"P1|2|3|20.25|dvě položky"_s, u"P0|0|||"_s}},
        {"issues", [this] { return Open<CRsEvidDoklVyd, CEvidDoklVydList>(kTplEvidDoklVydList); }, {u"V1|1|4|40.5|"_s}},
        {"material-reserve issues",
         [this] { return Open<CRsEvidDoklVyd, CEvidDoklVydQmtList>(kTplEvidDoklVydQmtList); },
         {u"V1|1|4|40.5|"_s}},
        {"transfers",
         [this] { return Open<CRsEvidDoklPod, CEvidDoklPodList>(kTplEvidDoklPodList); },
         {u"T1|1|2|20.25|"_s}},
        {"protocols",
         [this] { return Open<CRsEvidDoklPre, CEvidDoklPreList>(kTplEvidDoklPreList); },
         {u"H1|1|1|0|<none>"_s}},
        {"another node's receipts",
         [this] { return Open<CRsEvidDoklPri, CEvidDoklPriList>(kTplEvidDoklPriList, m_nOtherNode); },
         {u"P9|1|1|10.13|"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CZyrListView* list = c.open();
        // A list that fails to open ends the whole test, so the cases after it are not run; a
        // wrong row only marks its own case as failed.
        ASSERT_TRUE(list) << Boxes().toStdString();
        EXPECT_EQ(Rows(*list, {u"IdeEvidDokl"_s, kCount, kQuantity, kValue, u"Pozn"_s}), c.rows);
        for (const QString& sum : {kCount, kQuantity, kValue})
            EXPECT_TRUE(list->TestColumnAttribute(4, list->FindColumn(sum))) << sum.toStdString();
        // FindColumn gives -1 for a column that is not there. This holds for another node's
        // receipts as well: no list names the node.
        EXPECT_EQ(list->FindColumn(u"NazUzlu"_s), -1);
    }
}

// A deleted store's receipts, gone with it, leave the open receipts list.
TEST_P(StockDocumentListViewTest, TheReceiptsListForgetsTheReceiptsOfADeletedStore)
{
    auto* list = Open<CRsEvidDoklPri, CEvidDoklPriList>(kTplEvidDoklPriList);
    ASSERT_NE(list, nullptr) << Boxes().toStdString();
    // Without rows at the start, the zero at the end would prove nothing. Both P1 and P0 belong to
    // store 10, so none may remain.
    ASSERT_GT(list->GetRowCount(), 0);
    // The store's delete takes its documents and their items with it.
    for (const char* sql : {"DELETE FROM EvidDoklPol WHERE nEvidDokl IN (SELECT nEvidDokl FROM EvidDokl WHERE "
                            "nEvidSkladu = 10 OR nEvidSkladu2 = 10)",
                            "DELETE FROM EvidDokl WHERE nEvidSkladu = 10 OR nEvidSkladu2 = 10"})
        Db().ExecuteSQL(QString::fromUtf8(sql));
    // The deletes went straight to the database, so the open list knows nothing of them yet. This
    // record set, on the list's own database, tells the reload which table lost a row.
    CRsEvidSklady stores(list->GetRecordset()->GetDatabase());
    CZyrListView::ReloadListsAfterDelete(stores, nullptr);
    list->LoadAllRows();
    EXPECT_EQ(list->GetRowCount(), 0) << "the lists of the tables that refer to the store are read again";
}

// The material-reserve lists show the document's contract, the issues the sale total besides; the
// transfers show both sides' stores and groups.
TEST_P(StockDocumentListViewTest, TheKindsShowTheirOwnColumns)
{
    auto* issues = Open<CRsEvidDoklVyd, CEvidDoklVydQmtList>(kTplEvidDoklVydQmtList);
    ASSERT_TRUE(issues) << Boxes().toStdString();
    // Only V1 is an issue of the own node, and its contract, sale total and store come from three
    // different tables.
    EXPECT_EQ(Rows(*issues, {u"Smlouvy.IdeSmlouvy"_s, u"sum(CenCelkProd)"_s, u"IdeEvidSkladu"_s}),
              QStringList{u"SM-1|99.5|S1"_s});
    EXPECT_TRUE(issues->TestColumnAttribute(4, issues->FindColumn(u"sum(CenCelkProd)"_s)));
    auto* receipts = Open<CRsEvidDoklPri, CEvidDoklPriQmtList>(kTplEvidDoklPriQmtList);
    ASSERT_TRUE(receipts) << Boxes().toStdString();
    EXPECT_GT(receipts->FindColumn(u"varJeSoub2"_s), 0);
    // P0 has no contract and must still be listed, with an empty cell.
    EXPECT_EQ(Rows(*receipts, {u"IdeEvidDokl"_s, u"Smlouvy.IdeSmlouvy"_s}), (QStringList{u"P1|SM-1"_s, u"P0|"_s}));
    auto* transfers = Open<CRsEvidDoklPod, CEvidDoklPodList>(kTplEvidDoklPodList);
    ASSERT_TRUE(transfers) << Boxes().toStdString();
    // The store and group tables are each joined twice: the plain names give the side the goods
    // leave, S1 and G1, those ending in 2 the side they reach, S2 and G2.
    EXPECT_EQ(Rows(*transfers, {u"EvidSklady.IdeEvidSkladu"_s, u"EvidSklady2.IdeEvidSkladu"_s,
                                u"EvidInventSkup.NazEvidInventSkup"_s, u"EvidInventSkup2.NazEvidInventSkup"_s}),
              QStringList{u"S1|S2|G1|G2"_s});
    // A receipts list given the record set of the issues must refuse to open. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((Open<CRsEvidDoklVyd, CEvidDoklPriList>(kTplEvidDoklPriList)), nullptr);
}

// On the own node New opens the kind's new form and a kept receipt offers adding from it; nothing
// is deleted here; on another node's list neither New nor the memory is offered, the rows still open.
TEST_P(StockDocumentListViewTest, NewAndMemoryFollowTheOwnNode)
{
    // Starts with no receipt kept, so that adding from a kept one is refused below until the store
    // command has run.
    Param().SetMemoryDoklPri(0);
    auto* receipts = Open<CRsEvidDoklPri, CEvidDoklPriList>(kTplEvidDoklPriList);
    ASSERT_TRUE(receipts) << Boxes().toStdString();
    // The newest receipt, P1 with key 100, is in the first row; storing, opening and the key all
    // refer to the current row.
    receipts->SetCurrentRow(0);
    EXPECT_EQ(receipts->GetCurrentKey(), 100);
    EXPECT_FALSE(Enabled(*receipts, kCmdDelete));
    EXPECT_FALSE(Enabled(*receipts, kCmdAddFromStored));
    ASSERT_TRUE(Enabled(*receipts, kCmdStoreRecord));
    ZyrSendCommand(receipts, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryDoklPri(), 100);
    EXPECT_TRUE(Enabled(*receipts, kCmdAddFromStored));
    ASSERT_TRUE(Enabled(*receipts, kCmdNew));
    {
        COpenRecorder recorder;
        ZyrSendCommand(receipts, kCmdNew);
        EXPECT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklPriFormAdd});
    }
    // Receipt 100 is still kept at this point, so the refusal to add from it is due to the other
    // node and not to an empty memory.
    auto* foreign = Open<CRsEvidDoklPri, CEvidDoklPriList>(kTplEvidDoklPriList, m_nOtherNode);
    ASSERT_TRUE(foreign) << Boxes().toStdString();
    foreign->SetCurrentRow(0);
    EXPECT_FALSE(Enabled(*foreign, kCmdNew));
    EXPECT_FALSE(Enabled(*foreign, kCmdAddFromStored));
    EXPECT_FALSE(Enabled(*foreign, kCmdStoreRecord));
    COpenRecorder recorder;
    foreign->OpenDetail();
    // Checks only that the row opens something, not which form.
    EXPECT_EQ(recorder.TemplateIds().size(), 1U);
    // Called without a node, Open switches back to the own one, where New is offered again.
    auto* protocols = Open<CRsEvidDoklPre, CEvidDoklPreList>(kTplEvidDoklPreList);
    ASSERT_TRUE(protocols) << Boxes().toStdString();
    protocols->SetCurrentRow(0);
    EXPECT_FALSE(Enabled(*protocols, kCmdDelete));
    EXPECT_TRUE(Enabled(*protocols, kCmdNew));
}

// On a material-reserve node the receipt list opens a receipt in the material-reserve form.
TEST_P(StockDocumentListViewTest, AMaterialReserveNodeOpensItsOwnForm)
{
    // Done before Open, since it clears the open frames and the list has to find the new role of
    // the node already in place.
    SetDesignation(2);
    auto* receipts = Open<CRsEvidDoklPri, CEvidDoklPriList>(kTplEvidDoklPriList);
    ASSERT_TRUE(receipts) << Boxes().toStdString();
    ASSERT_GT(receipts->GetRowCount(), 0);
    receipts->SetCurrentRow(0);
    COpenRecorder recorder;
    receipts->OpenDetail();
    // The list and its template are the ordinary ones; the node's role alone turns the detail form
    // into the material-reserve one. The current row must survive the opening.
    EXPECT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklPriQmtForm});
    EXPECT_EQ(receipts->GetCurrentKey(), 100);
}

// Supplies the parameters without which the TEST_P cases above would not run.
ZYR_INSTANTIATE_DATABASE_TESTS(StockDocumentListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
