/*
 * Opens the activity form and the add form for an organisation's contact on a seeded database and
 * checks what their commands open, refuse and store. SetUp seeds two organisations and one
 * activity and starts a COpenRecorder, so a command that asks for another window leaves an entry
 * that the test can read. The tests open their form through OpenInFrame, send it commands and
 * compare the recorder, the message boxes and the tables with what is expected. The contact tests
 * set the context organisation before the form opens.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/activities/CinnostiForm.h"
#include "registers/organisations/view/contacts/SpojeOrgForm.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The firemen of the own node and an organisation of the same name on the other node.
class ActivityContactFormViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The required-field messages name the captions of the registers' string tables.
        static const bool registered = [] {
            // The static makes the registration run once per process, however many tests and
            // database parameters use the fixture.
            QelRegisterOrganisationsRegister();
            return true;
        }();
        EntityBaseTest::SetUp();
        // After a skipped or failed base set-up nothing is seeded and m_recorder stays empty.
        if (!registered || IsSkipped() || HasFatalFailure())
            return;
        // The two rows share IdeOrg and name, so just the key and the node tell them apart.
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, IdeOrg, NazOrg) VALUES (1, 'G-O-1', %1, '001', 'Hasiči'), "
            "(2, 'G-O-2', %2, '001', 'Hasiči')"_s.arg(m_nOwnNode)
                .arg(m_nOtherNode));
        Db().ExecuteSQL(u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, NazCinnosti) VALUES "
                        "(7, 'G-C-7', %1, 'Požární ochrana')"_s.arg(m_nOwnNode));
        Param().SetCurNode(m_nOwnNode);
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder goes before the base takes down the fixture it was installed over.
        // Resetting an empty optional does nothing, which covers a skipped set-up.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        return edit ? edit->text() : u"<none>"_s;
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(ActivityContactFormViewTest, TheActivitysOrganisationsOpenOnlyForAStoredActivityAndANameIsRequired)
{
    auto* form = OpenInFrame<CRsCinnosti>(m_frames, new CCinnostiForm, kTplCinnostiForm, u"nCinnosti = 7"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(form, kSeznamOrganizaci);
    ASSERT_EQ(m_recorder->TemplateIds(), std::vector{kTplOrgExtList});
    // The context recorded with the open holds key 7, so the form had put its activity there by
    // the time the list was asked for.
    EXPECT_EQ(m_recorder->Last().context.CurCinnosti, 7);

    // Emptied so that the check after the next command sees just what the unsaved activity opens.
    m_recorder->m_opened.clear();
    ZyrSendCommand(form, kCmdNew);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    ZyrSendCommand(form, kSeznamOrganizaci);
    EXPECT_TRUE(m_recorder->m_opened.empty());
    ZyrSendCommand(form, kCmdSave);
    // The refused save leaves the form in kNew, and the count of 1 below is the seeded activity
    // alone.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"Název činnosti"_s)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Cinnosti"_s), QStringList{u"1"_s});
}

TEST_P(ActivityContactFormViewTest, ANewContactBelongsToTheContextOrganisationAndIsATelephoneByDefault)
{
    Param().SetCurOrg(1);
    auto* form = OpenInFrame<CRsSpoje>(m_frames, new CSpojeOrgFormAdd, kTplSpojeOrgFormAdd, u"Spoje.nOrg = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The add form may already be in kNew after opening; the command is sent just when it is not.
    if (form->GetState() != CZyrRecordView::kNew)
        ZyrSendCommand(form, kCmdNew);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_EQ(Text(form, kNazOrg), u"Hasiči"_s);

    // Without a number nothing is saved.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"Číslo (adresa) spojení"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{u"0"_s});

    ::Type(*form, kKodSpoje, u"950111222"_s);
    ZyrSendCommand(form, kCmdSave);
    // The test enters no type, so the telephone's key in the stored row has to come from the form
    // itself.
    EXPECT_EQ(Rows(u"SELECT nOrg, nTypuSpoje, KodSpoje FROM Spoje"_s),
              QStringList{u"1|%1|950111222"_s.arg(TypeKey(CRsSpoje::kTelefonGuid))})
        << m_boxes.m_texts.join(u'|').toStdString();
    // Still the two seeded rows: the organisation's name shown in the form must not be stored as
    // another organisation along with the contact.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList{u"2"_s});
}

TEST_P(ActivityContactFormViewTest, AContactFormOfAMissingOrganisationDoesNotOpen)
{
    // The seed has organisations 1 and 2, so 99 names no row.
    Param().SetCurOrg(99);
    EXPECT_FALSE(OpenInFrame<CRsSpoje>(m_frames, new CSpojeOrgFormAdd, kTplSpojeOrgFormAdd, u"Spoje.nOrg = 99"_s));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ActivityContactFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
