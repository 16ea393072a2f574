/*
 * Drives an editable combo box bound to a record's column, on a form where an organisation combo
 * steers a surname combo and a plain edit. A test opens that form over a freshly made fixture,
 * acts on the organisation combo and compares the shown text, the record, the list items and the
 * message boxes. Two traces show what went on behind the screen: the form's list of committed
 * control ids and the surname combo's refill count. The surname filter reads the organisation
 * combo's text, so the form links the two combos before any record is loaded.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kOrg = 7101;
constexpr int kPrijmeni = 7102;
// Tests also find this edit by its object name "7103", so a new number here has to be changed
// there as well.
constexpr int kJmeno = 7103;

// The organisation: a unique match of the typed prefix takes over the whole name, and a new
// value makes the surnames of its persons refill.
class COrgCombo : public CZyrComboBox
{
public:
    using CZyrComboBox::CZyrComboBox;
    int GetLookupControlId() const override { return kOrg; }
    int GetCaptionId() const override { return kCapOrg; }
    // Covers a value that the record brings in, while OnChanged covers one that the user commits.
    // Both ask for the same refill, and a request made during a full exchange of the form does not
    // reach the surname combo.
    void OnValueShown(const QString&, CDataExchange*) override { RefillLinkedCombos(); }
    bool OnChanged() override
    {
        RefillLinkedCombos();
        return true;
    }
};

// The surname lists the persons of the organisation shown in the organisation combo.
class CSurnameCombo : public CZyrComboBox
{
public:
    using CZyrComboBox::CZyrComboBox;
    // The filter goes by the shown name, not by a key: with "Krajský úřad" on show the list holds
    // the persons 2, 4 and 6 of the fixture. The name passes through SqlTextLiteral because typed
    // text such as O'Br would otherwise end the SQL literal early.
    QString GetListFilter() const override
    {
        return "Osoby.nOrg IN (SELECT nOrg FROM Org WHERE NazOrg = " + SqlTextLiteral(m_pOrg->currentText()) + ")";
    }
    int GetCaptionId() const override { return kCapPrijmeni; }
    // Counts before the base class does the work, so the number tells how many refills reached
    // this combo. A request held back earlier leaves it unchanged.
    void Refill() override
    {
        ++m_nRefills;
        CZyrComboBox::Refill();
    }

    // Not owned. The form's constructor sets it, and GetListFilter dereferences it without a null
    // check.
    CZyrComboBox* m_pOrg = nullptr;
    int m_nRefills = 0;
};

// The surname follows the organisation as Linked and is refilled, the first name follows it as
// Dependent and is cleared.
class CComboForm : public CZyrRecordView
{
public:
    // The layout comes first because Org() and Surname() look their controls up by id, and before
    // SetLayout there is nothing to find.
    CComboForm()
    {
        SetLayout({
            {.id = kOrg, .field = ZyrFieldOf<COrgCombo>, .column = "Org.NazOrg", .label = "Organizace:"},
            {.id = kPrijmeni,
             .field = ZyrFieldOf<CSurnameCombo>,
             .column = "Prijmeni",
             .label = "Příjmení:",
             .follows = kOrg,
             .link = EZyrControlLink::Linked},
            {.id = kJmeno,
             .field = ZyrEditField,
             .column = "Jmeno",
             .label = "Jméno:",
             .follows = kOrg,
             .link = EZyrControlLink::Dependent},
        });
        Org()->SetListRecordset(std::make_unique<CRsFixOrg>());
        Surname()->SetListRecordset(std::make_unique<CRsFixOsoby>());
        Surname()->m_pOrg = Org();
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        static_cast<CRsFixOsoby*>(pSet)->Initialize();
        // The organisation combo is bound to Org.NazOrg, a column outside the persons' own table,
        // so the organisation set has to be marked as used along with the persons.
        static_cast<CRsFixOsoby*>(pSet)->m_pOrg->SetUsed();
        return true;
    }
    bool NeedsCodeListCheck(int nCtrlId) override { return nCtrlId == kOrg; }
    bool OnControlCommitted(int nCtrlId) override
    {
        // Keeps the ids in commit order. Comparing the list with {kOrg} proves exactly one commit,
        // and an empty list proves that none got through.
        m_committed.push_back(nCtrlId);
        return true;
    }

    COrgCombo* Org() const { return dynamic_cast<COrgCombo*>(GetControl(kOrg)); }
    CSurnameCombo* Surname() const { return dynamic_cast<CSurnameCombo*>(GetControl(kPrijmeni)); }
    // The unchecked cast holds because the tests open this form with a CRsFixOsoby only.
    CRsFixOsoby* Person() const { return static_cast<CRsFixOsoby*>(GetRecordset()); }

    std::vector<int> m_committed;
};

class ZyrComboBoxTest : public UiDatabaseTest
{
protected:
    // Opens the form on person 1 out of six. Persons with odd numbers belong to "Hasičský
    // záchranný sbor" and those with even numbers to "Krajský úřad", which is where the expected
    // surname lists come from.
    CComboForm* OpenComboForm()
    {
        CreateFixture(6);
        // A third organisation without persons, added so that the prefix "Kraj" fits two names and
        // is ambiguous.
        Exec("INSERT INTO Org VALUES (3, 'Krajská hygienická stanice')");
        CZyrParamCreate request;
        request.m_strFilter = "Osoby.nOsoby=1";
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CComboForm;
        frame->show();
        // EXPECT and not ASSERT: a fatal GoogleTest assertion returns without a value, which does
        // not compile in a function that returns a pointer.
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
        return form;
    }

    // Keeps the order of the list, so a comparison with the result checks the sorting too.
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    static void Retype(QComboBox* combo, const QString& text)
    {
        // Selecting the old text first makes the typed text replace it instead of being inserted
        // into it.
        combo->lineEdit()->selectAll();
        TypeInto(combo, text);
    }
};

TEST_P(ZyrComboBoxTest, TheListHoldsTheStoredValuesAndTheRecordsValueIsShown)
{
    CComboForm* form = OpenComboForm();
    // The organisation without persons is listed too, as this combo sets no filter of its own.
    EXPECT_EQ(Items(form->Org()),
              QStringList({"Hasičský záchranný sbor", "Krajská hygienická stanice", "Krajský úřad"}));
    EXPECT_EQ(form->Org()->currentText(), "Hasičský záchranný sbor");
    EXPECT_EQ(form->Surname()->currentText(), "Dvořák 0001");
    EXPECT_EQ(Items(form->Surname()), QStringList({"Dvořák 0001", "Procházka 0003", "Veselý 0005"}))
        << "the surnames of the shown organisation";
    // The form sets no length, so the combo has found this limit without being told.
    EXPECT_EQ(form->Org()->GetMaxLength(), 100);
}

TEST_P(ZyrComboBoxTest, ACommittedValueGoesIntoTheRecord)
{
    CComboForm* form = OpenComboForm();
    // This name is not in the list. The combo accepts free text, and the commit writes it into the
    // record as typed.
    Retype(form->Org(), "Obecní úřad");
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "typing began the editing";
    EXPECT_TRUE(form->Org()->IsModified());
    EXPECT_TRUE(ZyrSendCommand(form->Org(), kCmdCommit));
    EXPECT_FALSE(form->Org()->IsModified());
    EXPECT_EQ(form->Person()->m_pOrg->m_strNazOrg, "Obecní úřad");
    EXPECT_EQ(form->m_committed, std::vector<int>({kOrg}));
    EXPECT_TRUE(Messages().m_boxes.empty());
}

TEST_P(ZyrComboBoxTest, AUniqueMatchOfTheTypedPrefixIsTakenOver)
{
    struct Case
    {
        QString typed;
        QString shown;
    };
    // The cases run one after another on the same form, so each starts from the text the one
    // before left. "Krajský" fits one name only, because "Krajská hygienická stanice" differs in
    // the seventh letter, while "Kraj" fits both and stays as typed.
    const std::vector<Case> cases = {
        {"Krajský", "Krajský úřad"},
        {"Hasi", "Hasičský záchranný sbor"},
        {"Kraj", "Kraj"}, // two organisations begin so
        {"O'Br", "O'Br"}, // none, and the apostrophe stays inside the literal
    };
    CComboForm* form = OpenComboForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Retype(form->Org(), c.typed);
        ZyrSendCommand(form->Org(), kCmdCommit);
        EXPECT_EQ(form->Org()->currentText(), c.shown);
        EXPECT_FALSE(form->Org()->IsModified());
    }
    EXPECT_TRUE(Messages().m_boxes.empty());
}

TEST_P(ZyrComboBoxTest, RefusedValuesKeepTheComboForAnotherTry)
{
    CComboForm* form = OpenComboForm();
    // An empty value under the selection check.
    form->Org()->SetSelectionCheck(true);
    // The combo has to be both edited and empty when the commit comes. QLineEdit::clear() does not
    // emit textEdited, so the "x" before it supplies the real typing.
    Retype(form->Org(), "");
    TypeInto(form->Org(), "x");
    form->Org()->lineEdit()->clear();
    ZyrSendCommand(form->Org(), kCmdCommit);
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Pole \"Organizace\" není vyplněné !");
    // A refused value stays marked as modified and OnControlCommitted is not reached, so the user
    // is still in the middle of the same edit.
    EXPECT_TRUE(form->Org()->IsModified());
    EXPECT_TRUE(form->m_committed.empty());
    form->Org()->SetSelectionCheck(false);
    // Drops the emptied value, so the second half starts from the stored name, which the last
    // check expects to see again.
    ZyrSendCommand(form, kCmdCancelEdit);

    // A value that may change only before the record is first saved.
    form->Org()->SetFixedAfterSave(true);
    // The record was read from the database and so counts as saved. No commit is sent here: typing
    // alone brings the message, and the stored text stays. The boxes add up over the test, so this
    // one has index 1.
    Retype(form->Org(), "J");
    ASSERT_EQ(Messages().m_boxes.size(), 2u);
    EXPECT_EQ(Messages().m_boxes[1].text,
              "Pole \"Organizace\" nelze opravovat, jeho hodnotu lze měnit jen před uložením nového záznamu!");
    EXPECT_EQ(form->Org()->currentText(), "Hasičský záchranný sbor");
}

TEST_P(ZyrComboBoxTest, ACommittedValueRefillsItsLinkedComboAndClearsItsDependents)
{
    CComboForm* form = OpenComboForm();
    EXPECT_EQ(form->findChild<QLineEdit*>("7103")->text(), "Jana");
    Retype(form->Org(), "Krajský úřad");
    // The clearing comes with the typing, before any commit.
    EXPECT_EQ(form->findChild<QLineEdit*>("7103")->text(), "") << "the dependent edit is cleared";
    // Taken after the typing, so only refills caused by the commit count. The check asks for more
    // refills than before and not for an exact number, since OnChanged and OnValueShown can both
    // request one.
    const int refills = form->Surname()->m_nRefills;
    ZyrSendCommand(form->Org(), kCmdCommit);
    EXPECT_GT(form->Surname()->m_nRefills, refills);
    // Sorted by surname, so person 6 (Horák) stands before person 4 (Kučera).
    EXPECT_EQ(Items(form->Surname()), QStringList({"Černý 0002", "Horák 0006", "Kučera 0004"}));
    Retype(form->Org(), "Hasičský záchranný sbor");
    ZyrSendCommand(form->Org(), kCmdCommit);
    EXPECT_EQ(Items(form->Surname()), QStringList({"Dvořák 0001", "Procházka 0003", "Veselý 0005"}));
}

TEST_P(ZyrComboBoxTest, TheExchangeLockoutStopsRefillsDuringAFullExchange)
{
    CComboForm* form = OpenComboForm();
    // Opening the form may already have refilled the list, so the test compares with this starting
    // count and not with zero.
    const int refills = form->Surname()->m_nRefills;
    // A move to another person shows another organisation: the combo's hook asks for a refill,
    // which waits while the form exchanges all its controls.
    form->GetRecordset()->SetFilter("Osoby.nOsoby=2");
    // The new filter takes effect with the requery, and UpdateFormData(false) then carries the new
    // record into the controls.
    form->GetRecordset()->Requery();
    ASSERT_TRUE(form->UpdateFormData(false));
    EXPECT_EQ(form->Org()->currentText(), "Krajský úřad");
    EXPECT_EQ(form->Surname()->m_nRefills, refills);
    // Outside an exchange the same request refills.
    form->Org()->RefillLinkedCombos();
    EXPECT_EQ(form->Surname()->m_nRefills, refills + 1);
}

TEST_P(ZyrComboBoxTest, AChoiceInAppendModeJoinsTheShownText)
{
    CComboForm* form = OpenComboForm();
    form->Org()->SetAppendSeparator(", ");
    // The down key moves from the record's item, the first in the list, to the second, "Krajská
    // hygienická stanice". In append mode that choice is added after ", " instead of replacing the
    // text. No commit command is sent: the choice itself writes to the record and reports the
    // commit.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form->Org(), &down);
    EXPECT_EQ(form->Org()->currentText(), "Hasičský záchranný sbor, Krajská hygienická stanice");
    EXPECT_EQ(form->Person()->m_pOrg->m_strNazOrg, "Hasičský záchranný sbor, Krajská hygienická stanice");
    EXPECT_EQ(form->m_committed, std::vector<int>({kOrg}));

    EXPECT_GE(form->Org()->findText("Hasičský záchranný sbor, Krajská hygienická stanice"), 0)
        << "the joined value became an item";
}

TEST_P(ZyrComboBoxTest, LeavingForAnotherFrameDoesNotCommit)
{
    CComboForm* form = OpenComboForm();
    CZyrFrameWnd other;
    auto* elsewhere = new QLineEdit(&other);
    other.setCentralWidget(elsewhere);
    other.show();
    // Qt gives the keyboard focus only to a widget of the active window, so the window is
    // activated before each setFocus().
    QApplication::setActiveWindow(form->GetParentFrame());
    form->Org()->setFocus();
    Retype(form->Org(), "Obecní úřad");
    QApplication::setActiveWindow(&other);
    elsewhere->setFocus();
    // Without a real change of focus the two checks below would pass and prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), elsewhere);
    EXPECT_TRUE(form->Org()->IsModified());
    EXPECT_TRUE(form->m_committed.empty());

    // The counterpart: a move to another control of the same frame does commit, and the value
    // typed before the detour is still there to be committed.
    QApplication::setActiveWindow(form->GetParentFrame());
    form->Org()->setFocus();
    form->GetControl(kJmeno)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->GetControl(kJmeno));
    EXPECT_FALSE(form->Org()->IsModified());
    EXPECT_EQ(form->m_committed, std::vector<int>({kOrg}));
}

// A stored name longer than its column's natural width is read whole when it is the record's.
TEST_P(ZyrComboBoxTest, TheRecordsLongNameShowsWhole)
{
    // OpenComboForm() is no use here, because the name has to be lengthened after the fixture is
    // made and before the form reads it.
    CreateFixture(2);
    const QString longest = "Krajské ředitelství Hasičského záchranného sboru Středočeského kraje";
    Exec("UPDATE Org SET NazOrg = '" + longest + "' WHERE nOrg = (SELECT nOrg FROM Osoby WHERE nOsoby = 1)");
    CZyrParamCreate request;
    request.m_strFilter = "Osoby.nOsoby=1";
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
    auto* form = new CComboForm;
    ASSERT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    // Fatal, because the width check below looks at whatever text is current and means nothing for
    // another one.
    ASSERT_EQ(form->Org()->currentText(), longest);
    EXPECT_TRUE(ShowsCurrentTextWhole(form->Org()));
}

// TEST_P only defines the tests. They run through this instantiation, once for each parameter it
// supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrComboBoxTest);

} // namespace ZYR_UNITY_ID
} // namespace
