#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/RsAnPrj.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpatreniList.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using Set = std::function<void(CQelParam&)>;

// Processors 31 "Hasiči" (organisation "Alfa") and 32 "Policie" ("Beta"); the measures of the
// own node 10 "Evakuace" (31, group 1), 11 "Varování" (31) and 12 "Uzávěra" (32, group 1), the
// measure 13 "Cizí" of processor 31 on another node and the procedure 14 of 31. Risk places 1
// "Chemička" and 2 "Sklad"; the threats 1 "Požár" (place 1) and 2 "Vítr" (place 2) name measure
// 10 as their rescue measure and 3 "Povodeň" (place 1) none; the cause "Blesk" of 1 and of 2
// names 11, the consequence "Škoda" of 1 names 12. Measure 11 is planned for 1.5 hours; 12 has a
// plan row only as a part of 11.
class MeasureListTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString measure = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        const QString procedure = QString::number(TypeKey(CRsAnPrj::kProcedureGuid));
        for (QString sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', #, 'Alfa'), "
                 "(11, 'G-O-11', #, 'Beta')"_s,
                 u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (31, 'G-Z-31', #, 'Hasiči', 10), "
                 "(32, 'G-Z-32', #, 'Policie', 11)"_s,
                 u"INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, nUzlu, NazAnPrjSkup) VALUES (1, 'G-S-1', #, "
                 "'Evakuační')"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nZpr, nAnPrjSkup, IdeAnPrj, NazAnPrj) "
                 "VALUES (10, 'G-AP-10', #, M, 31, 1, 'O1', 'Evakuace'), (11, 'G-AP-11', #, M, 31, NULL, 'O2', "
                 "'Varování'), (12, 'G-AP-12', #, M, 32, 1, 'O3', 'Uzávěra'), (13, 'G-AP-13', @, M, 31, NULL, "
                 "'O4', 'Cizí'), (14, 'G-AP-14', #, P, 31, NULL, 'P1', 'Postup')"_s,
                 u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv, nAnPrj, CasZacPrv, CasKonPrv) VALUES "
                 "(1, 'G-V-1', 11, 11, 0, 5400), (2, 'G-V-2', 11, 12, 0, 999)"_s,
                 u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista) VALUES (1, 'G-R-1', #, "
                 "'Chemička'), (2, 'G-R-2', #, 'Sklad')"_s,
                 u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, IdeOhrozeni, nRizMista, "
                 "nAnPrj) VALUES (1, 'G-T-1', #, 31, 'Požár', '001', 1, 10), (2, 'G-T-2', #, 31, 'Vítr', '002', "
                 "2, 10), (3, 'G-T-3', #, 31, 'Povodeň', '003', 1, NULL)"_s,
                 u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES (1, 'G-P-1', #, 'Blesk')"_s,
                 u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nPriciny, nAnPrj) VALUES "
                 "(1, 'G-OP-1', #, 1, 1, 11), (2, 'G-OP-2', #, 2, 1, 11)"_s,
                 u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (1, 'G-D-1', #, "
                 "'Škoda')"_s,
                 u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, nAnPrj) VALUES "
                 "(1, 'G-OD-1', #, 1, 1, 12)"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))
                                .replace(u'@', QString::number(m_nOtherNode))
                                .replace(u"M,"_s, measure + u","_s)
                                .replace(u"P,"_s, procedure + u","_s));
        m_recorder.emplace();
    }
    void TearDown() override
    {
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    // The context a list reads: the own node and what the case sets.
    void SetContext(const Set& set)
    {
        Param().Reset();
        Param().SetCurNode(m_nOwnNode);
        if (set)
            set(Param());
    }
    template <typename View> View* Open(View* view, int templateId, const QString& filter = QString())
    {
        return OpenInFrame<CRsOpaKp>(m_frames, view, templateId, filter);
    }
    // The cells of the list's rows in the columns, joined by "|", sorted.
    static QStringList Cells(CZyrListView* list, const QStringList& columns)
    {
        list->LoadAllRows();
        QStringList rows;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns)
                cells << list->GetCellText(row, list->FindColumn(column));
            rows << cells.join(u'|');
        }
        rows.sort();
        return rows;
    }
    static bool Shows(CZyrListView* list, const QString& column)
    {
        return list->FindColumn(column) > 0 && !list->IsColumnHidden(column);
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// Each context gives its rows: the processor takes the place of the node scope, the group narrows
// further, each risk-place context joins the rows that point to the measure from that place, and
// a kind list shows a measure once for each row that points to it.
TEST_P(MeasureListTest, EachListShowsTheMeasuresOfItsContext)
{
    const auto general = [this](const QString& filter = QString()) {
        return [this, filter] { return Open(new COpatreniList, kTplOpatreniList, filter); };
    };
    const struct
    {
        const char* name;
        std::function<CZyrListView*()> open;
        Set context;
        QStringList columns;
        QStringList rows;
        bool processorColumns;
    } cases[] = {
        {"the node's measures",
         general(),
         {},
         {u"NazAnPrj"_s, u"Zpr.NazZpr"_s, u"varTrvKonZacPrv"_s},
         // A measure whose plan was never computed lasts zero.
         {u"Evakuace|Hasiči|0d 0h 0m"_s, u"Uzávěra|Policie|0d 0h 0m"_s, u"Varování|Hasiči|1h 30m"_s},
         true},
        {"a processor's measures of every node",
         general(),
         [](CQelParam& p) { p.SetCurZpr(31); },
         {u"NazAnPrj"_s},
         {u"Cizí"_s, u"Evakuace"_s, u"Varování"_s},
         false},
        {"a processor keeps the caller's condition",
         general(u"AnPrj.IdeAnPrj = 'O2'"_s),
         [](CQelParam& p) { p.SetCurZpr(31); },
         {u"NazAnPrj"_s},
         {u"Varování"_s},
         false},
        {"a group shows its processors even with a processor",
         general(),
         [](CQelParam& p) {
             p.SetCurZpr(31);
             p.SetCurOpaSkup(1);
         },
         {u"NazAnPrj"_s, u"NazAnPrjSkup"_s, u"Org.NazOrg"_s},
         {u"Evakuace|Evakuační|Alfa"_s},
         true},
        {"rescue measures of a risk place",
         general(),
         [](CQelParam& p) { p.SetCurRizMista(1); },
         {u"RizMista.NazRizMista"_s, u"Ohrozeni.NazOhrozeni"_s, u"NazAnPrj"_s},
         {u"Chemička|Požár|Evakuace"_s},
         true},
        {"preventive measures of a risk place",
         general(),
         [](CQelParam& p) { p.SetCurRizMistaPrev(1); },
         {u"RizMista.NazRizMista"_s, u"Ohrozeni.IdeOhrozeni"_s, u"Priciny.NazPriciny"_s, u"NazAnPrj"_s},
         {u"Chemička|001|Blesk|Varování"_s},
         true},
        {"liquidation measures of a risk place",
         general(),
         [](CQelParam& p) { p.SetCurRizMistaLikv(1); },
         {u"Ohrozeni.NazOhrozeni"_s, u"Dusledky.NazDusledku"_s, u"NazAnPrj"_s},
         {u"Požár|Škoda|Uzávěra"_s},
         true},
        {"rescue measures of threats",
         [this] { return Open(new COpatreniZachrList, kTplOpatreniZachrList); },
         {},
         {u"NazOhrozeni"_s, u"IdeOhrozeni"_s, u"NazAnPrj"_s},
         {u"Požár|001|Evakuace"_s, u"Vítr|002|Evakuace"_s},
         true},
        {"preventive measures of causes",
         [this] { return Open(new COpatreniPrevList, kTplOpatreniPrevList); },
         {},
         {u"Priciny.NazPriciny"_s, u"NazOhrozeni"_s, u"NazAnPrj"_s},
         {u"Blesk|Požár|Varování"_s, u"Blesk|Vítr|Varování"_s},
         true},
        {"liquidation measures of consequences of a processor",
         [this] { return Open(new COpatreniLikvList, kTplOpatreniLikvList); },
         [](CQelParam& p) { p.SetCurZpr(32); },
         {u"Dusledky.NazDusledku"_s, u"NazOhrozeni"_s, u"NazAnPrj"_s},
         {u"Škoda|Požár|Uzávěra"_s},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetContext(c.context);
        CZyrListView* list = c.open();
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Cells(list, c.columns), c.rows);
        EXPECT_EQ(Shows(list, u"Zpr.NazZpr"_s), c.processorColumns);
        EXPECT_EQ(Shows(list, u"Org.NazOrg"_s), c.processorColumns);
    }
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
}

// The general tables read a kind list's columns with the catalogue flag: the kind condition then
// holds through the base filter and the catalogue-only columns are shown.
TEST_P(MeasureListTest, TheColumnCatalogueShowsItsOwnColumnsAndKeepsTheKindCondition)
{
    for (const bool catalogue : {false, true}) {
        SCOPED_TRACE(catalogue);
        SetContext({});
        auto* list = new COpatreniZachrList;
        list->SetExtraColumnsFlag(catalogue);
        ASSERT_TRUE(Open(list, kTplOpatreniZachrList)) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Cells(list, {u"NazOhrozeni"_s, u"NazAnPrj"_s}),
                  (QStringList{u"Požár|Evakuace"_s, u"Vítr|Evakuace"_s}));
        for (const QString& column : {u"varPostupy"_s, u"nDocAnPrjPop"_s, u"Osoby.Prijmeni"_s})
            EXPECT_EQ(Shows(list, column), catalogue) << column.toStdString();
        const QString base = list->GetRecordset()->GetOpenBaseFilter();
        EXPECT_EQ(base.contains(u"Ohrozeni.nOhrozeni IS NOT NULL"_s), catalogue) << base.toStdString();
    }
}

