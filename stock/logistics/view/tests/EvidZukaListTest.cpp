#include "stock/logistics/view/EvidZukaList.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/logistics/view/EvidZukaInventList.h"
#include "stock/logistics/view/EvidZukaObratyList.h"
#include "stock/view/StockTemplateIds.h"

#include <QItemSelectionModel>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The means "Deka" and "Stan 'Alfa'" in "ks". Deka's resource R-7 is held twice on the own node (5 with 2 requested,
// 3 with none requested), Stan's R-9 once on each node (1 and 2), and an empty record is left. The own node's receipts
// into store NA-1 of 1 March 2025 and NA-2 of 1 February take 5 of R-7 and 1 of R-9, its dispatch VY-1 of 2024
// issues 5 of R-7, its receipt NA-0 has no date and no items; the other node's receipt NA-9 takes 4 of its R-9. The own
// node has the receipt orders N-1 and N-2 and the entry permit P-1.
class EvidZukaListTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString& sql : {
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, JeZruseno) VALUES "
                 "(25, 'G-P-25', %1, 'Deka', 5, 'N'), (26, 'G-P-26', %1, 'Stan ''Alfa''', 5, 'N')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, MnoStav, "
                 "MnoStavPoz) VALUES (30, 'G-A-30', %1, 1, 'R-7', 25, 5, 2), (31, 'G-A-31', %1, 1, 'R-7', 25, 3, "
                 "NULL), (32, 'G-A-32', %1, 1, 'R-9', 26, 1, NULL), (33, 'G-A-33', %2, 1, 'R-9', 26, 2, NULL), "
                 "(34, 'G-A-34', %1, 1, 'R-0', 25, 0, 0)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                 "JeStavAkt, DatZac) VALUES (100, 'G-ED-100', %1, 6, 'NA-1', '2025-03-01 00:00:00', 'N', "
                 "'2025-03-01 10:15:00'), (101, 'G-ED-101', %1, 8, 'VY-1', '2024-05-02 00:00:00', 'N', "
                 "'2024-05-02 08:00:30'), "
                 "(102, 'G-ED-102', %2, 6, 'NA-9', '2025-04-01 00:00:00', 'N', NULL), "
                 "(103, 'G-ED-103', %1, 6, 'NA-0', NULL, 'N', NULL), "
                 "(104, 'G-ED-104', %1, 6, 'NA-2', '2025-02-01 00:00:00', 'N', NULL), "
                 "(110, 'G-ED-110', %1, 5, 'N-1', '2025-01-01 00:00:00', 'N', NULL), "
                 "(111, 'G-ED-111', %1, 5, 'N-2', '2025-01-02 00:00:00', 'A', NULL), "
                 "(112, 'G-ED-112', %1, 9, 'P-1', '2025-01-03 00:00:00', 'N', NULL)"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-EP-200', %1, 100, 30, 1, 5), (201, 'G-EP-201', %1, 101, 30, 0, 5), "
                 "(202, 'G-EP-202', %2, 102, 33, 1, 4), (203, 'G-EP-203', %1, 104, 32, 1, 1)"_s,
             })
            Db().ExecuteSQL(QString(sql)
                                .replace(u"%1"_s, QString::number(m_nOwnNode))
                                .replace(u"%2"_s, QString::number(m_nOtherNode)));
    }
    void SetDesignation(int designation)
    {
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        Param().LoadCaches();
    }
    // The list on the own node, constructed after the context is set, with all its rows.
    template <typename Rs, typename List> List* Open(int templateId, long year = 0, const QString& filter = QString())
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetYear(year);
        auto* list = OpenView<Rs>(new List, templateId, filter);
        if (list)
            list->LoadAllRows();
        return list;
    }
    // The rows' cells, numbers as plain decimals, an empty cell as "-".
    static QStringList Table(const CZyrListView& list, const QStringList& columns)
    {
        QStringList rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns) {
                const int at = list.FindColumn(column);
                QString text = at > 0 ? list.GetCellText(row, at) : u"<none>"_s;
                bool number = false;
                const double value = QString(text).remove(u' ').replace(u',', u'.').toDouble(&number);
                cells << (text.isEmpty() ? u"-"_s : number ? QString::number(value) : text);
            }
            rows << cells.join(u'|');
        }
        return rows;
    }
    static bool Enabled(CZyrListView& list, int command)
    {
        CZyrCmdUI cmdUI(command);
        return list.OnUpdateCommand(cmdUI) && cmdUI.IsEnabled();
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// The orders are made on the managers' node and deleted on a branch; the requests, receipts and dispatches are made
// as any list's rows and never deleted here. The send is offered on the own node with a current row.
TEST_P(EvidZukaListTest, WhoMayAddAndDeleteFollowsTheNodesDesignation)
{
    const struct
    {
        int designation;
        bool orderNew;
        bool orderDelete;
    } cases[] = {{5, true, false}, {4, false, true}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        SetDesignation(c.designation);
        auto* orders = Open<CRsEvidZukaNprik, CEvidZukaNprikList>(kTplEvidZukaNprikList);
        ASSERT_NE(orders, nullptr) << Boxes().toStdString();
        ASSERT_EQ(orders->GetRowCount(), 2);
        orders->SetCurrentRow(0);
        EXPECT_EQ(orders->CanAddNew(), c.orderNew);
        EXPECT_EQ(orders->CanDelete(), c.orderDelete);
        EXPECT_TRUE(Enabled(*orders, kCmdSendSelected));
        auto* permits = Open<CRsEvidZukaPvst, CEvidZukaPvstList>(kTplEvidZukaPvstList);
        ASSERT_NE(permits, nullptr);
        EXPECT_EQ(permits->CanAddNew(), c.orderNew);
        EXPECT_EQ(permits->CanDelete(), c.orderDelete);
        auto* requests = Open<CRsEvidZukaPoz, CEvidZukaPozList>(kTplEvidZukaPozList);
        ASSERT_NE(requests, nullptr);
        EXPECT_TRUE(requests->CanAddNew());
        EXPECT_FALSE(requests->CanDelete());
        auto* receipts = Open<CRsEvidZukaNaskl, CEvidZukaNasklList>(kTplEvidZukaNasklList);
        ASSERT_NE(receipts, nullptr);
        receipts->SetCurrentRow(0);
        EXPECT_TRUE(receipts->CanAddNew());
        EXPECT_FALSE(receipts->CanDelete());
    }
    // Another node's orders are neither added, deleted nor sent.
    SetDesignation(5);
    Param().SetCurNode(m_nOtherNode);
    auto* other = OpenView<CRsEvidZukaNprik>(new CEvidZukaNprikList, kTplEvidZukaNprikList);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->CanAddNew());
    EXPECT_FALSE(Enabled(*other, kCmdSendSelected));
}

