/*
 * Drives the chapter tree of a planning document and its properties form through real commands,
 * and checks the outcome in the tree, in the message boxes and above all in the database. SetUp
 * writes three documents with their chapters; Open and OpenProperties set the current parameters,
 * build a frame and a document, and return the opened view. Tests select a chapter by key, send a
 * command and read the tables back with Rows. Shared state matters: the memory chapter in Param(),
 * the collected box texts and the preset answer last from one command to the next, so tests reset
 * them before the step they check.
 */
#include "plan/documents/view/KpObjTree.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/TreeItems.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/RsKpObj.h"
#include "plan/documents/view/KpObjVlastnostiForm.h"
#include "plan/kinds/TrKpDeleteData.h"
#include "plan/kinds/TrKpSetZpr.h"
#include "plan/view/PlanCommandIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/CommandRecorder.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/processors/RsZpr.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Document 50 of the own node's processor 30 with a stored file and a tree of four chapters with texts, a file, data
// links and an overview row; document 51 of the own node's processor 31; document 52 of another node.
class KpObjTreeTest : public EntityBaseTest
{
protected:
    // All keys are fixed, so the tests can name rows by number. Each also has room above it:
    // chapters end at 76, which lets a test find copies by nKpObj > 76.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // The base may have skipped the test or failed; its return does not end this function, so
        // it is checked before the first insert.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOtherNode);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Krajský úřad')"_s.arg(own));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', %1, 10, 'Odbor A'), "
             "(31, 'G-Z-31', %1, 10, 'Odbor B'), (32, 'G-Z-32', %2, 10, 'Odbor C')"_s.arg(own, other));
        // File 5 belongs to document 50 and file 6 to chapter 63. The tree shows their extensions
        // as *.pdf and *.doc.
        Exec(u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub, ExtSoub, DelkaSoub) VALUES "
             "(5, 'G-S-5', %1, 'plan', 'pdf', 0), (6, 'G-S-6', %1, 'kapitola', 'doc', 0)"_s.arg(own));
        // Text 80 stands before chapter 61, 81 is that chapter's comment and 82 stands after
        // chapter 64.
        Exec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc) VALUES (80, 'G-D-80', %1, 'Před'), "
             "(81, 'G-D-81', %1, 'Komentář'), (82, 'G-D-82', %1, 'Za')"_s.arg(own));
        Exec(
            u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp, nSoub) VALUES "
            "(50, 'G-K-50', %1, 30, 'Krizový plán', '1.00', 5), (51, 'G-K-51', %1, 31, 'Havarijní plán', '2.0', NULL), "
            "(52, 'G-K-52', %2, 32, 'Cizí plán', '1.0', NULL)"_s.arg(own, other));
        // WbsKpObj is the path of a chapter: the path of its parent, a dot and its own order in
        // five digits. Chapter 64 is first under 63, which is first under 62, second under the
        // root, hence G-KO-60.00002.00001.00001. A row added here needs a path that agrees with
        // nKpObjVys and PorKpObj.
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "JeNazSkryt, nDocPopKpOb, nDocKomentar, nDocPopKpObZa, nSoub, WbsKpObj) VALUES "
             "(60, 'G-KO-60', %1, 50, 30, NULL, NULL, 'Krizový plán', 201, 'N', NULL, NULL, NULL, NULL, 'G-KO-60'), "
             "(61, 'G-KO-61', %1, 50, 30, 60, 1, 'Úvod', 0, 'N', 80, 81, NULL, NULL, 'G-KO-60.00001'), "
             "(62, 'G-KO-62', %1, 50, 30, 60, 2, 'Ohrožení', 12, 'A', NULL, NULL, NULL, NULL, 'G-KO-60.00002'), "
             "(63, 'G-KO-63', %1, 50, 30, 62, 1, 'Obrázky', 27, 'N', NULL, NULL, NULL, 6, 'G-KO-60.00002.00001'), "
             "(64, 'G-KO-64', %1, 50, 30, 63, 1, 'Detail', 0, 'N', NULL, NULL, 82, NULL, "
             "'G-KO-60.00002.00001.00001'), "
             "(70, 'G-KO-70', %1, 51, 31, NULL, NULL, 'Havarijní plán', 201, 'N', NULL, NULL, NULL, NULL, 'G-KO-70'), "
             "(71, 'G-KO-71', %1, 51, 31, 70, 1, 'Část A', 0, 'N', NULL, NULL, NULL, NULL, 'G-KO-70.00001'), "
             "(75, 'G-KO-75', %2, 52, 32, NULL, NULL, 'Cizí plán', 201, 'N', NULL, NULL, NULL, NULL, 'G-KO-75'), "
             "(76, 'G-KO-76', %2, 52, 32, 75, 1, 'Cizí kapitola', 0, 'N', NULL, NULL, NULL, NULL, 'G-KO-75.00001')"_s
                 .arg(own, other));
        // Three links belong to document 50, one of them on chapter 62 and two on 63. Links 93 and
        // 94 lie in the other documents and show whether a command reaches too far.
        Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nOrg) VALUES "
             "(90, 'G-KD-90', %1, 62, 1, 10), (91, 'G-KD-91', %1, 63, 1, 10), (92, 'G-KD-92', %1, 63, 2, 10), "
             "(93, 'G-KD-93', %1, 71, 1, 10), (94, 'G-KD-94', %2, 76, 1, 10)"_s.arg(own, other));
        // Overview row 95 hangs on chapter 64 and row 96 on the other node's chapter 76.
        Exec(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab) VALUES "
             "(95, 'G-KT-95', %1, 64, 1, 1), (96, 'G-KT-96', %2, 76, 1, 1)"_s.arg(own, other));
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }

    // The tree as template 1118 opens it for the document of the processor in the node.
    CKpObjTree* Open(long document, long processor, long node, long solver = 0, long solution = 0)
    {
        Param().SetCurNode(node);
        Param().SetCurKp(document);
        Param().SetCurZpr(processor);
        Param().SetCurRes(solver);
        Param().SetCurAnPrj(solution);
        auto* tree = new CKpObjTree;
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFrame));
        CZyrDocument* doc = frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), kTplKpObjTreeZpr));
        const bool opened = doc->OpenTreeView(tree, frame.get(), std::make_unique<CRsKpObj>());
        // Takes the larger of the hint and 420 by 260 in each direction, so a small hint cannot
        // make the tree too narrow.
        frame->resize(frame->sizeHint().expandedTo(QSize(420, 260)));
        frame->show();
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1-%2.png"_s.arg(kTplKpObjTreeZpr).arg(document));
        return opened ? tree : nullptr;
    }
    // Gives one text for each item, collapsed ones included, with two leading spaces for each
    // level below the root.
    static QStringList Items(CKpObjTree* tree) { return TreeItemTexts(tree); }
    // A failed ASSERT leaves only this helper, not the calling test. The test then goes on with
    // the old selection, so later failures may just follow from this one.
    static void Select(CKpObjTree* tree, long key) { ASSERT_TRUE(SelectTreeKey(tree, key)) << key; }
    // Joins all texts collected since the last clear. It serves both as an expected value and as
    // the explanation printed with other failures.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }

    // The properties of the tree's current item, as command 3507 opens them.
    CKpObjVlastnostiForm* OpenProperties(CKpObjTree* tree, long solver = 0)
    {
        Param().SetCurKpObj(tree->GetCurrentKey());
        Param().SetCurZpr(tree->GetProcessor());
        Param().SetCurRes(solver);
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        // Names the table in the filter, since other tables of the plan carry a column nKpObj too.
        request.m_strFilter = u"KpObj.nKpObj=%1"_s.arg(tree->GetCurrentKey());
        // Gives the form the tree it was called from.
        request.m_pCallerTree = tree;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, kTplKpObjVlastnostiForm));
        auto* form = new CKpObjVlastnostiForm;
        frame->resize(720, 760);
        frame->show();
        if (!document->OpenFormView(form, frame.get(), std::make_unique<CRsKpObj>()))
            return nullptr;
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1-%2.png"_s.arg(kTplKpObjVlastnostiForm).arg(tree->GetCurrentKey()));
        return form;
    }
    // Asks whether the control would be visible if its window were, so a hidden group above it
    // counts but the window's own state does not. A control that does not exist counts as not
    // shown.
    static bool Shown(CZyrRecordView* form, int id)
    {
        QWidget* control = form->GetControl(id);
        return control && control->isVisibleTo(form->GetViewWidget()->window());
    }
};

