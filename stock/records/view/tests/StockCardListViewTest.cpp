#include "exchange/transfer/TrWizPren.h"
#include "framework/document/ZyrDocContent.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/records/view/EvidUctList.h"
#include "stock/view/StockTemplateIds.h"

#include <QItemSelectionModel>
#include <QScopeGuard>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two stores of the own node: "R1" and "R2" with accounting quantities in the first, "R0" with
// none in it, "R3" in the second store; "R9" of another node.
class StockCardListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES "
                        "(10, 'G-ES-10', %1, 'S1', '1'), (11, 'G-ES-11', %1, 'S2', '2')"_s.arg(own));
        Db().ExecuteSQL(
            u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nEvidSkladu, "
            "MnoUct, MnoZepo, CenUctCelk, CenZepoCelk) VALUES "
            "(30, 'G-A-30', %1, 1, 'R1', 'A', 10, 4, 4, 40, 40), (31, 'G-A-31', %1, 1, 'R2', 'B', 10, 2, 5, 20, 55), "
            "(32, 'G-A-32', %1, 1, 'R0', 'C', 10, 0, 0, 0, 0), (33, 'G-A-33', %1, 1, 'R3', 'D', 11, 1, 1, 9, 9), "
            "(34, 'G-A-34', %2, 1, 'R9', 'E', NULL, 3, 3, 1, 1)"_s.arg(own)
                .arg(m_nOtherNode));
    }
    template <typename List> List* Open(int templateId, long store, bool fromTree)
    {
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurEvidSklad(store);
        Param().SetTreeItemFlag(fromTree);
        auto* list = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new List, templateId, QString());
        if (list)
            list->LoadAllRows();
        return list;
    }
    static QStringList Column(const CZyrListView& list, const QString& column)
    {
        QStringList cells;
        for (int row = 0; row < list.GetRowCount(); ++row)
            cells << list.GetCellText(row, list.FindColumn(column));
        return cells;
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// A store's list shows its cards, those without an accounting quantity too; the tree's list hides
// those; both keep to the node and say which cards they show, the tree's list how to see one store's.
TEST_P(StockCardListViewTest, TheListKeepsToTheStoreAndTheTreeHidesEmptyCards)
{
    const struct
    {
        const char* title;
        long store;
        bool fromTree;
        QStringList identifiers;
        QString scope;
    } cases[] = {
        {"store", 10, false, {u"R1"_s, u"R2"_s, u"R0"_s}, u"Účetní položky evidenčního skladu 'S1'."_s},
        {"other store", 11, false, {u"R3"_s}, u"Účetní položky evidenčního skladu 'S2'."_s},
        {"tree",
         0,
         true,
         {u"R1"_s, u"R2"_s, u"R3"_s},
         u"Účetní položky všech evidenčních skladů s nenulovým účetním množstvím. Položky jednoho skladu ukáže "
         "tlačítko 'Účetní položky' v okně 'Evidenční sklady'."_s},
        {"store from the tree",
         10,
         true,
         {u"R1"_s, u"R2"_s},
         u"Účetní položky evidenčního skladu 'S1' s nenulovým účetním množstvím."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* list = Open<CEvidUctList>(kTplEvidUctList, c.store, c.fromTree);
        ASSERT_TRUE(list) << Boxes().toStdString();
        QStringList shown = Column(*list, u"IdeAnZdroje"_s);
        shown.sort();
        QStringList expected = c.identifiers;
        expected.sort();
        EXPECT_EQ(shown, expected);
        // The window says which cards it shows.
        ASSERT_NE(list->GetParentFrame(), nullptr);
        EXPECT_EQ(list->GetParentFrame()->GetSelectionBarText(), c.scope);
    }
}

// The register list computes the differences in the database: equal quantities give 0.
TEST_P(StockCardListViewTest, TheRegisterListShowsTheDifferencesOfTheDatabase)
{
    auto* list = Open<CEvidZepoQmtList>(kTplEvidZepoQmtList, 10, false);
    ASSERT_TRUE(list) << Boxes().toStdString();
    ASSERT_GE(list->FindColumn(u"MnoZepo-MnoUct"_s), 0);
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        const auto number = [&](const QString& column) {
            return list->GetCellText(row, list->FindColumn(column)).replace(u',', u'.').remove(u' ').toDouble();
        };
        rows << u"%1|%2|%3"_s.arg(list->GetCellText(row, list->FindColumn(u"IdeAnZdroje"_s)))
                    .arg(number(u"MnoZepo-MnoUct"_s))
                    .arg(number(u"CenZepoCelk-CenUctCelk"_s));
    }
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"R0|0|0"_s, u"R1|0|0"_s, u"R2|3|35"_s}));
}