// The send asks with the count of the chosen orders. An order that names its node goes out as one update file and the
// closing question counts the files; Yes opens their overview on the own node. A permit that names neither a node nor a
// branch stops the send with its text, and nothing is marked.
TEST_P(EvidZukaListTest, TheSendAsksWithTheCountOfTheChosenDocuments)
{
    SetDesignation(5);
    auto* orders = Open<CRsEvidZukaNprik, CEvidZukaNprikList>(kTplEvidZukaNprikList);
    ASSERT_NE(orders, nullptr);
    for (int row : {0, 1})
        orders->selectionModel()->select(orders->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_boxes.m_texts.clear();
    ZyrSendCommand(orders, kCmdSendSelected);
    EXPECT_EQ(Boxes(), u"Přejete si odeslat vybrané naskladňovací příkazy (2)?"_s);

    Db().ExecuteSQL(u"UPDATE EvidDokl SET GidUzlu = '{cizi}' WHERE nEvidDokl = 110"_s);
    orders = Open<CRsEvidZukaNprik, CEvidZukaNprikList>(kTplEvidZukaNprikList);
    ASSERT_NE(orders, nullptr);
    orders->selectionModel()->clearSelection();
    const int n1 = orders->FindRowByKey(110);
    ASSERT_GE(n1, 0);
    orders->selectionModel()->select(orders->model()->index(n1, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    Param().SetCurNode(m_nOtherNode);
    {
        COpenRecorder recorder;
        ZyrSendCommand(orders, kCmdSendSelected);
        EXPECT_EQ(Boxes(),
                  u"Přejete si odeslat vybrané naskladňovací příkazy (1)?|Vybrané naskladňovací příkazy (1) byly "
                  "odeslány (počet nst: 1).\n\nPřejete si zobrazit přehled aktualizačních nst?"_s);
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplNstUpdList});
        EXPECT_EQ(recorder.Last().context.CurNode, m_nOwnNode);
    }
    const QStringList sent = Rows(u"SELECT IdeEvidDokl, JeZasl, NazNst FROM EvidDokl WHERE JeZasl = 'A'"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].startsWith(u"N-1|A|NP_XXX_"_s)) << sent[0].toStdString();
    EXPECT_EQ(Rows(u"SELECT NazNst, GidUzlu FROM Nst"_s), QStringList{sent[0].section(u'|', 2) + u"|{cizi}"_s});

    auto* permits = Open<CRsEvidZukaPvst, CEvidZukaPvstList>(kTplEvidZukaPvstList);
    ASSERT_NE(permits, nullptr);
    permits->selectionModel()->select(permits->model()->index(0, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_boxes.m_texts.clear();
    ZyrSendCommand(permits, kCmdSendSelected);
    EXPECT_EQ(Boxes(), u"Přejete si odeslat vybrané povolení ke vstupu (1)?|U dokladu 'P-1' není uvedena pobočka!"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl WHERE JeZasl = 'A'"_s), QStringList{u"1"_s});
}

// The permit's completeness reads "Úplné?", the others' "Úplný?"; the newest identifier comes first, and a time shows
// its seconds only when they are not zero.
TEST_P(EvidZukaListTest, TheListsShowTheirKindsDocumentsNewestIdentifierFirst)
{
    auto* permits = Open<CRsEvidZukaPvst, CEvidZukaPvstList>(kTplEvidZukaPvstList);
    ASSERT_NE(permits, nullptr);
    EXPECT_EQ(permits->GetColumnCaptionAt(permits->FindColumn(u"JeStavAkt"_s)), u"Úplné?"_s);
    EXPECT_EQ(permits->GetColumnCaptionAt(permits->FindColumn(u"CisloJednaci3"_s)), u"Číslo jednací pov. ke vst."_s);
    EXPECT_EQ(Table(*permits, {u"IdeEvidDokl"_s}), QStringList{u"P-1"_s});

    auto* receipts = Open<CRsEvidZukaNaskl, CEvidZukaNasklList>(kTplEvidZukaNasklList);
    ASSERT_NE(receipts, nullptr);
    EXPECT_EQ(receipts->GetColumnCaptionAt(receipts->FindColumn(u"JeStavAkt"_s)), u"Úplný?"_s);
    EXPECT_EQ(Table(*receipts, {u"IdeEvidDokl"_s}), QStringList({u"NA-2"_s, u"NA-1"_s, u"NA-0"_s}));
    EXPECT_EQ(receipts->GetCellText(1, receipts->FindColumn(u"DatZac"_s)).count(u':'), 1);

    auto* dispatches = Open<CRsEvidZukaVyskl, CEvidZukaVysklList>(kTplEvidZukaVysklList);
    ASSERT_NE(dispatches, nullptr);
    ASSERT_EQ(dispatches->GetRowCount(), 1);
    EXPECT_EQ(dispatches->GetCellText(0, dispatches->FindColumn(u"DatZac"_s)).count(u':'), 2);
}

// A receipt item shows its quantity as received, a dispatch item as issued, never negative; a branch sees its own
// node's items, the managers' node every node's with the node's name first; a year or "no date" narrows them.
TEST_P(EvidZukaListTest, TheTurnoverSplitsEachItemIntoReceivedAndIssued)
{
    const QStringList columns = {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s, u"Mno * Znam"_s, u"-1 * Mno * (Znam - 1)"_s};
    const struct
    {
        int designation;
        long year;
        QStringList rows;
        bool nodeFirst;
    } cases[] = {
        {4, 0, {u"NA-1|R-7|5|0"_s, u"NA-2|R-9|1|0"_s, u"VY-1|R-7|0|5"_s, u"NA-0|-|-|-"_s}, false},
        {5, 0, {u"NA-9|R-9|4|0"_s, u"NA-1|R-7|5|0"_s, u"NA-2|R-9|1|0"_s, u"VY-1|R-7|0|5"_s, u"NA-0|-|-|-"_s}, true},
        {4, 2024, {u"VY-1|R-7|0|5"_s}, false},
        {4, -1, {u"NA-0|-|-|-"_s}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        SCOPED_TRACE(c.year);
        SetDesignation(c.designation);
        auto* list = Open<CRsEvidZukaPoh, CEvidZukaObratyList>(kTplEvidZukaObratyList, c.year);
        ASSERT_NE(list, nullptr) << Boxes().toStdString();
        EXPECT_EQ(Table(*list, columns), c.rows);
        EXPECT_EQ(list->GetColumnCaptionAt(1) == u"Název uzlu"_s, c.nodeFirst);
    }
}

// Enter on a turnover row opens the receipt's or the dispatch's form of its document.
TEST_P(EvidZukaListTest, ATurnoverRowOpensItsDocumentsForm)
{
    SetDesignation(4);
    auto* list = Open<CRsEvidZukaPoh, CEvidZukaObratyList>(kTplEvidZukaObratyList);
    ASSERT_NE(list, nullptr);
    const QStringList documents = Table(*list, {u"IdeEvidDokl"_s});
    for (const auto& [document, templateId, key] :
         {std::tuple{u"NA-1"_s, kTplEvidZukaNasklForm, 100}, std::tuple{u"VY-1"_s, kTplEvidZukaVysklForm, 101}}) {
        SCOPED_TRACE(document.toStdString());
        COpenRecorder recorder;
        list->SetCurrentRow(int(documents.indexOf(document)));
        ZyrSendCommand(list, kCmdDetail);
        ASSERT_EQ(recorder.TemplateIds(), std::vector<int>{templateId});
        EXPECT_EQ(recorder.Last().Filter(), u"EvidDokl.nEvidDokl = %1"_s.arg(key));
    }
}

// The inventory sums every node's records of a means and identifier; a record without a requested quantity still
// counts in the difference, an empty one is left out. A row opens the turnover of its means and identifier, also
// when the means' name holds an apostrophe.
TEST_P(EvidZukaListTest, TheInventorySumsTheStockPerMeansAndOpensItsTurnover)
{
    SetDesignation(4);
    auto* list = Open<CRsAnZdrojeProstr, CEvidZukaInventList>(kTplEvidZukaInventList);
    ASSERT_NE(list, nullptr) << Boxes().toStdString();
    const QStringList sums = {u"NazProstr"_s,       u"IdeAnZdroje"_s,
                              u"MJ.IdeMJ"_s,        u"sum(MnoStav)"_s,
                              u"sum(MnoStavPoz)"_s, u"sum({fn IFNULL(MnoStav, 0)} - {fn IFNULL(MnoStavPoz, 0)})"_s};
    EXPECT_EQ(Table(*list, sums), QStringList({u"Deka|R-7|ks|8|2|6"_s, u"Stan 'Alfa'|R-9|ks|3|-|3"_s}));
    EXPECT_EQ(list->GetColumnCaptionAt(1), u"Název prostředku"_s);

    COpenRecorder recorder;
    list->SetCurrentRow(1);
    ZyrSendCommand(list, kCmdDetail);
    ASSERT_EQ(recorder.TemplateIds(), std::vector<int>{kTplEvidZukaObratyList});
    auto* turnover = Open<CRsEvidZukaPoh, CEvidZukaObratyList>(kTplEvidZukaObratyList, 0, recorder.Last().Filter());
    ASSERT_NE(turnover, nullptr) << recorder.Last().Filter().toStdString() << Boxes().toStdString();
    EXPECT_EQ(Table(*turnover, {u"IdeEvidDokl"_s, u"NazProstr"_s, u"Mno * Znam"_s}),
              QStringList{u"NA-2|Stan 'Alfa'|1"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidZukaListTest);

} // namespace ZYR_UNITY_ID
} // namespace