TEST_P(KpObjTreeTest, TheDocumentShowsItsLabelledChaptersTwoLevelsOpen)
{
    CKpObjTree* tree = Open(50, 30, m_nOwnNode);
    ASSERT_NE(tree, nullptr) << Boxes().toStdString();
    // The labels follow the stored rows. Chapter 62 has JeNazSkryt 'A' and type 12, so it reads
    // (Ohrožení) (12); chapter 61 has type 0 and shows no number, but its comment text 81 adds
    // (komentář). The root adds the version and the extension of file 5.
    EXPECT_EQ(Items(tree),
              (QStringList{u"Krizový plán, verze: 1.00, *.pdf#3"_s, u"  Úvod (komentář)...#4"_s,
                           u"  (Ohrožení) (12)#4"_s, u"    Obrázky (27) *.doc#14"_s, u"      Detail*...#4"_s}));
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(root->child(1)->isExpanded());
    // The third level is closed although its child Detail is already in the list above: the items
    // are loaded, just not opened.
    EXPECT_FALSE(root->child(1)->child(0)->isExpanded());
    // The command depends on the document's own file: document 50 has one, document 51 below has
    // none.
    EXPECT_TRUE(tree->IsCommandEnabled(kCmdShowPdf));

    CKpObjTree* second = Open(51, 31, m_nOwnNode);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Items(second), (QStringList{u"Havarijní plán, verze: 2.0#3"_s, u"  Část A#4"_s}));
    EXPECT_FALSE(second->IsCommandEnabled(kCmdShowPdf));
}

