/*
 * Runs the trees of measures and events against a test database and checks what they show, which
 * forms they open, and how their items are pasted, linked, created and locked against change.
 * SetUp writes one small network of projects, tasks, resources and plan times before each test,
 * and the tests refer to its rows by fixed keys. Open sets the current node and project and builds
 * a tree in a frame of its own. A test then selects an item, sends a command, and looks at the
 * tree's texts, the stored rows, the recorded openings or the messages.
 */
#include "measures/tree/view/OpaKpTree.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/UserTyping.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsOpa.h"
#include "measures/forms/view/OpaKpUkolForm.h"
#include "measures/tree/view/OpaUdalSimTree.h"
#include "measures/tree/view/OpaUdalSkuTree.h"
#include "measures/tree/view/tests/ProjectTreeItems.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolBar>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using namespace ProjectTreeItems;
using T = CZyrTreePrjView;

// The measure 10 (nodes 1, 2) holds the procedure 20 (3, 4) with the tasks 40 and 41, and links
// the measure 50 (11, 12), whose procedure 51 (13, 14) holds the task 52. Task 40 needs a force
// (resource 60) and a means (resource 61, a bus counted in pieces). The simulated event 80 (15, 16)
// asks for automatic updates, the real event 81 (17, 18) does not; each has one task. The measure
// 90 (19, 20) holds the procedure 91 (21, 22) only.
class OpaKpTreeTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        QStringList nodes;
        // Each project below takes two of these nodes, one in nAnUzluOd and one in nAnUzluDo.
        // Nodes 5 to 10 belong to no project.
        for (int n = 1; n <= 22; ++n)
            nodes << u"(%1, 'G-U-%1', %2)"_s.arg(n).arg(node);
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES "_s + nodes.join(u", "_s));
        const QString measure = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        const QString procedure = QString::number(TypeKey(CRsAnPrj::kProcedureGuid));
        // Measures and procedures share this table and are told apart by nTypuAnPrj. The events 80
        // and 81 carry the measure type as well, but have a start in DatZac; JeAutAkt is 'A' for
        // 80 alone, which the test of the periodic command relies on.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, "
             "DatZac, KodReseni, JeAutAkt) VALUES "
             "(10, 'G-AP-10', %1, %2, 'O1', 'Evakuace', 1, 2, NULL, NULL, 'N'), "
             "(20, 'G-AP-20', %1, %3, 'P1', 'Svoz', 3, 4, NULL, NULL, 'N'), "
             "(50, 'G-AP-50', %1, %2, 'O2', 'Ochrana', 11, 12, NULL, NULL, 'N'), "
             "(51, 'G-AP-51', %1, %3, 'P2', 'Ukrytí', 13, 14, NULL, NULL, 'N'), "
             "(80, 'G-AP-80', %1, %2, 'S1', 'Povodeň', 15, 16, {ts '2026-03-01 08:00:00'}, 0, 'A'), "
             "(81, 'G-AP-81', %1, %2, 'R1', 'Požár', 17, 18, {ts '2026-03-01 08:00:00'}, 1, 'N'), "
             "(90, 'G-AP-90', %1, %2, 'O3', 'Zásobování', 19, 20, NULL, NULL, 'N'), "
             "(91, 'G-AP-91', %1, %3, 'P3', 'Výdej', 21, 22, NULL, NULL, 'N')"_s.arg(node, measure, procedure));
        // A sub-project's item in the tree carries the key of its structure row, not of its
        // project: 120 stands for project 20, 123 for 50, 151 for 51 and 190 for 91. Tests select
        // by the first number and look for the second in forms and SQL.
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
             "VALUES (120, 'S120', %1, 20, 10, 1, 1), (123, 'S123', %1, 50, 10, 2, 1), "
             "(151, 'S151', %1, 51, 50, 1, 1), (190, 'S190', %1, 91, 90, 1, 1)"_s.arg(node));
        // Rows with KodHrany 0 are the tasks, the only edges that the trees show. Those with 2 tie
        // a sub-project in by a pair: 30 leads from node 1 of measure 10 to node 3 of procedure
        // 20, and 31 back from 4 to 2. Those with 1 span a project between its own two nodes, as
        // 36 does from 1 to 2. Project 90 and its procedure 91 have no edges at all.
        Exec(
            u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany, "
            "CasAkt, IdeAnHrany, NazAnHrany, PorPrjHrany, KodUkolu) VALUES "
            "(30, 'H30', %1, 10, 20, 1, 3, 2, 0, '0', 'S', 0, 0), (31, 'H31', %1, 10, 20, 4, 2, 2, 0, '0', 'S', 0, 0), "
            "(32, 'H32', %1, 10, 50, 1, 11, 2, 0, '0', 'S', 0, 0), (33, 'H33', %1, 10, 50, 12, 2, 2, 0, '0', 'S', 0, "
            "0), (34, 'H34', %1, 50, 51, 11, 13, 2, 0, '0', 'S', 0, 0), "
            "(35, 'H35', %1, 50, 51, 14, 12, 2, 0, '0', 'S', 0, 0), "
            "(36, 'H36', %1, 10, NULL, 1, 2, 1, 0, '0', 'E', 0, 0), (37, 'H37', %1, 20, NULL, 3, 4, 1, 0, '0', 'E', 0, "
            "0), (38, 'H38', %1, 50, NULL, 11, 12, 1, 0, '0', 'E', 0, 0), "
            "(39, 'H39', %1, 51, NULL, 13, 14, 1, 0, '0', 'E', 0, 0), "
            "(40, 'H40', %1, 20, NULL, 3, 4, 0, 3600, 'U1', 'Naložit', 1, 0), "
            "(41, 'H41', %1, 20, NULL, 3, 4, 0, 1800, 'U2', 'Dovézt', 2, 1), "
            "(52, 'H52', %1, 51, NULL, 13, 14, 0, 600, 'U3', 'Ukrýt', 1, 0), "
            "(82, 'H82', %1, 80, NULL, 15, 16, 0, 600, 'U4', 'Hlídat', 1, 0), "
            "(83, 'H83', %1, 81, NULL, 17, 18, 0, 600, 'U5', 'Hasit', 1, 0)"_s.arg(node));
        Exec(u"INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ) VALUES (7, 'G-MJ-7', 'ks', 'kus')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (5, 'G-PR-5', %1, 'Bus', 7)"_s.arg(
            node));
        // Resource 61 leads to the Prostr row 5 and from there to the unit 7, which is where the
        // tree text "2 ks *** Bus" comes from. Resource 60 has no such row, and its amount is
        // shown as "4 prac.".
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, IdeAnZdroje, NazAnZdroje, nProstr, KodTypu) VALUES "
             "(60, 'G-Z-60', %1, 'Z60', 'Hasiči', NULL, 0), (61, 'G-Z-61', %1, 'Z61', 'Autobus', 5, 1)"_s.arg(node));
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) "
             "VALUES (70, 'G-P-70', %1, 40, 60, 0, '4'), (71, 'G-P-71', %1, 40, 61, 0, '2')"_s.arg(node));
        // Plan times are seconds from the start, so 5400 is shown as 1h 30m. Only the projects 10
        // and 80 have them, and below only the tasks 40 and 82; the other items of the trees must
        // come out without times.
        Exec(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nUzlu, nAnPrjHlv, nAnPrj, CasZacPrv, CasKonPrv, "
             "CasZacPos, CasKonPos) VALUES (1, 'V1', %1, 10, 10, 0, 5400, 0, 5400), "
             "(2, 'V2', %1, 80, 80, 0, 600, 0, 600)"_s.arg(node));
        Exec(u"INSERT INTO AnVystHrany (nAnVystHrany, gAnVystHrany, nAnPrjHlv, nAnHrany, CasZac, CasKon) VALUES "
             "(1, 'VH1', 10, 40, 0, 3600), (2, 'VH2', 80, 82, 0, 600)"_s);
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder sits over the document manager of the base fixture, so it is removed before
        // that fixture is taken down, in the reverse order of SetUp.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }

    // The tree of a kind over the project, in the context of the node (this installation's own
    // by default).
    template <typename Tree, typename Rows> Tree* Open(long project, long node = 0)
    {
        // The parameters are set before the tree is opened because they give it its context. A
        // project of 0 opens a tree for a measure yet to be created.
        Param().SetCurNode(node ? node : m_nOwnNode);
        Param().SetCurAnPrj(project);
        auto* tree = new Tree;
        // The frame is kept in m_frames, so it outlives this call, and a test may hold several
        // trees at once. It also stays there when the tree cannot be opened and null is returned.
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFrame));
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), 0));
        if (!document->OpenTreeView(tree, frame.get(), std::make_unique<Rows>()))
            return nullptr;
        frame->resize(1000, 600);
        frame->show();
        QApplication::processEvents();
        return tree;
    }
    COpaKpTree* OpenMeasure(long project, long node = 0) { return Open<COpaKpTree, CRsOpaKp>(project, node); }
    // The task's form as the tree's Enter opens it, in the tree's context and with the tree as its
    // calling view.
    COpaKpUkolForm* OpenTask(CZyrTreePrjView* tree, long measure, long task)
    {
        // The parameters are shared by all trees of a test, and another tree may have been opened
        // since this one, so they are set again for the form.
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurAnPrj(measure);
        return OpenFromTree<CRsAnHrany>(m_frames, tree, new COpaKpUkolForm, kTplOpaKpUkolForm,
                                        u"AnHrany.nAnHrany = %1"_s.arg(task));
    }
    void Grab(CZyrTreePrjView* tree, const QString& name)
    {
        // Pictures are saved only when the environment variable names a folder; otherwise the call
        // does nothing. When it does run it expands the whole tree.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
            tree->ExpandAll();
            QApplication::processEvents();
            tree->GetParentFrame()->grab().save(folder + u"/opatreni-"_s + name + u".png"_s);
        }
    }
    static void Send(CZyrTreePrjView* tree, int command)
    {
        ZyrSendCommand(tree, command);
        QApplication::processEvents();
    }
    // A command that asks first, answered Yes.
    void Confirm(CZyrTreePrjView* tree, int command)
    {
        // The answer must be ready before the command is sent, since the question comes up while
        // the command runs. Assigning the list also drops an answer left over from an earlier
        // command.
        Product().m_messages.m_answers = {true};
        Send(tree, command);
    }
    std::string Messages() { return Product().m_messages.Texts().join(u'|').toStdString(); }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(OpaKpTreeTest, AMeasureShowsItsProceduresLinkedMeasuresTasksAndRequirementsAndEnterOpensTheFormOfTheItem)
{
    COpaKpTree* tree = OpenMeasure(10);
    ASSERT_TRUE(tree) << m_boxes.m_texts.join(u'|').toStdString();
    tree->ExpandAll();
    const QString bs = u"\\\\\\"_s;
    // Means come before forces; a project without a plan shows no times.
    EXPECT_EQ(Items(tree), (QStringList{
                               u"10#3 Evakuace (O1) %1  Zač: 0d 0h 0m, Trv: 1h 30m, Kon: 1h 30m"_s.arg(bs),
                               u"  120#15 Svoz (P1) %1  "_s.arg(bs),
                               u"    40#7 Naložit (U1) *=*  Zač: 0, Trv: 1h, Kon: 1h"_s,
                               u"      71#9 Autobus (Z61), Vytvoření: 2 ks *** Bus"_s,
                               u"      70#8 Hasiči (Z60), Vytvoření: 4 prac."_s,
                               u"    41#7 Dovézt (U2) *=* , (D)"_s,
                               u"  123#16 Ochrana (O2) %1  "_s.arg(bs),
                               u"    151#15 Ukrytí (P2) %1  "_s.arg(bs),
                               u"      52#7 Ukrýt (U3) *=* "_s,
                           }))
        << Items(tree).join(u'\n').toStdString();
    Grab(tree, u"strom"_s);

    // An item's key and the key in the form's filter differ for sub-projects: item 120 must open
    // project 20, and item 123 project 50. The linked measure also opens another template than the
    // procedure beside it.
    const struct
    {
        long key;
        int kind;
        int form;
        QString filter;
    } items[] = {
        {10, T::kRootKind, kTplOpaKpForm, u"AnPrj.nAnPrj=10"_s},
        {120, T::kProjectKind, kTplOpaKpSlozkaForm, u"AnPrj.nAnPrj=20"_s},
        {40, T::kEdgeKind, kTplOpaKpUkolForm, u"AnHrany.nAnHrany=40"_s},
        {123, T::kLinkedProjectKind, kTplOpaKpTreeZpr, u"AnPrj.nAnPrj=50"_s},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.key);
        Select(tree, item.key, item.kind);
        // Cleared after the selection, so that only what kCmdDetail opens is counted.
        m_recorder->m_opened.clear();
        Send(tree, kCmdDetail);
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(m_recorder->m_opened[0].templateId, item.form);
        EXPECT_EQ(m_recorder->m_opened[0].Filter(), item.filter);
    }
}

