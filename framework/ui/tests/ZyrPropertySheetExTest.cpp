/*
 * Drives whole wizards through their sheet commands and checks paging, validation, remembered
 * values, page states and window size. A fixture wizard of three pages does much of the work:
 * Start shows it, commands move between its pages, and going forward first runs the active page's
 * data exchange, which fills its members and can refuse the move. Values left by a finished run
 * come back when the next sheet starts, so some tests run sheets one after another. Other tests
 * use pages of their own, to pick a single value or to outgrow the screen.
 */
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/LongBinary.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditTxt.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kPageFirst = 20500;
constexpr int kPageSecond = 20501;
constexpr int kPageThird = 20502;

constexpr int kName = 1001;
constexpr int kPassword = 1002;
constexpr int kKind = 1003;
constexpr int kFast = 1004;
constexpr int kSlow = 1005;
constexpr int kSkip = 1006;
constexpr int kNote = 1101;
constexpr int kTarget = 1201;

constexpr int kCapName = 9701;

template <typename Control> Control* Add(QFormLayout* form, int nId, const QString& label)
{
    // Adding the control to the form layout of a page makes the page its parent, which then owns
    // it.
    auto* control = new Control;
    ZyrSetControlId(control, nId);
    form->addRow(label, control);
    return control;
}

// First page: a required name, a password, a drop-down list, two radio buttons and a check box
// that makes Next skip the second page.
class CFirstPage : public CZyrPropertyPageEx
{
public:
    CFirstPage() : CZyrPropertyPageEx(kPageFirst, 0, 9710, 9711)
    {
        auto* form = new QFormLayout(this);
        Add<QLineEdit>(form, kName, QStringLiteral("Název:"));
        Add<QLineEdit>(form, kPassword, QStringLiteral("Heslo:"))->setEchoMode(QLineEdit::Password);
        Add<QComboBox>(form, kKind, QStringLiteral("Druh:"))
            ->addItems({QStringLiteral("Obec"), QStringLiteral("Kraj"), QStringLiteral("Stát")});
        // Radio buttons with one parent exclude each other, so checking kSlow later unchecks this
        // one. It is also the choice the clear button goes back to.
        Add<QRadioButton>(form, kFast, QStringLiteral("Rychle"))->setChecked(true);
        Add<QRadioButton>(form, kSlow, QStringLiteral("Pomalu"));
        Add<QCheckBox>(form, kSkip, QStringLiteral("Přeskočit"));
    }

    int OnWizardNext() override
    {
        // The target is set on each call, before the base class acts on it. -1 means no jump; if
        // it were not written, an earlier tick of the box would keep skipping the second page.
        SetNextPage(static_cast<QCheckBox*>(ZyrFindControl(this, kSkip))->isChecked() ? kPageThird : -1);
        return CZyrPropertyPageEx::OnWizardNext();
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        // The member is filled first, so on a save the required check judges the text now in the
        // control.
        DDX_FieldText(pDX, kName, m_strName, nullptr);
        if (NeedsValidation())
            DDV_Required(pDX, m_strName, kCapName);
    }

    QString m_strName;
};

class CSecondPage : public CZyrPropertyPageEx
{
public:
    CSecondPage() : CZyrPropertyPageEx(kPageSecond)
    {
        auto* form = new QFormLayout(this);
        auto* note = Add<CZyrEditTxt>(form, kNote, QStringLiteral("Poznámka:"));
        note->SetFreeFlag(true);
        // The edit gets the address of m_note, so its exchanges work directly on the page's
        // member.
        note->Bind(this, kNote, &m_note, nullptr);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        static_cast<CZyrEditTxt*>(ZyrFindControl(this, kNote))->Exchange(pDX);
    }
    CLongBinary m_note;
};

// Last page: Back goes to the first page, over the second. Its declared required target going back must not ask
// for.
class CThirdPage : public CZyrPropertyPageEx
{
public:
    CThirdPage() : CZyrPropertyPageEx(kPageThird)
    {
        QTabWidget* tabs = nullptr;
        // m_controls has its initializer in the class, so it is filled before this body runs and
        // Build can read it.
        CZyrFormBuilder::Build(this, m_controls, {}, {}, tabs);
        SetBackPage(kPageFirst);
    }
    void DoDataExchange(CDataExchange* pDX) override { ValidateDeclaredRequired(pDX, m_controls); }