// Enter opens the measure's tree with the measure and its processor in the context, also from a
// list without a processor; a new measure goes without a measure.
TEST_P(MeasureListTest, EnterOpensTheTreeWithTheMeasureAndItsProcessor)
{
    SetContext({});
    CZyrListView* list = Open(new COpatreniList, kTplOpatreniList);
    ASSERT_TRUE(list);
    list->LoadAllRows();
    list->SelectRow(list->FindRowByKey(12));
    Param().SetCurZpr(0);
    ZyrSendCommand(list, kCmdDetail);
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened.back().templateId, kTplOpaKpTreeZpr);
    EXPECT_EQ(Param().GetCurAnPrj(), 12);
    EXPECT_EQ(Param().GetCurZpr(), 32);
    EXPECT_EQ(Param().GetCurRes(), 0);
}

// Ctrl+C keeps the measure and the list's node for the paste and the link, and forgets a task.
TEST_P(MeasureListTest, StoringAMeasureKeepsItWithTheListsNode)
{
    SetContext({});
    CZyrListView* list = Open(new COpatreniList, kTplOpatreniList);
    ASSERT_TRUE(list);
    list->LoadAllRows();
    Param().SetMemoryAnHrany(77);
    list->SelectRow(list->FindRowByKey(11));
    ZyrSendCommand(list, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryOpatreni(), 11);
    EXPECT_EQ(Param().GetMemoryAnPrjNode(), m_nOwnNode);
    EXPECT_EQ(Param().GetMemoryAnHrany(), 0);
}

