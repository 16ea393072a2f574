/*
 * Runs the plan lists of receipts and issues against a test database and checks their rows, which
 * commands they enable, and what those commands ask, do and open. SetUp adds four plans to the
 * base fixture; a test opens a list through Open, sends it commands and compares the message boxes
 * gathered in m_boxes with the expected texts. In the last test the command classes are swapped
 * for replacement functions, so no documents are really made there.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/plans/view/EvidPlanList.h"
#include "stock/view/StockCommandIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Receipt plans UP1 (3 at 10.123456789, for the other node, older) and UP2 (no price, for the own
// node, newer) of the own node, UP9 of the other node; issue plan LV1 of the own node.
class EvidPlanListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        // The base runs first because the node numbers used below come from it. A skip or a fatal
        // failure there ends only the base's own SetUp, so this one has to ask for both and leave
        // before it touches the database.
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOtherNode);
        // QString::arg with two arguments fills the markers in one pass: each %1 becomes the own
        // node and %2 the other. UP2 has no price and no GidUzlu, for the cases of an empty total
        // and an empty target. A key above 903 later means a row made by a test.
        Db().ExecuteSQL(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, KodEvidPlan, TypEvidPlan, IdeEvidPlan, "
                        "DatEvidPlan, GidUzlu, NazProstr, Mno, CenJednPresn, JeZasl, JeBortek) VALUES "
                        "(900, 'G-EP-900', %1, 0, 0, 'UP1', '2024-03-01 00:00:00', '{cizi}', 'Deka', '3', "
                        "'10.123456789', 'N', 'N'), "
                        "(901, 'G-EP-901', %1, 0, 0, 'UP2', '2024-04-01 00:00:00', NULL, 'Stan', '2', '', 'N', 'N'), "
                        "(902, 'G-EP-902', %2, 0, 0, 'UP9', '2024-05-01 00:00:00', NULL, 'Lopata', '1', '1', 'N', "
                        "'N'), "
                        "(903, 'G-EP-903', %1, 1, 0, 'LV1', '2024-03-01 00:00:00', '{cizi}', 'Deka', '1', '5', 'N', "
                        "'A')"_s.arg(own, other));
    }
    // Views left open hold the node role they read.
    void SetDesignation(int designation)
    {
        m_frames.clear();
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        // The update goes straight to the table, so the caches are loaded again for Param to see
        // the new designation.
        Param().LoadCaches();
    }
    // Opens a fresh list with its rows loaded, on the own node when node is 0. Earlier frames are
    // closed first, so a list returned by a previous call must not be used afterwards. The current
    // node is set before the list is created, since the plans shown depend on it. The result can
    // be null, which the tests assert on.
    template <typename Rs, typename List> List* Open(int templateId, long node = 0)
    {
        m_frames.clear();
        Param().SetCurNode(node ? node : m_nOwnNode);
        auto* list = OpenInFrame<Rs>(m_frames, new List, templateId, QString());
        if (list)
            list->LoadAllRows();
        return list;
    }
    // True needs both: the list has handled the command and left it enabled. A command the list
    // does not handle gives false as well.
    static bool Enabled(CZyrListView& list, int command)
    {
        CZyrCmdUI ui(command);
        list.OnUpdateCommand(ui);
        return ui.IsHandled() && ui.IsEnabled();
    }
    static void SelectAll(CZyrListView& list)
    {
        list.SetCurrentRow(0);
        list.selectAll();
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// The text serves as the column name passed to Cells. NULLIF turns an empty price or amount into
// NULL before the conversion, and a NULL factor makes the whole product NULL. For UP1 it gives 3 *
// 10.123456789 = 30.370370367, rounded to 30.37.
const QString kTotal =
    u"round({fn CONVERT(NULLIF(CenJednPresn, ''), SQL_NUMERIC)} * {fn CONVERT(NULLIF(Mno, ''), SQL_NUMERIC)}, 2)"_s;

// The own node's plans of the list's kind, newest first, with the target node's name and the
// total; an empty price leaves the total empty.
TEST_P(EvidPlanListViewTest, TheListsShowTheNodesPlansNewestFirstWithTheirTarget)
{
    auto* receipts = Open<CRsEvidPlanPri, CEvidPlanPriList>(kTplEvidPlanPriList);
    ASSERT_TRUE(receipts) << Boxes().toStdString();
    QStringList rows = Cells(*receipts, {u"IdeEvidPlan"_s, u"Uzle.NazUzlu"_s, u"varTyp"_s, kTotal});
    ASSERT_EQ(rows.size(), 2) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows[0], u"UP2||Ústřední|"_s);
    EXPECT_TRUE(rows[1].startsWith(u"UP1|Cizí uzel|Ústřední|"_s)) << rows[1].toStdString();
    EXPECT_EQ(rows[1].section(u'|', 3).replace(u',', u'.').toDouble(), 30.37);
    // The issue list alone shows the flags of issues; the persons are captioned by the kind.
    EXPECT_EQ(receipts->FindColumn(u"JeBortek"_s), -1);
    EXPECT_EQ(receipts->GetColumnCaptionAt(receipts->FindColumn(u"NazOsoby1"_s)), u"Osoba přij."_s);

    auto* issues = Open<CRsEvidPlanVyd, CEvidPlanVydList>(kTplEvidPlanVydList);
    ASSERT_TRUE(issues) << Boxes().toStdString();
    EXPECT_EQ(Cells(*issues, {u"IdeEvidPlan"_s, u"Uzle.NazUzlu"_s, u"JeBortek"_s}), QStringList{u"LV1|Cizí uzel|A"_s});
    EXPECT_EQ(issues->GetColumnCaptionAt(issues->FindColumn(u"NazOsoby1"_s)), u"Osoba vyd."_s);
}

// The commands on the selection need a selection on the own node; a QMT node makes no transfers.
TEST_P(EvidPlanListViewTest, TheSelectionCommandsFollowTheNodeAndTheSelection)
{
    const struct
    {
        int designation;
        bool transfers;
    } cases[] = {{1, true}, {2, false}, {3, false}};
    // The designation is changed before the list is opened, so each pass checks a list that has
    // read the new value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        SetDesignation(c.designation);
        auto* issues = Open<CRsEvidPlanVyd, CEvidPlanVydList>(kTplEvidPlanVydList);
        ASSERT_TRUE(issues) << Boxes().toStdString();
        issues->clearSelection();
        EXPECT_FALSE(Enabled(*issues, kCmdIssuesFromPlans));
        SelectAll(*issues);
        EXPECT_TRUE(Enabled(*issues, kCmdIssuesFromPlans));
        EXPECT_TRUE(Enabled(*issues, kCmdSendIssuePlans));
        EXPECT_EQ(Enabled(*issues, kCmdTransfersFromPlans), c.transfers);
    }
    // This list holds UP9 and it gets selected, so it is the node and not a missing selection that
    // turns the commands off.
    auto* foreign = Open<CRsEvidPlanPri, CEvidPlanPriList>(kTplEvidPlanPriList, m_nOtherNode);
    ASSERT_TRUE(foreign) << Boxes().toStdString();
    SelectAll(*foreign);
    EXPECT_FALSE(Enabled(*foreign, kCmdSendReceiptPlans));
    EXPECT_FALSE(Enabled(*foreign, kCmdReceiptsFromPlans));
}

// A remembered plan is copied as a new plan of its kind with a fresh identifier; the paste waits for
// a plan of the list's kind and the own node.
TEST_P(EvidPlanListViewTest, ARememberedPlanIsCopiedAsANewPlan)
{
    auto* receipts = Open<CRsEvidPlanPri, CEvidPlanPriList>(kTplEvidPlanPriList);
    ASSERT_TRUE(receipts) << Boxes().toStdString();
    EXPECT_FALSE(Enabled(*receipts, kCmdAddFromStored));
    // Remembering an issue plan must not enable the paste in a receipt list: the two kinds are
    // remembered separately.
    Param().SetMemoryPlanVyd(903);
    EXPECT_FALSE(Enabled(*receipts, kCmdAddFromStored));
    // Newest first puts UP2 in row 0 and UP1, key 900, in row 1.
    receipts->SetCurrentRow(1);
    ASSERT_EQ(receipts->GetCurrentKey(), 900);
    ZyrSendCommand(receipts, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryPlanPri(), 900);
    EXPECT_EQ(Param().GetMemoryPlanVyd(), 903);
    ASSERT_TRUE(Enabled(*receipts, kCmdAddFromStored));
    m_boxes.m_texts.clear();
    ZyrSendCommand(receipts, kCmdAddFromStored);
    EXPECT_EQ(Boxes(), u"Plán příjmu byl zkopírován!"_s);
    EXPECT_EQ(receipts->GetRowCount(), 3);
    // Keys above 903 leave out the rows of SetUp, so the query yields just the copy, with the
    // kind, name and amount of UP1.
    EXPECT_EQ(Rows(u"SELECT KodEvidPlan, NazProstr, Mno FROM EvidPlan WHERE nEvidPlan > 903"_s),
              QStringList{u"0|Deka|3"_s});
    const QStringList idents = Rows(u"SELECT IdeEvidPlan FROM EvidPlan WHERE nEvidPlan > 903"_s);
    ASSERT_EQ(idents.size(), 1);
    EXPECT_FALSE(idents[0].isEmpty());
    EXPECT_NE(idents[0], u"UP1"_s);

    auto* foreign = Open<CRsEvidPlanPri, CEvidPlanPriList>(kTplEvidPlanPriList, m_nOtherNode);
    ASSERT_TRUE(foreign) << Boxes().toStdString();
    // The receipt plan 900 is still remembered, so only the node can keep the paste disabled.
    EXPECT_FALSE(Enabled(*foreign, kCmdAddFromStored));
}

// Each command asks with the count of the selected plans; a command not in the program says so,
// one that ran reports what it made, the list reloads, and Yes opens that overview on the own node.
TEST_P(EvidPlanListViewTest, TheCommandsAskRunAndOfferWhatTheyMade)
{
    // The transfer command is enabled with designation 1 but not with 2 or 3, so the second case
    // depends on this.
    SetDesignation(1);
    const struct
    {
        int command;
        const char16_t* className;
        QString caption;
        int kind;
        QString question;
        QString summary;
        int opened;
    } cases[] = {
        {kCmdIssuesFromPlans, u"CTrEvidPlanDokl", u"Vytvoření dokladů z plánů"_s, 1,
         u"Přejete si z vybraných plánů výdejů (1) vytvořit výdejky?"_s,
         u"Z vybraných plánů výdejů (1) byly vytvořeny výdejky (2).\n\nPřejete si zobrazit přehled výdejů po dokladech?"_s,
         kTplEvidDoklVydList},
        {kCmdTransfersFromPlans, u"CTrEvidPlanDokl", u"Vytvoření dokladů z plánů"_s, 3,
         u"Přejete si z vybraných plánů výdejů (1) vytvořit převodky?"_s,
         u"Z vybraných plánů výdejů (1) byly vytvořeny převodky (2).\n\nPřejete si zobrazit přehled převodů po "
         "dokladech?"_s,
         kTplEvidDoklPodList},
        {kCmdSendIssuePlans, u"CTrEvidPlanNst", u"Odeslání plánů"_s, 1,
         u"Přejete si odeslat vybrané plány výdejů (1)?"_s,
         u"Vybrané plány výdejů (1) byly odeslány (počet nst: 2).\n\nPřejete si zobrazit přehled aktualizačních "
         "nst?"_s,
         kTplNstUpdList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto* issues = Open<CRsEvidPlanVyd, CEvidPlanVydList>(kTplEvidPlanVydList);
        ASSERT_TRUE(issues) << Boxes().toStdString();
        SelectAll(*issues);
        m_boxes.m_answer = EZyrAnswer::Yes;
        m_boxes.m_texts.clear();
        const QString className = QString::fromUtf16(c.className);
        {
            // Without the command object in the program the list says so.
            CQelCommandRunner built = QelReplaceCommandClass(className, {});
            COpenRecorder recorder;
            ZyrSendCommand(issues, c.command);
            // Puts back the runner that the swap handed out, so the class is missing for this one
            // command only.
            QelReplaceCommandClass(className, std::move(built));
            EXPECT_TRUE(recorder.TemplateIds().empty());
        }
        EXPECT_EQ(m_boxes.m_texts, (QStringList{c.question, ZyrUiFormatString(kStrFeatureNotBuilt, c.caption)}));

        std::vector<long> keys;
        int kind = -1;
        // The replacement notes the request it gets and reports success. It holds keys and kind by
        // reference, so it has to be taken out again before this pass ends.
        CQelCommandRunner replaced =
            QelReplaceCommandClass(className, [&](const CQelRoutedCommand&, CZyrParamCreate* request) {
                auto* param = dynamic_cast<CQelCommandParam*>(request);
                keys = param->m_recordKeys;
                kind = param->m_nExportMode;
                // The 2 set here comes back as the (2) in the summary, the count of what was made.
                param->m_nProblems = 2;
                return true;
            });
        // The current node moves away after the list was opened on the own node. The overview must
        // still open on the list's node, which the check of CurNode below confirms.
        Param().SetCurNode(m_nOtherNode);
        m_boxes.m_texts.clear();
        COpenRecorder recorder;
        ZyrSendCommand(issues, c.command);
        QelReplaceCommandClass(className, std::move(replaced));
        EXPECT_EQ(m_boxes.m_texts, (QStringList{c.question, c.summary}));
        EXPECT_EQ(keys, std::vector<long>{903});
        // Issues and transfers go through the same command class and are told apart by this mode,
        // 1 or 3.
        EXPECT_EQ(kind, c.kind);
        ASSERT_EQ(recorder.TemplateIds(), std::vector{c.opened});
        EXPECT_EQ(recorder.Last().context.CurNode, m_nOwnNode);
        m_boxes.m_answer = EZyrAnswer::Ok;
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidPlanListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
