#include "plan/documents/view/PopKpObjForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "plan/RsKp.h"
#include "plan/documents/view/KpObjList.h"
#include "plan/outlines/KpOutlines.h"
#include "plan/view/KpTreeView.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTreeWidgetItemIterator>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Each view asked for as "template|view class|filter".
QStringList Views(const COpenRecorder& recorder)
{
    QStringList views;
    for (const COpenRecorder::SOpened& opened : recorder.m_opened)
        views << u"%1|%2|%3"_s.arg(opened.templateId)
                     .arg(opened.request ? opened.request->m_strViewClass : QString(), opened.Filter());
    return views;
}

// Document 50 of processor 30 with the root 60, "Úvod" (61, a text before its data part) and "Ohrožení" (62, kind 4)
// below it with "Detail" (63, a text after its data part); document 51 of processor 31 without chapters.
class PopKpObjFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Krajský úřad'), "
             "(11, 'G-O-11', %1, 'Město')"_s.arg(own));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', %1, 10, 'Odbor A'), "
             "(31, 'G-Z-31', %1, 11, 'Odbor B')"_s.arg(own));
        Exec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc) VALUES (80, 'G-D-80', %1, 'Před'), "
             "(82, 'G-D-82', %1, 'Za')"_s.arg(own));
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES (50, 'G-K-50', %1, 30, 'Krizový plán', "
             "'1.00'), (51, 'G-K-51', %1, 31, 'Havarijní plán', '2.0')"_s.arg(own));
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "nDocPopKpOb, nDocPopKpObZa, WbsKpObj) VALUES "
             "(60, 'G-KO-60', %1, 50, 30, NULL, NULL, 'Krizový plán', 201, NULL, NULL, 'G-KO-60'), "
             "(61, 'G-KO-61', %1, 50, 30, 60, 1, 'Úvod', 0, 80, NULL, 'G-KO-60.00001'), "
             "(62, 'G-KO-62', %1, 50, 30, 60, 2, 'Ohrožení', 4, NULL, NULL, 'G-KO-60.00002'), "
             "(63, 'G-KO-63', %1, 50, 30, 62, 1, 'Detail', 0, NULL, 82, 'G-KO-60.00002.00001')"_s.arg(own));
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }

public:
    // The form of the template on the chapter, as the chapter tree opens it; public, as the tests take its address.
    template <typename Form> CKpObjTextForm* Open(int templateId, long chapter)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurKpObj(chapter);
        Param().SetCurZpr(30);
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        request.m_strFilter = u"KpObj.nKpObj=%1"_s.arg(chapter);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, templateId));
        auto* form = new Form;
        frame->resize(560, 420);
        frame->show();
        if (!document->OpenFormView(form, frame.get(), std::make_unique<CRsKpObj>()))
            return nullptr;
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1-%2.png"_s.arg(templateId).arg(chapter));
        return form;
    }
    static QStringList Items(QTreeWidget* tree)
    {
        QStringList items;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QString indent;
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                indent += u"  "_s;
            items << indent + (*it)->text(0);
        }
        return items;
    }
};

