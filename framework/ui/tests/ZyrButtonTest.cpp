/*
 * Drives check buttons on the JeAktivni column through a form, document and frame opened on the
 * fixture's persons, and compares the button with the recordset, the form's commands, the message
 * boxes and the stored row. OpenForm sets the flag in the table first, then opens the view on a
 * fresh recordset, so the form starts from the state a case asks for. CButtonForm can refuse a
 * change and logs the answers it gets, while CThreeStateForm has a button that can also show an
 * unknown flag.
 */
#include "framework/ui/controls/ZyrButton.h"

#include "framework/platform/UserException.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kAktivni = 7401;
constexpr int kJmeno = 7402;
constexpr int kCapAktivni = 9401;

// The active flag must be set whenever it is stored.
class CRequiredButton : public CZyrButton
{
public:
    using CZyrButton::CZyrButton;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override
    {
        // The base class moves the value first. The check runs only in the saving direction, so
        // loading a record whose flag is 'N' raises no message.
        CZyrButton::ExchangeWith(pDX, pSet);
        if (pDX->m_bSaveAndValidate && m_bRequired)
            ValidateState(pDX, kCapAktivni);
    }
    bool m_bRequired = false;
};

class CButtonForm : public CZyrRecordView
{
public:
    CButtonForm()
    {
        // The name follows the flag as its dependent, so a change of the flag empties it; the
        // click test relies on this.
        SetLayout({
            {.id = kAktivni, .field = ZyrFieldOf<CRequiredButton>, .column = "JeAktivni", .label = "Je aktivní"},
            {.id = kJmeno,
             .field = ZyrEditField,
             .column = "Jmeno",
             .label = "Jméno:",
             .follows = kAktivni,
             .link = EZyrControlLink::Dependent},
        });
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        // The cast is unchecked: these forms may only be opened on a CRsFixOsoby or a class
        // derived from it.
        static_cast<CRsFixOsoby*>(pSet)->Initialize();
        return true;
    }
    // Only the flag can be refused; an edit begun from the name is let through whatever
    // m_bMayChange says.
    bool CanBeginEditFrom(int nCtrlId) override { return nCtrlId != kAktivni || m_bMayChange; }
    bool OnCommand(int nId, qintptr argument) override
    {
        if (nId == kCmdAccepted || nId == kCmdRefused)
            m_answers.push_back(nId);
        // The answer is only noted in passing; the base class still gets the command and decides
        // the result.
        return CZyrRecordView::OnCommand(nId, argument);
    }

    CRequiredButton* Active() const { return dynamic_cast<CRequiredButton*>(GetControl(kAktivni)); }
    CRsFixOsoby* Person() const { return static_cast<CRsFixOsoby*>(GetRecordset()); }

    bool m_bMayChange = true;
    // Answers in order of arrival; nothing clears them, so a test compares the whole sequence
    // since the form was made.
    std::vector<int> m_answers;
};

// Has the shape the layout's field entry calls for. The true lets the button take the partially
// checked state, which stands for NULL.
QWidget* ThreeStateButton(const CZyrControlDecl& declaration)
{
    return new CZyrButton(declaration.column, true);
}

// The flag as a three-state box beside the name.
class CThreeStateForm : public CZyrRecordView
{
public:
    CThreeStateForm()
    {
        // Unlike in CButtonForm the name does not depend on the flag, so clicking the flag leaves
        // the name alone.
        SetLayout({
            {.id = kAktivni, .field = ThreeStateButton, .column = "JeAktivni", .label = "Je aktivní"},
            {.id = kJmeno, .field = ZyrEditField, .column = "Jmeno", .label = "Jméno:"},
        });
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        static_cast<CRsFixOsoby*>(pSet)->Initialize();
        return true;
    }
    CZyrButton* Active() const { return dynamic_cast<CZyrButton*>(GetControl(kAktivni)); }
};

// The caption once per process, whichever form a case opens first.
void AddCaptions()
{
    // The comma expression makes a bool of the call, so that it can initialise a local static,
    // which happens on the first pass only.
    [[maybe_unused]] static const bool captions = (ZyrAddStrings({{kCapAktivni, "Aktivní"}}), true);
}

class ZyrButtonTest : public UiDatabaseTest
{
protected:
    template <class Form = CButtonForm> Form* OpenForm(const QString& flag = QStringLiteral("'A'"))
    {
        AddCaptions();
        CreateFixture(2);
        // The flag is pasted in as SQL text, so a caller passes the quotes too: 'A' with them for
        // a value, a bare NULL for none.
        ZyrDb().ExecuteSQL(QStringLiteral("UPDATE Osoby SET JeAktivni = %1 WHERE nOsoby = 1").arg(flag));
        CZyrParamCreate request;
        request.m_strFilter = "Osoby.nOsoby=1";
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new Form;
        frame->show();
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the form.
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
        return form;
    }
};

