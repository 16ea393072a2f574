#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrRichEditCtrl.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/ZdrojeProstrPopisForm.h"
#include "registers/view/tests/OpenInFrame.h"

using namespace Qt::StringLiterals;

namespace {

using P = CZdrojeProstrPageForm;

// A means resource of blankets from the catalogue.
class ZdrojeProstrPagesViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString type = QString::number(TypeKey(CRsProstr::kDefaultTypeGuid));
        for (const QString& sql : {
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ) VALUES "
                 "(20, 'G-P-20', %1, 'Deka', %2, 5)"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                 "PoznAnZdroje, nProstr) VALUES (10, 'G-A-10', %1, 1, 'P1', 'Deky sklad', 'Ve skladu', 20)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%2"_s, type).arg(node));
    }
    void SetDesignation(int designation)
    {
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        Param().LoadCaches();
    }
    template <typename Form> Form* OpenPage(int templateId)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsAnZdrojeProstr>(m_frames, new Form, templateId, u"AnZdroje.nAnZdroje = 10"_s);
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        return edit ? edit->GetText() : u"<none>"_s;
    }
    static bool Shown(CZyrRecordView* form, int id)
    {
        QWidget* control = form->GetControl(id);
        return control && !control->isHidden();
    }
};

TEST_P(ZdrojeProstrPagesViewTest, TheHeadShowsIdentAndNoteOnAZukaNodeAndNameAndIdentElsewhere)
{
    const struct
    {
        int designation;
        bool zuka;
    } cases[] = {{0, false}, {4, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        // An open page keeps the node table read as it was.
        m_frames.clear();
        SetDesignation(c.designation);
        auto* page = OpenPage<CZdrojeProstrPopisForm>(kTplZdrojeProstrPopisForm);
        ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Shown(page, P::kNazAnZdroje), !c.zuka);
        EXPECT_EQ(Shown(page, P::kIdeAnZdroje), !c.zuka);
        EXPECT_EQ(Shown(page, P::kIdeAnZdrojeZuka), c.zuka);
        EXPECT_EQ(Shown(page, P::kPoznAnZdroje), c.zuka);
        EXPECT_EQ(Text(page, c.zuka ? P::kIdeAnZdrojeZuka : P::kIdeAnZdroje), u"P1"_s);
        EXPECT_EQ(Text(page, c.zuka ? P::kPoznAnZdroje : P::kNazAnZdroje), c.zuka ? u"Ve skladu"_s : u"Deky sklad"_s);
        EXPECT_EQ(Text(page, P::kNazProstr), u"Deka"_s);
        EXPECT_EQ(Text(page, P::kIdeMJ), u"ks"_s);
        EXPECT_FALSE(page->CanAddNew());
        EXPECT_FALSE(page->CanDelete());
    }
}

TEST_P(ZdrojeProstrPagesViewTest, TheDescriptionIsSavedIntoANewDocumentAndShownAgain)
{
    auto* page = OpenPage<CZdrojeProstrPopisForm>(kTplZdrojeProstrPopisForm);
    ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
    auto* text = dynamic_cast<CZyrRichEditCtrl*>(page->GetControl(CZdrojeProstrPopisForm::kText));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->toPlainText().isEmpty());
    ZyrSendCommand(page, kCmdBeginEdit);
    ASSERT_EQ(page->GetState(), CZyrRecordView::kEdit);
    text->setPlainText(u"Deky jsou suché, dvě poškozené"_s);
    ZyrSendCommand(page, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT a.nAnZdroje FROM AnZdroje a JOIN Doc d ON d.nDoc = a.nDocPopAnZdroje"_s),
              QStringList{u"10"_s});
    auto* again = OpenPage<CZdrojeProstrPopisForm>(kTplZdrojeProstrPopisForm);
    ASSERT_TRUE(again) << m_boxes.m_texts.join(u'|').toStdString();
    auto* shown = dynamic_cast<CZyrRichEditCtrl*>(again->GetControl(CZdrojeProstrPopisForm::kText));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->toPlainText(), u"Deky jsou suché, dvě poškozené"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZdrojeProstrPagesViewTest);

} // namespace
