/*
 * Opens a person's form on real database rows and checks how its fields turn typed text into
 * stored values, above all the organisation field, which accepts only names from its code list.
 * The tests obtain their form from OpenForm, which builds the tables and loads person 2, then type
 * into controls and send commands such as commit or save. Results are read back from several
 * sides: the control texts, the bound recordset, the recorded message boxes and opened lookup
 * lists, and the tables themselves. Controls that follow the organisation field show whether a
 * change or a taken row reached the rest of the form.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QTest>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kOrg = 7201;
constexpr int kOrgKey = 7202;
constexpr int kJmeno = 7203;
constexpr int kDatNaroz = 7204;
constexpr int kPrijmeni = 7205;
constexpr int kOrgShown = 7206;
// Unlike the ids above, this is no control of the form: COrgEdit returns it as its lookup
// template, and the test expects it in the manager's list of opened templates.
constexpr int kOrgList = 1601;

// The organisation typed against its code list; its lookup list is template 1601.
class COrgEdit : public CZyrEdit
{
public:
    using CZyrEdit::CZyrEdit;
    int GetLookupTemplateId() const override { return kOrgList; }
    int GetCaptionId() const override { return kCapOrg; }
    QString GetLookupColumn() const override { return QStringLiteral("Org.NazOrg"); }
    // Refills the linked combos and then agrees to each commit, so the refusals the tests see come
    // from the base class's code-list check and not from here.
    bool CanCommit() override
    {
        RefillLinkedCombos();
        return true;
    }
};

// Made uneditable before the form binds it: it only shows the organisation.
QWidget* ShownField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEdit(declaration.column);
    edit->SetEditable(false);
    return edit;
}

// A combo that counts how often its list was filled again.
class CCountingCombo : public CZyrComboBox
{
public:
    using CZyrComboBox::CZyrComboBox;
    // Counts the call and still does the real refill. Opening the form may already fill the list,
    // so a test must compare with a count taken beforehand and not with zero.
    void Refill() override
    {
        ++m_nRefills;
        CZyrComboBox::Refill();
    }
    int m_nRefills = 0;
};

// A person's form where three controls follow the organisation in two ways. The key and the
// surname combo are Linked and are refreshed from the row taken over; the first name is Dependent
// and is emptied as soon as the organisation's text changes. Typing "hasi" thus clears "Petr" at
// once, while the key becomes 2 only with the commit.
class CCodeListForm : public CZyrRecordView
{
public:
    CCodeListForm()
    {
        SetLayout({
            {.id = kOrg, .field = ZyrFieldOf<COrgEdit>, .column = "Org.NazOrg", .label = "Organizace:"},
            {.id = kOrgKey,
             .field = ZyrLongField,
             .column = "Org.nOrg",
             .label = "Číslo organizace:",
             .follows = kOrg,
             .link = EZyrControlLink::Linked},
            {.id = kJmeno,
             .field = ZyrEditField,
             .column = "Jmeno",
             .label = "Jméno:",
             .follows = kOrg,
             .link = EZyrControlLink::Dependent},
            {.id = kDatNaroz, .field = ZyrDateTimeField, .column = "DatNaroz", .label = "Datum narození:"},
            {.id = kPrijmeni,
             .field = ZyrFieldOf<CCountingCombo>,
             .column = "Prijmeni",
             .label = "Příjmení:",
             .follows = kOrg,
             .link = EZyrControlLink::Linked},
            {.id = kOrgShown, .field = ShownField, .column = "Org.NazOrg", .label = "Zobrazená organizace:"},
        });
        // Has to come after SetLayout, which creates the control that Org() looks up by its id.
        Org()->SetCodeListOnly(true);
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        static_cast<CRsFixOsoby*>(pSet)->Initialize();
        // Three controls bind columns of Org, so the organisation lookup has to be marked as used.
        // The casts are unchecked: the form must be opened with a CRsFixOsoby.
        static_cast<CRsFixOsoby*>(pSet)->m_pOrg->SetUsed();
        return true;
    }
    bool OnCommand(int nId, qintptr argument) override
    {
        // Only listens: the answer to a commit is noted in order of arrival, and the command still
        // goes on to the base class.
        if (nId == kCmdAccepted || nId == kCmdRefused)
            m_answers.push_back(nId);
        return CZyrRecordView::OnCommand(nId, argument);
    }

    COrgEdit* Org() const { return dynamic_cast<COrgEdit*>(GetControl(kOrg)); }
    CZyrEdit* Edit(int nId) const { return dynamic_cast<CZyrEdit*>(GetControl(nId)); }
    CCountingCombo* Surname() const { return dynamic_cast<CCountingCombo*>(GetControl(kPrijmeni)); }
    CRsFixOsoby* Person() const { return static_cast<CRsFixOsoby*>(GetRecordset()); }

    std::vector<int> m_answers;
};

class ZyrEditCodeListTest : public UiDatabaseTest
{
protected:
    // Person 2, of the organisation "Krajský úřad" (1); the code list also holds
    // "Hasičský záchranný sbor" (2) and "Krajská hygienická stanice" (3).
    CCodeListForm* OpenForm()
    {
        CreateFixture(4);
        // This third row makes "Kraj" ambiguous, as it now begins two names, while "hasi" still
        // begins just one.
        Exec("INSERT INTO Org VALUES (3, 'Krajská hygienická stanice')");
        CZyrParamCreate request;
        request.m_strFilter = "Osoby.nOsoby=2";
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CCodeListForm;
        frame->show();
        // EXPECT is used because ASSERT macros need a function returning void; the form is
        // therefore returned even when opening failed.
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
        return form;
    }

    // Selecting the whole text first makes the typed letters replace the old value instead of
    // adding to it.
    static void Retype(CZyrEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        TypeInto(edit, text);
    }
};

// The steps share one form and build on each other. Message boxes and opened lists are not cleared
// between them, so the later counts are running totals: a size that stays 1 means the step added
// nothing.
TEST_P(ZyrEditCodeListTest, OneMatchIsTakenOverSeveralOpenTheLookupNoneIsRefused)
{
    CCodeListForm* form = OpenForm();
    COrgEdit* org = form->Org();
    ASSERT_EQ(org->text(), "Krajský úřad");
    EXPECT_EQ(form->Edit(kOrgKey)->text(), "1");
    EXPECT_EQ(form->Edit(kJmeno)->text(), "Petr");
    const int refills = form->Surname()->m_nRefills;

    // One organisation begins so: it is taken over whole, with its key.
    Retype(org, "hasi");
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    EXPECT_EQ(form->Edit(kJmeno)->text(), "") << "a dependent control is cleared by the change";
    ZyrSendCommand(org, kCmdCommit);
    EXPECT_EQ(org->text(), "Hasičský záchranný sbor");
    EXPECT_EQ(form->Edit(kOrgKey)->text(), "2") << "the linked control shows the taken row";
    EXPECT_GT(form->Surname()->m_nRefills, refills) << "the linked combo filled its list again";
    EXPECT_EQ(form->Person()->m_nOrg, 2);
    EXPECT_EQ(form->m_answers, std::vector<int>({kCmdAccepted}));
    EXPECT_TRUE(Messages().m_boxes.empty());

    // Two begin so: the lookup list opens prefiltered, the value is pending.
    Retype(org, "Kraj");
    // The lookup's prefilter is the typed text in upper case with a trailing wildcard, so "Kraj"
    // becomes 'KRAJ%' and fits organisations 1 and 3 whatever their case.
    QString filter;
    QString column;
    org->AppendFilter(filter, column);
    EXPECT_EQ(filter, "{fn UCASE(Org.NazOrg)} LIKE 'KRAJ%' {escape '\\'}");
    ZyrSendCommand(org, kCmdCommit);
    EXPECT_EQ(Manager().m_opened, std::vector<int>({kOrgList}));
    EXPECT_EQ(form->m_answers.back(), kCmdRefused);
    EXPECT_TRUE(org->IsModified());
    EXPECT_TRUE(Messages().m_boxes.empty());

    // None: refused with the code-list message, the text stays for another try.
    Retype(org, "Obecní úřad");
    ZyrSendCommand(org, kCmdCommit);
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Organizace s hodnotou \"Obecní úřad\" není uveden v číselníku,\n"
                                          "zadejte tuto hodnotu do číselníku nebo číselník aktualizujte !");
    EXPECT_EQ(form->m_answers.back(), kCmdRefused);
    EXPECT_EQ(org->text(), "Obecní úřad");
    // Still the single list opened for "Kraj": a name without a match gives a message and opens no
    // lookup.
    EXPECT_EQ(Manager().m_opened.size(), 1u);

    // An empty text is not checked against the code list.
    org->clear();
    // Emptying the field in code involves no keystroke, so the change is announced by a command
    // before the commit.
    ZyrSendCommand(org, kCmdMarkChanged);
    ZyrSendCommand(org, kCmdCommit);
    EXPECT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(form->m_answers.back(), kCmdAccepted);
}

TEST_P(ZyrEditCodeListTest, AFieldLeftWithAMatchingNameLetsTheFocusGoWhereTheUserSentIt)
{
    // The user types an organisation of the code list and leaves for the first name, with Tab or with a click;
    // the named organisation is linked and the next letters belong to the first name.
    CCodeListForm* form = OpenForm();
    QWidget* frame = form->window();
    frame->activateWindow();
    // Keyboard focus can be checked only in an active window, so the test waits for the activation
    // before it types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    COrgEdit* org = form->Org();
    CZyrEdit* first = form->Edit(kJmeno);
    QWidget::setTabOrder(org, first);
    // The key goes from 1 to 2 and back to 1, so neither walk can pass on the value left by the
    // one before.
    const struct
    {
        bool tab;
        const char* organisation;
        long key;
        const char* name;
    } walks[] = {{true, "Hasičský záchranný sbor", 2, "Eva"}, {false, "Krajský úřad", 1, "Jana"}};
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.tab ? "Tab" : "click");
        Retype(org, QString::fromUtf8(walk.organisation));
        if (walk.tab)
            QTest::keyClick(org, Qt::Key_Tab);
        else
            QTest::mouseClick(first, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), first);
        // The keys go to whichever widget holds the focus, not to the first name directly; had the
        // focus jumped back, the letters would land in the wrong field and the text checks would
        // fail.
        TypeKeys(QApplication::focusWidget(), QString::fromUtf8(walk.name));
        EXPECT_EQ(first->text(), QString::fromUtf8(walk.name));
        EXPECT_EQ(org->text(), QString::fromUtf8(walk.organisation));
        EXPECT_EQ(form->Person()->m_nOrg, walk.key) << "the named organisation is linked";
        EXPECT_EQ(Messages().m_boxes.size(), 0u);
    }
}

TEST_P(ZyrEditCodeListTest, ANameOfNoRowSavedFromTheFieldIsRefusedWhicheverWindowIsActive)
{
    // The user types a name the code list lacks and saves at once, the focus still in the field: from the form's
    // own window, or while another window is the active one (its toolbar, another form).
    CCodeListForm* form = OpenForm();
    COrgEdit* org = form->Org();
    QWidget other;
    for (const bool formActive : {true, false}) {
        SCOPED_TRACE(formActive ? "the form's window active" : "another window active");
        QWidget* active = formActive ? form->window() : &other;
        active->show();
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));
        // Emptied in each pass, so that the size of 1 below counts this save's message alone.
        Messages().m_boxes.clear();
        Retype(org, "Obecní úřad");
        // No commit is sent to the field beforehand: the save itself has to find the pending text
        // and check it, even when the form's window is not the active one.
        ZyrSendCommand(form, kCmdSave);
        ASSERT_EQ(Messages().m_boxes.size(), 1u);
        EXPECT_EQ(Messages().m_boxes[0].text, "Organizace s hodnotou \"Obecní úřad\" není uveden v číselníku,\n"
                                              "zadejte tuto hodnotu do číselníku nebo číselník aktualizujte !");
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse) << "the save is refused";
        EXPECT_EQ(org->text(), "Obecní úřad") << "the text stays for another try";
        EXPECT_EQ(Rows("SELECT nOrg FROM Osoby WHERE nOsoby = 2"), QStringList({"1"}));
        // Two organisations of the fixture and the one OpenForm adds: the unknown name was not
        // inserted as a fourth.
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM Org"), QStringList({"3"}));
        // Cancelling brings back the stored name, so the second pass starts from the same state as
        // the first.
        ZyrSendCommand(form, kCmdCancelEdit);
        EXPECT_EQ(org->text(), "Krajský úřad");
    }
}

TEST_P(ZyrEditCodeListTest, AnEditMadeUneditableBeforeItsBindingStaysReadOnly)
{
    CCodeListForm* form = OpenForm();
    ASSERT_TRUE(form->Edit(kOrgShown));
    EXPECT_EQ(form->Edit(kOrgShown)->text(), "Krajský úřad");
    EXPECT_TRUE(form->Edit(kOrgShown)->isReadOnly());
    EXPECT_FALSE(form->Edit(kJmeno)->isReadOnly());
    // Beginning an edit must not unlock the field that only shows the organisation; the first name
    // serves as the contrast, being writable before and after.
    ZyrSendCommand(form, kCmdBeginEdit);
    EXPECT_TRUE(form->Edit(kOrgShown)->isReadOnly());
    EXPECT_FALSE(form->Edit(kJmeno)->isReadOnly());
}

TEST_P(ZyrEditCodeListTest, AnEmptyDateStoresTheNullDateAndAValueFixedAfterSaveIsKept)
{
    CCodeListForm* form = OpenForm();
    auto* date = dynamic_cast<CZyrEditDate*>(form->Edit(kDatNaroz));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(), "17.5.1980 8:30:00");
    // A letter is typed first so that the field has been changed by a keystroke before clear()
    // empties it in code.
    Retype(date, "x");
    date->clear();
    ZyrSendCommand(date, kCmdCommit);
    EXPECT_TRUE(form->Person()->m_datNaroz.IsNullDate());
    // The null is checked at each level: the value in the recordset, the field's null state, and
    // after the save the column in the table.
    EXPECT_TRUE(form->Person()->IsFieldNull(&form->Person()->m_datNaroz));
    EXPECT_EQ(date->GetSearchCondition(), "");
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby WHERE DatNaroz IS NULL"), QStringList({"1"}));

    // A value that may change only in a new record.
    CZyrEdit* name = form->Edit(kJmeno);
    // Set after the save, when person 2 is an existing record, so typing "Pavel" is refused and
    // "Petr" stays. The caption id supplies the field's name in the message.
    name->SetEditableOnlyNew(true);
    name->SetCaptionId(kCapJmeno);
    Retype(name, "Pavel");
    ASSERT_FALSE(Messages().m_boxes.empty());
    EXPECT_EQ(Messages().m_boxes.back().text,
              "Pole \"Jméno\" nelze opravovat, jeho hodnotu lze měnit jen před uložením nového záznamu!");
    EXPECT_EQ(name->text(), "Petr");
}

// Tests written with TEST_P run only once their suite is instantiated with parameters, so this
// line is what makes the tests above run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrEditCodeListTest);

} // namespace ZYR_UNITY_ID
} // namespace