// The cards in their order by the item's name are read as ordered parts with the rows of the plain statement: a card
// without an item and one of a nameless item first, by key, then two of items of one name (one of another node).
TEST_P(StockCardListViewTest, TheCardsSortedByTheItemsNameComeInThePlainStatementsOrder)
{
    Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, NazProstr, nUzlu) VALUES (61, 'G-P-61', 'Deka', %1), "
                    "(62, 'G-P-62', 'Deka', %2), (63, 'G-P-63', NULL, %1)"_s.arg(m_nOwnNode)
                        .arg(m_nOtherNode));
    Db().ExecuteSQL(u"UPDATE AnZdroje SET nProstr = CASE nAnZdroje WHEN 30 THEN 61 WHEN 32 THEN 62 WHEN 33 THEN 63 "
                    "WHEN 34 THEN 61 END"_s);
    auto* list = Open<CEvidUctList>(kTplEvidUctList, 0, false);
    ASSERT_TRUE(list) << Boxes().toStdString();
    EXPECT_EQ(Column(*list, u"IdeAnZdroje"_s), (QStringList{u"R2"_s, u"R3"_s, u"R1"_s, u"R0"_s}));
    ExpectRowsOfThePlainStatement(*list->GetRecordset(), 4, {QString(), u"NazProstr DESC"_s, u"NazProstr"_s},
                                  {u"IdeAnZdroje"_s});
}

// The export asks with the number and its noun, and on Yes hands the selected keys in list order to
// the transfer command in its mode for stock cards.
TEST_P(StockCardListViewTest, TheExportHandsTheSelectedCardsToTheTransfer)
{
    Db().ExecuteSQL(u"UPDATE AnZdroje SET nEvidSkladu = 10 WHERE nAnZdroje = 33"_s);
    auto* list = Open<CEvidUctList>(kTplEvidUctList, 10, false);
    ASSERT_TRUE(list) << Boxes().toStdString();
    ASSERT_EQ(list->GetRowCount(), 4);
    COpenRecorder recorder;
    const struct
    {
        int chosen;
        EZyrAnswer answer;
        QString box;
        bool opened;
    } cases[] = {
        {0, EZyrAnswer::Yes, u"Není vybrán žádný záznam !"_s, false},
        {1, EZyrAnswer::Yes, u"Přejete si opravdu 1 záznam exportovat ?"_s, true},
        {3, EZyrAnswer::No, u"Přejete si opravdu 3 záznamy exportovat ?"_s, false},
        {3, EZyrAnswer::Yes, u"Přejete si opravdu 3 záznamy exportovat ?"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        list->selectionModel()->clearSelection();
        std::vector<long> expectedKeys;
        // Chosen from the bottom up: the keys still go in the list's order.
        for (int row = c.chosen - 1; row >= 0; --row)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        for (int row = 0; row < c.chosen; ++row)
            expectedKeys.push_back(list->GetRowKey(row));
        m_boxes.m_texts.clear();
        m_boxes.m_answer = c.answer;
        recorder.m_opened.clear();
        ZyrSendCommand(list, kCmdTransfer);
        EXPECT_EQ(Boxes(), c.box);
        if (!c.opened) {
            EXPECT_TRUE(recorder.m_opened.empty());
            continue;
        }
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kCmdTransfer});
        const auto* request = recorder.Last().RequestAs<CQelCommandParam>();
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->m_nExportMode, CTrWizPren::kModeStockItems);
        EXPECT_EQ(request->m_recordKeys, expectedKeys);
    }
}

// Five and more records take the genitive plural.
TEST_P(StockCardListViewTest, FiveCardsTakeTheGenitivePlural)
{
    Db().ExecuteSQL(u"UPDATE AnZdroje SET nEvidSkladu = 10, nUzlu = %1"_s.arg(m_nOwnNode));
    auto* list = Open<CEvidUctList>(kTplEvidUctList, 10, false);
    ASSERT_TRUE(list) << Boxes().toStdString();
    ASSERT_EQ(list->GetRowCount(), 5);
    list->selectAll();
    m_boxes.m_answer = EZyrAnswer::No;
    ZyrSendCommand(list, kCmdTransfer);
    EXPECT_EQ(Boxes(), u"Přejete si opravdu 5 záznamů exportovat ?"_s);
}

// The Word balance of the means is offered and written from the cards each list shows.
TEST_P(StockCardListViewTest, TheWordDocumentIsTheBalanceOfTheCards)
{
    const auto quit = qScopeGuard([] { GetWord().Quit(); });
    for (const bool qmt : {false, true}) {
        SCOPED_TRACE(qmt);
        CEvidUctList* list =
            qmt ? Open<CEvidUctQmtList>(kTplEvidUctQmtList, 10, false) : Open<CEvidUctList>(kTplEvidUctList, 10, false);
        ASSERT_TRUE(list) << Boxes().toStdString();
        EXPECT_TRUE(list->CanExportToWord());
        m_boxes.m_texts.clear();
        GetWord().Quit();
        ZyrSendCommand(list, kCmdExportWord);
        EXPECT_EQ(Boxes(), QString());
        ASSERT_EQ(GetWord().GetDocuments().size(), 1u);
        const QString text = ZyrDocStoryText(GetWord().GetActiveDocument().model.m_sections.front().body);
        EXPECT_TRUE(text.startsWith(u"Bilance prostředků\r"_s)) << text.toStdString();
        EXPECT_EQ(text.count(u"Název zdroje: "_s), list->GetRowCount());
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockCardListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
