/*
 * Drives the project tree view against a seeded database and compares what it shows, stores and
 * opens with fixed expectations. A test subclass of the base tree supplies the recordsets, columns
 * and label texts that the base asks for, and records the relation calls it receives. The fixture
 * stores a small measure, opens the tree on it in a real frame and keeps a recorder of opened
 * templates. The tests then select items, send commands, and check the item list, the rows read
 * back by SQL, the message box texts and the recorded openings. The last test checks the label
 * formatters alone and needs no database.
 */
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/tree/view/BaseTreePrj.h"
#include "measures/tree/view/PrjLabel.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "measures/tree/view/tests/ProjectTreeItems.h"
#include "measures/view/MeasuresCommandIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaKpSlozkaForm.h"
#include "product/core/QelZyrUser.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/RsAnHranyPoz.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using namespace ProjectTreeItems;
using T = CZyrTreePrjView;

// The tree over the stored rows of a measure: labels from the project, task and plan columns.
class CTestTreePrj : public CBaseTreePrj
{
public:
    CTestTreePrj()
    {
        // These ids decide which template the tree opens for an item of each kind. The
        // linked-measure test relies on the last one: Detail on a linked project must open
        // kTplOpaKpTreeZpr.
        SetRootTemplate(kTplOpaKpForm);
        SetProjectTemplate(kTplOpaKpSlozkaForm);
        SetEdgeTemplate(kTplOpaKpUkolForm);
        SetLinkedProjectTemplate(kTplOpaKpTreeZpr);
    }
    std::unique_ptr<CZyrRecordset> CreateStructureSet() override
    {
        // The set works on the database of the root's recordset, so that recordset must exist
        // before the base asks for children. The child class has to be given here because the
        // label and name hooks below go through the child lookup.
        auto rows = std::make_unique<CRsAnPrjStru>(GetTreeRecordset()->GetDatabase());
        rows->SetChildProjectClass(ZyrRecordsetClassOf<CRsAnPrj>());
        return rows;
    }
    std::unique_ptr<CZyrRecordset> CreateEdgeSet() override
    {
        return std::make_unique<CRsAnHrany>(GetTreeRecordset()->GetDatabase());
    }
    bool PrepareStructureSet(CZyrRecordset* pSet) override
    {
        // The labels read the child project.
        static_cast<CRsAnPrjStru*>(pSet)->GetChildLookup()->SetUsed();
        // Returning true accepts the set. The lookup is switched on first because the fetched
        // AnPrj columns and the name field both belong to the child project, not to the structure
        // row.
        return true;
    }
    // Forces and means come from the same table and differ only in whether the needed resource has
    // an nProstr. In the seeded rows, resource 60 has none and gives the force need 70, while 61
    // has one and gives the means need 71.
    std::unique_ptr<CZyrRecordset> CreateForceNeedSet() override { return Needs(u"IS NULL"_s); }
    std::unique_ptr<CZyrRecordset> CreateMeansNeedSet() override { return Needs(u"IS NOT NULL"_s); }
    // The label and fetch columns are read back by position, behind the keys the base puts first:
    // one key for the root, three for a structure row, two for an edge or a need. Inserting or
    // reordering a column here shifts the numbers used in GetFieldText below.
    QString GetLabelColumns() override { return u"NazAnPrj,IdeAnPrj,PoznAnPrj,nTypuAnPrj"_s; }
    QString GetStructureFetchColumns() override { return u"AnPrj.NazAnPrj,AnPrj.IdeAnPrj,AnPrj.nTypuAnPrj"_s; }
    QString GetEdgeFetchColumns() override
    {
        // Behind the edge key (0) and its project (1) these become fields 2 to 6, in the order in
        // which GetEdgeLabel reads them.
        return u"AnHrany.NazAnHrany,AnHrany.IdeAnHrany,AnHrany.nAnUzluOd,AnHrany.nAnUzluDo,AnHrany.KodUkolu"_s;
    }
    QString GetForceNeedFetchColumns() override { return u"AnHranyPoz.nAnZdroje,AnHranyPoz.Mno"_s; }
    QString GetMeansNeedFetchColumns() override { return GetForceNeedFetchColumns(); }
    QString* GetProjectNameField(CZyrRecordset* pSet) override
    {
        // Points into the child lookup, since a procedure's name is stored in AnPrj and the
        // structure row only refers to it.
        return &static_cast<CRsAnPrjStru*>(pSet)->GetChildLookup()->m_strNazAnPrj;
    }
    QString* GetEdgeNameField(CZyrRecordset* pSet) override { return &static_cast<CRsAnHrany*>(pSet)->m_strNazAnHrany; }
    bool IsOwnTypeProject(CZyrRecordset* pSet) override
    {
        // Field 5 is the third of the structure fetch columns, nTypuAnPrj. A structure row whose
        // project has the measure type is what the tree shows as a linked project.
        return CZyrRecordset::TextToLong(pSet->GetFieldText(5, true)) == m_nMeasureType;
    }
    void GetProjectLabel(QString& out, CZyrRecordset* pSet) override
    {
        // The same hook labels the root and the structure rows, whose columns are laid out
        // differently. The root has its project key in field 0 and its name and code in 1 and 2; a
        // structure row has its project in field 1, as field 0 is its own key, and the name and
        // code in 3 and 4.
        const bool root = pSet == GetTreeRecordset();
        const long project = CZyrRecordset::TextToLong(pSet->GetFieldText(root ? 0 : 1, true));
        CPrjNodeLabel label;
        label.texts[CPrjNodeLabel::kName] = pSet->GetFieldText(root ? 1 : 3);
        label.texts[CPrjNodeLabel::kCode] = pSet->GetFieldText(root ? 2 : 4);
        const QStringList plan =
            m_query(
                u"SELECT CasZacPrv, CasKonPrv, CasZacPos, CasKonPos FROM AnVystPrj WHERE nAnPrj = %1"_s.arg(project))
                .value(0)
                .split(u'|');
        // A project without a stored plan yields no row, so value(0) is an empty string and the
        // split gives a single empty part. The four texts then stay empty and the label ends
        // without times, as in the first expectations before the plans are computed.
        if (plan.size() == 4) {
            label.texts[CPrjNodeLabel::kFirstStart] = plan[0];
            label.texts[CPrjNodeLabel::kFirstEnd] = plan[1];
            label.texts[CPrjNodeLabel::kLastStart] = plan[2];
            label.texts[CPrjNodeLabel::kLastEnd] = plan[3];
        }
        out = FormatPrjLabel(label);
    }
    void GetEdgeLabel(QString& out, CZyrRecordset* pSet) override
    {
        CPrjNodeLabel label;
        label.texts[CPrjNodeLabel::kEdgeName] = pSet->GetFieldText(2);
        label.texts[CPrjNodeLabel::kEdgeCode] = pSet->GetFieldText(3);
        label.texts[CPrjNodeLabel::kStartNode] = pSet->GetFieldText(4, true);
        label.texts[CPrjNodeLabel::kEndNode] = pSet->GetFieldText(5, true);
        label.texts[CPrjNodeLabel::kTaskCode] = pSet->GetFieldText(6, true);
        // The project's own end nodes are needed beside the edge's, because the label marks
        // whether the task spans its project. Task 40 runs 3 to 4 in project 20 (3, 4) and shows
        // *=*, while 42 runs 5 to 9 in project 21 (5, 6) and shows ***.
        const QStringList nodes =
            m_query(u"SELECT nAnUzluOd, nAnUzluDo FROM AnPrj WHERE nAnPrj = %1"_s.arg(pSet->GetFieldText(1, true)))
                .value(0)
                .split(u'|');
        label.texts[CPrjNodeLabel::kProjectStartNode] = nodes.value(0);
        label.texts[CPrjNodeLabel::kProjectEndNode] = nodes.value(1);
        const QStringList plan =
            m_query(u"SELECT CasZac, CasKon FROM AnVystHrany WHERE nAnHrany = %1"_s.arg(pSet->GetFieldText(0, true)))
                .value(0)
                .split(u'|');
        // As with projects, an edge with no computed row splits into one empty part and keeps its
        // times empty.
        if (plan.size() == 2) {
            label.texts[CPrjNodeLabel::kStart] = plan[0];
            label.texts[CPrjNodeLabel::kEnd] = plan[1];
        }
        out = FormatEdgeLabel(label);
    }
    void GetForceNeedLabel(QString& out, CZyrRecordset* pSet) override
    {
        // No name is set, so the label begins with the resource key in brackets, as in "(60),
        // Síla: 4 prac.". The unit "prac." is added by the formatter, whereas a means brings its
        // own measure unit.
        CPrjForceLabel label;
        label.code = pSet->GetFieldText(1, true);
        label.quantity = pSet->GetFieldText(2, true);
        label.kind = u"Síla"_s;
        out = FormatForceNeedLabel(label);
    }
    void GetMeansNeedLabel(QString& out, CZyrRecordset* pSet) override
    {
        CPrjNeedLabel label;
        label.code = pSet->GetFieldText(1, true);
        label.quantity = pSet->GetFieldText(2, true);
        label.kind = u"Prostředek"_s;
        label.measureUnit = u"ks"_s;
        out = FormatMeansNeedLabel(label);
    }
    void RunRelaSerial(int pairKind, bool parentsDiffer, long project, long first, long second) override
    {
        // The pair is noted before the failure is raised, so m_pairs also holds the pair that
        // failed and shows exactly where the run stopped.
        m_pairs << u"%1|%2|%3|%4|%5"_s.arg(pairKind).arg(int(parentsDiffer)).arg(project).arg(first).arg(second);
        if (second == m_nFailingSecond)
            ZyrThrowDbError(u"Vazbu nelze nastavit."_s);
    }

