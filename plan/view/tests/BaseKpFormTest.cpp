/*
 * Runs a small chapter form against seeded database rows and checks the tree beside it, the
 * processor stored on saving and the views its commands open. Each database test sets the current
 * node, opens the form through OpenChapterForm with a filter on the chapter numbers, and then
 * drives it by commands, as a user would. The expected values follow from the rows inserted in
 * SetUp, so a changed row there changes several tests. The label test at the end needs no database
 * and builds its record in memory.
 */
#include "plan/view/BaseKpForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "plan/RsKpObj.h"
#include "plan/view/KpTreeView.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QApplication>
#include <tuple>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A chapter form with the chapter tree in its group box and the chapter's name below.
class CKapitolaForm : public CBaseKpForm
{
public:
    static constexpr int kTemplate = 9110;
    static constexpr int kCtrlName = 9311;

    CKapitolaForm() : CBaseKpForm(kTemplate)
    {
        // The tree has no column, so only the name edit is tied to a field of the record; the tree
        // gets into the box through the group id, which must match the one declared below.
        SetLayout({{.id = kCtrlKpTree, .field = KpTreePlace, .group = kCtrlChapterGroup},
                   {.id = kCtrlName, .field = ZyrEditField, .column = u"NazKpObj"_s, .label = u"Název kapitoly"_s}},
                  {{.id = kCtrlChapterGroup, .caption = u"Kapitola"_s}});
    }
};

// The chapters of document 7: "Krizový plán" (its root), "Úvod" under it and "Ohrožení" under
// that one, with a text before its data part; and the root of document 8.
class BaseKpFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base class only leaves the base SetUp, so it has to be
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The processors the chapters and the form name.
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (3, 'o3', 'Úřad', %1)"_s.arg(m_nOwnNode));
        // One arg call fills both places, as QString::arg replaces every occurrence of the
        // lowest-numbered marker.
        Db().ExecuteSQL(u"INSERT INTO Zpr (nZpr, gZpr, nOrg, NazZpr, nUzlu) VALUES (5, 'z5', 3, 'Odbor A', %1), "
                        "(9, 'z9', 3, 'Odbor B', %1)"_s.arg(m_nOwnNode));
        // The first document of processor 9, the other of nobody, and the text the chapters refer to.
        Db().ExecuteSQL(
            u"INSERT INTO Kp (nKp, gKp, nZpr, NazKp, IdeVerKp, nUzlu) VALUES "
            "(7, 'k7', 9, 'Krizový plán', '1.0', %1), (8, 'k8', NULL, 'Jiný plán', '2.0', %1)"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Doc (nDoc, gDoc, NazDoc, nUzlu) VALUES (5, 'd5', 'Text', %1)"_s.arg(m_nOwnNode));
        // The values are the key, guid, parent, name, text, document, processor and node. Parents
        // stand before their children. Of these chapters only 21 has a processor of its own and
        // only 22 a text, which the tests below build on.
        const char* rows[] = {
            "(20, 'g20', NULL, 'Krizový plán', NULL, 7, NULL, %1)",
            "(21, 'g21', 20, 'Úvod', NULL, 7, 9, %1)",
            "(22, 'g22', 21, 'Ohrožení', 5, 7, NULL, %1)",
            "(23, 'g23', NULL, 'Jiný plán', NULL, 8, NULL, %1)",
        };
        for (const char* row : rows)
            Db().ExecuteSQL(u"INSERT INTO KpObj (nKpObj, gKpObj, nKpObjVys, NazKpObj, nDocPopKpOb, nKp, nZpr, nUzlu) "
                            "VALUES "_s +
                            QString::fromUtf8(row).arg(m_nOwnNode));
    }

    // The frame is kept in m_frames, so the returned form stays usable after this method ends,
    // until m_frames is cleared.
    CKapitolaForm* OpenChapterForm(const QString& filter)
    {
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        request.m_strFilter = filter;
        CZyrDocument* document =
            frame->AdoptDocument(std::make_unique<CZyrDocument>(request, CKapitolaForm::kTemplate));
        auto* form = new CKapitolaForm;
        frame->resize(480, 360);
        frame->show();
        // A fatal assertion is not possible here, because GoogleTest allows those only in
        // functions returning void.
        EXPECT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CRsKpObj>()));
        QApplication::processEvents();
        return form;
    }

    // The labels from the tree's top item down its first children, and the last one's image.
    static QStringList Path(const CKpTreeView* tree, int* lastImage = nullptr)
    {
        QStringList path;
        // With no top item, or with more than one, the path comes out empty, so comparing it also
        // checks that there is a single root.
        QTreeWidgetItem* item = tree->topLevelItemCount() == 1 ? tree->topLevelItem(0) : nullptr;
        for (; item; item = item->childCount() > 0 ? item->child(0) : nullptr) {
            path << item->text(0);
            if (item->childCount() > 0) {
                EXPECT_TRUE(item->isExpanded()) << item->text(0).toStdString();
            }
            // Overwritten at each level, so the deepest item's image remains; for an empty tree
            // the caller's value is left as it was.
            if (lastImage)
                *lastImage = CTreeCursor(item, const_cast<CKpTreeView*>(tree)).GetImage();
        }
        return path;
    }
};