TEST_P(OpaKpTreeTest, ATaskIsEditedAndDeletedFromTheTreeOfItsOwnMeasureButOnlyViewedInsideALinkedMeasure)
{
    // Both cases open the same task 52 of procedure 51. Only the way to it differs: measure 50
    // holds the procedure itself, while measure 10 reaches it through its link to 50.
    const struct
    {
        const char* name;
        long measure;
        bool own;
    } cases[] = {{"the tree of its own measure", 50, true}, {"a tree that links its measure", 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COpaKpTree* tree = OpenMeasure(c.measure);
        ASSERT_TRUE(tree);
        tree->ExpandAll();
        Select(tree, 52, T::kEdgeKind);
        COpaKpUkolForm* form = OpenTask(tree, c.measure, 52);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString() << Messages();
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazAnHrany)), u"Ukrýt"_s);
        // The form's own state and its commands are checked separately, because a form that
        // refuses changes must not offer the commands for them either.
        EXPECT_EQ(form->IsEditable(), c.own);
        EXPECT_EQ(form->CanDelete(), c.own);
        EXPECT_EQ(form->IsCommandEnabled(kCmdBeginEdit), c.own);
        EXPECT_EQ(form->IsCommandEnabled(kCmdDelete), c.own);
    }
}

// A task's form opened from the tree moves along the tree's tasks: it shows the task moved to, and a change saved
// there changes that task and no other; the tree follows the form.
TEST_P(OpaKpTreeTest, ATasksFormMovesAlongTheTreesTasksAndSavesTheTaskItShows)
{
    COpaKpTree* tree = OpenMeasure(10);
    ASSERT_TRUE(tree);
    tree->ExpandAll();
    Select(tree, 40, T::kEdgeKind);
    COpaKpUkolForm* form = OpenTask(tree, 10, 40);
    ASSERT_TRUE(form) << Messages();
    const auto name = [&] { return ZyrGetWindowText(form->GetControl(kNazAnHrany)); };
    // Reads the row through a recordset of its own on the form's database, so it sees what was
    // saved and not what the form still holds. A row that is missing gives an empty string.
    const auto stored = [&](long task) {
        CRsAnHrany row(form->GetRecordset()->GetDatabase());
        row.SetKeyFilter(task);
        return row.Open() && !row.IsEOF() ? row.m_strNazAnHrany : QString();
    };
    EXPECT_EQ(name(), u"Naložit"_s);
    // Task 40 is the first task of the tree, so there is nothing to go back to, while 41 follows
    // it.
    EXPECT_FALSE(form->IsCommandEnabled(kCmdRecordPrev));
    ASSERT_TRUE(form->IsCommandEnabled(kCmdRecordNext));

    ZyrSendCommand(form, kCmdRecordNext);
    EXPECT_EQ(name(), u"Dovézt"_s);
    // The form was opened with a filter on task 40 alone, so the step to 41 has to come from the
    // tree's order, and the tree's current item must go along with it.
    EXPECT_EQ(tree->GetCurrentCursor().GetData(), 41);
    EXPECT_TRUE(form->IsCommandEnabled(kCmdRecordPrev));
    UserTypes(form, kNazAnHrany, u"Dovézt dál"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(stored(41), u"Dovézt dál"_s) << Messages();
    // The row the form was opened on is checked too: a save that still went to it would rename
    // task 40 instead of 41.
    EXPECT_EQ(stored(40), u"Naložit"_s);

    ZyrSendCommand(form, kCmdRecordPrev);
    EXPECT_EQ(name(), u"Naložit"_s);
    EXPECT_EQ(tree->GetCurrentCursor().GetData(), 40);
}

TEST_P(OpaKpTreeTest, EventTreesShowDatesAndOpenTheFormsOfTheirEventKind)
{
    const struct
    {
        const char* name;
        // The two trees are of different classes, so each case brings its own opener, and both are
        // then handled through COpaKpTree.
        std::function<COpaKpTree*()> open;
        long event;
        long task;
        int forms[2];
    } trees[] = {
        {"simulated",
         [this] { return Open<COpaUdalSimTree, CRsOpaUdalSim>(80); },
         80,
         82,
         {kTplOpaKpFormSim, kTplOpaKpUkolFormSim}},
        {"real",
         [this] { return Open<COpaUdalSkuTree, CRsOpaUdalSku>(81); },
         81,
         83,
         {kTplOpaKpFormSku, kTplOpaKpUkolFormSku}},
    };
    for (const auto& t : trees) {
        SCOPED_TRACE(t.name);
        COpaKpTree* tree = t.open();
        ASSERT_TRUE(tree) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_TRUE(tree->IsEventMode());
        Grab(tree, QString::fromLatin1(t.name));
        const QStringList items = Items(tree);
        ASSERT_EQ(items.size(), 2) << items.join(u'\n').toStdString();
        // Only event 80 has plan times in the fixture, so only its texts are compared. It starts
        // at 8:00:00, and its 600 seconds end it at 8:10:00.
        if (t.event == 80) {
            // Dates from the event's start instead of times.
            EXPECT_EQ(items[0], u"80#3 Povodeň (S1) \\\\\\  Zač: 1.3.2026 8:00:00, Trv: 10m, Kon: 1.3.2026 8:10:00"_s);
            EXPECT_EQ(items[1], u"  82#7 Hlídat (U4) *=*  Zač: 1.3.2026 8:00:00, Trv: 10m, Kon: 1.3.2026 8:10:00"_s);
        }
        // The entries match those of t.forms by index: 0 is the event at the root, 1 its task.
        const long keys[] = {t.event, t.task};
        const int kinds[] = {T::kRootKind, T::kEdgeKind};
        for (int i = 0; i < 2; ++i) {
            Select(tree, keys[i], kinds[i]);
            m_recorder->m_opened.clear();
            Send(tree, kCmdDetail);
            ASSERT_EQ(m_recorder->m_opened.size(), 1u);
            EXPECT_EQ(m_recorder->m_opened[0].templateId, t.forms[i]);
        }
    }
}

TEST_P(OpaKpTreeTest, TasksArePastedBesideATaskOrIntoAProjectAndAWholeMeasureIsLinkedIntoAnotherMeasure)
{
    COpaKpTree* tree = OpenMeasure(10);
    ASSERT_TRUE(tree) << m_boxes.m_texts.join(u'|').toStdString();
    tree->ExpandAll();
    // Ctrl+C on task 52 of the linked measure, Ctrl+V on task 40: the copy comes right after 40.
    Select(tree, 52, T::kEdgeKind);
    Send(tree, kCmdStoreRecord);
    // Storing a task leaves no measure in memory, so the paste that follows can only mean the
    // task.
    EXPECT_EQ(Param().GetMemoryAnHrany(), 52);
    EXPECT_EQ(Param().GetMemoryOpatreni(), 0);
    Select(tree, 40, T::kEdgeKind);
    ASSERT_TRUE(tree->IsCommandEnabled(kCmdAddFromStored));
    Confirm(tree, kCmdAddFromStored);
    // The original task 52 belongs to procedure 51, so a search for its name in project 20 finds
    // nothing but copies.
    const QStringList copied = Rows(u"SELECT nAnHrany, PorPrjHrany FROM AnHrany WHERE nAnPrj = 20 AND NazAnHrany = "
                                    "'Ukrýt'"_s);
    ASSERT_EQ(copied.size(), 1) << Messages();
    // Rows joins the columns of a row with a bar: the first part is the key of the copy, the
    // second its order number. It gets 2, right after task 40 with 1 and in the former place of
    // 41.
    const long first = copied[0].section(u'|', 0, 0).toLong();
    EXPECT_EQ(copied[0].section(u'|', 1), u"2"_s);
    // The item is held across the next paste as well, where its child count is read again, so a
    // paste must extend this item and not replace it.
    const QTreeWidgetItem* procedure = Find(tree, 120, T::kProjectKind).GetItem();
    ASSERT_EQ(procedure->childCount(), 3);
    EXPECT_EQ(tree->GetCursor(procedure->child(1)).GetData(), first);

    // Ctrl+V on the procedure: the copy becomes its first task.
    Select(tree, 120, T::kProjectKind);
    // The memory still holds task 52. The second copy takes 1 and moves the others on by one, so
    // the first copy goes from 2 to 3.
    Confirm(tree, kCmdAddFromStored);
    EXPECT_EQ(Rows(u"SELECT PorPrjHrany FROM AnHrany WHERE nAnPrj = 20 AND NazAnHrany = 'Ukrýt' ORDER BY "
                   "PorPrjHrany"_s),
              (QStringList{u"1"_s, u"3"_s}));
    ASSERT_EQ(procedure->childCount(), 4);
    EXPECT_TRUE(procedure->child(0)->text(0).startsWith(u"Ukrýt (U"_s)) << procedure->child(0)->text(0).toStdString();

    // Ctrl+C on the procedure, Ctrl+V on the root: the procedure is copied into the measure.
    Select(tree, 120, T::kProjectKind);
    Send(tree, kCmdStoreRecord);
    // What is stored is the project's key 20, not the structure key 120 of the item. The node
    // stays 0 for a procedure, and linking is not offered for it below.
    EXPECT_EQ(Param().GetMemoryOpatreni(), 20);
    EXPECT_EQ(Param().GetMemoryAnPrjNode(), 0);
    Select(tree, 10, T::kRootKind);
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdLinkFromStored));
    Confirm(tree, kCmdAddFromStored);
    // The original procedure counts too, so a copy under measure 10 makes two. The root then has
    // three children: the procedure, the linked measure and the copy.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjStru s JOIN AnPrj p ON p.nAnPrj = s.nAnPrj WHERE s.nAnPrjVys = 10 "
                   "AND p.NazAnPrj = 'Svoz'"_s),
              QStringList{u"2"_s});
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 3) << Items(tree).join(u'\n').toStdString();

    // Ctrl+C on the root of measure 50's own tree, Ctrl+L on the procedure 91 of measure 90.
    COpaKpTree* source = OpenMeasure(50);
    ASSERT_TRUE(source);
    Select(source, 50, T::kRootKind);
    Send(source, kCmdStoreRecord);
    // Copied from its own root, the measure is stored together with its node, which the link on
    // the next tree needs.
    EXPECT_EQ(Param().GetMemoryOpatreni(), 50);
    EXPECT_EQ(Param().GetMemoryAnPrjNode(), m_nOwnNode);
    COpaKpTree* target = OpenMeasure(90);
    ASSERT_TRUE(target);
    Select(target, 190, T::kProjectKind);
    ASSERT_TRUE(target->IsCommandEnabled(kCmdLinkFromStored));
    Confirm(target, kCmdLinkFromStored);
    // A link adds a structure row that names measure 50 itself, where a paste would have made a
    // new project with another key.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjStru WHERE nAnPrjVys = 91 AND nAnPrj = 50"_s), QStringList{u"1"_s})
        << Messages();
    target->ExpandAll();
    const QTreeWidgetItem* procedure91 = Find(target, 190, T::kProjectKind).GetItem();
    ASSERT_TRUE(procedure91);
    // Procedure 91 had no tasks or sub-projects, so the link must be its only child.
    ASSERT_EQ(procedure91->childCount(), 1) << Items(target).join(u'\n').toStdString();
    EXPECT_EQ(target->GetCursor(procedure91->child(0)).GetImage(), T::kLinkedProjectKind);
    EXPECT_TRUE(procedure91->child(0)->text(0).startsWith(u"Ochrana (O2)"_s));
    // The measure that holds a link to 50 already refuses a second one and stays as it was.
    Select(tree, 120, T::kProjectKind);
    // The question is answered with Yes, so it is the command that refuses. The two rows counted
    // are the link 123 from the fixture and the one just made under procedure 91.
    Confirm(tree, kCmdLinkFromStored);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjStru WHERE nAnPrj = 50"_s), QStringList{u"2"_s});
    EXPECT_TRUE(Messages().find("Vytvoření odkazu není povoleno !") != std::string::npos) << Messages();
}