    // Runs a SELECT and returns one string per row with its columns joined by '|'. The label hooks
    // call it while the tree loads, so it must be set before the view is opened.
    std::function<QStringList(const QString&)> m_query;
    // The type key that makes a child project a linked measure; Open copies it from the fixture's
    // m_nLinkedType before loading.
    long m_nMeasureType = -1;
    QStringList m_pairs;
    // The second edge key at which RunRelaSerial throws. The seeded edges have no key 0, so the
    // default lets every pair through.
    long m_nFailingSecond = 0;

private:
    std::unique_ptr<CZyrRecordset> Needs(const QString& means)
    {
        auto rows = std::make_unique<CRsAnHranyPoz>(GetTreeRecordset()->GetDatabase());
        // The subselect tests the resource without joining AnZdroje, so the rows keep the plain
        // AnHranyPoz columns. The argument completes the condition, for example "nProstr IS NULL",
        // and the closing bracket ends the subselect.
        rows->SetBaseFilter(u"AnHranyPoz.nAnZdroje IN (SELECT nAnZdroje FROM AnZdroje WHERE nProstr "_s + means + u')');
        return rows;
    }
};

// A measure 10 (nodes 1, 2) with the procedures 20 (3, 4) and 21 (5, 6); 20 holds the
// sub-procedure 22 (7, 8) and the tasks 40, 41 (a delivery) and, hidden by its order 0, 43; 21
// holds the task 42, which does not span it. Task 40 needs a force (resource 60) and a means
// (resource 61).
class ProjectTreeViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that call, so without this
        // check the inserts below would run without a prepared database.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        QStringList nodes;
        // Node 9 belongs to no project. It lies between the tasks 42 (5 to 9) and 44 (9 to 6),
        // which together lead through procedure 21 while neither spans it alone.
        for (int n = 1; n <= 9; ++n)
            nodes << u"(%1, 'G-U-%1', %2)"_s.arg(n).arg(node);
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES "_s + nodes.join(u", "_s));
        const QString measure = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        const QString procedure = QString::number(TypeKey(CRsAnPrj::kProcedureGuid));
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, "
             "DatZac) VALUES (10, 'G-AP-10', %1, %2, 'O1', 'Evakuace', 1, 2, {ts '2026-01-01 08:00:00'}), "
             "(20, 'G-AP-20', %1, %3, 'P1', 'Svoz', 3, 4, NULL), (21, 'G-AP-21', %1, %3, 'P2', 'Ubytování', 5, 6, "
             "NULL), (22, 'G-AP-22', %1, %3, 'P3', 'Doprava', 7, 8, NULL)"_s.arg(node, measure, procedure));
        // Below the root, project items carry the key of their structure row, not of the project:
        // procedure 20 is item 120, 21 is 121 and 22 is 122. The root has no structure row and is
        // item 10. Tests must therefore pick projects by the 12x keys but query AnPrj by the 2x
        // ones.
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
             "VALUES (120, 'S120', %1, 20, 10, 1, 1), (121, 'S121', %1, 21, 10, 2, 1), "
             "(122, 'S122', %1, 22, 20, 1, 1)"_s.arg(node));
        // Structure links, procedure edges, tasks.
        Exec(
            u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany, "
            "CasAkt, IdeAnHrany, NazAnHrany, PorPrjHrany, KodUkolu) VALUES "
            "(30, 'H30', %1, 10, 20, 1, 3, 2, 0, '0', 'S', 0, 0), (31, 'H31', %1, 10, 20, 4, 2, 2, 0, '0', 'S', 0, 0), "
            "(32, 'H32', %1, 10, 21, 1, 5, 2, 0, '0', 'S', 0, 0), (33, 'H33', %1, 10, 21, 6, 2, 2, 0, '0', 'S', 0, 0), "
            "(34, 'H34', %1, 20, 22, 3, 7, 2, 0, '0', 'S', 0, 0), (35, 'H35', %1, 20, 22, 8, 4, 2, 0, '0', 'S', 0, 0), "
            "(36, 'H36', %1, 10, NULL, 1, 2, 1, 0, '0', 'E', 0, 0), (37, 'H37', %1, 20, NULL, 3, 4, 1, 0, '0', 'E', 0, "
            "0), "
            "(38, 'H38', %1, 21, NULL, 5, 6, 1, 0, '0', 'E', 0, 0), (39, 'H39', %1, 22, NULL, 7, 8, 1, 0, '0', 'E', 0, "
            "0), "
            "(40, 'H40', %1, 20, NULL, 3, 4, 0, 3600, 'U1', 'Naložit', 1, 0), "
            "(41, 'H41', %1, 20, NULL, 3, 4, 0, 1800, 'U2', 'Dovézt', 2, 1), "
            "(43, 'H43', %1, 20, NULL, 3, 4, 0, 60, 'U4', 'Skrytý', 0, 0), "
            "(42, 'H42', %1, 21, NULL, 5, 9, 0, 600, 'U3', 'Ubytovat', 1, 0), "
            "(44, 'H44', %1, 21, NULL, 9, 6, 0, 600, 'U5', 'Nakrmit', 2, 0)"_s.arg(node));
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, IdeAnZdroje, NazAnZdroje, nProstr) VALUES "
             "(60, 'G-Z-60', %1, 'Z60', 'Hasiči', NULL), (61, 'G-Z-61', %1, 'Z61', 'Autobus', NULL)"_s.arg(node));
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (5, 'G-PR-5', %1, 'Bus')"_s.arg(node));
        // Resource 61 turns into a means only here, after the Prostr row 5 it refers to is stored.
        // Until then both resources would count as forces.
        Exec(u"UPDATE AnZdroje SET nProstr = 5 WHERE nAnZdroje = 61"_s);
        // Both needs hang on task 40. The force has the lower key, so the tree showing 71 above 70
        // proves that means are listed before forces and not simply by key.
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) "
             "VALUES (70, 'G-P-70', %1, 40, 60, 0, '4'), (71, 'G-P-71', %1, 40, 61, 0, '2')"_s.arg(node));
        // Comes after the base SetUp because the recorder replaces the document manager which that
        // call has put in place.
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so the recorder is gone before the base fixture is
        // torn down. The user is cleared because a test may set a local one and leave through a
        // failed ASSERT before its own reset; that object no longer exists by now.
        m_recorder.reset();
        ZyrSetUser(nullptr);
        EntityBaseTest::TearDown();
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }
    CTestTreePrj* Open(long node = 0, long processor = 0, long solver = 0)
    {
        // The tree takes its node, measure, processor and solver from this shared context while it
        // opens, so all four are written each time. Node 0 stands for the fixture's own node, and
        // measure 10 is always the root.
        Param().SetCurNode(node ? node : m_nOwnNode);
        Param().SetCurAnPrj(10);
        Param().SetCurZpr(processor);
        Param().SetCurRes(solver);
        auto* tree = new CTestTreePrj;
        // Both members are read by the hooks while the rows load, so they must be in place before
        // OpenTreeView.
        tree->m_nMeasureType = m_nLinkedType;
        tree->m_query = [this](const QString& sql) { return Rows(sql); };
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFrame));
        // The keys the tree's frame takes with its menu.
        frame->SetAccelTable(kMenuTreePrj);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), kTplOpaKpTree));
        // Null is returned when the view does not open, and callers assert on it; the message box
        // texts then tell why.
        if (!document->OpenTreeView(tree, frame.get(), std::make_unique<CRsAnPrj>()))
            return nullptr;
        // The frame is really shown and its events are run, because the shortcut test needs a
        // window that can become active.
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        return tree;
    }
    void Grab(CTestTreePrj* tree, const QString& name)
    {
        // Does nothing unless QELZYR_GRAB_DIR is set, so ordinary runs write no pictures. The
        // folder must already exist: saving does not create it, and the result of the save is not
        // checked.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
            // As wide as the items now shown.
            CZyrFrameWnd* frame = tree->GetParentFrame();
            // The items may have changed or been expanded since the layout was made, so the tree's
            // size hint is announced anew before the frame is enlarged to it.
            tree->updateGeometry();
            QApplication::processEvents();
            frame->resize(frame->sizeHint().expandedTo(tree->sizeHint() + QSize(8, 8)));
            QApplication::processEvents();
            frame->grab().save(folder + u"/tree-"_s + name + u".png"_s);
        }
    }
    void Type(CZyrTreePrjView* tree, const QString& text, int ending)
    {
        // Completes what the preceding command left pending before the editor is looked up. The
        // text is then replaced as a whole, so a second call on the same editor does not append to
        // the first. A failed ASSERT here only leaves this helper; the calling test goes on.
        QApplication::processEvents();
        QLineEdit* editor = tree->GetLabelEditor();
        ASSERT_TRUE(editor);
        editor->setText(text);
        ZyrSendCommand(tree, ending);
        QApplication::processEvents();
    }

    // The procedure's form as the tree opens it for its current item.
    COpaKpSlozkaForm* OpenProcedure(CTestTreePrj* tree, long procedure)
    {
        // Opening the tree has cleared the shared context, so it is filled again for the form. The
        // procedure argument only chooses the record; the parent is found through the tree's
        // current item, which the caller must select first.
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurAnPrj(10);
        return OpenFromTree<CRsAnPrj>(m_frames, tree, new COpaKpSlozkaForm, kTplOpaKpSlozkaForm,
                                      u"AnPrj.nAnPrj = %1"_s.arg(procedure));
    }

    // The templates opened, each as "template|node|measure|processor|solver" of the context then.
    QStringList Opened() const
    {
        QStringList opened;
        // The context is the one captured when each template was opened, so later changes or
        // clearing of the shared parameters do not alter the result.
        for (const COpenRecorder::SOpened& open : m_recorder->m_opened)
            opened << u"%1|%2|%3|%4|%5"_s.arg(open.templateId)
                          .arg(open.context.CurNode)
                          .arg(open.context.CurAnPrj)
                          .arg(open.context.CurZpr)
                          .arg(open.context.CurRes);
        return opened;
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
    // Has to be set before Open, which hands it to the tree.
    long m_nLinkedType = -1;
};