TEST_P(KpObjTreeTest, ChaptersAreAddedWithTheDocumentAndItsProcessorDeletedWithTheirSubtreeAndMoved)
{
    CKpObjTree* tree = Open(50, 30, m_nOwnNode);
    ASSERT_NE(tree, nullptr) << Boxes().toStdString();
    Select(tree, 62);
    // A new chapter starts as an open label editor; nothing is expected in the table until Return
    // confirms the name.
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdNew));
    ASSERT_NE(tree->GetLabelEditor(), nullptr);
    tree->GetLabelEditor()->setText(u"Nová kapitola"_s);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tree->GetLabelEditor(), &press);
    // Expected is a child of the selected chapter 62 with document and processor filled in. Its
    // order is 2 because chapter 63 already holds order 1. Rows gives each record as its fields
    // joined by '|'.
    EXPECT_EQ(Rows(u"SELECT nKp, nZpr, nKpObjVys, PorKpObj FROM KpObj WHERE NazKpObj = 'Nová kapitola'"_s),
              QStringList{u"50|30|62|2"_s})
        << Boxes().toStdString();

    // Moving the first chapter down swaps the orders of the two top chapters.
    Select(tree, 61);
    ASSERT_TRUE(tree->IsCommandEnabled(kCmdTreeMoveDown));
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdTreeMoveDown));
    EXPECT_EQ(Rows(u"SELECT nKpObj, PorKpObj FROM KpObj WHERE nKpObjVys = 60 ORDER BY nKpObj"_s),
              (QStringList{u"61|2"_s, u"62|1"_s}));
    // One level down puts it under its new upper neighbour, after that one's children.
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdTreeLevelDown));
    // After the swap chapter 62 is the upper neighbour. It already has 63 and the new chapter with
    // orders 1 and 2, so chapter 61 gets 3.
    EXPECT_EQ(Rows(u"SELECT nKpObjVys, PorKpObj FROM KpObj WHERE nKpObj = 61"_s), QStringList{u"62|3"_s});
    // Brings chapter 61 back under the root. This has to come before the delete below, which would
    // otherwise take it along with the subtree of 62.
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdTreeLevelUp));
    EXPECT_EQ(Rows(u"SELECT nKpObjVys FROM KpObj WHERE nKpObj = 61"_s), QStringList{u"60"_s});

    // Clears earlier texts so that the comparison sees the delete question alone, and sets the
    // answer that the box will give.
    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    Select(tree, 62);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdDelete));
    EXPECT_EQ(Boxes(), u"Přejete si opravdu celý záznam vymazat?"_s);
    // The delete takes 62, 63 and 64 and the chapter added above; the root and chapter 61 remain.
    // Their data links 90 to 92 must be gone as well.
    EXPECT_EQ(Rows(u"SELECT nKpObj FROM KpObj WHERE nKp = 50 ORDER BY nKpObj"_s), (QStringList{u"60"_s, u"61"_s}));
    EXPECT_EQ(Rows(u"SELECT nKpData FROM KpData WHERE nKpData < 93"_s), QStringList{});
}

// A processor deleted elsewhere with its documents: the open tree drops their chapters on the periodic refresh, and a
// refresh that finds nothing changed keeps the tree as it is.
TEST_P(KpObjTreeTest, AnOpenTreeDropsTheChaptersDeletedElsewhereOnThePeriodicRefresh)
{
    CKpObjTree* tree = Open(50, 30, m_nOwnNode);
    ASSERT_NE(tree, nullptr) << Boxes().toStdString();
    const QStringList shown = Items(tree);
    ASSERT_EQ(shown.size(), 5);
    // Selects a chapter other than the root, so that a needless reload would show itself as a lost
    // selection.
    Select(tree, 63);
    ZyrSendCommand(tree, kCmdPeriodic);
    EXPECT_EQ(Items(tree), shown);
    EXPECT_EQ(tree->GetCurrentKey(), 63) << "nothing changed, nothing read again";

    // Deletes through a separate recordset and not through the tree, so the tree gets no notice
    // and can learn of it only by the periodic command.
    CRsZpr processor;
    processor.InitializeWithoutLookups();
    processor.SetKeyFilter(30);
    ASSERT_TRUE(processor.Open() && !processor.IsEOF());
    // Must be set before DeleteRecord, so that the documents and chapters of processor 30 go with
    // it.
    processor.SetDeleteDependants(true);
    processor.DeleteRecord();
    // Makes sure the chapters are really gone from the table; otherwise the empty tree below would
    // prove nothing.
    ASSERT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE nKp = 50"_s), QStringList{u"0"_s});
    ZyrSendCommand(tree, kCmdPeriodic);
    EXPECT_EQ(Items(tree), QStringList{});
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdDetail)) << "no deleted chapter is left to open";
}

TEST_P(KpObjTreeTest, AnotherNodesDocumentOnlyCopiesToMemory)
{
    // Fills the memory first, so that the disabled paste below is due to the node and not to an
    // empty memory.
    Param().SetMemoryKpObj(61);
    CKpObjTree* tree = Open(52, 32, m_nOtherNode);
    ASSERT_NE(tree, nullptr) << Boxes().toStdString();
    Select(tree, 76);
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdNew));
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdDelete));
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdAddFromStored));
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdProcessorToChapters));
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdDeleteDataLinks));
    EXPECT_TRUE(tree->IsCommandEnabled(kCmdStoreRecord));
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdStoreRecord));
    // Storing replaces the 61 set at the start, so the memory holds one chapter at a time.
    EXPECT_EQ(Param().GetMemoryKpObj(), 76);

    // The memory does not belong to one tree: chapter 76, stored in the other node's tree, can be
    // added here in the own node.
    CKpObjTree* own = Open(50, 30, m_nOwnNode);
    ASSERT_NE(own, nullptr);
    Select(own, 61);
    EXPECT_TRUE(own->IsCommandEnabled(kCmdAddFromStored));
    EXPECT_TRUE(own->IsCommandEnabled(kCmdNew));
    EXPECT_TRUE(own->IsCommandEnabled(kCmdDelete));
}

