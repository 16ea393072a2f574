#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "stock/reserves/view/BortekRozhList.h"
#include "stock/reserves/view/BortekZdrojeList.h"
#include "stock/view/StockModule.h"
#include "stock/view/StockTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Decision items and quantity changes as the exchanging component writes them: six decisions in
// the plan states 0-3, an unknown 7 and none; a plan P-1 of this node and P-2 of the other node
// only; three changes, two of one resource of this node (by order numbers 2 and 1), one of a
// resource that is gone.
class BortekListsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        Param().SetCurNode(m_nOwnNode);
        Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, KodEvidPlan, IdeEvidPlan) VALUES "
             "(40, 'G-EP-40', #, 1, 'P-1'), (41, 'G-EP-41', @, 1, 'P-2')"_s);
        Exec(u"INSERT INTO BortekRozh (nBortekRozh, gBortekRozh, nUzlu, RecBortek, KodPlanVytv, IdeEvidPlan, "
             "PopPlanChyba, Mno, CenJednPresn) VALUES "
             "(1, 'G-BR-1', #, 101, 0, NULL, NULL, '2', '10.5'), "
             "(2, 'G-BR-2', #, 102, 1, NULL, NULL, '3.5', '1.235'), "
             "(3, 'G-BR-3', #, 103, 2, NULL, 'chybí zdroj', '', '4'), "
             "(4, 'G-BR-4', #, 104, 3, 'P-1', NULL, '1', ''), "
             "(5, 'G-BR-5', #, 105, 7, 'P-2', NULL, 'x', '2'), "
             "(6, 'G-BR-6', #, 106, NULL, 'O''Neil', NULL, NULL, NULL)"_s);
        Exec(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', @, 'ks', 'N')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (25, 'G-P-25', @, 'Deka', 5)"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr) "
             "VALUES (30, 'G-A-30', @, 1, 'R1', 'Deky', 25)"_s);
        Exec(u"INSERT INTO BortekZdroje (nBortekZdroje, gBortekZdroje, nUzlu, KodBortekZasl, PorZmeny, gAnZdroje, "
             "MnoNyni) VALUES (7, 'G-BZ-7', #, 3, 2, 'G-A-30', '5.5'), (8, 'G-BZ-8', #, 2, 1, 'G-A-30', '4'), "
             "(9, 'G-BZ-9', #, -1, 1, 'G-ZMIZEL', '1')"_s);
    }
    void Exec(QString sql)
    {
        sql.replace(u'#', QString::number(m_nOwnNode));
        Db().ExecuteSQL(sql.replace(u'@', QString::number(m_nOtherNode)));
    }
    CBortekRozhList* OpenDecisions()
    {
        auto* list = OpenView<CRsBortekRozh>(new CBortekRozhList, kTplBortekRozhList);
        if (list)
            list->LoadAllRows();
        return list;
    }
    CBortekZdrojeList* OpenChanges()
    {
        auto* list = OpenView<CRsBortekZdroje>(new CBortekZdrojeList, kTplBortekZdrojeList);
        if (list)
            list->LoadAllRows();
        return list;
    }
    static bool SelectKey(CZyrListView* list, long key)
    {
        const int row = list->FindRowByKey(key);
        if (row >= 0)
            list->SelectRow(row);
        return row >= 0;
    }
    static void Grab(CZyrListView* list, const QString& name)
    {
        if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
            list->window()->grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u'/' + name + u".png"_s);
    }
};

// Newest record first; each state code shows its text and an unknown or missing one an empty cell;
// the total is the rounded product of the two texts, empty when either is empty or no number.
TEST_P(BortekListsTest, DecisionsShowTheirPlanStatesAndTotals)
{
    CBortekRozhList* list = OpenDecisions();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListColumnTexts(list, "BortekRozh.RecBortek"),
              (QStringList{u"106"_s, u"105"_s, u"104"_s, u"103"_s, u"102"_s, u"101"_s}));
    EXPECT_EQ(ListColumnTexts(list, "varKodPlanVytv"),
              (QStringList{QString(), QString(), u"Vytvořen"_s, u"Nelze vytvořit"_s, u"Připraveno"_s, u"Vloženo"_s}));
    // The totals show as the formatter shows a number: the decimal comma, trailing zeros dropped.
    EXPECT_EQ(ListColumnTexts(list, "varCenCelk"),
              (QStringList{QString(), QString(), QString(), QString(), u"4,32"_s, u"21"_s}));
    EXPECT_EQ(ListColumnHeads(list, {"BortekRozh.RecBortek", "varKodPlanVytv", "BortekRozh.PopPlanChyba", "varCenCelk",
                                     "BortekRozh.IdeEvidUdal", "BortekRozh.Jkpov"}),
              (QStringList{u"Č. Bortek 90"_s, u"Plán? 100"_s, u"Popis vytv. plánu 200"_s, u"Cena celkem 90"_s,
                           u"Evid.č.kriz.sit. 120"_s, u"JKPOV 100"_s}));
    EXPECT_FALSE(list->CanAddNew());
    Grab(list, u"BortekRozhList"_s);
}