TEST_P(ProjectTreeViewTest, AMeasureOpensWithSubProceduresBeforeTasksAndMeansBeforeForcesAndItsLabelsShowThePlan)
{
    CTestTreePrj* tree = Open();
    ASSERT_TRUE(tree) << m_boxes.m_texts.join(u'|').toStdString();
    Grab(tree, u"before"_s);
    const QString bs = u"\\\\\\"_s;
    // Each line reads key#kind and the label, indented by two blanks for each ancestor. The kinds
    // seen are 3 for the root, 15 for a procedure, 7 for a task, 9 for a means and 8 for a force.
    // Collapsed branches are listed too, because the iterator visits items whether or not they are
    // expanded.
    EXPECT_EQ(Items(tree), (QStringList{
                               u"10#3 Evakuace (O1) %1  "_s.arg(bs),
                               u"  120#15 Svoz (P1) %1  "_s.arg(bs),
                               u"    122#15 Doprava (P3) %1  "_s.arg(bs),
                               u"    40#7 Naložit (U1) *=* "_s,
                               u"      71#9 (61), Prostředek: 2 ks"_s,
                               u"      70#8 (60), Síla: 4 prac."_s,
                               u"    41#7 Dovézt (U2) *=* , (D)"_s,
                               u"  121#15 Ubytování (P2) %1  "_s.arg(bs),
                               u"    42#7 Ubytovat (U3) *** "_s,
                               u"    44#7 Nakrmit (U5) *** "_s,
                           }));
    // Only the root is expanded.
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(Find(tree, 120, T::kProjectKind).GetItem()->isExpanded());

    // Ctrl+A computes the plans and shows them.
    CZyrFrameWnd* frame = tree->GetParentFrame();
    // The key goes through the frame's shortcut table, so the window must be active and the tree
    // focused, otherwise Ctrl+A might not reach the command.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    tree->ExpandAll();
    Grab(tree, u"after"_s);
    const QStringList items = Items(tree);
    // Stops the test before items[0] and items[3] are indexed, should the reload have lost rows.
    ASSERT_EQ(items.size(), 10) << items.join(u'\n').toStdString();
    EXPECT_TRUE(items[0].startsWith(u"10#3 Evakuace (O1) %1  Zač: 0, Kon: "_s.arg(bs))) << items[0].toStdString();
    // Task 40 starts at node 3, which the zero-length link 30 joins to the measure's start node 1,
    // so it starts at 0 and ends after its own duration of 3600. For the root only the start is
    // pinned down.
    EXPECT_EQ(items[3], u"    40#7 Naložit (U1) *=*  Zač: 0, Kon: 3600"_s);
    // Computing does not change the network: the root's own row is read again.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnVystHrany WHERE nAnHrany = 40"_s), QStringList{u"1"_s});
}