    const std::vector<CZyrControlDecl> m_controls = {
        {.id = kTarget, .field = ZyrComboField, .label = "Cíl:", .required = kCapName}};
};

class CFixtureWizard : public CZyrPropertySheetEx
{
public:
    CFixtureWizard()
    {
        EnableClearButton();
        // Inside a constructor the call reaches this class's own AddPages. The pages are therefore
        // in before Start, and a caller must not call AddPages again.
        AddPages();
    }
    void AddPages() override
    {
        // The order sets the indexes used with GetPage: 0, 1 and 2. Without a jump it is also the
        // order Next follows.
        AddPage(new CFirstPage);
        AddPage(new CSecondPage);
        AddPage(new CThirdPage);
    }
};

class PropertySheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Initialised once per process, so running SetUp for each test does not register the texts
        // again.
        [[maybe_unused]] static const bool captions =
            (ZyrAddStrings({{kCapName, QStringLiteral("Název")},
                            {9710, QStringLiteral("Základní údaje")},
                            {9711, QStringLiteral("Zadejte název a druh území.")}}),
             true);
    }

    template <typename Control> static Control* Get(CZyrPropertySheetEx& sheet, int nId)
    {
        // The cast is unchecked: Control must fit the type the page created under nId.
        return static_cast<Control*>(ZyrFindControl(&sheet, nId));
    }
    static int ActiveId(const CZyrPropertySheetEx& sheet) { return sheet.GetActivePage()->GetTemplateId(); }

    CUiTestApp m_app;
};

TEST_F(PropertySheetTest, RunsForwardAndBackWithJumpsAndChecksOnlyForward)
{
    CFixtureWizard sheet;
    sheet.Start();
    ASSERT_EQ(ActiveId(sheet), kPageFirst);
    EXPECT_FALSE(sheet.IsCommandEnabled(kCmdWizBack));

    // An empty required name keeps the page.
    ZyrSendCommand(&sheet, kCmdWizNext);
    EXPECT_EQ(ActiveId(sheet), kPageFirst);
    ASSERT_EQ(m_app.m_messages.m_boxes.size(), 1u);
    EXPECT_EQ(m_app.m_messages.m_boxes[0].text, QStringLiteral("Pole \"Název\" není vyplněné !"));

    Get<QLineEdit>(sheet, kName)->setText(QStringLiteral("Žďár"));
    ZyrSendCommand(&sheet, kCmdWizNext);
    EXPECT_EQ(ActiveId(sheet), kPageSecond);
    EXPECT_EQ(static_cast<CFirstPage*>(sheet.GetPage(0))->m_strName, QStringLiteral("Žďár"));
    ZyrSendCommand(&sheet, kCmdWizNext);
    EXPECT_EQ(ActiveId(sheet), kPageThird);
    EXPECT_TRUE(sheet.IsCommandEnabled(kCmdWizFinish));
    EXPECT_FALSE(sheet.IsCommandEnabled(kCmdWizNext));

    // Back jumps over the second page and does not ask for the empty required target.
    ZyrSendCommand(&sheet, kCmdWizBack);
    EXPECT_EQ(ActiveId(sheet), kPageFirst);
    EXPECT_EQ(m_app.m_messages.m_boxes.size(), 1u);

    // The check box makes Next jump to the third page.
    Get<QCheckBox>(sheet, kSkip)->setChecked(true);
    ZyrSendCommand(&sheet, kCmdWizNext);
    EXPECT_EQ(ActiveId(sheet), kPageThird);

    // Finish checks the last page first.
    ZyrSendCommand(&sheet, kCmdWizFinish);
    // The empty target refuses the finish: the result stays 0 and the sheet stays open.
    EXPECT_EQ(sheet.GetResult(), 0);
    EXPECT_TRUE(sheet.isVisible());
    Get<QComboBox>(sheet, kTarget)->setEditText(QStringLiteral("Brno"));
    ZyrSendCommand(&sheet, kCmdWizFinish);
    EXPECT_EQ(sheet.GetResult(), kCmdWizFinish);
    EXPECT_FALSE(sheet.isVisible());
}