TEST_P(KpObjTreeTest, ASubtreeIsCopiedWithTextsFileLinksAndOverviewRowsIntoAnyDocumentOrNotAtAll)
{
    // Counts the five tables a copy may write to. The condition on Kp only makes the query give a
    // single row.
    const QString counts = u"SELECT (SELECT COUNT(*) FROM KpObj), (SELECT COUNT(*) FROM KpData), "
                           "(SELECT COUNT(*) FROM KpTab), (SELECT COUNT(*) FROM Doc), (SELECT COUNT(*) FROM Soub) "
                           "FROM Kp WHERE nKp = 50"_s;
    ASSERT_EQ(Rows(counts), QStringList{u"9|5|2|3|2"_s});
    CKpObjTree* tree = Open(51, 31, m_nOwnNode);
    ASSERT_NE(tree, nullptr) << Boxes().toStdString();
    // Chapter 62 brings the whole range: three chapters, three data links, an overview row, one
    // text and one file.
    Param().SetMemoryKpObj(62);
    Select(tree, 70);
    ASSERT_TRUE(tree->IsCommandEnabled(kCmdAddFromStored));

    // A fault in the third row leaves nothing of the copy.
    Exec(u"CREATE UNIQUE INDEX KpObjFault ON KpObj (NazKpObj) WHERE NazKpObj = 'Detail'"_s);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdAddFromStored));
    EXPECT_EQ(Rows(counts), QStringList{u"9|5|2|3|2"_s}) << Boxes().toStdString();
    EXPECT_FALSE(m_boxes.m_texts.isEmpty());
    // The fault has to go before the same command is sent again, now expected to succeed.
    Exec(u"DROP INDEX KpObjFault"_s);

    // Into another processor's document: the copies take its processor; only the top copy a new order.
    m_boxes.m_texts.clear();
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdAddFromStored));
    // The copy of 62 to 64 adds 3 chapters, 3 links, 1 overview row, 1 text and 1 file: 9+3, 5+3,
    // 2+1, 3+1, 2+1.
    EXPECT_EQ(Rows(counts), QStringList{u"12|8|3|4|3"_s}) << Boxes().toStdString();
    // New keys lie above 76, the highest one in SetUp. The top copy gets order 2 behind chapter
    // 71, while the two below keep the order 1 of their sources and hang on the copied parents.
    EXPECT_EQ(Rows(u"SELECT o.NazKpObj, o.nZpr, o.PorKpObj, p.NazKpObj FROM KpObj o JOIN KpObj p ON "
                   "p.nKpObj = o.nKpObjVys WHERE o.nKp = 51 AND o.nKpObj > 76 ORDER BY o.nKpObj"_s),
              (QStringList{u"Ohrožení|31|2|Havarijní plán"_s, u"Obrázky|31|1|Ohrožení"_s, u"Detail|31|1|Obrázky"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData d JOIN KpObj o ON o.nKpObj = d.nKpObj WHERE o.nKp = 51 AND "
                   "o.NazKpObj = 'Obrázky'"_s),
              QStringList{u"2"_s});
    // The copied chapter points at a file row of its own and not at row 6, so deleting one
    // chapter's file leaves the other's alone. The text after the chapter is checked in the same
    // way against row 82.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE nKp = 51 AND nSoub IS NOT NULL AND nSoub <> 6"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(
        Rows(u"SELECT COUNT(*) FROM KpObj WHERE nKp = 51 AND nDocPopKpObZa IS NOT NULL AND nDocPopKpObZa <> 82"_s),
        QStringList{u"1"_s});
    // The open tree shows the copy at once, with the same label as its source.
    EXPECT_TRUE(Items(tree).contains(u"  (Ohrožení) (12)#4"_s)) << Items(tree).join(u'|').toStdString();

    // Into its own document, below one of its chapters: the chapters keep their processor.
    CKpObjTree* same = Open(50, 30, m_nOwnNode);
    ASSERT_NE(same, nullptr);
    Select(same, 61);
    // The memory still holds chapter 62, as adding does not empty it. Chapter 61 has no children,
    // so the copy gets order 1.
    ASSERT_TRUE(ZyrSendCommand(same, kCmdAddFromStored));
    EXPECT_EQ(Rows(u"SELECT NazKpObj, nZpr, PorKpObj FROM KpObj WHERE nKpObjVys = 61"_s),
              QStringList{u"Ohrožení|30|1"_s})
        << Boxes().toStdString();
    // The second copy adds the same amounts again, 3, 3, 1, 1 and 1, on top of 12|8|3|4|3.
    EXPECT_EQ(Rows(counts), QStringList{u"15|11|4|5|4"_s});
}

TEST_P(KpObjTreeTest, AChapterCopiedIntoItsOwnDescendantIsCopiedOnce)
{
    CKpObjTree* tree = Open(50, 30, m_nOwnNode);
    ASSERT_NE(tree, nullptr);
    // Chapter 62 is copied under 64, which lies inside its own subtree. If the copy read its new
    // rows as part of the source, it would feed on itself; 5 + 3 = 8 chapters shows that just the
    // original three were taken.
    Param().SetMemoryKpObj(62);
    Select(tree, 64);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdAddFromStored));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE nKp = 50"_s), QStringList{u"8"_s}) << Boxes().toStdString();
}