TEST_P(ProjectTreeViewTest, ProceduresAndTasksAreAddedByTypingTheirNamesAndACancelledEditStoresNothing)
{
    CTestTreePrj* tree = Open();
    ASSERT_TRUE(tree);
    // A new procedure under 20 comes after its sub-procedure, above its tasks.
    Select(tree, 120, T::kProjectKind);
    ZyrSendCommand(tree, kCmdNewProcedure);
    Type(tree, u"Příprava"_s, kCmdOk);
    EXPECT_EQ(Rows(u"SELECT s.nAnPrjVys, s.PorPrjStru, p.NazAnPrj FROM AnPrjStru s JOIN AnPrj p ON p.nAnPrj = "
                   "s.nAnPrj WHERE p.NazAnPrj = 'Příprava'"_s),
              QStringList{u"20|2|Příprava"_s});
    const QTreeWidgetItem* procedure = Find(tree, 120, T::kProjectKind).GetItem();
    // The children are now 122, the new procedure, 40 and 41, so the new one must be at index 1.
    ASSERT_EQ(procedure->childCount(), 4);
    EXPECT_EQ(tree->GetCursor(procedure->child(1)).GetImage(), T::kProjectKind);
    // The new project takes the next identifier of the node's series.
    EXPECT_TRUE(procedure->child(1)->text(0).startsWith(u"Příprava (001)"_s))
        << procedure->child(1)->text(0).toStdString();
    // The tree is locked during a label edit, and a lock left behind would block the commands that
    // follow.
    EXPECT_FALSE(tree->IsLocked());

    // A new task under 21 goes last.
    Select(tree, 121, T::kProjectKind);
    ZyrSendCommand(tree, kCmdNewTask);
    Type(tree, u"Uklidit"_s, kCmdOk);
    // Tasks 42 and 44 hold the orders 1 and 2 in procedure 21, so the new one gets 3.
    EXPECT_EQ(Rows(u"SELECT nAnPrj, PorPrjHrany FROM AnHrany WHERE NazAnHrany = 'Uklidit'"_s), QStringList{u"21|3"_s});
    const QTreeWidgetItem* second = Find(tree, 121, T::kProjectKind).GetItem();
    EXPECT_TRUE(second->child(second->childCount() - 1)->text(0).startsWith(u"Uklidit"_s));

    // Esc stores nothing and takes the item away.
    const QStringList before = Items(tree);
    Select(tree, 121, T::kProjectKind);
    ZyrSendCommand(tree, kCmdNewTask);
    Type(tree, u"Nic"_s, kCmdCancel);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnHrany WHERE NazAnHrany = 'Nic'"_s), QStringList{u"0"_s});
    EXPECT_EQ(Items(tree), before);
    EXPECT_FALSE(tree->IsLocked());
}