// A wizard that starts on a later page (a command presetting its choice) chooses it before the sheet is shown: the
// sheet shows it with that page's buttons.
TEST_F(PropertySheetTest, APageChosenBeforeTheSheetShowsStartsItWithItsButtons)
{
    CFixtureWizard sheet;
    ASSERT_TRUE(sheet.ActivatePage(sheet.GetPage(2)));
    sheet.Start();
    EXPECT_EQ(ActiveId(sheet), kPageThird);
    EXPECT_TRUE(sheet.IsCommandEnabled(kCmdWizBack));
    EXPECT_TRUE(sheet.IsCommandEnabled(kCmdWizFinish));
    EXPECT_FALSE(sheet.IsCommandEnabled(kCmdWizNext));
    // Back follows the target the third page set with SetBackPage, not a history of visited pages,
    // as no other page was visited.
    ZyrSendCommand(&sheet, kCmdWizBack);
    EXPECT_EQ(ActiveId(sheet), kPageFirst);
}

TEST_F(PropertySheetTest, RemembersValuesForTheNextRunAndTheClearButtonEmptiesThem)
{
    {
        // In the first run each control checked later gets a value that differs from its starting
        // one, so a restored value cannot be mistaken for a default.
        CFixtureWizard sheet;
        sheet.Start();
        Get<QLineEdit>(sheet, kName)->setText(QStringLiteral("Jihlava"));
        Get<QLineEdit>(sheet, kPassword)->setText(QStringLiteral("tajne"));
        Get<QComboBox>(sheet, kKind)->setCurrentIndex(2);
        Get<QRadioButton>(sheet, kSlow)->setChecked(true);
        ZyrSendCommand(&sheet, kCmdWizNext);
        Get<QPlainTextEdit>(sheet, kNote)->setPlainText(QStringLiteral("Pozn.\ndruhý řádek"));
        ZyrSendCommand(&sheet, kCmdWizNext);
        Get<QComboBox>(sheet, kTarget)->setEditText(QStringLiteral("Praha"));
        // Back lands on the first page, so that is the one in the saved image; two Next commands
        // are then needed to reach the third page again.
        ZyrSendCommand(&sheet, kCmdWizBack);
        sheet.grab().save(QStringLiteral("/tmp/iss10/wizard.png"));
        ZyrSendCommand(&sheet, kCmdWizNext);
        ZyrSendCommand(&sheet, kCmdWizNext);
        ZyrSendCommand(&sheet, kCmdWizFinish);
        ASSERT_EQ(sheet.GetResult(), kCmdWizFinish);
    }
    {
        CFixtureWizard sheet;
        sheet.Start();
        EXPECT_EQ(Get<QLineEdit>(sheet, kName)->text(), QStringLiteral("Jihlava"));
        // Restoring reaches the member too, before any Next.
        EXPECT_EQ(static_cast<CFirstPage*>(sheet.GetPage(0))->m_strName, QStringLiteral("Jihlava"));
        // The text of a password field is left out of the remembered values.
        EXPECT_EQ(Get<QLineEdit>(sheet, kPassword)->text(), QString());
        EXPECT_EQ(Get<QComboBox>(sheet, kKind)->currentText(), QStringLiteral("Stát"));
        EXPECT_TRUE(Get<QRadioButton>(sheet, kSlow)->isChecked());
        EXPECT_FALSE(Get<QRadioButton>(sheet, kFast)->isChecked());
        ZyrSendCommand(&sheet, kCmdWizNext);
        EXPECT_EQ(Get<QPlainTextEdit>(sheet, kNote)->toPlainText(), QStringLiteral("Pozn.\ndruhý řádek"));
        QString note;
        GetLongBinaryText(static_cast<CSecondPage*>(sheet.GetPage(1))->m_note, note);
        EXPECT_EQ(note, QStringLiteral("Pozn.\ndruhý řádek")) << "the restored text reached the page's value";
        EXPECT_EQ(sheet.GetPage(1)->GetState(), CZyrPropertyPageEx::kBrowse) << "restoring is no change";
        ZyrSendCommand(&sheet, kCmdWizNext);
        EXPECT_EQ(Get<QComboBox>(sheet, kTarget)->currentText(), QStringLiteral("Praha"));

        // "Vyprázdnit" empties the active page only, and its remembered values with it.
        ASSERT_TRUE(sheet.GetClearButton());
        EXPECT_EQ(sheet.GetClearButton()->text(), QStringLiteral("Vyprázdnit"));
        ZyrSendCommand(&sheet, kCmdWizBack);
        // Back went to the first page, so that is the one emptied: the text is blank, the list is
        // at its first entry and the radio buttons are as the constructor set them.
        ZyrSendCommand(&sheet, kCmdClearPage);
        EXPECT_EQ(Get<QLineEdit>(sheet, kName)->text(), QString());
        EXPECT_EQ(Get<QComboBox>(sheet, kKind)->currentIndex(), 0);
        EXPECT_TRUE(Get<QRadioButton>(sheet, kFast)->isChecked());
        EXPECT_FALSE(Get<QRadioButton>(sheet, kSlow)->isChecked());
        // Cancelling does not bring the values back: the third run below starts empty, so clearing
        // takes effect without a Finish.
        sheet.reject();
        EXPECT_EQ(sheet.GetResult(), kCmdCancel);
    }
    {
        CFixtureWizard sheet;
        sheet.Start();
        EXPECT_EQ(Get<QLineEdit>(sheet, kName)->text(), QString());
        EXPECT_EQ(Get<QComboBox>(sheet, kKind)->currentIndex(), 0);
        EXPECT_TRUE(Get<QRadioButton>(sheet, kFast)->isChecked());
    }
}