TEST_P(BaseKpFormTest, TheTreeShowsWhereTheChapterLiesAndFollowsTheChapterShown)
{
    Param().SetCurNode(m_nOwnNode);
    CKapitolaForm* form = OpenChapterForm(u"nKpObj IN (21, 22)"_s);
    CKpTreeView* tree = form->GetKpTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(form->GetControl(kCtrlKpTree), tree);
    ASSERT_EQ(form->GetCurrentKey(), 21);
    EXPECT_EQ(form->GetCurKpObj(), 21);
    int image = -1;
    // The top item joins the names of processor 9, which belongs to document 7, and of its
    // organisation. Root chapter 20 gets no item of its own: chapter 21 hangs right under the
    // document.
    EXPECT_EQ(Path(tree, &image), (QStringList{u"Odbor B, Úřad"_s, u"Krizový plán, ver. 1.0"_s, u"Úvod"_s}));
    EXPECT_EQ(image, CKpTreeView::kImageChapter);
    EXPECT_EQ(CTreeCursor(tree->topLevelItem(0), tree).GetImage(), CKpTreeView::kImageProcessor);
    EXPECT_EQ(CTreeCursor(tree->topLevelItem(0)->child(0), tree).GetImage(), CKpTreeView::kImagePlan);
    EXPECT_EQ(tree->GetPlan(), 7);

    // Moving to chapter 22 must refill the tree one level deeper. That chapter has text 5, yet its
    // item carries no dots, unlike the label tested at the end.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdRecordNext));
    ASSERT_EQ(form->GetCurrentKey(), 22);
    EXPECT_EQ(form->GetCurKpObj(), 22);
    // The path shows the bare names.
    EXPECT_EQ(Path(tree), (QStringList{u"Odbor B, Úřad"_s, u"Krizový plán, ver. 1.0"_s, u"Úvod"_s, u"Ohrožení"_s}));
    QApplication::processEvents();
    // The picture is saved only when the environment variable names a folder; otherwise this step
    // is skipped.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/BaseKpForm.png"_s);

    // A chapter is edited in its form but added and deleted only in the document's tree.
    EXPECT_TRUE(form->IsCommandEnabled(kCmdBeginEdit));
    EXPECT_FALSE(form->IsCommandEnabled(kCmdNew));
    EXPECT_FALSE(form->IsCommandEnabled(kCmdDelete));
    // Without a master tree or list there is nothing whose properties could be shown.
    EXPECT_FALSE(form->IsCommandEnabled(CBaseKpForm::kCmdProperties));
}

