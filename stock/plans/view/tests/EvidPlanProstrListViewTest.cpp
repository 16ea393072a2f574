/*
 * Checks the list and the form of planned means against a test database: the filter on the
 * reserves' groups, the values shown, and the move of selected means into the receipt plan. SetUp
 * writes four means, and Open gives a test a freshly loaded list on a chosen node. Commands go
 * through ZyrSendCommand; their effect is read from the rows, the recordset's filter, the message
 * boxes in m_boxes and, where another view would open, a COpenRecorder.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/plans/view/EvidPlanProstrForm.h"
#include "stock/plans/view/EvidPlanProstrList.h"
#include "stock/view/StockCommandIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QToolBar>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Planned means of the own node: 901 and 903 in the reserves' groups, 902 in another group, 904 of the
// other node in a reserves' group.
class EvidPlanProstrListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        // A return from the base's SetUp does not stop this one, so a skip or failure is asked for
        // before the inserts, which need the base's node numbers.
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOtherNode);
        // 901 has a value in each column, for the comparison with the form; the others leave many
        // NULL. The groups of 901, 903 and 904 start with '01. PKW', which the reserve filter
        // looks for, so 904 is kept out by its node alone.
        Db().ExecuteSQL(
            u"INSERT INTO EvidPlanProstr (nEvidPlanProstr, gEvidPlanProstr, nUzlu, TypMat, GidZepo, "
            "Skp1Zepo, Skp2Zepo, CenIndex, SpecZepo, NazProstr, IdeMJ, IdeMJMan, IdeMJPom, KoefMJMan, "
            "KoefMJPom, IdeNomen, IdeUcelUziti, IdeNd, IdeCzCpa, KodSkp, Jkpov, Podpol, Partie, Sarze, "
            "NazEvidInventSkup, w_datins) VALUES "
            "(901, 'G-EPP-901', %1, 0, '{ZEPO-1}', 'S1', 'T1', 3, 31, 'Deka', 'ks', 'bal', 'kg', '10', "
            "'0.5', 'N1', 'P1', 'D1', 'C1', 'K1', 'J1', 'PP', 'PA', 'SA', '01. PKW deky', '2024-05-06 07:08:09'), "
            "(902, 'G-EPP-902', %1, 1, NULL, 'S2', 'T2', 4, 32, 'Lopata', 'ks', NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '02. Ostatní', NULL), "
            "(903, 'G-EPP-903', %1, 2, NULL, 'S3', 'T3', 5, 33, 'Stan', 'ks', NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '01. PKW stany', NULL), "
            "(904, 'G-EPP-904', %2, 0, NULL, 'S4', 'T4', 6, 34, 'Kanystr', 'ks', NULL, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '01. PKW kanystry', NULL)"_s.arg(own, other));
    }
    // With node 0 the own node is used. Clearing the frames closes the views opened before, so a
    // list from an earlier call must not be used any more.
    CEvidPlanProstrList* Open(long node = 0)
    {
        m_frames.clear();
        Param().SetCurNode(node ? node : m_nOwnNode);
        auto* list =
            OpenInFrame<CRsEvidPlanProstr>(m_frames, new CEvidPlanProstrList, kTplEvidPlanProstrList, QString());
        if (list)
            list->LoadAllRows();
        return list;
    }
    static bool Enabled(CZyrListView& list, int command)
    {
        CZyrCmdUI ui(command);
        list.OnUpdateCommand(ui);
        return ui.IsHandled() && ui.IsEnabled();
    }
    static QStringList Names(const CZyrListView& list) { return Cells(list, {u"NazProstr"_s}); }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// Has to match the condition in the recordset's filter character for character, because the test
// searches the filter text for it.
const QString kReserveFilter = u"NazEvidInventSkup LIKE '01. PKW%'"_s;

// The list opens on the own node's means of the reserves' groups, newest first; showing all and
// back again swaps the bars, and the condition stands in the filter exactly while the bar offering
// all means is shown, also across a reload.
TEST_P(EvidPlanProstrListViewTest, TheReserveFilterSwitchesWithItsBars)
{
    auto* list = Open();
    ASSERT_TRUE(list) << Boxes().toStdString();
    CZyrFrameWnd* frame = list->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    // The frame of the template carries both bars hidden.
    for (const int id : {kToolBarShowAllMeans, kToolBarShowReserveMeans}) {
        // The bars are children of the frame, which deletes them and lets findChild reach them by
        // the object name built from the id.
        auto* bar = new QToolBar(frame);
        bar->setObjectName(u"ToolBar%1"_s.arg(id));
        bar->hide();
    }
    const auto shown = [frame](int id) {
        // isVisibleTo does not depend on the frame itself being on screen; it tells whether the
        // bar is hidden within it.
        return frame->findChild<QToolBar*>(u"ToolBar%1"_s.arg(id))->isVisibleTo(frame);
    };
    EXPECT_EQ(Names(*list), (QStringList{u"Stan"_s, u"Deka"_s}));
    // The steps build on one another, each starting from the state the last one left. A reload
    // must keep that state, and asking for the reserve means twice in a row must not add the
    // condition a second time.
    const struct
    {
        int command;
        QStringList names;
    } cases[] = {
        {kCmdShowAllMeans, {u"Stan"_s, u"Lopata"_s, u"Deka"_s}},
        {kCmdReload, {u"Stan"_s, u"Lopata"_s, u"Deka"_s}},
        {kCmdShowReserveMeans, {u"Stan"_s, u"Deka"_s}},
        {kCmdReload, {u"Stan"_s, u"Deka"_s}},
        {kCmdShowReserveMeans, {u"Stan"_s, u"Deka"_s}},
        {kCmdShowAllMeans, {u"Stan"_s, u"Lopata"_s, u"Deka"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ZyrSendCommand(list, c.command);
        list->LoadAllRows();
        EXPECT_EQ(Names(*list), c.names);
        // Two names mean that Lopata, the own node's only mean outside the reserves' groups, is
        // filtered out; three mean that it is shown.
        const bool filtered = c.names.size() == 2;
        EXPECT_EQ(list->GetRecordset()->GetFilter().contains(kReserveFilter), filtered);
        EXPECT_EQ(list->GetRecordset()->GetFilter().count(kReserveFilter), filtered ? 1 : 0);
        // A reload is no switch, so the bars are compared only after the commands that swap them.
        if (c.command != kCmdReload) {
            EXPECT_EQ(shown(kToolBarShowAllMeans), filtered);
            EXPECT_EQ(shown(kToolBarShowReserveMeans), !filtered);
        }
    }
}

// The row shows the type of material, its register key and values; Enter opens the form on it,
// which shows the same values.
TEST_P(EvidPlanProstrListViewTest, ARowShowsItsValuesInTheListAndTheForm)
{
    auto* list = Open();
    ASSERT_TRUE(list) << Boxes().toStdString();
    // Type 0 of 901 is shown as PZ&ZHP, while type 2 of 903 gives an empty text, hence the leading
    // bar.
    EXPECT_EQ(Cells(*list, {u"varTyp"_s, u"Skp1Zepo"_s, u"CenIndex"_s, u"SpecZepo"_s, u"NazEvidInventSkup"_s}),
              (QStringList{u"|S3|5|33|01. PKW stany"_s, u"PZ&ZHP|S1|3|31|01. PKW deky"_s}));
    GrabWindow(*list->window(), u"EvidPlanProstrList"_s);
    list->SetCurrentRow(1);
    {
        // The recorder lives only for this block, so it is gone before the form is really opened
        // below.
        COpenRecorder recorder;
        list->OpenDetail();
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplEvidPlanProstrForm});
    }
    m_frames.clear();
    auto* form = OpenInFrame<CRsEvidPlanProstr>(m_frames, new CEvidPlanProstrForm, kTplEvidPlanProstrForm,
                                                u"EvidPlanProstr.nEvidPlanProstr = 901"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    // The values of 901 listed here all differ, so a control bound to the wrong column shows up as
    // a wrong text.
    const struct
    {
        int id;
        QString text;
    } cases[] = {
        {kTypMat, u"PZ&ZHP"_s},  {kGidZepo, u"{ZEPO-1}"_s},
        {kSkp1Zepo, u"S1"_s},    {kSkp2Zepo, u"T1"_s},
        {kCenIndex, u"3"_s},     {kSpecZepo, u"31"_s},
        {kNazProstr, u"Deka"_s}, {kIdeMJ, u"ks"_s},
        {kIdeNd, u"D1"_s},       {kIdeNomen, u"N1"_s},
        {kKoefMJMan, u"10"_s},   {kKoefMJPom, u"0.5"_s},
        {kIdeMJMan, u"bal"_s},   {kIdeMJPom, u"kg"_s},
        {kIdeCzCpa, u"C1"_s},    {kKodSkp, u"K1"_s},
        {kJkpov, u"J1"_s},       {kIdeUcelUziti, u"P1"_s},
        {kPodpol, u"PP"_s},      {kPartie, u"PA"_s},
        {kSarze, u"SA"_s},       {kInventSkup, u"01. PKW deky"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Text(form, c.id), c.text);
    }
    // 2024-05-06 appears as day, month and year; only the start is compared, which leaves the time
    // of day open.
    EXPECT_TRUE(Text(form, kDatInsPlanProstr).startsWith(u"6.5.2024"_s)) << Text(form, kDatInsPlanProstr).toStdString();
    GrabWindow(*form->window(), u"EvidPlanProstrForm"_s);
}

// Moving into the receipt plan needs a selection on the own node and asks with the count; No
// leaves everything, Yes writes a plan row per selected means, clears the selection and offers the
// receipt plan of the own node.
TEST_P(EvidPlanProstrListViewTest, MovingIntoThePlanAsksAndOffersThePlan)
{
    auto* foreign = Open(m_nOtherNode);
    ASSERT_TRUE(foreign) << Boxes().toStdString();
    // The other node's list holds 904, so the selection is not empty and the node alone has to
    // disable the command.
    foreign->SetCurrentRow(0);
    foreign->selectAll();
    EXPECT_FALSE(Enabled(*foreign, kCmdMoveToReceiptPlan));

    auto* list = Open();
    ASSERT_TRUE(list) << Boxes().toStdString();
    list->clearSelection();
    EXPECT_FALSE(Enabled(*list, kCmdMoveToReceiptPlan));
    list->SetCurrentRow(0);
    list->selectAll();
    ASSERT_TRUE(Enabled(*list, kCmdMoveToReceiptPlan));

    const QString question = u"Přejete si přenést vybrané prostředky (2) do plánu příjmů?"_s;
    const QString plans = u"SELECT NazProstr, Mno FROM EvidPlan ORDER BY nEvidPlan"_s;
    m_boxes.m_answer = EZyrAnswer::No;
    ZyrSendCommand(list, kCmdMoveToReceiptPlan);
    EXPECT_EQ(m_boxes.m_texts, QStringList{question});
    EXPECT_TRUE(Rows(plans).isEmpty());
    EXPECT_EQ(list->GetSelectedCount(), 2);

    m_boxes.m_answer = EZyrAnswer::Yes;
    m_boxes.m_texts.clear();
    // The current node is changed behind the open list: the plan offered at the end must still
    // open on the list's node, not on the current one.
    Param().SetCurNode(m_nOtherNode);
    COpenRecorder recorder;
    ZyrSendCommand(list, kCmdMoveToReceiptPlan);
    EXPECT_EQ(m_boxes.m_texts,
              (QStringList{question, u"Vybrané prostředky (2) byly přeneseny do plánu příjmů.\n\nPřejete si "
                                     "zobrazit plán příjmů?"_s}));
    // The new plans take the name of the means and an amount of 0. They are written in list order,
    // so Stan, key 903, comes before Deka, key 901.
    EXPECT_EQ(Rows(plans), (QStringList{u"Stan|0"_s, u"Deka|0"_s}));
    EXPECT_EQ(list->GetSelectedCount(), 0);
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplEvidPlanPriList});
    EXPECT_EQ(recorder.Last().context.CurNode, m_nOwnNode);
    m_boxes.m_answer = EZyrAnswer::Ok;
}

// TEST_P only describes the tests; the instantiation is what makes them run.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidPlanProstrListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