TEST_F(PropertySheetTest, AListWhoseRememberedTextIsGoneKeepsItsSelection)
{
    {
        CFixtureWizard sheet;
        sheet.Start();
        Get<QLineEdit>(sheet, kName)->setText(QStringLiteral("X"));
        Get<QComboBox>(sheet, kKind)->setCurrentIndex(1);
        ZyrSendCommand(&sheet, kCmdWizNext);
        ZyrSendCommand(&sheet, kCmdWizNext);
        Get<QComboBox>(sheet, kTarget)->setEditText(QStringLiteral("Y"));
        ZyrSendCommand(&sheet, kCmdWizFinish);
    }
    // The list must be changed before Start, since that is when remembered values are put back.
    // The remembered "Kraj" is not among the new items, so the selected "Okres" stays instead of
    // falling back to "Obec".
    auto* page = new CFirstPage;
    auto* kind = static_cast<QComboBox*>(ZyrFindControl(page, kKind));
    kind->clear();
    kind->addItems({QStringLiteral("Obec"), QStringLiteral("Okres")});
    kind->setCurrentIndex(1);
    CZyrPropertySheetEx sheet;
    sheet.EnableClearButton();
    sheet.AddPage(page);
    sheet.Start();
    EXPECT_EQ(kind->currentText(), QStringLiteral("Okres"));
}

// A page without a recordset: New clears its bound controls and enters the new state, Save
// takes the values and returns to browse.
TEST_F(PropertySheetTest, PageStatesFollowTheRecordCommands)
{
    CFixtureWizard sheet;
    sheet.Start();
    CZyrPropertyPageEx* page = sheet.GetActivePage();
    EXPECT_TRUE(page->IsBrowse());
    // Save needs a page in the edit or the new state: here the command is disabled, and further
    // down the direct call returns false.
    EXPECT_FALSE(sheet.IsCommandEnabled(kCmdSave));
    ZyrSendCommand(&sheet, kCmdBeginEdit);
    EXPECT_EQ(page->GetState(), CZyrPropertyPageEx::kEdit);
    // While an edit is open, a second edit, a new record and a delete are all refused.
    EXPECT_FALSE(page->BeginEdit());
    EXPECT_FALSE(page->AddNew());
    EXPECT_FALSE(page->Delete());
    Get<QLineEdit>(sheet, kName)->setText(QStringLiteral("Kolín"));
    ZyrSendCommand(&sheet, kCmdSave);
    EXPECT_TRUE(page->IsBrowse());
    EXPECT_EQ(static_cast<CFirstPage*>(page)->m_strName, QStringLiteral("Kolín"));
    EXPECT_FALSE(page->Save());
    ZyrSendCommand(&sheet, kCmdNew);
    EXPECT_EQ(page->GetState(), CZyrPropertyPageEx::kNew);
    // A failed save keeps the state.
    Get<QLineEdit>(sheet, kName)->clear();
    EXPECT_FALSE(page->Save());
    EXPECT_EQ(page->GetState(), CZyrPropertyPageEx::kNew);
}

