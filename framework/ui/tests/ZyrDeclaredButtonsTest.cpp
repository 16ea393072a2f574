/*
 * Opens a form built from a declared layout on a database record and clicks its buttons, to see
 * what each click opens and whether it saves first. OpenForm puts the form into a frame and a
 * document filtered to one person; the layout links each button to the organisation's edit or to a
 * form template. Three things are then compared: the template ids gathered in Manager().m_opened,
 * the state of the form and the surname read from the table. The steps of the test build on one
 * another, since the list of opened templates keeps growing and the edit begun in one step is used
 * by the next.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QPushButton>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kPrijmeni = 7401;
constexpr int kOrg = 7402;
constexpr int kPickOrg = 7403;
constexpr int kOrgMore = 7404;
constexpr int kOrgMoreSaved = 7405;
constexpr int kKept = 7406;
constexpr int kShownByRule = 7407;
// Template ids, not control ids: the values expected in the manager's list of opened templates.
constexpr int kOrgList = 1601;
constexpr int kOrgForm = 1602;

// Supplies the lookup template for the picker: the "..." button declares no template itself and
// points with .picks to this edit.
class COrgEdit : public CZyrEdit
{
public:
    using CZyrEdit::CZyrEdit;
    int GetLookupTemplateId() const override { return kOrgList; }
};

// A rule that holds for whatever view it is given. It stands for the case in which a declared rule
// shows the control, opposite to ZyrNeverShown.
bool ShownAlways(const CZyrRecordView&)
{
    return true;
}

// A person with the organisation picked by "...", two "O org. více" buttons (one saves the edited
// person first), a field kept for the data only and one that a rule shows; an empty surname is refused,
// and the picker opens only while the form lets it.
class CDeclaredButtonsForm : public CZyrRecordView
{
public:
    CDeclaredButtonsForm()
    {
        SetLayout({
            {.id = kPrijmeni, .field = ZyrEditField, .column = "Prijmeni", .label = "Příjmení:"},
            {.id = kOrg, .field = ZyrFieldOf<COrgEdit>, .column = "Org.NazOrg", .label = "Organizace:"},
            {.id = kPickOrg, .field = ZyrCommandButtonField, .label = "...", .row = kOrg, .picks = kOrg},
            {.id = kOrgMore,
             .field = ZyrCommandButtonField,
             .label = "O org. více",
             .row = kOrg,
             .more = {.templateId = kOrgForm, .field = kOrg}},
            {.id = kOrgMoreSaved,
             .field = ZyrCommandButtonField,
             .label = "Uložit a o org. více",
             .row = kOrg,
             .more = {.templateId = kOrgForm, .field = kOrg, .saveFirst = true}},
            {.id = kKept, .field = ZyrEditField, .column = "Jmeno", .label = "Jméno:", .shown = ZyrNeverShown},
            {.id = kShownByRule, .field = ZyrEditField, .column = "MzdaOsoby", .label = "Mzda:", .shown = ShownAlways},
        });
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        // The cast relies on OpenForm, which passes a CRsFixOsoby. m_pOrg is marked as used
        // because the layout shows a column of the organisation.
        static_cast<CRsFixOsoby*>(pSet)->Initialize();
        static_cast<CRsFixOsoby*>(pSet)->m_pOrg->SetUsed();
        return true;
    }
    // The test clears the surname to make a save fail here on purpose.
    bool ValidateRecord() override { return !Person()->m_strPrijmeni.isEmpty(); }
    // Accepts the one picker of the layout and turns down other ids, as well as this one while the
    // flag is set.
    bool PrepareLookup(int nPickerId) override { return nPickerId == kPickOrg && !m_bRefuseLookup; }

    CRsFixOsoby* Person() const { return static_cast<CRsFixOsoby*>(GetRecordset()); }
    QPushButton* Button(int nId) const { return dynamic_cast<QPushButton*>(GetControl(nId)); }

    bool m_bRefuseLookup = false;
};

class ZyrDeclaredButtonsTest : public UiDatabaseTest
{
protected:
    // Returns the form already open on person 2, the same person whose surname StoredSurname
    // reads. A failed opening is reported but does not stop the test here, which is why the caller
    // checks the recordset before it uses it.
    CDeclaredButtonsForm* OpenForm()
    {
        CreateFixture(2);
        CZyrParamCreate request;
        request.m_strFilter = "Osoby.nOsoby=2";
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CDeclaredButtonsForm;
        frame->show();
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
        // Lets pending show and layout events run before the test looks at the controls.
        QApplication::processEvents();
        return form;
    }

    // Asks the database and not the form, so a surname that is typed but not saved does not
    // appear.
    QStringList StoredSurname() { return QueryRows(Db(), "SELECT Prijmeni FROM Osoby WHERE nOsoby = 2"); }
};

TEST_P(ZyrDeclaredButtonsTest, PickersOpenTheLookupMoreButtonsSaveFirstWhenDeclaredAndRulesHideControls)
{
    CDeclaredButtonsForm* form = OpenForm();
    ASSERT_NE(form->Person(), nullptr);
    // isVisibleTo asks whether the control would show if the form did, so the answer depends on
    // the declared rule and not on the state of the frame.
    EXPECT_FALSE(form->GetControl(kKept)->isVisibleTo(form)) << "kept for the data only";
    EXPECT_TRUE(form->GetControl(kShownByRule)->isVisibleTo(form));
    EXPECT_TRUE(form->GetControl(kPrijmeni)->isVisibleTo(form));

    form->Button(kPickOrg)->click();
    EXPECT_EQ(Manager().m_opened, std::vector<int>({kOrgList})) << "the picker opens its edit's lookup";
    form->m_bRefuseLookup = true;
    form->Button(kPickOrg)->click();
    EXPECT_EQ(Manager().m_opened.size(), 1u) << "nothing opens when the form refuses the lookup";

    const QStringList stored = StoredSurname();
    auto* surname = dynamic_cast<CZyrEdit*>(form->GetControl(kPrijmeni));
    surname->setFocus();
    surname->selectAll();
    TypeInto(surname, "Dvořáková");
    // The typing must have put the form into editing; without that the checks on keeping or saving
    // the edit would prove nothing, so the test stops here.
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);

    // The plain button opens the organisation's form and leaves the edit as it is.
    form->Button(kOrgMore)->click();
    EXPECT_EQ(Manager().m_opened, std::vector<int>({kOrgList, kOrgForm}));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    EXPECT_EQ(StoredSurname(), stored);

    // The one that saves first: a refused save opens nothing and keeps the edit.
    surname->clear();
    // The text was cleared by code and not typed, so this command reports the change to the form.
    ZyrSendCommand(surname, kCmdMarkChanged);
    form->Button(kOrgMoreSaved)->click();
    EXPECT_EQ(Manager().m_opened.size(), 2u) << "nothing opens when the save is refused";
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(StoredSurname(), stored);

    // A save that succeeds comes before the form opens.
    TypeInto(surname, "Dvořáková");
    form->Button(kOrgMoreSaved)->click();
    // The second kOrgForm is the click just made; the refused one before it added nothing.
    // Browsing state and the new surname in the table show that the save went through.
    EXPECT_EQ(Manager().m_opened, std::vector<int>({kOrgList, kOrgForm, kOrgForm}));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(StoredSurname(), QStringList{"Dvořáková"});
}

// A TEST_P has no runs of its own; this line supplies the databases it is run on.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrDeclaredButtonsTest);

} // namespace ZYR_UNITY_ID
} // namespace