// A new procedure or task named with nothing, or blanks, and confirmed stays in its editor, which says what to type,
// and stores nothing; named then, it is stored under that name.
TEST_P(ProjectTreeViewTest, ANewProcedureOrTaskWithoutANameStaysInItsEditorWithAHint)
{
    CTestTreePrj* tree = Open();
    ASSERT_TRUE(tree);
    const struct
    {
        int command;
        QString typed;
        QString name;
        // Counts rows with the final name together with rows with a blank one. It must give 0
        // after the refused confirmation and 1 after the second; a nameless row left behind by the
        // first attempt would make it 2.
        QString stored;
    } cases[] = {
        {kCmdNewProcedure, QString(), u"Příprava"_s,
         u"SELECT COUNT(*) FROM AnPrj WHERE NazAnPrj IS NULL OR NazAnPrj = '' OR NazAnPrj = 'Příprava'"_s},
        {kCmdNewTask, u"   "_s, u"Uklidit"_s,
         u"SELECT COUNT(*) FROM AnHrany WHERE NazAnHrany IS NULL OR TRIM(NazAnHrany) = '' OR NazAnHrany = "
         "'Uklidit'"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Read again in each round, because the first round leaves its new procedure in the tree
        // for the second.
        const QStringList items = Items(tree);
        Select(tree, 121, T::kProjectKind);
        ZyrSendCommand(tree, c.command);
        Type(tree, c.typed, kCmdOk);
        EXPECT_TRUE(tree->IsLabelEditing());
        ASSERT_TRUE(tree->GetLabelEditor());
        EXPECT_FALSE(tree->GetLabelEditor()->placeholderText().isEmpty());
        EXPECT_EQ(Rows(c.stored), QStringList{u"0"_s});
        Type(tree, c.name, kCmdOk);
        EXPECT_FALSE(tree->IsLabelEditing());
        EXPECT_EQ(Rows(c.stored), QStringList{u"1"_s});
        EXPECT_EQ(Items(tree).size(), items.size() + 1);
    }
}

TEST_P(ProjectTreeViewTest, MarkedItemsTakeTheRelationPairByPairInVisibleOrderAndAFailingPairStops)
{
    CTestTreePrj* tree = Open();
    ASSERT_TRUE(tree);
    tree->ExpandAll();
    // Marked in another order than they are shown.
    for (long key : {42, 40, 41})
        Find(tree, key, T::kEdgeKind).GetItem()->setSelected(true);
    EXPECT_TRUE(tree->IsCommandEnabled(kCmdSetMarkedSerial));
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdComputePlans));
    ZyrSendCommand(tree, kCmdSetMarkedSerial);
    // In visible order the marks are 40, 41, 42, giving the pairs 40-41 and 41-42. The first two
    // share the parent 20, so parentsDiffer is 0 and the project is 20. Tasks 41 and 42 lie under
    // 20 and 21, so it is 1 and the project is 10, which holds both.
    EXPECT_EQ(tree->m_pairs, (QStringList{u"3|0|20|40|41"_s, u"3|1|10|41|42"_s}));
    // Reloaded: nothing is marked, the root alone is expanded.
    EXPECT_EQ(tree->CountMarked(), 0);
    EXPECT_FALSE(Find(tree, 120, T::kProjectKind).GetItem()->isExpanded());

    tree->m_pairs.clear();
    // 41 is the second of the first pair, so that call throws and 41-42 must never be reached.
    tree->m_nFailingSecond = 41;
    tree->ExpandAll();
    for (long key : {40, 41, 42})
        Find(tree, key, T::kEdgeKind).GetItem()->setSelected(true);
    m_boxes.m_texts.clear();
    ZyrSendCommand(tree, kCmdSetMarkedSerial);
    EXPECT_EQ(tree->m_pairs, QStringList{u"3|0|20|40|41"_s});
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Vazbu nelze nastavit."_s});
    // After a failure the tree is not reloaded: the three marks and the expansion remain, so the
    // user can correct the selection and repeat the command.
    EXPECT_EQ(tree->CountMarked(), 3);
    EXPECT_TRUE(Find(tree, 120, T::kProjectKind).GetItem()->isExpanded());
}