TEST_P(KpObjTreeTest, AMeasureChapterTakesOneLinkToTheTargetEventOnlyIntoASolversDocument)
{
    const QString own = QString::number(m_nOwnNode);
    Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes) VALUES (40, 'G-R-40', %1, 'Štáb')"_s.arg(own));
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, nRes) VALUES "
         "(97, 'G-AP-97', %1, 'R1', 'Povodeň', 40), (98, 'G-AP-98', %1, 'R2', 'Požár', 40)"_s.arg(own));
    // Ties each solution to an event: 97 to event 5 and document 53, 98 to event 6 and document
    // 54. That is the way from a solver's document to its target solution.
    Exec(
        u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj) VALUES (5, 'G-U-5', %1, 97), (6, 'G-U-6', %1, 98)"_s.arg(own));
    Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nRes, nUdal, NazKp, IdeVerKp) VALUES "
         "(53, 'G-K-53', %1, 40, 5, 'Povodeň', '1.00'), (54, 'G-K-54', %1, 40, 6, 'Požár', '1.00')"_s.arg(own));
    // Chapter 78 has type 15 and carries two links, both to solution 97, so that copying them one
    // by one would give a different count from the single link expected.
    Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, WbsKpObj) "
         "VALUES (77, 'G-KO-77', %1, 53, NULL, NULL, 'Povodeň', 201, 'G-KO-77'), "
         "(78, 'G-KO-78', %1, 53, 77, 1, 'Opatření', 15, 'G-KO-77.00001'), "
         "(79, 'G-KO-79', %1, 54, NULL, NULL, 'Požár', 201, 'G-KO-79')"_s.arg(own));
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nAnPrj) VALUES "
         "(88, 'G-KD-88', %1, 78, 1, 97), (89, 'G-KD-89', %1, 78, 2, 97)"_s.arg(own));
    Param().SetMemoryKpObj(78);
    // The %1 is filled in by each later call; arg returns a new string and leaves this one as it
    // is.
    const QString links = u"SELECT d.nAnPrj FROM KpData d JOIN KpObj o ON o.nKpObj = d.nKpObj WHERE o.nKp = %1 AND "
                          "o.NazKpObj = 'Opatření'"_s;
    // Document 51 has a processor and no event, so the chapter arrives but its measure links do
    // not.
    CKpObjTree* processor = Open(51, 31, m_nOwnNode);
    ASSERT_NE(processor, nullptr);
    Select(processor, 70);
    ASSERT_TRUE(ZyrSendCommand(processor, kCmdAddFromStored));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE nKp = 51 AND NazKpObj = 'Opatření'"_s), QStringList{u"1"_s})
        << Boxes().toStdString();
    EXPECT_EQ(Rows(links.arg(51)), QStringList{});

    // Opened for solver 40 and solution 98, without a processor. The copy ends up with one link to
    // 98, the event of the target, in place of the two links to 97.
    CKpObjTree* solver = Open(54, 0, m_nOwnNode, 40, 98);
    ASSERT_NE(solver, nullptr);
    Select(solver, 79);
    ASSERT_TRUE(ZyrSendCommand(solver, kCmdAddFromStored));
    EXPECT_EQ(Rows(links.arg(54)), QStringList{u"98"_s}) << Boxes().toStdString();
}

TEST_P(KpObjTreeTest, AnotherNodesChapterIsCopiedUnderItsNodesNameWithItsOverviewRowsButNoLinks)
{
    CKpObjTree* tree = Open(50, 30, m_nOwnNode);
    ASSERT_NE(tree, nullptr);
    // Chapter 76 has one data link and one overview row, so the two counts at the end tell apart
    // what is copied and what is left behind.
    Param().SetMemoryKpObj(76);
    Select(tree, 61);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdAddFromStored));
    const QStringList copied = Rows(u"SELECT nKpObj, NazKpObj, nUzlu FROM KpObj WHERE nKpObjVys = 61"_s);
    // Guards the access to copied[0] and shows that the chapter was copied exactly once.
    ASSERT_EQ(copied.size(), 1) << Boxes().toStdString();
    const QStringList fields = copied[0].split(u'|');
    // The added node name tells the user where the chapter came from, while nUzlu becomes the own
    // node, so the copy can be edited here.
    EXPECT_EQ(fields[1], u"Cizí kapitola (Uzel: '%1')"_s.arg(Param().GetNodeName(m_nOtherNode)));
    EXPECT_EQ(fields[2], QString::number(m_nOwnNode));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(fields[0])), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpTab WHERE nKpObj = %1"_s.arg(fields[0])), QStringList{u"1"_s});
}

TEST_P(KpObjTreeTest, TheProcessorAndTheLinksCommandsChangeWhatTheySayAndOnlyInTheOwnNode)
{
    // Gives one chapter a processor other than the document's; without it the command below would
    // have nothing to change.
    Exec(u"UPDATE KpObj SET nZpr = 31, nObr = NULL WHERE nKpObj = 62"_s);
    CKpObjTree* tree = Open(50, 30, m_nOwnNode);
    ASSERT_NE(tree, nullptr);
    m_boxes.m_answer = EZyrAnswer::Yes;
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdProcessorToChapters));
    EXPECT_EQ(Boxes(), u"Přejete si nastavit jako zpracovatele na všech kapitolách dokumentu\nzpracovatele z hlavičky "
                       "dokumentu ?'"_s);
    // DISTINCT with the single value 30 means that no chapter of the document, the root included,
    // kept another processor. Chapter 71 of document 51 must stay at 31.
    EXPECT_EQ(Rows(u"SELECT DISTINCT nZpr FROM KpObj WHERE nKp = 50"_s), QStringList{u"30"_s});
    EXPECT_EQ(Rows(u"SELECT nZpr FROM KpObj WHERE nKpObj = 71"_s), QStringList{u"31"_s});

    m_boxes.m_texts.clear();
    // Taken as a starting value, since the deletion log may already hold rows.
    const QStringList logBefore = Rows(u"SELECT COUNT(*) FROM ZyrDel"_s);
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdDeleteDataLinks));
    EXPECT_EQ(Boxes(), u"Přejete si odstranit všechny vazby na datové údaje ?'"_s);
    EXPECT_EQ(Rows(u"SELECT nKpData FROM KpData ORDER BY nKpData"_s), (QStringList{u"93"_s, u"94"_s}));
    EXPECT_EQ(Rows(u"SELECT nKpTab FROM KpTab"_s), QStringList{u"96"_s});
    // One log entry for each deleted row: the links 90, 91 and 92 and the overview row 95. The
    // chapters themselves stay.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel"_s), QStringList{QString::number(logBefore.value(0).toInt() + 4)});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE nKp = 50"_s), QStringList{u"5"_s});

    // Answered No, nothing changes; another node's document is refused row by row.
    m_boxes.m_answer = EZyrAnswer::No;
    // Runs the transaction directly, without a tree, so its own questions and refusals are tested
    // and not just the enabling of the command.
    CTrKpSetZpr no(51, 30, nullptr);
    EXPECT_FALSE(no.Execute());
    EXPECT_EQ(Rows(u"SELECT nZpr FROM KpObj WHERE nKpObj = 71"_s), QStringList{u"31"_s});
    m_boxes.m_answer = EZyrAnswer::Yes;
    m_boxes.m_texts.clear();
    // The question is answered Yes here, so the refusal comes from the node that owns document 52.
    CTrKpSetZpr foreign(52, 30, nullptr);
    EXPECT_FALSE(foreign.Execute());
    EXPECT_TRUE(Boxes().contains(u"Vybraný záznam nelze uložit, protože patří cizímu uzlu!"_s))
        << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT DISTINCT nZpr FROM KpObj WHERE nKp = 52"_s), QStringList{u"32"_s});
    CTrKpDeleteData foreignLinks(52, nullptr);
    EXPECT_FALSE(foreignLinks.Execute());
    EXPECT_EQ(Rows(u"SELECT nKpData FROM KpData WHERE nKpObj = 76"_s), QStringList{u"94"_s});
    m_boxes.m_texts.clear();
    // Processor 0 marks a document that has a solver. The exact text shows that it is refused
    // before the question is asked.
    CTrKpSetZpr solverDocument(51, 0, nullptr);
    EXPECT_FALSE(solverDocument.Execute());
    EXPECT_EQ(Boxes(), u"Zpracovatele nelze měnit na dokumentu s řešitelem !"_s);
}