TEST_P(OpaKpTreeTest, LinkingPastingAndDeletingAreEnabledOnlyWhereTheyKeepTheNetworkSound)
{
    COpaKpTree* tree = OpenMeasure(10);
    ASSERT_TRUE(tree);
    tree->ExpandAll();
    COpaKpTree* other = OpenMeasure(50);
    ASSERT_TRUE(other);
    // Measure 50 belongs to this installation's node but is opened here in the context of another
    // one, where none of the three commands may be enabled.
    COpaKpTree* foreign = OpenMeasure(50, m_nOtherNode);
    ASSERT_TRUE(foreign);
    COpaKpTree* event = Open<COpaUdalSimTree, CRsOpaUdalSim>(80);
    ASSERT_TRUE(event);

    // All three values are set for each case, so nothing stored for one case can decide the next.
    const auto memory = [this](long measure, long node, long task) {
        Param().SetMemoryOpatreni(measure);
        Param().SetMemoryAnPrjNode(node);
        Param().SetMemoryAnHrany(task);
    };
    // Pasting is allowed more widely than linking. Only a whole measure of this node, stored with
    // its node, can be linked, and not into an event or into itself. Inside a linked measure
    // nothing can be changed, yet the link itself can be removed, as item 123 shows against item
    // 151.
    const struct
    {
        const char* name;
        COpaKpTree* tree;
        long key;
        int kind;
        long measure, node, task;
        bool paste, link, remove;
    } cases[] = {
        {"a whole measure onto a procedure", tree, 120, T::kProjectKind, 50, m_nOwnNode, 0, true, true, true},
        {"a whole measure onto a task", tree, 40, T::kEdgeKind, 50, m_nOwnNode, 0, false, false, true},
        {"a procedure onto a procedure", tree, 120, T::kProjectKind, 20, 0, 0, true, false, true},
        {"a task onto a project", tree, 10, T::kRootKind, 0, 0, 41, true, false, true},
        {"a measure of another node", tree, 120, T::kProjectKind, 50, m_nOtherNode, 0, true, false, true},
        {"inside a linked measure", tree, 151, T::kProjectKind, 0, 0, 41, false, false, false},
        {"a task inside a linked measure", tree, 52, T::kEdgeKind, 0, 0, 41, false, false, false},
        {"the linked measure itself", tree, 123, T::kLinkedProjectKind, 0, 0, 41, false, false, true},
        {"a requirement", tree, 70, T::kForceNeedKind, 0, 0, 41, false, false, false},
        {"the tree of another node", foreign, 50, T::kRootKind, 10, m_nOwnNode, 0, false, false, false},
        {"an event tree", event, 80, T::kRootKind, 10, m_nOwnNode, 0, true, false, true},
        {"the copied measure itself", other, 50, T::kRootKind, 50, m_nOwnNode, 0, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memory(c.measure, c.node, c.task);
        Select(c.tree, c.key, c.kind);
        EXPECT_EQ(c.tree->IsCommandEnabled(kCmdAddFromStored), c.paste);
        EXPECT_EQ(c.tree->IsCommandEnabled(kCmdLinkFromStored), c.link);
        EXPECT_EQ(c.tree->IsCommandEnabled(kCmdDelete), c.remove);
    }
}

TEST_P(OpaKpTreeTest, OnlyAnEventTreeWhoseEventAsksForUpdatesReloadsOnThePeriodicCommand)
{
    COpaKpTree* measure = OpenMeasure(10);
    COpaKpTree* automatic = Open<COpaUdalSimTree, CRsOpaUdalSim>(80);
    COpaKpTree* manual = Open<COpaUdalSkuTree, CRsOpaUdalSku>(81);
    ASSERT_TRUE(measure && automatic && manual);
    // All three trees are already open, and the names are changed past them in the database. A
    // root that shows the new name can therefore only have got it by reloading.
    Exec(u"UPDATE AnPrj SET NazAnPrj = 'Nový' WHERE nAnPrj IN (10, 80, 81)"_s);
    const struct
    {
        const char* name;
        COpaKpTree* tree;
        bool reloads;
    } trees[] = {
        {"measure", measure, false}, {"event with updates", automatic, true}, {"event without", manual, false}};
    for (const auto& t : trees) {
        SCOPED_TRACE(t.name);
        Send(t.tree, kCmdPeriodic);
        EXPECT_EQ(t.tree->topLevelItem(0)->text(0).startsWith(u"Nový"_s), t.reloads)
            << t.tree->topLevelItem(0)->text(0).toStdString();
    }
}

TEST_P(OpaKpTreeTest, ATreeOpenedForANewMeasureCreatesItFromItsTypedNameAndOffersProceduresOnlyUnderIt)
{
    COpaKpTree* tree = OpenMeasure(0);
    ASSERT_TRUE(tree);
    CZyrFrameWnd* frame = tree->GetParentFrame();
    auto* bar = frame->addToolBar(u"Opatření"_s);
    QAction* newProcedure = ZyrCommandAction(bar, kCmdNewProcedure, u"Nový postup"_s, frame);
    QAction* newTask = ZyrCommandAction(bar, kCmdNewTask, u"Nový úkol"_s, frame);
    bar->addActions({newProcedure, newTask});
    // Before the measure exists there is nothing to add a procedure or a task to.
    frame->UpdateCommandStates();
    EXPECT_FALSE(newProcedure->isEnabled());
    EXPECT_FALSE(newTask->isEnabled());
    // A tree opened for project 0 starts with the editor of the root's name open, and kCmdOk then
    // creates the measure from the typed text.
    QLineEdit* editor = tree->GetLabelEditor();
    ASSERT_TRUE(editor);
    editor->setText(u"Nové opatření"_s);
    Send(tree, kCmdOk);
    const QString measure = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
    const QStringList created =
        Rows(u"SELECT nAnPrj FROM AnPrj WHERE NazAnPrj = 'Nové opatření' AND nTypuAnPrj = %1"_s.arg(measure));
    ASSERT_EQ(created.size(), 1) << Messages();
    // The tree was opened with 0 and must now work under the key of the new row; otherwise the
    // procedure added below would have no measure to belong to.
    EXPECT_EQ(tree->GetRootKey(), created.front().toLong());
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith(u"Nové opatření"_s)) << Messages();

    // The new measure is the root of its tree: a procedure goes under it.
    tree->setCurrentItem(tree->topLevelItem(0));
    frame->UpdateCommandStates();
    EXPECT_TRUE(newProcedure->isEnabled());
    newProcedure->trigger();
    QApplication::processEvents();
    // The earlier editor belonged to the finished edit of the root, so the pointer is fetched
    // again for the new item.
    editor = tree->GetLabelEditor();
    ASSERT_TRUE(editor);
    editor->setText(u"Svolání"_s);
    Send(tree, kCmdOk);
    // The parent key of the procedure is compared with the list that held the measure's key. If
    // that key were 500, both lists would have to be just "500", which also proves that only one
    // structure row was written.
    EXPECT_EQ(Rows(u"SELECT s.nAnPrjVys FROM AnPrjStru s JOIN AnPrj p ON p.nAnPrj = s.nAnPrj WHERE p.NazAnPrj = "
                   "'Svolání'"_s),
              created)
        << Messages();
}

// The tests are parameterised, so without this line none of them would be run.
ZYR_INSTANTIATE_DATABASE_TESTS(OpaKpTreeTest);

} // namespace ZYR_UNITY_ID
} // namespace