TEST_P(ProjectTreeViewTest, PlanCommandsOpenTheirTemplatesWithTheTreesContextAndTheLinkCheckDoesNotReload)
{
    CTestTreePrj* tree = Open(0, 7, 0);
    ASSERT_TRUE(tree);
    // The tree's construction took the context; its initial update cleared it.
    EXPECT_EQ(Param().GetCurAnPrj(), 0);
    for (int command : {kCmdShowProcedurePlan, kCmdShowTaskPlan, kCmdShowForcePlan, kCmdShowMeansPlan,
                        kCmdShowForceBalance, kCmdShowMeansBalance, kCmdShowLinkOverview})
        ZyrSendCommand(tree, command);
    // Node, measure 10, processor 7 and solver 0 are expected in every opening although the shared
    // context was already cleared, so the tree must write back the values it took when it was
    // built.
    const QString context = u"|%1|10|7|0"_s.arg(m_nOwnNode);
    EXPECT_EQ(Opened(), (QStringList{u"1007"_s + context, u"1005"_s + context, u"1014"_s + context, u"1012"_s + context,
                                     u"1004"_s + context, u"1003"_s + context, u"1010"_s + context}));

    tree->ExpandAll();
    ZyrSendCommand(tree, kCmdCheckLinks);
    // A reload leaves only the root expanded, so an expanded 120 shows that the link check did not
    // cause one.
    EXPECT_TRUE(Find(tree, 120, T::kProjectKind).GetItem()->isExpanded());
}

TEST_P(ProjectTreeViewTest, AnotherNodesTreeShowsItsDataButNeitherAddsNorDeletesAndAReaderNeitherAddsNorDeletes)
{
    CQelZyrUser reader;
    reader.SetNameAndPassword(u"ctenar"_s, QString());
    reader.AddRight(CZyrUser::kRead, -1);
    // The two cases separate the causes: the first has no restricted user but a foreign node, the
    // second has the own node but only the read right. The measure-wide commands in the second
    // loop differ between them, which the tools flag states.
    const struct
    {
        const char* who;
        long node;
        CZyrUser* user;
        bool tools;
    } cases[] = {{"another node", m_nOtherNode, nullptr, false}, {"a reader", m_nOwnNode, &reader, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        ZyrSetUser(c.user);
        CTestTreePrj* tree = Open(c.node);
        ASSERT_TRUE(tree);
        EXPECT_EQ(Items(tree).size(), 10);
        Select(tree, 120, T::kProjectKind);
        for (int command : {kCmdNewProcedure, kCmdNewTask, kCmdDelete})
            EXPECT_FALSE(tree->IsCommandEnabled(command)) << command;
        // Pasting from memory and the measure-wide commands ask only for the own node.
        for (int command : {kCmdAddFromStored, kCmdDeleteResponsibilities, kCmdDeleteResourceRequests,
                            CBaseTreePrj::kCmdTakeForeignResources, kCmdCreateMobileResources})
            EXPECT_EQ(tree->IsCommandEnabled(command), c.tools) << command;
    }
    // The control case, with the own node and no restricted user: the same selection now enables
    // the commands, so it was not the selected item that disabled them above.
    ZyrSetUser(nullptr);
    CTestTreePrj* own = Open();
    Select(own, 120, T::kProjectKind);
    for (int command : {kCmdNewProcedure, kCmdNewTask, kCmdDelete, kCmdDeleteResponsibilities})
        EXPECT_TRUE(own->IsCommandEnabled(command)) << command;
    // The head measure's plan names the force 60: it becomes a mobile resource.
    Exec(u"UPDATE AnZdroje SET KodTypu = 0 WHERE nAnZdroje = 60"_s);
    // Ties resource 60 to the plan of the head measure 10; the command looks there for the forces
    // it turns into mobile resources.
    Exec(u"INSERT INTO AnVystZdroje (nAnVystZdroje, gAnVystZdroje, nUzlu, nAnPrjHlv, nAnZdroje) VALUES "
         "(1, 'G-V-1', %1, 10, 60)"_s.arg(m_nOwnNode));
    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(own, kCmdCreateMobileResources);
    EXPECT_EQ(m_boxes.m_texts,
              (QStringList{u"Přejete si vytvořit mobilní zdroje z opatření ?"_s,
                           u"Bylo vloženo mobilních zdrojů: 1/1 !\nBylo změněno mobilních zdrojů: 0/1 !"_s}));
    // KodTypu 4 picks out the created resource, since the original was just set to 0. Its code is
    // the original one with M- in front: Z60 becomes M-Z60.
    EXPECT_EQ(Rows(u"SELECT IdeAnZdroje, NazAnZdroje FROM AnZdroje WHERE KodTypu = 4"_s),
              QStringList{u"M-Z60|Hasiči - *** Bez osoby"_s});
    // Requirements are not deleted.
    own->ExpandAll();
    Select(own, 70, T::kForceNeedKind);
    // Yes is the answer prepared for any question, so the two remaining rows cannot be explained
    // by a refused confirmation.
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(own, kCmdDelete);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnHranyPoz"_s), QStringList{u"2"_s});
}

TEST_P(ProjectTreeViewTest, AnEdgeDoesNotMoveUpOverASubProcedureAndAProcedureMovedDownGoesLastAmongTheSubProcedures)
{
    CTestTreePrj* tree = Open();
    ASSERT_TRUE(tree);
    tree->ExpandAll();
    Select(tree, 40, T::kEdgeKind);
    // Directly above 40 stands the sub-procedure 122, and tasks stay below procedures, so there is
    // nowhere to move up to. The same neighbour can hold a task, so a level down is allowed.
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdTreeMoveUp));
    EXPECT_TRUE(tree->IsCommandEnabled(kCmdTreeLevelDown));
    EXPECT_TRUE(tree->IsCommandEnabled(kCmdTreeMoveDown));
    EXPECT_TRUE(tree->IsCommandEnabled(kCmdTreeLevelUp));
    // Under a task no item goes a level down.
    Select(tree, 41, T::kEdgeKind);
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdTreeLevelDown));
    Select(tree, 120, T::kProjectKind);
    // Item 120 already lies directly under the root, and nothing can leave the measure.
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdTreeLevelUp));

    // 21 goes under 20, after its sub-procedure 22 and above its tasks.
    Select(tree, 121, T::kProjectKind);
    ZyrSendCommand(tree, kCmdTreeLevelDown);
    // Row 121 moves from parent 10 to 20 with order 2, behind 122, which has 1. The number is the
    // same as before but now counts among the children of 20.
    EXPECT_EQ(Rows(u"SELECT nAnPrjStru, nAnPrjVys, PorPrjStru FROM AnPrjStru ORDER BY nAnPrjStru"_s),
              (QStringList{u"120|10|1"_s, u"121|20|2"_s, u"122|20|1"_s}));
    const QTreeWidgetItem* procedure = Find(tree, 120, T::kProjectKind).GetItem();
    EXPECT_EQ(tree->GetCursor(procedure->child(1)).GetData(), 121);
    // The links 32 and 33, which tie procedure 21 into its parent's network, must follow it from
    // project 10 to 20; left behind, they would join it to the wrong network.
    EXPECT_EQ(Rows(u"SELECT nAnPrj FROM AnHrany WHERE nAnPrjNiz = 21 ORDER BY nAnHrany"_s),
              (QStringList{u"20"_s, u"20"_s}));

    // A task made outside the tree is shown after the given item and becomes the current one.
    tree->InsertEdgeItem(Find(tree, 120, T::kProjectKind), Find(tree, 41, T::kEdgeKind), 43);
    const CTreeCursor inserted = Find(tree, 43, T::kEdgeKind);
    ASSERT_TRUE(inserted);
    // Edge 43 is stored with order 0 and so is not loaded with the tree. It appears here only
    // through the explicit insertion.
    EXPECT_EQ(inserted.GetPrevSibling().GetData(), 41);
    EXPECT_EQ(tree->GetCurrentKey(), 43);

    // Record navigation passes over requirements and procedures to the visible tasks: those of 21
    // now stand above 40.
    Select(tree, 40, T::kEdgeKind);
    ZyrSendCommand(tree, kCmdRecordNext);
    EXPECT_EQ(tree->GetCurrentKey(), 41);
    ZyrSendCommand(tree, kCmdRecordFirst);
    EXPECT_EQ(tree->GetCurrentKey(), 42);
}

