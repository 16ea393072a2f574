/*
 * Checks forms that edit a rich text kept as a separate Doc row, which a unit or an organisation
 * refers to by a key column. Open builds the form in a detail-save frame and returns null when the
 * document refuses to open it; Write then takes it through begin edit, typing and save, and the
 * tests read the tables to see which reference was filled. The unit forms and the organisation's
 * description find their row through the context, the chapter form through a request's filter. The
 * context therefore has to be set before Open constructs the form.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/CommandRecorder.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/addressbook/PopOrgForm.h"
#include "registers/organisations/view/structure/OrgKpDocForm.h"
#include "registers/organisations/view/structure/OsDocForm.h"

#include <QApplication>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class OrgDocViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // Without a working base set-up there is nothing to seed, and the tests do not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-ORG-10', %1, 'Alfa')"_s.arg(m_nOwnNode));
        // Unit 1 is the root and unit 2 lies under it, which the WBS codes repeat: G-OS-1 and
        // G-OS-1.00001. Neither row sets a document reference, so the texts start out empty.
        Db().ExecuteSQL(
            u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, NazOrgStrukt, "
            "WbsOrgStrukt) VALUES (1, 'G-OS-1', %1, 10, NULL, 1, 'Struktura organizace', 'G-OS-1'), "
            "(2, 'G-OS-2', %1, 10, 1, 1, 'Odbor krizového řízení', 'G-OS-1.00001')"_s.arg(m_nOwnNode));
    }
    // The form in a detail-save frame, constructed on the context as its opener leaves it.
    template <typename Form, typename Rs> Form* Open(int templateId, const CZyrParamCreate& request = {})
    {
        // Set before the form is constructed, since the constructor may already read the context.
        Param().SetCurNode(m_nOwnNode);
        auto* form = new Form;
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kDetailSaveFrame));
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, templateId));
        // A refused open is a result here, not a failure: the tests for a missing unit or
        // organisation expect this null.
        if (!document->OpenFormView(form, frame.get(), std::make_unique<Rs>()))
            return nullptr;
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(templateId));
        return form;
    }
    static CZyrRichEditCtrl* Text(CZyrRecordView* form, int id)
    {
        // Null when the control is missing or is no rich edit; the first test asserts against that
        // before it uses the text.
        return dynamic_cast<CZyrRichEditCtrl*>(form->GetControl(id));
    }
    static QString Edit(CZyrRecordView* form, int id)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return edit ? edit->text() : u"<none>"_s;
    }
    // Leaves the outcome of the save to the caller, who checks it in the tables. A failed ASSERT
    // in here ends this helper alone; the calling test goes on.
    void Write(CZyrRecordView* form, int id, const QString& text)
    {
        ZyrSendCommand(form, kCmdBeginEdit);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
        Text(form, id)->setPlainText(text);
        ZyrSendCommand(form, kCmdSave);
    }
};

TEST_P(OrgDocViewTest, TheUnitsTasksAndCompetenceAreTwoDocumentsOfTheContextUnit)
{
    // Key 0 stands for no unit, and both forms have to refuse it.
    Param().SetCurOrgStrukt(0);
    EXPECT_EQ((Open<COsUkolyForm, CRsOrgStrukt>(kTplOsUkolyForm)), nullptr) << "no context unit";
    EXPECT_EQ((Open<COsPusobnostForm, CRsOrgStrukt>(kTplOsPusobnostForm)), nullptr) << "no context unit";

    Param().SetCurOrgStrukt(2);
    COsDocForm* tasks = Open<COsUkolyForm, CRsOrgStrukt>(kTplOsUkolyForm);
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(Edit(tasks, kNazOrg), u"Alfa"_s);
    EXPECT_EQ(Edit(tasks, kNazOrgStruktVys), u"Struktura organizace"_s);
    EXPECT_EQ(Edit(tasks, kNazOrgStrukt), u"Odbor krizového řízení"_s);
    // Asserted because the lines below use the control without checking it.
    ASSERT_NE(Text(tasks, tasks->GetTextId()), nullptr);
    EXPECT_TRUE(Text(tasks, tasks->GetTextId())->toPlainText().isEmpty());
    Write(tasks, tasks->GetTextId(), u"Řídí krizový štáb"_s);
    // The condition names both references, so unit 2 is found just when the text went to nDocUkoly
    // and nDocPusobnost is still empty.
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt FROM OrgStrukt WHERE nDocUkoly IS NOT NULL AND nDocPusobnost IS NULL"_s),
              QStringList{u"2"_s})
        << m_boxes.m_texts.join(u'|').toStdString();

    // The unit keeps its place in the tree.
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt, nOrgStruktVys, NazOrgStrukt, WbsOrgStrukt FROM OrgStrukt ORDER BY 1"_s),
              (QStringList{u"1|<NULL>|Struktura organizace|G-OS-1"_s, u"2|1|Odbor krizového řízení|G-OS-1.00001"_s}));
    // The context is set anew before each open, so the form starts from unit 2 whatever the form
    // before it left there.
    Param().SetCurOrgStrukt(2);
    COsDocForm* competence = Open<COsPusobnostForm, CRsOrgStrukt>(kTplOsPusobnostForm);
    ASSERT_NE(competence, nullptr);
    EXPECT_TRUE(Text(competence, competence->GetTextId())->toPlainText().isEmpty());
    Write(competence, competence->GetTextId(), u"Celý kraj"_s);
    // The join gives a row just when the reference leads to a stored Doc row; a key without its
    // document would leave the result empty.
    EXPECT_EQ(Rows(u"SELECT d.nDoc FROM OrgStrukt o JOIN Doc d ON d.nDoc = o.nDocPusobnost"_s).size(), 1);

    Param().SetCurOrgStrukt(2);
    COsDocForm* again = Open<COsUkolyForm, CRsOrgStrukt>(kTplOsUkolyForm);
    ASSERT_NE(again, nullptr);
    // The tasks still read as first saved after the competence was written, so the two texts do
    // not overwrite each other.
    EXPECT_EQ(Text(again, again->GetTextId())->toPlainText(), u"Řídí krizový štáb"_s);
    EXPECT_EQ(Edit(again, kNazOrgStruktVys), u"Struktura organizace"_s);
}

TEST_P(OrgDocViewTest, TheOrganisationsDescriptionOpensOnlyForAnOrganisationThatExists)
{
    // The seed has organisation 10 alone, so 99 exists nowhere.
    Param().SetCurOrg(99);
    EXPECT_EQ((Open<CPopOrgForm, CRsOrg>(kTplPopOrgForm)), nullptr);

    Param().SetCurOrg(10);
    CPopOrgForm* form = Open<CPopOrgForm, CRsOrg>(kTplPopOrgForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Edit(form, kNazOrg), u"Alfa"_s);
    EXPECT_TRUE(Text(form, kTextPopOrg)->toPlainText().isEmpty());
    Write(form, kTextPopOrg, u"Krajský úřad"_s);
    EXPECT_EQ(Rows(u"SELECT o.nOrg FROM Org o JOIN Doc d ON d.nDoc = o.nDocPopOrg"_s), QStringList{u"10"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(OrgDocViewTest, AChapterFormsSuccessfulSaveHasTheMainWindowRelabelItsChapter)
{
    CCommandRecorder main;
    // The shell holds a plain pointer to a local object, so the test sets it back to null before
    // the recorder goes out of scope.
    m_shell.m_pMainWindow = &main;
    CZyrParamCreate request;
    request.m_strFilter = u"OrgStrukt.nOrgStrukt = 2"_s;
    // The recorded command is expected to carry this key after its id, as in "id:77".
    Param().SetCurKpObj(77);
    COrgKpDocForm* form = Open<COrgPusobnostForm, CRsOrgStrukt>(kTplOrgPusobnostForm, request);
    ASSERT_NE(form, nullptr);
    Write(form, form->GetTextId(), u"Působí v kraji"_s);
    EXPECT_EQ(main.m_commands, QStringList{u"%1:77"_s.arg(kCmdRefreshChapterLabel)});
    // The mirror of the tasks check above: this form fills nDocPusobnost and leaves nDocUkoly
    // empty.
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt FROM OrgStrukt WHERE nDocPusobnost IS NOT NULL AND nDocUkoly IS NULL"_s),
              QStringList{u"2"_s});

    // A save that fails relabels nothing.
    main.m_commands.clear();
    // Write cannot be used here, because the row has to disappear between the start of the edit
    // and the save: the form is then editing a unit that is no longer stored.
    ZyrSendCommand(form, kCmdBeginEdit);
    Db().ExecuteSQL(u"DELETE FROM OrgStrukt WHERE nOrgStrukt = 2"_s);
    Text(form, form->GetTextId())->setPlainText(u"Jinak"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(main.m_commands, QStringList{});
    m_shell.m_pMainWindow = nullptr;
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrgDocViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