TEST_P(KpObjTreeTest, AnEventSolutionGetsItsDocumentOnceInTheOwnNodeAndNoneInAnother)
{
    const QString own = QString::number(m_nOwnNode);
    Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes) VALUES (40, 'G-R-40', %1, 'Štáb')"_s.arg(own));
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, nRes) VALUES "
         "(97, 'G-AP-97', %1, 'R1', 'Povodeň', 40), (98, 'G-AP-98', %1, 'R2', 'Požár', 40)"_s.arg(own));
    // Joins document, event and root chapter of a solution, so one result row means exactly one of
    // each was made.
    const QString created = u"SELECT k.NazKp, k.IdeVerKp, k.nRes, o.NazKpObj, o.nKpObjVys FROM Kp k JOIN Udal u ON "
                            "u.nUdal = k.nUdal JOIN KpObj o ON o.nKp = k.nKp WHERE u.nAnPrj = %1"_s;
    // The first round has no event or document for solution 97 and creates them; the second must
    // find and reuse them. A second document would show as a second row.
    for (int round = 0; round < 2; ++round) {
        CKpObjTree* tree = Open(0, 0, m_nOwnNode, 40, 97);
        ASSERT_NE(tree, nullptr) << Boxes().toStdString();
        EXPECT_EQ(Items(tree), QStringList{u"Povodeň#3"_s}) << round;
        EXPECT_EQ(Rows(created.arg(97)), QStringList{u"Povodeň|1.00|40|Povodeň|<NULL>"_s}) << round;
    }
    // Checked after both rounds: creating and finding the document ask and report nothing.
    EXPECT_EQ(Boxes(), QString());

    EXPECT_EQ(Open(0, 0, m_nOtherNode, 40, 98), nullptr);
    EXPECT_EQ(Boxes(), u"V cizím uzlu nebyl nalezen dokument mimořádné události !"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Udal WHERE nAnPrj = 98"_s), QStringList{u"0"_s});
    m_boxes.m_texts.clear();
    // An event record of the solution without a document: another node still writes nothing.
    Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj) VALUES (99, 'G-U-99', %1, 98)"_s.arg(m_nOtherNode));
    EXPECT_EQ(Open(0, 0, m_nOtherNode, 40, 98), nullptr);
    EXPECT_EQ(Boxes(), u"V cizím uzlu nebyl nalezen dokument mimořádné události !"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Kp WHERE nUdal = 99"_s), QStringList{u"0"_s});
}