// A decision with a plan of the list's node opens that plan; one whose plan is on another node
// only, or whose identifier names none, is told by name; one with no plan cannot be opened.
TEST_P(BortekListsTest, ADecisionOpensItsPlanOfTheListsNodeOnly)
{
    const struct
    {
        long decision;
        bool enabled;
        QString warning;
    } cases[] = {
        {4, true, QString()},
        {5, true, u"Plán výdeje 'P-2' nebyl nalezen!"_s},
        {6, true, u"Plán výdeje 'O'Neil' nebyl nalezen!"_s},
        {3, false, QString()},
    };
    COpenRecorder recorder;
    CBortekRozhList* list = OpenDecisions();
    ASSERT_NE(list, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decision);
        recorder.m_opened.clear();
        m_boxes.m_texts.clear();
        ASSERT_TRUE(SelectKey(list, c.decision));
        EXPECT_EQ(list->IsCommandEnabled(kCmdDetail), c.enabled);
        ZyrSendCommand(list, kCmdDetail);
        if (!c.enabled || !c.warning.isEmpty()) {
            EXPECT_TRUE(recorder.m_opened.empty());
            EXPECT_EQ(m_boxes.m_texts, c.warning.isEmpty() ? QStringList{} : QStringList{c.warning});
            continue;
        }
        EXPECT_EQ(m_boxes.m_texts, QStringList{});
        ASSERT_EQ(recorder.m_opened.size(), 1);
        EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidPlanVydForm);
        EXPECT_EQ(recorder.m_opened[0].Filter(),
                  u"EvidPlan.nUzlu = %1 AND EvidPlan.IdeEvidPlan = 'P-1'"_s.arg(m_nOwnNode));
    }
}

// Newest change first with its state text and its resource's means and unit; sorted by the change
// number the changes of one resource follow their order; a gone resource leaves its columns empty.
TEST_P(BortekListsTest, ChangesShowTheirStatesAndResources)
{
    CBortekZdrojeList* list = OpenChanges();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListColumnTexts(list, "BortekZdroje.nBortekZdroje"), (QStringList{u"9"_s, u"8"_s, u"7"_s}));
    EXPECT_EQ(ListColumnTexts(list, "varKodBortekZasl"), (QStringList{QString(), u"Nelze zaslat"_s, u"Zasláno"_s}));
    EXPECT_EQ(ListColumnTexts(list, "AnZdroje.NazAnZdroje"), (QStringList{QString(), u"Deky"_s, u"Deky"_s}));
    EXPECT_EQ(ListColumnTexts(list, "MJ.IdeMJ"), (QStringList{QString(), u"ks"_s, u"ks"_s}));
    EXPECT_EQ(ListColumnHeads(list, {"BortekZdroje.nBortekZdroje", "BortekZdroje.MnoNyni", "BortekZdroje.gAnZdroje"}),
              (QStringList{u"Č. zázn. 65"_s, u"Množ. současné 105"_s, u"GID zdroje 120"_s}));
    const CZyrListViewInsertCol* order = list->FindDeclaration(u"BortekZdroje.PorZmeny"_s);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetSortExpression(), u"AnZdroje.IdeAnZdroje, BortekZdroje.PorZmeny"_s);
    EXPECT_FALSE(list->CanAddNew());
    Grab(list, u"BortekZdrojeList"_s);
}

// A change whose resource exists opens the accounting form on it, on the resource's node; one whose
// resource is gone cannot be opened and says nothing.
TEST_P(BortekListsTest, AChangeOpensItsResourceOnTheResourcesNode)
{
    COpenRecorder recorder;
    CBortekZdrojeList* list = OpenChanges();
    ASSERT_NE(list, nullptr);
    const long node = Param().GetCurNode();
    ASSERT_NE(node, m_nOtherNode);
    ASSERT_TRUE(SelectKey(list, 9));
    EXPECT_FALSE(list->IsCommandEnabled(kCmdDetail));
    ZyrSendCommand(list, kCmdDetail);
    EXPECT_TRUE(recorder.m_opened.empty());
    EXPECT_EQ(Param().GetCurNode(), node);

    ASSERT_TRUE(SelectKey(list, 8));
    EXPECT_TRUE(list->IsCommandEnabled(kCmdDetail));
    ZyrSendCommand(list, kCmdDetail);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    ASSERT_EQ(recorder.m_opened.size(), 1);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidUctForm);
    EXPECT_EQ(recorder.m_opened[0].Filter(), u"AnZdroje.gAnZdroje = 'G-A-30'"_s);
    EXPECT_EQ(Param().GetCurNode(), m_nOtherNode);
}

ZYR_INSTANTIATE_DATABASE_TESTS(BortekListsTest);

} // namespace ZYR_UNITY_ID
} // namespace