TEST_P(PopKpObjFormTest, TheChapterFormShowsProcessorDocumentAndPathAndEachTextFormSavesIntoItsDocument)
{
    CKpObjTextForm* form = Open<CPopKpObjForm>(kTplPopKpObjForm, 63);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Items(form->GetKpTree()), (QStringList{u"Odbor A, Krajský úřad"_s, u"  Krizový plán, ver. 1.00"_s,
                                                     u"    Ohrožení"_s, u"      Detail"_s}));
    EXPECT_NE(form->GetControl(kCmdComment), nullptr);

    const struct
    {
        const char* name;
        int templateId;
        CKpObjTextForm* (PopKpObjFormTest::*open)(int, long);
        long chapter;
        int textId;
        const char* caption;
        const char* column;
    } cases[] = {
        {"text of a description chapter", kTplPopKpObjForm, &PopKpObjFormTest::Open<CPopKpObjForm>, 61, kServerLabel,
         "Text kapitoly", "nDocPopKpOb"},
        {"text before the data part", kTplPopKpObjPredForm, &PopKpObjFormTest::Open<CPopKpObjPredForm>, 62,
         kServerLabel, "Popis kapitoly před datovou částí", "nDocPopKpOb"},
        {"text after the data part", kTplPopKpObjZaForm, &PopKpObjFormTest::Open<CPopKpObjZaForm>, 63, kCtrlTextAfter,
         "Popis kapitoly za datovou částí", "nDocPopKpObZa"},
        {"comment", kTplKpObjKomentarForm, &PopKpObjFormTest::Open<CKpObjKomentarForm>, 62, kServerLabel,
         "Komentář ke kapitole", "nDocKomentar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        CKpObjTextForm* text = (this->*c.open)(c.templateId, c.chapter);
        ASSERT_NE(text, nullptr);
        auto* group = dynamic_cast<QGroupBox*>(text->GetControl(kPopis));
        auto* edit = dynamic_cast<CZyrRichEditCtrl*>(text->GetControl(c.textId));
        ASSERT_TRUE(group && edit);
        EXPECT_EQ(group->title(), QString::fromUtf8(c.caption));
        ASSERT_TRUE(ZyrSendCommand(text, kCmdBeginEdit));
        edit->setPlainText(u"Text %1"_s.arg(c.templateId));
        ASSERT_TRUE(ZyrSendCommand(text, kCmdSave));
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj o JOIN Doc d ON d.nDoc = o.%1 WHERE o.nKpObj = %2"_s
                           .arg(QString::fromLatin1(c.column))
                           .arg(c.chapter)),
                  QStringList{u"1"_s})
            << m_boxes.m_texts.join(u'|').toStdString();
        m_frames.clear();
        CKpObjTextForm* again = (this->*c.open)(c.templateId, c.chapter);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(dynamic_cast<CZyrRichEditCtrl*>(again->GetControl(c.textId))->toPlainText(),
                  u"Text %1"_s.arg(c.templateId));
    }
    // The texts before the data part of chapter 61 and after that of 63 stay in their own rows.
    EXPECT_EQ(Rows(u"SELECT nDocPopKpOb FROM KpObj WHERE nKpObj = 61"_s), QStringList{u"80"_s});
    EXPECT_EQ(Rows(u"SELECT nDocPopKpObZa FROM KpObj WHERE nKpObj = 63"_s), QStringList{u"82"_s});
}

TEST_P(PopKpObjFormTest, AGuidanceCommentOfTheTypePlanShowsItsParagraphInTheCommentForm)
{
    CRsKp document(nullptr);
    document.Initialize();
    document.SetEmptyFilter();
    ASSERT_TRUE(document.Open());
    document.AddNew();
    document.m_nZpr = 30;
    document.m_strNazKp = u"Typový plán"_s;
    document.m_strIdeVerKp = u"1.0"_s;
    document.m_nKodTypuKp = CKpTaTp2::kKind;
    ASSERT_TRUE(document.Update());
    document.SetKeyFilter(document.GetKey());
    ASSERT_TRUE(document.Requery());
    CKpTaTp2 outline;
    outline.BuildOutline();
    outline.CreateChapters(document, nullptr);
    const QStringList chapter = Rows(u"SELECT nKpObj FROM KpObj WHERE nKp = %1 AND "
                                     "NazKpObj = '1.1. Příčiny (původci) vzniku a trvání KS'"_s.arg(document.m_nKp));
    ASSERT_EQ(chapter.size(), 1);
    CKpObjTextForm* form = Open<CKpObjKomentarForm>(kTplKpObjKomentarForm, chapter.front().toLong());
    ASSERT_NE(form, nullptr);
    auto* edit = dynamic_cast<CZyrRichEditCtrl*>(form->GetControl(kServerLabel));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText().trimmed(),
              u"- výčet možných příčin nebo původců vyvolávajících, popřípadě urychlujících vznik KS, prohlubujících "
              "její rozsah a vymezujících dobu jejího trvání."_s);
}