TEST_P(ProjectTreeViewTest, AProcedureFormFromTheTreeShowsItsParentsProjectAndIsReadOnlyInsideALinkedMeasure)
{
    // The measure 11 with its procedure 25 is linked under procedure 21.
    const QString node = QString::number(m_nOwnNode);
    // The linked measure 11 has the same type as the root. Set before Open, this makes the
    // structure row 123 count as a linked project, while 125, a plain procedure inside it, does
    // not.
    m_nLinkedType = TypeKey(CRsAnPrj::kPlanMeasureGuid);
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj) VALUES (11, 'G-AP-11', %1, %2, "
         "'O2', 'Cizí opatření'), (25, 'G-AP-25', %1, %3, 'P5', 'Odvoz')"_s.arg(node)
             .arg(m_nLinkedType)
             .arg(TypeKey(CRsAnPrj::kProcedureGuid)));
    Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
         "VALUES (123, 'S123', %1, 11, 21, 1, 1), (125, 'S125', %1, 25, 11, 1, 1)"_s.arg(node));
    CTestTreePrj* tree = Open();
    ASSERT_TRUE(tree);
    tree->ExpandAll();
    ASSERT_TRUE(Find(tree, 123, T::kLinkedProjectKind));
    // The expected text is the name of the direct parent: 122 lies in procedure 20, Svoz, and 125
    // in the linked measure 11. Only the second is inside the link, so its form must refuse
    // editing and deleting.
    const struct
    {
        const char* name;
        long item;
        long procedure;
        QString measure;
        bool editable;
    } cases[] = {{"a procedure of the measure", 122, 22, u"Svoz"_s, true},
                 {"a procedure inside a linked measure", 125, 25, u"Cizí opatření"_s, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(tree, c.item, T::kProjectKind);
        COpaKpSlozkaForm* form = OpenProcedure(tree, c.procedure);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // The cast gives null when the control is missing or of another class, and the assertion
        // then stops before its text is read.
        auto* measure = dynamic_cast<CZyrEdit*>(form->GetControl(kNazAnPrjHlv));
        ASSERT_TRUE(measure);
        EXPECT_EQ(measure->GetText(), c.measure);
        EXPECT_EQ(form->CanDelete(), c.editable);
        EXPECT_EQ(form->IsEditable(), c.editable);
        EXPECT_EQ(form->IsCommandEnabled(kCmdBeginEdit), c.editable);
    }
    // The linked measure's tree opens with the context of the linked measure's row.
    Select(tree, 123, T::kLinkedProjectKind);
    // Drops earlier openings, so the comparison sees the tree's own opening alone. The recorded
    // measure must be 11, the project of the row, and not the item key 123.
    m_recorder->m_opened.clear();
    ZyrSendCommand(tree, kCmdDetail);
    EXPECT_EQ(Opened(), QStringList{u"%1|%2|11|0|0"_s.arg(kTplOpaKpTreeZpr).arg(m_nOwnNode)});

    // Deleting the linked measure's item only unlinks it, after its own question.
    Select(tree, 123, T::kLinkedProjectKind);
    m_boxes.m_texts.clear();
    // Answering No first shows that the question really guards the link; the same command is then
    // repeated with Yes.
    m_boxes.m_answer = EZyrAnswer::No;
    ZyrSendCommand(tree, kCmdDelete);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Přejete si odpojit odkaz ?"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjStru WHERE nAnPrjStru = 123"_s), QStringList{u"1"_s});
    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(tree, kCmdDelete);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Přejete si odpojit odkaz ?"_s});
    // Only the link 123 is gone. Measure 11 and its own row 125 stay, because both belong to the
    // linked measure and not to this tree.
    EXPECT_EQ(Rows(u"SELECT nAnPrjStru, nAnPrj FROM AnPrjStru WHERE nAnPrjStru IN (123, 125)"_s),
              QStringList{u"125|25"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj WHERE nAnPrj = 11"_s), QStringList{u"1"_s});
    EXPECT_FALSE(Find(tree, 123, T::kLinkedProjectKind));
}

TEST(PrjLabelTest, LabelsShowTheLinesTheyHaveAndCutTheNameToFitIn255Characters)
{
    const QString bs = u"\\\\\\"_s;
    CPrjNodeLabel same;
    same.texts[CPrjNodeLabel::kName] = u"A"_s;
    same.texts[CPrjNodeLabel::kCode] = u"K"_s;
    same.texts[CPrjNodeLabel::kFirstStart] = u"1"_s;
    same.texts[CPrjNodeLabel::kFirstEnd] = u"2"_s;
    CPrjNodeLabel differ = same;
    // The latest start differs from the first, so both lines appear. No latest end is given, so
    // the second line has no Kon and goes straight to the delay: "Zač: 3, Zpo: 5".
    differ.texts[CPrjNodeLabel::kLastStart] = u"3"_s;
    differ.texts[CPrjNodeLabel::kDelay] = u"5"_s;
    differ.texts[CPrjNodeLabel::kNote] = u"pozn"_s;
    CPrjNodeLabel equal = same;
    // The latest times repeat the first ones and the delay is zero, so the second line would add
    // nothing and must be left out.
    equal.texts[CPrjNodeLabel::kLastStart] = u"1"_s;
    equal.texts[CPrjNodeLabel::kLastEnd] = u"2"_s;
    equal.texts[CPrjNodeLabel::kDelay] = u"0"_s;
    CPrjNodeLabel event = same;
    // For an event in state 2 the date replaces the time, the end is left out and the name gets a
    // star.
    event.events = true;
    event.texts[CPrjNodeLabel::kState] = u"2"_s;
    event.texts[CPrjNodeLabel::kFirstStartDate] = u"1.1.2026"_s;
    CPrjNodeLabel longName = same;
    longName.texts[CPrjNodeLabel::kName] = QString(300, u'x');
    longName.texts[CPrjNodeLabel::kNote] = u"N"_s;
    const struct
    {
        const char* name;
        const CPrjNodeLabel& label;
        QString text;
    } projects[] = {
        {"one line", same, u"A (K) %1  Zač: 1, Kon: 2"_s.arg(bs)},
        {"two lines, delay and note", differ,
         u"A (K) %1  Nejdříve: Zač: 1, Kon: 2 %1 Nejpozději: Zač: 3, Zpo: 5 %1 Pozn: pozn"_s.arg(bs)},
        {"equal lines and a zero delay", equal, u"A (K) %1  Zač: 1, Kon: 2"_s.arg(bs)},
        {"an event in state 2 shows dates", event, u"A*  (K) %1  Zač: 1.1.2026"_s.arg(bs)},
    };
    for (const auto& p : projects)
        EXPECT_EQ(FormatPrjLabel(p.label), p.text) << p.name;
    const QString cut = FormatPrjLabel(longName);
    // The limit of 255 applies to the label before the note, and the note is added after the cut.
    // With 24 characters behind the name, 228 letters and three dots remain: 228 + 3 + 24 = 255.
    EXPECT_EQ(cut.size(), 255 + QString(u" %1 Pozn: N"_s.arg(bs)).size());
    // The text after the name is 24 characters long.
    EXPECT_TRUE(cut.startsWith(QString(252 - 24, u'x') + u"... (K)"_s)) << cut.toStdString();

    CPrjNodeLabel edge;
    edge.texts[CPrjNodeLabel::kEdgeName] = u"T"_s;
    edge.texts[CPrjNodeLabel::kEdgeCode] = u"U"_s;
    edge.texts[CPrjNodeLabel::kStartNode] = u"1"_s;
    edge.texts[CPrjNodeLabel::kEndNode] = u"2"_s;
    // The start nodes agree but the end nodes are 2 and 3, so the task does not span its project
    // and shows ***. The delay "0" is left out, and the task code "1" gives (D).
    edge.texts[CPrjNodeLabel::kProjectStartNode] = u"1"_s;
    edge.texts[CPrjNodeLabel::kProjectEndNode] = u"3"_s;
    edge.texts[CPrjNodeLabel::kStart] = u"0"_s;
    edge.texts[CPrjNodeLabel::kEdgeDelay] = u"0"_s;
    edge.texts[CPrjNodeLabel::kTaskCode] = u"1"_s;
    edge.texts[CPrjNodeLabel::kEdgeNote] = u"n"_s;
    EXPECT_EQ(FormatEdgeLabel(edge), u"T (U) ***  Zač: 0, (D) *** Pozn: n"_s);

    // The values are given by position: code, name, quantity and kind, then the optional parts, so
    // a field added in the middle of the struct would shift them. Empty optional parts leave no
    // separator in the label.
    CPrjForceLabel force{u"Z1"_s, u"Hasiči"_s, u"4"_s, u"Nasazení"_s, {}, {}, {}, {}, {}};
    EXPECT_EQ(FormatForceNeedLabel(force), u"Hasiči (Z1), Nasazení: 4 prac."_s);
    force.personCode = u"O7"_s;
    force.function = u"velitel"_s;
    force.unit = u"Stanice"_s;
    EXPECT_EQ(FormatForceNeedLabel(force), u"Hasiči (Z1), Nasazení: 4 prac. *** (O7), velitel *** Stanice"_s);
    // With an empty name the label starts at the bracketed code, without a leading blank.
    CPrjNeedLabel means{u"Z2"_s, QString(), u"2"_s, u"Doprava"_s, u"ks"_s, u"Autobus"_s, u"Firma"_s, u"Dílna"_s};
    EXPECT_EQ(FormatMeansNeedLabel(means), u"(Z2), Doprava: 2 ks *** Autobus *** Firma, Dílna"_s);
}

// Parameterized tests run only for a suite that is instantiated; without this line none of the
// tree tests above would execute. PrjLabelTest is a plain TEST and does not depend on it.
ZYR_INSTANTIATE_DATABASE_TESTS(ProjectTreeViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