TEST_P(KpObjTreeTest, ThePropertiesShowTheDocumentAloneOnItsItemAndBothPartsOnAChapter)
{
    // Makes the chapter's processor differ from the document's, so that the form can be seen to
    // show the right one in each part.
    Exec(u"UPDATE KpObj SET nZpr = 31 WHERE nKpObj = 62"_s);
    CKpObjTree* tree = Open(50, 30, m_nOwnNode);
    ASSERT_NE(tree, nullptr);
    // Item 60 is the root and stands for the document, so the chapter and Word groups are hidden
    // and it cannot be deleted from here.
    Select(tree, 60);
    CKpObjVlastnostiForm* document = OpenProperties(tree);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(Shown(document, kDocumentGroup));
    EXPECT_FALSE(Shown(document, kChapterGroup));
    EXPECT_FALSE(Shown(document, kWordGroup));
    EXPECT_TRUE(Shown(document, kIdeVerKp));
    EXPECT_FALSE(Shown(document, kNazRes));
    // The name is put together from the processor and its organisation, here processor 30 and
    // organisation 10.
    EXPECT_EQ(ZyrGetWindowText(document->GetControl(kNazZpr)), u"Odbor A, Krajský úřad"_s);
    EXPECT_EQ(ZyrGetWindowText(document->GetControl(kNazKp)), u"Krizový plán"_s);
    // The stored file is shown and, in the own node, removed; no second one is inserted.
    EXPECT_TRUE(Shown(document, kShowPdf));
    EXPECT_TRUE(Shown(document, kRemovePdf));
    EXPECT_FALSE(Shown(document, kInsertPdf));
    EXPECT_FALSE(document->IsCommandEnabled(kCmdDelete));

    Select(tree, 62);
    CKpObjVlastnostiForm* chapter = OpenProperties(tree);
    ASSERT_NE(chapter, nullptr);
    EXPECT_TRUE(Shown(chapter, kChapterGroup));
    EXPECT_TRUE(Shown(chapter, kWordGroup));
    EXPECT_TRUE(Shown(chapter, kChangeProcessor));
    EXPECT_EQ(ZyrGetWindowText(chapter->GetControl(kNazOrgZprKpObj)), u"Odbor B, Krajský úřad"_s);
    EXPECT_TRUE(chapter->IsCommandEnabled(kCmdDelete));
    // Answers No first: the command must ask before it writes, and the stored 31 has to survive.
    m_boxes.m_answer = EZyrAnswer::No;
    ASSERT_TRUE(ZyrSendCommand(chapter, kChangeProcessor));
    EXPECT_EQ(Rows(u"SELECT nZpr FROM KpObj WHERE nKpObj = 62"_s), QStringList{u"31"_s});
    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    ASSERT_TRUE(ZyrSendCommand(chapter, kChangeProcessor));
    EXPECT_EQ(Boxes(), u"Přejete si jako zpracovatele kapitoly nastavit zpracovatele dokumentu ?"_s);
    EXPECT_EQ(Rows(u"SELECT nZpr FROM KpObj WHERE nKpObj = 62"_s), QStringList{u"30"_s});
    // The open form shows the new processor without being opened again.
    EXPECT_EQ(ZyrGetWindowText(chapter->GetControl(kNazOrgZprKpObj)), u"Odbor A, Krajský úřad"_s);

    // A table width outside 1 to 999 is refused.
    ASSERT_TRUE(ZyrSendCommand(chapter, kCmdBeginEdit));
    // 1000 is the first value above the range, so it tests the upper limit itself.
    ZyrSetWindowText(chapter->GetControl(kTabSirka), u"1000"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(chapter, kCmdSave);
    EXPECT_NE(Rows(u"SELECT TabSirka FROM KpObj WHERE nKpObj = 62"_s), QStringList{u"1000"_s});
    EXPECT_FALSE(m_boxes.m_texts.isEmpty());
}

TEST_P(KpObjTreeTest, APdfIsInsertedRemovedAndAnEventDocumentShowsItsSolver)
{
    CKpObjTree* tree = Open(51, 31, m_nOwnNode);
    ASSERT_NE(tree, nullptr);
    // Chapter 71 is selected, yet the file is stored with its document, as the query on Kp below
    // shows.
    Select(tree, 71);
    CKpObjVlastnostiForm* form = OpenProperties(tree);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(form, kInsertPdf));
    EXPECT_FALSE(Shown(form, kShowPdf));
    QTemporaryDir folder;
    // The name has an accented letter and an upper-case extension, which the insert has to accept.
    const QString path = folder.filePath(u"Plán.PDF"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 plan");
    // Closing writes the buffered bytes to disk; before that InsertPdf could read an empty or
    // shorter file.
    file.close();
    CCommandRecorder main;
    // The recorder stands in for the main window and keeps the commands sent to it. It is a local
    // object, so the pointer is set back to null before the function ends.
    m_shell.m_pMainWindow = &main;
    form->InsertPdf(path);
    // The stored length must equal the 13 bytes written above: 8 for %PDF-1.4, a space and 4 for
    // plan.
    EXPECT_EQ(Rows(u"SELECT s.DelkaSoub FROM Kp k JOIN Soub s ON s.nSoub = k.nSoub WHERE k.nKp = 51"_s),
              QStringList{u"13"_s})
        << Boxes().toStdString();
    EXPECT_EQ(main.m_commands, QStringList{u"%1:0"_s.arg(kCmdRefresh)}) << "the main tree shows the file";
    EXPECT_TRUE(Shown(form, kShowPdf));
    EXPECT_FALSE(Shown(form, kInsertPdf));
    // The gSoub is read before the removal, because afterwards the document no longer points at
    // the file and the row could not be found that way.
    const QStringList stored = Rows(u"SELECT s.gSoub FROM Kp k JOIN Soub s ON s.nSoub = k.nSoub WHERE k.nKp = 51"_s);
    ASSERT_EQ(stored.size(), 1);
    form->RemovePdf(true);
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Kp WHERE nKp = 51"_s), QStringList{u"<NULL>"_s}) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT gSoub FROM Soub WHERE gSoub = '%1'"_s.arg(stored[0])), QStringList{})
        << "the removed file keeps no row";
    EXPECT_EQ(Rows(u"SELECT NazTabulky FROM ZyrDel WHERE gDel = '%1'"_s.arg(stored[0])), QStringList{u"Soub"_s})
        << "the other nodes delete it too";
    EXPECT_EQ(main.m_commands.size(), 2) << "and then shows it without";
    m_shell.m_pMainWindow = nullptr;
    EXPECT_TRUE(Shown(form, kInsertPdf));

    // An emergency event's document names its solver and has no version, state or folder.
    m_frames.clear();
    Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (40, 'G-R-40', %1, 10, 'Štáb')"_s.arg(m_nOwnNode));
    // Turns document 51 into a solver's document: no processor, solver 40 instead. It is then
    // opened with processor 0 and that solver.
    Exec(u"UPDATE Kp SET nZpr = NULL, nRes = 40 WHERE nKp = 51"_s);
    CKpObjTree* event = Open(51, 0, m_nOwnNode, 40);
    ASSERT_NE(event, nullptr);
    Select(event, 71);
    CKpObjVlastnostiForm* solver = OpenProperties(event, 40);
    ASSERT_NE(solver, nullptr);
    EXPECT_TRUE(Shown(solver, kNazRes));
    EXPECT_FALSE(Shown(solver, kNazZpr));
    EXPECT_EQ(ZyrGetWindowText(solver->GetControl(kNazRes)), u"Štáb, Krajský úřad"_s);
    for (const int hidden :
         {kIdeVerKp, kDatPlatOd, kKodStavuKp, kDatAkt, kSlozkaUziv, kNazSoub, kNazOrgZprKpObj, kChangeProcessor})
        EXPECT_FALSE(Shown(solver, hidden)) << hidden;
    // The chapter part is still there for a solver's document; just the processor fields in it are
    // hidden.
    EXPECT_TRUE(Shown(solver, kNazKpObj));
}

