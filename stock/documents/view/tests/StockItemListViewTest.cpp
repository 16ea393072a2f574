/*
 * Drives the item lists of stock documents (receipts, issues, handover protocols, transfers and
 * the material-reserve variants) against a real database and checks rows, keys, columns and
 * enabled commands. SetUp inserts the basic rows and a test adds or changes what else it needs
 * before opening a list. Open writes the context into Param and then opens a list in a frame,
 * because the context decides which rows are loaded; OpenDocument instead opens a document's form
 * with its items embedded and leaves the context to the caller. Frames live in m_frames, so
 * clearing it ends the life of whatever was opened before. Row texts are sorted before they are
 * compared, which makes the expectations independent of the list's own order.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/EntityForm.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/EvidDoklPolPodList.h"
#include "stock/documents/view/EvidDoklPolPreList.h"
#include "stock/documents/view/EvidDoklPolPriList.h"
#include "stock/documents/view/EvidDoklPolQmtList.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A document's form with its items in the body list, as the document forms embed it.
template <typename Rs, typename BodyList> class CItemsTestForm : public CEntityForm<Rs>
{
public:
    static constexpr int kTemplate = 9140;
    // The same id ties together the place in the layout, the sub-record and the embedded list, so
    // the three uses must stay equal.
    static constexpr int kCtrlList = 9331;

    // The base class depends on a template parameter, so its members are found only through
    // this->.
    CItemsTestForm() : CEntityForm<Rs>(kTemplate) { this->SetLayout({{.id = kCtrlList, .field = ZyrListPlaceField}}); }
    bool PrepareRecord(Rs& document) override
    {
        // The child set is tied to the document by nEvidDokl, so the body list built on it shows
        // the items of the opened document alone.
        auto* items = document.AddChild(u"nEvidDokl"_s, u"EvidDoklPol_nEvidDokl_Mf"_s,
                                        std::make_unique<CRsEvidDoklPol>(document.GetDatabase()));
        // The item being entered is saved with the document, as the document forms keep it.
        auto item = std::make_unique<CRsEvidDoklPol>(document.GetDatabase());
        item->Initialize();
        item->RemoveUnusedLookups();
        // The address is taken before the call because the order in which arguments are evaluated
        // is not fixed: inside the call, item could already be emptied by the move. The pointer
        // stays valid afterwards, since moving a unique_ptr does not move the record it points to.
        long* owner = &item->m_nEvidDokl;
        document.AddSubRecord(items, std::move(item), owner, kCtrlList);
        m_pList = new BodyList(items);
        this->AddDetailList(m_pList)->EmbedInForm(kCtrlList);
        return true;
    }

    // Null until PrepareRecord has run, so the tests check it together with the form before they
    // use the list.
    BodyList* m_pList = nullptr;
};

using CReceiptItemsTestForm = CItemsTestForm<CRsEvidDoklPri, CEvidDoklPolPriBodyList>;

// Two stores and two inventory groups of the own node; accounting items "R1" (store S1, group G1,
// exact price 12.3456), "R2" (S1, G2) and "R3" (S2, G1). Receipt 001 of 2024, posted, moves all
// three; receipt 002 of 2023 moves R1; receipt 003 has no date and moves R2; issue 101 of 2024
// moves R1; handover protocol 004 of 2024, of store S2, hands over R1 and R3.
class StockItemListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function. Without
        // this check the inserts would still run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                        "(10, 'G-ES-10', %1, 'S1'), (11, 'G-ES-11', %1, 'S2')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) "
                        "VALUES (20, 'G-EI-20', %1, 'G1'), (21, 'G-EI-21', %1, 'G2')"_s.arg(own));
        // R1's two prices differ on purpose of the value tests: for a quantity of 3 the stored
        // price 12.35 gives 37.05 and the exact price 12.3456 gives 37.04, so the result shows
        // which one was used.
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                        "nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn) VALUES "
                        "(30, 'G-A-30', %1, 1, 'R1', 'Deka', 10, 20, 12.35, 12.3456), "
                        "(31, 'G-A-31', %1, 1, 'R2', 'Stan', 10, 21, 100, 100), "
                        "(32, 'G-A-32', %1, 1, 'R3', 'Lopata', 11, 20, 5, 5)"_s.arg(own));
        // KodEvidDokl tells the kinds apart: 0 is a receipt, 1 an issue, 2 a handover protocol,
        // and AddTransfers uses 3 for a transfer. JeStavAkt 'A' marks the posted receipt.
        Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                        "JeStavAkt) VALUES "
                        "(100, 'G-ED-100', %1, 0, '001', '2024-03-01 00:00:00', 'A'), "
                        "(102, 'G-ED-102', %1, 0, '002', '2023-05-01 00:00:00', 'N'), "
                        "(103, 'G-ED-103', %1, 0, '003', NULL, 'N'), "
                        "(101, 'G-ED-101', %1, 1, '101', '2024-04-01 00:00:00', 'N'), "
                        "(104, 'G-ED-104', %1, 2, '004', '2024-06-01 00:00:00', NULL)"_s.arg(own));
        // The protocol's store S2 is held by the document itself. Its item R1 belongs to S1, so a
        // list showing S2 beside R1 must have taken the store from the document.
        Db().ExecuteSQL(u"UPDATE EvidDokl SET nEvidSkladu = 11 WHERE nEvidDokl = 104"_s);
        // Item keys start at 200 and document keys at 100, so a row key tells at once whether a
        // list is keyed by the item or by the document.
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                        "VALUES (200, 'G-EP-200', %1, 100, 30, 1, 3), (201, 'G-EP-201', %1, 100, 31, 1, 1), "
                        "(202, 'G-EP-202', %1, 100, 32, 1, 2), (203, 'G-EP-203', %1, 102, 30, 1, 3), "
                        "(204, 'G-EP-204', %1, 103, 31, 1, 1), (205, 'G-EP-205', %1, 101, 30, 0, 1), "
                        "(206, 'G-EP-206', %1, 104, 30, 0, 1), (207, 'G-EP-207', %1, 104, 32, 0, 1)"_s.arg(own));
    }
    template <typename Rs, typename List>
    List* Open(int templateId, long year, long store = 0, long group = 0, long resource = 0)
    {
        // Destroys the frames of earlier calls, so a list pointer obtained from a previous Open,
        // Receipts or Issues must not be used after this.
        m_frames.clear();
        // All of the context is written on every call, with 0 for what the caller leaves out, so
        // one case cannot inherit the store, group or item of the case before. It has to be set
        // before the list opens.
        Param().SetCurNode(m_nOwnNode);
        Param().SetYear(year);
        Param().SetCurEvidSklad(store);
        Param().SetCurInventSkup(group);
        Param().SetCurAnZdroje(resource);
        auto* list = OpenInFrame<Rs>(m_frames, new List, templateId, QString());
        // A list that refuses its document comes back as null, which some tests expect. For the
        // others all rows are loaded here, so that row counts and cell texts cover the whole
        // result.
        if (list)
            list->LoadAllRows();
        return list;
    }
    // Transfer 005 moves R1, R2 and R5 of store S1 into R3, R4 and R6 of S2; transfer 006 moves R7
    // of S3 into R8 of S1.
    void AddTransfers()
    {
        // Needs the rows of SetUp: the transfers refer to stores 10 and 11, groups 20 and 21 and
        // items 30 to 32. Tests that do not call this see no transfers at all.
        const QString own = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                        "(12, 'G-ES-12', %1, 'S3')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                        "nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn) VALUES "
                        "(33, 'G-A-33', %1, 1, 'R4', 'Stan', 11, 21, 100, 100), "
                        "(34, 'G-A-34', %1, 1, 'R5', 'Vak', 10, 20, 7, 7), "
                        "(35, 'G-A-35', %1, 1, 'R6', 'Vak', 11, 20, 7, 7), "
                        "(36, 'G-A-36', %1, 1, 'R7', 'Sud', 12, 20, 3, 3), "
                        "(37, 'G-A-37', %1, 1, 'R8', 'Sud', 10, 20, 3, 3)"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl) "
                        "VALUES (105, 'G-ED-105', %1, 3, '005', '2024-07-01 00:00:00'), "
                        "(106, 'G-ED-106', %1, 3, '006', '2024-08-01 00:00:00')"_s.arg(own));
        // A position is a pair of items of one document: the outgoing one with Znam 0 and the
        // incoming one with Znam 1, both with the same quantity. Item 210 takes 2 of R1 out and
        // item 211 brings 2 of R3 in.
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                        "VALUES (210, 'G-EP-210', %1, 105, 30, 0, 2), (211, 'G-EP-211', %1, 105, 32, 1, 2), "
                        "(212, 'G-EP-212', %1, 105, 31, 0, 1), (213, 'G-EP-213', %1, 105, 33, 1, 1), "
                        "(214, 'G-EP-214', %1, 105, 34, 0, 4), (215, 'G-EP-215', %1, 105, 35, 1, 4), "
                        "(216, 'G-EP-216', %1, 106, 36, 0, 1), (217, 'G-EP-217', %1, 106, 37, 1, 1)"_s.arg(own));
        // The link rows pair the two sides, outgoing in nEvidDoklPolOd and incoming in
        // nEvidDoklPolDo. They are what says that 210 belongs to 211 and not to 213 or 215 of the
        // same transfer.
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, "
                        "nEvidDoklPolDo) VALUES (220, 'G-EV-220', %1, 210, 211), (221, 'G-EV-221', %1, 212, 213), "
                        "(222, 'G-EV-222', %1, 214, 215), (223, 'G-EV-223', %1, 216, 217)"_s.arg(own));
    }
    CEvidDoklPolPriList* Receipts(long year = 0, long store = 0, long group = 0)
    {
        return Open<CRsEvidDoklPri, CEvidDoklPolPriList>(kTplEvidDoklPolPriList, year, store, group);
    }
    CEvidDoklPolVydList* Issues() { return Open<CRsEvidDoklVyd, CEvidDoklPolVydList>(kTplEvidDoklPolVydList, 0); }
    static bool Enabled(CZyrListView& list, int command)
    {
        // A command the list does not handle counts as not enabled, so an expected false covers
        // both a disabled command and one the list does not know.
        CZyrCmdUI ui(command);
        list.OnUpdateCommand(ui);
        return ui.IsHandled() && ui.IsEnabled();
    }
    static QString Number(QString text) { return text.remove(u' ').replace(u',', u'.'); }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    template <typename Form = CReceiptItemsTestForm, typename Rs = CRsEvidDoklPri> Form* OpenDocument(long key)
    {
        // Adds a frame without clearing the earlier ones and without setting the context. Callers
        // set the current node first and clear m_frames themselves between documents.
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        request.m_strFilter = u"nEvidDokl = %1"_s.arg(key);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, Form::kTemplate));
        auto* form = new Form;
        frame->resize(900, 420);
        frame->show();
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a pointer. The failure is recorded and the caller goes on to its
        // own check of the form.
        EXPECT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<Rs>()));
        QApplication::processEvents();
        return form;
    }
    template <typename List> static QStringList BodyRows(List& list, std::initializer_list<QString> columns)
    {
        // Builds one text per row from the asked columns and puts the row key last, so item 203
        // with R1 reads "R1|203". The key at the end lets one comparison check both the contents
        // and what the row is keyed by.
        list.LoadAllRows();
        QStringList rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns)
                cells << list.GetCellText(row, list.FindColumn(column));
            rows << cells.join(u'|') + u'|' + QString::number(list.GetRowKey(row));
        }
        rows.sort();
        return rows;
    }
};

// Each item of a receipt is a row keyed by its receipt, posted or not, and Enter opens that
// receipt's form.
TEST_P(StockItemListViewTest, EachItemIsARowThatOpensItsReceipt)
{
    auto* list = Receipts();
    ASSERT_TRUE(list) << Boxes().toStdString();
    QStringList rows = Cells(*list, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s, u"JeStavAkt"_s});
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"001|R1|A"_s, u"001|R2|A"_s, u"001|R3|A"_s, u"002|R1|N"_s, u"003|R2|N"_s}));
    COpenRecorder recorder;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        if (list->GetCellText(row, list->FindColumn(u"IdeEvidDokl"_s)) != u"001"_s)
            continue;
        SCOPED_TRACE(row);
        // The key is the receipt's 100, shared by its three rows, and not the item's 200 to 202.
        EXPECT_EQ(list->GetRowKey(row), 100);
        list->SetCurrentRow(row);
        // Forgets the opening made by the previous row, so the check below sees just the one
        // caused by this Enter.
        recorder.m_opened.clear();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key at once and does not take ownership of it, so an event on the
        // stack is right here; postEvent would need one on the heap.
        QApplication::sendEvent(list, &enter);
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklPriForm});
        EXPECT_EQ(list->GetCurrentKey(), 100);
    }
}

// The context narrows the rows: a year, no date for -1, all for 0; a store and a group together
// keep the items whose accounting item lies in both.
TEST_P(StockItemListViewTest, TheContextNarrowsTheRows)
{
    // In the store and group case R2 falls out by its group G2 and R3 by its store S2, so just the
    // two rows of R1 remain; adding the year 2023 leaves receipt 002. The year -5 gives the same
    // rows as 0, unlike -1.
    const struct
    {
        const char* title;
        long year;
        long store;
        long group;
        QStringList rows;
    } cases[] = {
        {"2024", 2024, 0, 0, {u"001|R1"_s, u"001|R2"_s, u"001|R3"_s}},
        {"no date", -1, 0, 0, {u"003|R2"_s}},
        {"all years", 0, 0, 0, {u"001|R1"_s, u"001|R2"_s, u"001|R3"_s, u"002|R1"_s, u"003|R2"_s}},
        {"not set", -5, 0, 0, {u"001|R1"_s, u"001|R2"_s, u"001|R3"_s, u"002|R1"_s, u"003|R2"_s}},
        {"store and group", 0, 10, 20, {u"001|R1"_s, u"002|R1"_s}},
        {"store, group and year", 2023, 10, 20, {u"002|R1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* list = Receipts(c.year, c.store, c.group);
        ASSERT_TRUE(list) << Boxes().toStdString();
        QStringList rows = Cells(*list, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s});
        rows.sort();
        EXPECT_EQ(rows, c.rows);
    }
}

// The handover protocols' items keep to the year of the context and to nothing else of it.
TEST_P(StockItemListViewTest, TheProtocolItemsKeepToTheYearAlone)
{
    // The second case uses group 21 and item 31, which match neither R1 nor R3. If the list heeded
    // either of them, its rows would vanish.
    const struct
    {
        const char* title;
        long year;
        long store;
        long group;
        long resource;
        QStringList rows;
    } cases[] = {
        {"all", 0, 0, 0, 0, {u"004|R1|S2"_s, u"004|R3|S2"_s}},
        {"another store, group and item", 0, 10, 21, 31, {u"004|R1|S2"_s, u"004|R3|S2"_s}},
        {"its year", 2024, 10, 0, 0, {u"004|R1|S2"_s, u"004|R3|S2"_s}},
        {"another year", 2023, 0, 0, 0, {}},
        {"no date", -1, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* list =
            Open<CRsEvidDoklPre, CEvidDoklPolPreList>(kTplEvidDoklPolPreList, c.year, c.store, c.group, c.resource);
        ASSERT_TRUE(list) << Boxes().toStdString();
        QStringList rows = Cells(*list, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s, u"IdeEvidSkladu"_s});
        rows.sort();
        EXPECT_EQ(rows, c.rows);
        // FindColumn gives -1 for a column the list does not have; the protocol list has no
        // posting state to show.
        EXPECT_EQ(list->FindColumn(u"JeStavAkt"_s), -1);
    }
}

// A transfer's position is one row with its target side; a store of the context keeps the transfers
// out of it and into it; a position is worth the source's stored price times the quantity.
TEST_P(StockItemListViewTest, ATransferPositionIsOneRowWithItsTarget)
{
    AddTransfers();
    // Store 10 is the source of 005 and the target of 006, so it keeps all four positions. Stores
    // 11 and 12 each stand on one side only, which checks the target and the source separately.
    const struct
    {
        const char* title;
        long store;
        QStringList rows;
    } cases[] = {
        {"all", 0, {u"005|R1|S1|R3|S2"_s, u"005|R2|S1|R4|S2"_s, u"005|R5|S1|R6|S2"_s, u"006|R7|S3|R8|S1"_s}},
        {"out of and into S1",
         10,
         {u"005|R1|S1|R3|S2"_s, u"005|R2|S1|R4|S2"_s, u"005|R5|S1|R6|S2"_s, u"006|R7|S3|R8|S1"_s}},
        {"into S2 alone", 11, {u"005|R1|S1|R3|S2"_s, u"005|R2|S1|R4|S2"_s, u"005|R5|S1|R6|S2"_s}},
        {"out of S3 alone", 12, {u"006|R7|S3|R8|S1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* list = Open<CRsEvidDoklPod, CEvidDoklPolPodList>(kTplEvidDoklPolPodList, 0, c.store);
        ASSERT_TRUE(list) << Boxes().toStdString();
        // Both sides carry columns of the same name, so they are asked for with their table:
        // AnZdroje and EvidSklady are the source, AnZdroje2 and EvidSklady2 the target.
        QStringList rows = Cells(*list, {u"IdeEvidDokl"_s, u"AnZdroje.IdeAnZdroje"_s, u"EvidSklady.IdeEvidSkladu"_s,
                                         u"AnZdroje2.IdeAnZdroje"_s, u"EvidSklady2.IdeEvidSkladu"_s});
        rows.sort();
        EXPECT_EQ(rows, c.rows);
    }
    // The context item R1 leaves the single position that takes 2 pieces of it out.
    auto* list = Open<CRsEvidDoklPod, CEvidDoklPolPodList>(kTplEvidDoklPolPodList, 0, 0, 0, 30);
    ASSERT_TRUE(list) << Boxes().toStdString();
    ASSERT_EQ(list->GetRowCount(), 1);
    const int total = list->FindColumn(u"AnZdroje.CenJedn * EvidDoklPol.Mno"_s);
    ASSERT_GT(total, 0);
    // The stored price gives 12.35 * 2 = 24.70. The exact price 12.3456 would give 24.69, so the
    // two cannot be confused.
    EXPECT_EQ(Number(list->GetCellText(0, total)).toDouble(), 24.7) << list->GetCellText(0, total).toStdString();
    EXPECT_EQ(list->GetRowKey(0), 105);
    EXPECT_TRUE(list->TestColumnAttribute(4, total));
    EXPECT_FALSE(Enabled(*list, kCmdDelete));
    ASSERT_TRUE(Enabled(*list, kCmdNew));
    COpenRecorder recorder;
    ZyrSendCommand(list, kCmdNew);
    EXPECT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklPodFormAdd});
}

// The body list shows the receipt's items, keyed by the item; a posted receipt takes no new item
// and loses none, and another node's receipt takes no new item.
TEST_P(StockItemListViewTest, TheBodyListFollowsItsReceiptsState)
{
    // Receipt 103 is not posted, so once it and its item belong to the other node, a refusal in
    // the last case comes from the node and not from the state.
    Db().ExecuteSQL(u"UPDATE EvidDokl SET nUzlu = %1 WHERE nEvidDokl = 103"_s.arg(m_nOtherNode));
    Db().ExecuteSQL(u"UPDATE EvidDoklPol SET nUzlu = %1 WHERE nEvidDokl = 103"_s.arg(m_nOtherNode));
    const struct
    {
        const char* title;
        long receipt;
        QStringList rows;
        bool canAdd;
        bool canDelete;
    } cases[] = {
        {"posted", 100, {u"R1|200"_s, u"R2|201"_s, u"R3|202"_s}, false, false},
        {"open", 102, {u"R1|203"_s}, true, true},
        {"another node's", 103, {u"R2|204"_s}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        CReceiptItemsTestForm* form = OpenDocument(c.receipt);
        ASSERT_TRUE(form && form->m_pList) << Boxes().toStdString();
        CEvidDoklPolPriBodyList& list = *form->m_pList;
        EXPECT_EQ(BodyRows(list, {u"IdeAnZdroje"_s}), c.rows);
        ASSERT_GT(list.GetRowCount(), 0);
        // Makes a row current before CanDelete is asked, so that a refusal is not simply due to
        // nothing being selected.
        list.SetCurrentRow(0);
        EXPECT_TRUE(list.IsDetailOfForm());
        EXPECT_EQ(list.CanAddNew(), c.canAdd);
        EXPECT_EQ(list.CanDelete(), c.canDelete);
    }
}

// A handover protocol's form lists its items without store or group; a transfer's form lists one
// row per position, keyed by the outgoing item, with the incoming side beside it.
TEST_P(StockItemListViewTest, TheProtocolAndTransferFormsListTheirPositions)
{
    AddTransfers();
    Param().SetCurNode(m_nOwnNode);
    auto* protocol = OpenDocument<CItemsTestForm<CRsEvidDoklPre, CEvidDoklPolPreBodyList>, CRsEvidDoklPre>(104);
    ASSERT_TRUE(protocol && protocol->m_pList) << Boxes().toStdString();
    EXPECT_EQ(BodyRows(*protocol->m_pList, {u"IdeAnZdroje"_s, u"Mno"_s}), (QStringList{u"R1|1|206"_s, u"R3|1|207"_s}));
    EXPECT_EQ(protocol->m_pList->FindColumn(u"IdeEvidSkladu"_s), -1);
    // Destroys the protocol's frame, so protocol must not be used below this line.
    m_frames.clear();
    auto* transfer = OpenDocument<CItemsTestForm<CRsEvidDoklPod, CEvidDoklPolPodBodyList>, CRsEvidDoklPod>(105);
    ASSERT_TRUE(transfer && transfer->m_pList) << Boxes().toStdString();
    // Quantity is read from the incoming side, while the key at the end is the outgoing item's:
    // the first row ends in 210, not 211.
    EXPECT_EQ(BodyRows(*transfer->m_pList, {u"AnZdroje.IdeAnZdroje"_s, u"AnZdroje2.IdeAnZdroje"_s,
                                            u"EvidSklady2.IdeEvidSkladu"_s, u"EvidDoklPolDo.Mno"_s}),
              (QStringList{u"R1|R3|S2|2|210"_s, u"R2|R4|S2|1|212"_s, u"R5|R6|S2|4|214"_s}));
}

// A row's value is the exact unit price times the quantity rounded per row, not the stored price
// times it; quantity and value are the list's totals.
TEST_P(StockItemListViewTest, TheValueIsTheExactPriceRoundedPerRow)
{
    // Store S1 and group G1 leave R1 of receipts 001 and 002, both with a quantity of 3, so the
    // two rows must show the same value.
    auto* list = Receipts(0, 10, 20);
    ASSERT_TRUE(list) << Boxes().toStdString();
    const int total = list->FindColumn(u"round(CenJednPresn * Mno, 2)"_s);
    ASSERT_GT(total, 0);
    ASSERT_EQ(list->GetRowCount(), 2);
    // 12.3456 * 3 = 37.0368, which rounds to 37.04. Rounding per row makes the two rows add up to
    // 74.08, whereas rounding their sum would give 74.07.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(Number(list->GetCellText(row, total)).toDouble(), 37.04)
            << list->GetCellText(row, total).toStdString();
    EXPECT_TRUE(list->TestColumnAttribute(4, total));
    EXPECT_TRUE(list->TestColumnAttribute(4, list->FindColumn(u"Mno"_s)));
    EXPECT_FALSE(list->TestColumnAttribute(4, list->FindColumn(u"CenJedn"_s)));
}

// A list of issues takes no receipts; deletion is offered in no item list; an issue kept in memory
// offers adding from it in the issue lists and in no receipt list.
TEST_P(StockItemListViewTest, TheKindsKeepToTheirDocumentsAndTheirMemory)
{
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((Open<CRsEvidDoklPri, CEvidDoklPolVydList>(kTplEvidDoklPolVydList, 0)), nullptr);
    // Both memories are emptied first, so that the command for adding from a stored document
    // starts out disabled whatever Param held before.
    Param().SetMemoryDoklPri(0);
    Param().SetMemoryDoklVyd(0);
    auto* issues = Issues();
    ASSERT_TRUE(issues) << Boxes().toStdString();
    ASSERT_EQ(issues->GetRowCount(), 1);
    issues->SetCurrentRow(0);
    EXPECT_FALSE(Enabled(*issues, kCmdDelete));
    EXPECT_FALSE(Enabled(*issues, kCmdAddFromStored));
    ASSERT_TRUE(Enabled(*issues, kCmdStoreRecord));
    ZyrSendCommand(issues, kCmdStoreRecord);
    // The memory holds the issue's key 101, not the key 205 of the item on the current row.
    EXPECT_EQ(Param().GetMemoryDoklVyd(), 101);
    EXPECT_EQ(Param().GetMemoryDoklPri(), 0);
    EXPECT_TRUE(Enabled(*issues, kCmdAddFromStored));
    // Opening the list again destroys the first one. The command is still enabled because the kept
    // issue lives in Param and not in the list.
    issues = Issues();
    ASSERT_TRUE(issues);
    EXPECT_TRUE(Enabled(*issues, kCmdAddFromStored));
    auto* receipts = Receipts();
    ASSERT_TRUE(receipts);
    receipts->SetCurrentRow(0);
    // The issue 101 is still in memory at this point, so the receipt list must be looking at its
    // own memory, which is 0.
    EXPECT_FALSE(Enabled(*receipts, kCmdAddFromStored));
    EXPECT_FALSE(Enabled(*receipts, kCmdDelete));
    ASSERT_TRUE(Enabled(*receipts, kCmdNew));
    COpenRecorder recorder;
    ZyrSendCommand(receipts, kCmdNew);
    EXPECT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklPriFormAdd});
}

// A material-reserve node's lists: the context year, the issue list refusing receipts, the units'
// quantities rounded as the means asks, the sub-account and consignment, the resource's contract
// beside the document's, and the body list of a posted receipt.
TEST_P(StockItemListViewTest, TheMaterialReserveListsShowTheUnitsAndKeepToTheirKind)
{
    const QString own = QString::number(m_nOwnNode);
    Db().ExecuteSQL(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ) VALUES (40, 'G-MJ-40', %1, 'ks'), "
                    "(41, 'G-MJ-41', %1, 'bal'), (42, 'G-MJ-42', %1, 'kg')"_s.arg(own));
    // R1's quantity of 3 is converted by both coefficients: 3 * 0.333333 = 0.999999 is rounded to
    // 1 because its flag is 'A', and 3 * 2.5 = 7.5 stays as it is because its flag is 'N'.
    Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, nMJPom, nMJMan, KoefMJPom, "
                    "JeZaokrMJPom, KoefMJMan, JeZaokrMJMan) VALUES (50, 'G-P-50', %1, 'Deka vlněná', 40, 41, 42, "
                    "0.333333, 'A', 2.5, 'N')"_s.arg(own));
    Db().ExecuteSQL(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy) VALUES (60, 'G-SM-60', %1, "
                    "'SM-DOKL'), (61, 'G-SM-61', %1, 'SM-POL')"_s.arg(own));
    // R1 gets contract SM-POL while receipt 002 gets SM-DOKL below, so the Smlouvy column shows by
    // its text which of the two it reads: the document's.
    Db().ExecuteSQL(u"UPDATE AnZdroje SET nProstr = 50, Podpol = 'PP', Partie = 'P1', nSmlouvy = 61 "
                    "WHERE nAnZdroje = 30"_s);
    Db().ExecuteSQL(u"UPDATE EvidDokl SET nSmlouvy = 60, nSoub2 = NULL WHERE nEvidDokl = 102"_s);
    // Receipt 003 has no contract and its R2 has no product, so its last seven cells are empty;
    // the row must still be listed despite the missing related records.
    const struct
    {
        const char* title;
        long year;
        QStringList rows;
    } cases[] = {
        {"no date", -1, {u"003|R2|||||||"_s}},
        {"2023", 2023, {u"002|R1|PP|P1|kg|7.5|bal|1|SM-DOKL"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* list = Open<CRsEvidDoklPri, CEvidDoklPolPriQmtList>(kTplEvidDoklPolPriQmtList, c.year);
        ASSERT_TRUE(list) << Boxes().toStdString();
        // The decimal comma is turned into a point so that 7.5 compares the same under either
        // number format. None of the other expected cells contains a comma.
        QStringList rows =
            Cells(*list, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s, u"AnZdroje.Podpol"_s, u"AnZdroje.Partie"_s,
                          u"MJMan.IdeMJ"_s, u"varMnoMan"_s, u"MJPom.IdeMJ"_s, u"varMnoPom"_s, u"Smlouvy.IdeSmlouvy"_s})
                .replaceInStrings(u","_s, u"."_s);
        rows.sort();
        EXPECT_EQ(rows, c.rows);
        EXPECT_GT(list->FindColumn(u"varJeSoub2"_s), 0);
        EXPECT_TRUE(list->TestColumnAttribute(4, list->FindColumn(u"EvidDoklPol.Mno"_s)));
    }
    EXPECT_EQ((Open<CRsEvidDoklPri, CEvidDoklPolVydQmtList>(kTplEvidDoklPolVydQmtList, 0)), nullptr);
    auto* issues = Open<CRsEvidDoklVyd, CEvidDoklPolVydQmtList>(kTplEvidDoklPolVydQmtList, 0);
    ASSERT_TRUE(issues) << Boxes().toStdString();
    EXPECT_EQ(Cells(*issues, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s}), QStringList{u"101|R1"_s});
    EXPECT_EQ(issues->FindColumn(u"varJeSoub2"_s), -1);
    // Checks presence as well as order: a missing CenCelkProd would give -1, which is greater than
    // no column index.
    EXPECT_GT(issues->FindColumn(u"CenCelkProd"_s), issues->FindColumn(u"round(CenJednPresn * Mno, 2)"_s));
    ASSERT_TRUE(Enabled(*issues, kCmdNew));
    COpenRecorder recorder;
    ZyrSendCommand(issues, kCmdNew);
    EXPECT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklVydQmtFormAdd});
}

// Parameterised tests do not run until they are instantiated; this line does it for every TEST_P
// of the fixture above.
ZYR_INSTANTIATE_DATABASE_TESTS(StockItemListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