TEST_P(ZyrButtonTest, AClickStoresTheFlagClearsItsDependentsAndAnswersTheForm)
{
    CButtonForm* form = OpenForm();
    CRequiredButton* active = form->Active();
    ASSERT_EQ(active->checkState(), Qt::Checked);
    EXPECT_EQ(active->GetSearchCondition(), "JeAktivni= 'A'");

    // The form refuses the change: the button shows the record's value again.
    form->m_bMayChange = false;
    active->click();
    EXPECT_EQ(active->checkState(), Qt::Checked);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    // A change refused before the edit begins produces neither an accepted nor a refused command.
    EXPECT_TRUE(form->m_answers.empty());

    form->m_bMayChange = true;
    active->click();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    EXPECT_EQ(form->Person()->m_strJeAktivni, "N");
    EXPECT_EQ(form->Person()->m_strJmeno, "") << "the dependent edit was cleared";
    EXPECT_EQ(form->m_answers, std::vector<int>({kCmdAccepted}));
    EXPECT_EQ(active->GetSearchCondition(), "JeAktivni= 'N'");

    // A refused value is answered with 20428.
    active->click();
    // The click before this has checked the box again, from 'N' back to 'A'. With the requirement
    // on, the next click unchecks it and fails the check, which makes two accepted answers and
    // then one refused.
    active->m_bRequired = true;
    active->click();
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "V poli 'Aktivní' musí být některý stav zvolen !");
    EXPECT_EQ(form->m_answers, std::vector<int>({kCmdAccepted, kCmdAccepted, kCmdRefused}));
}

TEST_P(ZyrButtonTest, TheStateCheckNamesItsCaptionAndADisabledButtonStaysDisabled)
{
    CButtonForm* form = OpenForm();
    struct Case
    {
        Qt::CheckState state;
        int nCaptionId;
        QString message;
    };
    const std::vector<Case> cases = {
        {Qt::Checked, kCapAktivni, ""},
        {Qt::Unchecked, kCapAktivni, "V poli 'Aktivní' musí být některý stav zvolen !"},
        {Qt::Unchecked, 9499, "V poli '' musí být některý stav zvolen !"},
    };
    for (const Case& c : cases) {
        // The service keeps every box it is given, so without this the look at box 0 would find an
        // earlier case's message.
        Messages().m_boxes.clear();
        form->Active()->setCheckState(c.state);
        // True runs the exchange in the saving direction. The lambda makes only the state check,
        // so a failure can come from nothing else.
        const bool accepted = ZyrRunDataExchange(
            form, true, [&](CDataExchange* pDX) { form->Active()->ValidateState(pDX, c.nCaptionId); });
        EXPECT_EQ(accepted, c.message.isEmpty());
        EXPECT_EQ(Messages().m_boxes.empty() ? QString() : Messages().m_boxes[0].text, c.message);
    }

    // A local object with a parent: when it is destroyed at the end of the test it leaves the
    // parent's children, so Qt does not delete it again with the form.
    CZyrButton disabled("JeAktivni");
    disabled.setEnabled(false);
    disabled.setParent(form->GetContent());
    disabled.BindColumn(form, form->GetRecordset());
    ZyrSendCommand(form, kCmdBeginEdit);
    disabled.ApplyEditableState();
    // The form's own button is enabled by now, so the edit has begun and only the earlier
    // setEnabled(false) keeps this one disabled.
    EXPECT_FALSE(disabled.isEnabled());
    EXPECT_TRUE(form->Active()->isEnabled());
}

// A flag the database holds as NULL looks as an unchecked box does, and a save that leaves it alone keeps it NULL; a
// click makes it yes, the next no, and no click brings back the unknown state.
TEST_P(ZyrButtonTest, AnUnknownFlagLooksUncheckedAndStaysUnknownUntilTheUserChooses)
{
    auto* form = OpenForm<CThreeStateForm>(QStringLiteral("NULL"));
    CZyrButton* active = form->Active();
    ASSERT_EQ(active->checkState(), Qt::PartiallyChecked);
    const QImage unknown = active->grab().toImage();
    // Setting the state in code is no click, so no edit begins. The unknown state is put back
    // after the comparison, because the save below must start from it.
    active->setCheckState(Qt::Unchecked);
    EXPECT_EQ(unknown, active->grab().toImage()) << "the unknown flag looks unchecked";
    active->setCheckState(Qt::PartiallyChecked);

    // Asks the table and not the recordset, so it sees what was really saved; a NULL comes back as
    // the text <NULL>.
    const auto stored = [this] { return Rows(QStringLiteral("SELECT JeAktivni FROM Osoby WHERE nOsoby = 1")); };
    ZyrSendCommand(form, kCmdBeginEdit);
    // Changing the name gives the save something to write while the flag stays untouched.
    ZyrSetWindowText(form->GetControl(kJmeno), QStringLiteral("Jan"));
    ASSERT_TRUE(form->SaveRecord());
    EXPECT_EQ(stored(), QStringList{QStringLiteral("<NULL>")}) << "saved untouched, the flag stays unknown";

    // The passes build on each other: the first click goes from unknown to 'A', the second from
    // the saved 'A' to 'N'.
    for (const auto& [state, flag] : {std::pair{Qt::Checked, "A"}, std::pair{Qt::Unchecked, "N"}}) {
        active->click();
        EXPECT_EQ(active->checkState(), state);
        ASSERT_TRUE(form->SaveRecord());
        EXPECT_EQ(stored(), QStringList{QString::fromLatin1(flag)});
    }
    // The box is unchecked here, where the usual cycle of a three-state QCheckBox would go on to
    // partially checked.
    active->click();
    EXPECT_EQ(active->checkState(), Qt::Checked) << "a click never makes the flag unknown again";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrButtonTest);

} // namespace ZYR_UNITY_ID
} // namespace