// A page whose exchange takes the picked row's organisation into its edit alone.
class CPickPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kOrg = 1301;
    static constexpr int kOther = 1302;
    CPickPage() : CZyrPropertyPageEx(20503)
    {
        auto* form = new QFormLayout(this);
        // The name given here matches the record's m_strNazOrg, from which ExchangeWith fills the
        // edit; no code on the page names that field.
        m_pOrg = new CZyrEdit(QStringLiteral("NazOrg"));
        form->addRow(QStringLiteral("Organizace:"), m_pOrg);
        // BindValue also gives the edit its control id, which DoDataExchange compares with the
        // requested one.
        m_pOrg->BindValue(this, kOrg, &m_strOrg);
        m_pOther = new CZyrEdit(QStringLiteral("Jine"));
        form->addRow(QStringLiteral("Jiné:"), m_pOther);
        m_pOther->BindValue(this, kOther, &m_strOther);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        m_bWasSingle = IsSingleControlExchange();
        for (CZyrEdit* edit : {m_pOrg, m_pOther}) {
            // In a full exchange both edits go through their bound members. In a single one only
            // the edit with the requested id takes its value, from the picked record and not from
            // the member, so unsaved text in the other edit survives.
            if (!IsSingleControlExchange())
                edit->Exchange(pDX);
            else if (GetExchangeCtrlId() == edit->GetControlId())
                edit->ExchangeWith(pDX, GetExchangeSet());
        }
    }
    CZyrEdit* m_pOrg;
    CZyrEdit* m_pOther;
    QString m_strOrg;
    // A starting text that differs from what the test enters shows whether a save reached the
    // member.
    QString m_strOther = QStringLiteral("beze změny");
    bool m_bWasSingle = false;
};

TEST_F(PropertySheetTest, APickedRowReachesItsBoundEditAloneAndBeginsEditingThePage)
{
    CPickPage page;
    // Calling setText from code leaves the edit unmodified, so the page is still browsing when the
    // pick starts.
    page.m_pOther->setText(QStringLiteral("rozepsáno"));
    CRsFixOrg picked;
    picked.m_strNazOrg = QStringLiteral("Hasičský záchranný sbor");
    ASSERT_EQ(page.GetState(), CZyrPropertyPageEx::kBrowse);
    EXPECT_TRUE(page.ExchangeSingleControl(CPickPage::kOrg, &picked, false, nullptr));
    EXPECT_TRUE(page.m_bWasSingle);
    EXPECT_EQ(page.m_pOrg->text(), QStringLiteral("Hasičský záchranný sbor"));
    EXPECT_TRUE(page.m_pOrg->IsTakenFromList());
    EXPECT_EQ(page.GetState(), CZyrPropertyPageEx::kEdit) << "the edit took the value as a change";
    EXPECT_FALSE(page.m_pOther->IsModified());
    EXPECT_EQ(page.m_pOther->text(), QStringLiteral("rozepsáno"));
    EXPECT_EQ(page.m_strOrg, QString()) << "the page's value follows on its next save";
    // Afterwards the page exchanges all its controls again.
    EXPECT_FALSE(page.IsSingleControlExchange());
    EXPECT_EQ(page.GetExchangeCtrlId(), 0);
    // A full save: both members now take the texts of their edits, "beze změny" giving way to
    // "rozepsáno".
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_FALSE(page.m_bWasSingle);
    EXPECT_EQ(page.m_strOrg, QStringLiteral("Hasičský záchranný sbor"));
    EXPECT_EQ(page.m_strOther, QStringLiteral("rozepsáno"));
}