// Document 8 has no processor, so the document itself is the top item, and its root chapter 23
// adds nothing below it. The number 99 belongs to no inserted row, and the tree made with it stays
// empty.
TEST_P(BaseKpFormTest, TheRootChapterShowsTheDocumentAloneAndAMissingChapterNothing)
{
    Param().SetCurNode(m_nOwnNode);
    CKapitolaForm* root = OpenChapterForm(u"nKpObj = 23"_s);
    EXPECT_EQ(Path(root->GetKpTree()), QStringList{u"Jiný plán, ver. 2.0"_s});
    CKpTreeView tree(99);
    tree.Refill();
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_P(BaseKpFormTest, AChapterSavedWithoutAProcessorGetsTheFormsProcessor)
{
    struct Case
    {
        const char* name;
        long chapter;
        long contextProcessor;
        QString saved;
    };
    // The order of precedence is the chapter's own processor, then the form's, then the
    // document's. Chapter 21 keeps 9 although the form offers 5; chapter 22 takes 5, or 9 from
    // document 7 when the form has 0.
    const Case cases[] = {
        {"no processor yet", 22, 5, u"5"_s},
        {"its own processor", 21, 5, u"9"_s},
        {"no processor in the form either: the document's", 22, 0, u"9"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The form of the case before holds no rows open.
        m_frames.clear();
        // The first case stores 5 in chapter 22, which would otherwise be taken for its own
        // processor in the third.
        Db().ExecuteSQL(u"UPDATE KpObj SET nZpr = NULL WHERE nKpObj = 22"_s);
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(c.contextProcessor);
        CKapitolaForm* form = OpenChapterForm(u"nKpObj = %1"_s.arg(c.chapter));
        // No field is edited between the two commands, so a changed processor can only come from
        // the saving itself.
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_EQ(Rows(u"SELECT nZpr FROM KpObj WHERE nKpObj = %1"_s.arg(c.chapter)), QStringList{c.saved});
    }
}

TEST_P(BaseKpFormTest, ChapterCommandsOpenTheirViewsForTheFormsChapter)
{
    struct Case
    {
        int command;
        int opened;
    };
    // The chapter list uses one id both as the command and as the template it opens.
    const Case cases[] = {
        {kCmdTextBefore, kTplPopKpObjPredForm},
        {kCmdTextAfter, kTplPopKpObjZaForm},
        {kCmdComment, kTplKpObjKomentarForm},
        {kTplKpObjList, kTplKpObjList},
    };
    COpenRecorder recorder;
    Param().SetCurNode(m_nOwnNode);
    CKapitolaForm* form = OpenChapterForm(u"nKpObj IN (21, 22)"_s);
    for (const Case& c : cases) {
        EXPECT_TRUE(form->IsCommandEnabled(c.command)) << c.command;
        ZyrSendCommand(form, c.command);
    }
    // The same command is sent again from the next record, to show that the context follows the
    // chapter shown and not the one the form was opened on.
    ZyrSendCommand(form, kCmdRecordNext);
    ZyrSendCommand(form, kCmdComment);
    // Chapter 21 has processor 9; chapter 22 has none, which is handed on as none.
    const std::vector<std::tuple<int, long, long>> expected = {{kTplPopKpObjPredForm, 21, 9},
                                                               {kTplPopKpObjZaForm, 21, 9},
                                                               {kTplKpObjKomentarForm, 21, 9},
                                                               {kTplKpObjList, 21, 9},
                                                               {kTplKpObjKomentarForm, 22, 0}};
    std::vector<std::tuple<int, long, long>> opened;
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        opened.emplace_back(open.templateId, open.context.CurKpObj, open.context.CurZpr);
    // Whole vectors are compared, so a missing, additional or reordered opening fails too.
    EXPECT_EQ(opened, expected);
}

TEST(BaseKpFormLabelTest, AChapterLabelMarksATextBeforeTheDataPart)
{
    struct Case
    {
        long text;
        QString label;
    };
    // Both 0 and the pseudo-null value count as having no text, so only 5 adds the dots.
    const Case cases[] = {{5, u"Úvod ..."_s}, {0, u"Úvod"_s}, {kPseudoNullLong, u"Úvod"_s}};
    for (const Case& c : cases) {
        CRsKpObj chapter;
        chapter.m_strNazKpObj = u"Úvod"_s;
        chapter.m_nDocPopKpOb = c.text;
        EXPECT_EQ(CKpTreeView::FormatChapterLabel(chapter), c.label) << c.text;
    }
}

// The TEST_P cases above run only through this instantiation; the plain TEST does not depend on
// it.
ZYR_INSTANTIATE_DATABASE_TESTS(BaseKpFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