// Ctrl+V copies the stored measure into the list's processor, says so and shows the copy; "Ne"
// copies nothing. Another node's list offers no paste, nor a list before a measure was stored.
TEST_P(MeasureListTest, AStoredMeasureIsCopiedIntoTheListsProcessor)
{
    Param().SetMemoryOpatreni(0);
    SetContext([](CQelParam& p) { p.SetCurZpr(32); });
    CZyrListView* list = Open(new COpatreniList, kTplOpatreniList);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->CanAddFromStored());
    Param().SetMemoryOpatreni(11);
    EXPECT_TRUE(list->CanAddFromStored());

    const auto names = [&] { return Cells(list, {u"NazAnPrj"_s}); };
    const QStringList before = names();
    Product().m_messages.m_answers = {false};
    ZyrSendCommand(list, kCmdAddFromStored);
    EXPECT_EQ(names(), before);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();

    Product().m_messages.m_answers = {true};
    ZyrSendCommand(list, kCmdAddFromStored);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Opatření bylo úspěšně zkopírováno !"_s})
        << Product().m_messages.Texts().join(u'|').toStdString();
    EXPECT_EQ(names(), QStringList(before) << u"Varování"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj WHERE NazAnPrj = 'Varování' AND nZpr = 32"_s), QStringList{u"1"_s});

    SetContext([&](CQelParam& p) { p.SetCurNode(m_nOtherNode); });
    Param().SetMemoryOpatreni(11);
    CZyrListView* foreign = Open(new COpatreniList, kTplOpatreniList);
    ASSERT_TRUE(foreign);
    EXPECT_FALSE(foreign->CanAddFromStored());
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeasureListTest);

} // namespace ZYR_UNITY_ID
} // namespace