TEST_F(PropertySheetTest, TypingIntoABoundEditBeginsEditingThePage)
{
    CPickPage page;
    page.show();
    page.m_pOther->setFocus();
    // Typed keys mark the edit as modified, unlike setText, and the page enters the edit state
    // with it.
    TypeInto(page.m_pOther, QStringLiteral("x"));
    EXPECT_EQ(page.GetState(), CZyrPropertyPageEx::kEdit);
    EXPECT_TRUE(page.m_pOther->IsModified());
}

template <class T> const T* FindParentOfClass(const QWidget* widget)
{
    // The search starts at the parent, so the widget itself is never the result; the nearest match
    // wins, and null means there is none up to the top.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* found = qobject_cast<const T*>(up))
            return found;
    }
    return nullptr;
}

// A page of many rows, taller than the screen.
class CTallPage : public CZyrPropertyPageEx
{
public:
    CTallPage() : CZyrPropertyPageEx(kPageFirst)
    {
        auto* form = new QFormLayout(this);
        // The rows take ids 1001 to 1060, so the first one answers to kName and the test can type
        // into either wizard the same way.
        for (int row = 0; row < 60; ++row)
            Add<QLineEdit>(form, kName + row, QStringLiteral("Řádek %1:").arg(row));
    }
};

class CTallWizard : public CZyrPropertySheetEx
{
public:
    // No constructor calls this one, so the test has to add the page before Start.
    void AddPages() override { AddPage(new CTallPage); }
};

// A page taller than the screen scrolls inside the sheet, whose buttons stay on the screen; a page that fits opens
// whole. Enter in a field of either presses the sheet's default button.
TEST_F(PropertySheetTest, ASheetFitsTheScreenAndEnterPressesItsDefaultButton)
{
    for (const bool tall : {true, false}) {
        SCOPED_TRACE(tall ? "tall" : "short");
        // Both branches must give one type, hence the explicit base pointer in the first; the
        // second converts to it.
        std::unique_ptr<CZyrPropertySheetEx> sheet =
            tall ? std::unique_ptr<CZyrPropertySheetEx>(std::make_unique<CTallWizard>())
                 : std::make_unique<CFixtureWizard>();
        if (tall)
            sheet->AddPages();
        sheet->Start();
        // Lets pending layout and show events run, so the geometry measured below has settled.
        QApplication::processEvents();
        const QRect screen = sheet->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(sheet->frameGeometry()));
        CZyrPropertyPageEx* page = sheet->GetActivePage();
        const auto* area = FindParentOfClass<QScrollArea>(page);
        // A plain expectation instead of an assertion, so the button checks still run when there
        // is no scroll area.
        EXPECT_NE(area, nullptr) << "the page has no place to scroll in";
        if (area) {
            EXPECT_EQ(area->verticalScrollBar()->isVisible(), tall);
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            if (!tall) {
                EXPECT_EQ(area->viewport()->size(), page->size()) << "the page opens whole";
            }
        }
        for (const int button : {kCmdWizNext, kCmdWizFinish, kCmdCancel}) {
            const QWidget* shown = ZyrFindControl(sheet.get(), button);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(sheet->rect().contains(QRect(shown->mapTo(sheet.get(), QPoint()), shown->size()))) << button;
        }
        auto* field = Get<QLineEdit>(*sheet, kName);
        // Needed for the short case: the name on the fixture's first page is required, and an
        // empty one would refuse Next.
        field->setText(QStringLiteral("Žďár"));
        field->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers at once and does not take the event over, so it may live on the stack
        // and the outcome can be read right after.
        QApplication::sendEvent(field, &enter);
        if (tall) {
            EXPECT_EQ(sheet->GetResult(), kCmdWizFinish) << "the one page's default button is Finish";
        } else {
            EXPECT_EQ(ActiveId(*sheet), kPageSecond) << "the first page's default button is Next";
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