TEST_P(PopKpObjFormTest, TheFullTreeShowsEveryProcessorsDocumentsWithTheirChaptersAndOpensAChapterInItsKindsForm)
{
    CKpTreeView tree;
    tree.OnInitialUpdate();
    QStringList items = Items(&tree);
    ASSERT_FALSE(items.isEmpty());
    items.removeFirst();
    EXPECT_EQ(items, (QStringList{u"  Odbor A, Krajský úřad"_s, u"    Krizový plán, ver. 1.00"_s,
                                  u"      Krizový plán"_s, u"        Úvod ..."_s, u"        Ohrožení"_s,
                                  u"          Detail"_s, u"  Odbor B, Město"_s, u"    Havarijní plán, ver. 2.0"_s}));
    COpenRecorder recorder;
    QTreeWidgetItem* detail = tree.topLevelItem(0)->child(0)->child(0)->child(0)->child(1);
    ASSERT_EQ(detail->text(0), u"Ohrožení"_s);
    tree.setCurrentItem(detail);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&tree, &enter);
    // The document item opens nothing.
    tree.setCurrentItem(tree.topLevelItem(0)->child(0)->child(0));
    QApplication::sendEvent(&tree, &enter);
    // The crisis-state description (kind 4) has a form of its own.
    EXPECT_EQ(Views(recorder), QStringList{u"1270|CKpObjPopStavForm|KpObj.nKpObj=62"_s});
    EXPECT_EQ(Param().GetCurKpObj(), 62);
    EXPECT_EQ(Param().GetCurKp(), 50);
}

TEST_P(PopKpObjFormTest, TheChapterOverviewListsEachChapterOnceInDocumentOrderWithoutTheRoots)
{
    Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
         "WbsKpObj) VALUES (70, 'G-KO-70', %1, 51, 31, NULL, NULL, 'Havarijní plán', 201, 'G-KO-70'), "
         "(71, 'G-KO-71', %1, 51, 31, 70, 1, 'Část A', 0, 'G-KO-70.00001')"_s.arg(m_nOwnNode));
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nOrg) VALUES "
         "(90, 'G-KD-90', %1, 61, 1, 10), (91, 'G-KD-91', %1, 61, 2, 11)"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    CKpObjList* list = OpenInFrame<CRsKpObj>(m_frames, new CKpObjList, kTplKpObjList, QString());
    ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    list->LoadAllRows();
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        QStringList cells;
        for (const char* column : {"NazKp", "IdeVerKp", "varNazKpObjTree", "KpObj.KodTypuKpObj", "KpObjVys.NazKpObj",
                                   "OrgZpr.NazOrg", "NazZpr"})
            cells << list->GetCellText(row, list->FindColumn(QString::fromLatin1(column)));
        rows << cells.join(u'|');
    }
    EXPECT_EQ(rows, (QStringList{u"Havarijní plán|2.0|Část A|0|Havarijní plán|Město|Odbor B"_s,
                                 u"Krizový plán|1.00|Úvod|0|Krizový plán|Krajský úřad|Odbor A"_s,
                                 u"Krizový plán|1.00|Ohrožení|4|Krizový plán|Krajský úřad|Odbor A"_s,
                                 u"Krizový plán|1.00|    Detail|0|Ohrožení|Krajský úřad|Odbor A"_s}))
        << m_boxes.m_texts.join(u'|').toStdString();

    // A chapter opens in the form of its kind, its document's processor in the context.
    COpenRecorder recorder;
    list->SelectRow(2);
    ZyrSendCommand(list, kCmdDetail);
    ASSERT_EQ(recorder.m_opened.size(), 1);
    EXPECT_TRUE(Views(recorder)[0].startsWith(u"1270|CKpObjPopStavForm|"_s)) << Views(recorder)[0].toStdString();
    EXPECT_EQ(Param().GetCurKpObj(), 62);
    EXPECT_EQ(Param().GetCurZpr(), 30);
}

ZYR_INSTANTIATE_DATABASE_TESTS(PopKpObjFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