// Typing into the document's properties moves no row: the row of the pdf commands stays shown, so the user's next
// click lands on the field it aimed at, on a document without a file and on one with it.
TEST_P(KpObjTreeTest, TypingIntoThePropertiesMovesNoRow)
{
    struct Case
    {
        const char* file;
        // The button expected for the case: insert without a file, show with one. It is also among
        // the controls whose places are compared.
        int pdfButton;
    };
    const Case cases[] = {{nullptr, kInsertPdf}, {"%PDF-1.4 plan", kShowPdf}};
    QTemporaryDir folder;
    CCommandRecorder main;
    m_shell.m_pMainWindow = &main;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdfButton);
        // Closes the views of the previous case, so each case starts with a freshly read document.
        m_frames.clear();
        CKpObjTree* tree = Open(51, 31, m_nOwnNode);
        ASSERT_NE(tree, nullptr);
        Select(tree, 71);
        CKpObjVlastnostiForm* form = OpenProperties(tree);
        ASSERT_NE(form, nullptr);
        if (c.file) {
            QFile file(folder.filePath(u"Plán.pdf"_s));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
            file.close();
            form->InsertPdf(file.fileName());
        }
        ASSERT_TRUE(Shown(form, c.pdfButton));
        // Collects the position of each control in window coordinates. A row that appears or
        // vanishes further up would shift the ones below and change the texts.
        const auto places = [&] {
            QStringList rects;
            for (const int id : {kNazKp, c.pdfButton, kPoznSoub, kIdeVerKp, kDatPlatOd, kKodStavuKp, kDatAkt}) {
                const QWidget* control = form->GetControl(id);
                const QPoint at = control->mapTo(form->GetViewWidget()->window(), QPoint());
                rects << u"%1 at %2,%3"_s.arg(id).arg(at.x()).arg(at.y());
            }
            return rects;
        };
        const QStringList before = places();
        // Types as a user would, instead of setting the text, so that the form goes into editing
        // by itself.
        UserTypes(form, kPoznSoub, u"Příloha"_s);
        QApplication::processEvents();
        // Without this check the comparison of places could pass just because the typing never
        // arrived.
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse) << "the typing began no edit";
        EXPECT_TRUE(Shown(form, c.pdfButton));
        EXPECT_EQ(places(), before);
        // Leaves the edit before the frame is closed in the next round, and nothing typed is
        // stored.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
    m_shell.m_pMainWindow = nullptr;
}

// Each required field of the properties left empty: the save is refused by the field's name and writes nothing.
TEST_P(KpObjTreeTest, ThePropertiesRefuseAnEmptyRequiredFieldByItsName)
{
    struct Case
    {
        int control;
        QString message;
    };
    // The first two fields belong to the document and the third to the chapter, so both tables
    // behind the form are covered.
    const Case cases[] = {
        {kNazKp, u"Pole \"Název dokumentu\" není vyplněné !"_s},
        {kIdeVerKp, u"Pole \"Verze dokumentu krizového plánování\" není vyplněné !"_s},
        {kNazKpObj, u"Pole \"Název kapitoly\" není vyplněné !"_s},
    };
    CKpObjTree* tree = Open(50, 30, m_nOwnNode);
    ASSERT_NE(tree, nullptr);
    // A chapter has to be selected: on the root item the chapter group, and with it the chapter's
    // name, would be hidden.
    Select(tree, 62);
    CKpObjVlastnostiForm* form = OpenProperties(tree);
    ASSERT_NE(form, nullptr);
    // Reads the three required fields together, so that a save that wrote just one of the two
    // tables would also be noticed.
    const QString stored = u"SELECT k.NazKp, k.IdeVerKp, o.NazKpObj FROM KpObj o JOIN Kp k ON k.nKp = o.nKp "
                           "WHERE o.nKpObj = 62"_s;
    const QStringList before = Rows(stored);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        ZyrSetWindowText(form->GetControl(c.control), QString());
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        // Compares the whole list of texts, so exactly one message is allowed for one empty field.
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
        EXPECT_EQ(Rows(stored), before);
        // Cancelling brings the emptied field back; otherwise the next case would start with two
        // empty fields and might be refused for the wrong one.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// Supplies the parameters for all the TEST_P cases of this class; a test added above is picked up
// without a change here.
ZYR_INSTANTIATE_DATABASE_TESTS(KpObjTreeTest);

} // namespace ZYR_UNITY_ID
} // namespace
