/*
 * Collects a message in a wizard and hands it over after Finish. The text page lets the user go on
 * once there is a text, and the addressee page keeps the chosen contacts in its list while its
 * fields edit one of them. The confirmation page rebuilds its copy of both each time it is shown,
 * and Ask passes on that copy, not the contents of the earlier pages. The search pages are reached
 * through buttons of the addressee page and add what they find to its list.
 */
#include "notify/view/messages/WizZpr.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/messages/TrWizZpr.h"
#include "product/core/KodEnums.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelMultiLineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kColumns = 5;
const QString kEmail = QStringLiteral("E-MAIL");

using A = CWizZprAdresat;
using C = CWizZprConfirm;

QWidget* MessageField(const CZyrControlDecl&)
{
    return new CTextMultiEd;
}

QWidget* TypeCombo(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    // The empty first item means that no type is chosen: CanSave refuses it, and LoadRow and
    // ClearFields select it by index 0.
    combo->addItem(QString());
    combo->addItems(CTypZpravy().GetTexts());
    return combo;
}

// The fields of one addressee stand in one column as wide as the contact's.
QWidget* AddressField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 40);
    return edit;
}

QWidget* AddresseeField(const CZyrControlDecl& declaration)
{
    // The cast holds because AddressField creates a QLineEdit. Typed text is limited here, while
    // AddAddressee shortens found text to the same length.
    auto* edit = static_cast<QLineEdit*>(AddressField(declaration));
    edit->setMaxLength(A::kAddresseeLength);
    return edit;
}

QWidget* ConfirmTextField(const CZyrControlDecl&)
{
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->setMaximumHeight(text->fontMetrics().lineSpacing() * 5);
    return text;
}

QWidget* CheckField(const CZyrControlDecl&)
{
    return new QCheckBox;
}

// A button of the row under the list, which follows the list's bottom.
CZyrControlDecl ListButton(int id, const char* label, int row)
{
    return {.id = id,
            .field = ZyrCommandButtonField,
            .label = QString::fromUtf8(label),
            .row = row,
            .resize = EZyrResize::BottomMove};
}

const CZyrFormDecl kTextDeclaration{
    .templateId = CWizZprText::kTemplate,
    .controls = {{.id = kTextZpravy,
                  .field = MessageField,
                  .label = "Zadejte text zprávy:",
                  .resize = EZyrResize::BottomRight,
                  .fill = EZyrFill::Row}},
};

// The list's id must stay the same as the one the page constructor passes to its base class. The
// first button has row 0 and the others name its id as their row, which keeps them together.
const CZyrFormDecl kAddresseeDeclaration{
    .templateId = A::kTemplate,
    .controls =
        {
            {.id = kTypZpravy, .field = TypeCombo, .label = "Typ:"},
            {.id = kKodSpoje, .field = AddressField, .label = "Spojení:"},
            {.id = kAdresat, .field = AddresseeField, .label = "Adresát:"},
            {.id = kIdeOsoby, .field = AddressField, .label = "Ident. osoby:"},
            {.id = kNazOrg, .field = AddressField, .label = "Organizace:"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Seznam vybraných adresátů"},
            {.id = kListWizFtpUpdateSelFile, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight},
            ListButton(kNovyAdresat, "Novy adresát", 0),
            ListButton(kUlozitAdresata, "Uložit adresáta", kNovyAdresat),
            ListButton(kSmazatAdresata, "Smazat adresáta", kNovyAdresat),
            ListButton(kVybratOrganizace, "Vybrat organizace", kNovyAdresat),
            ListButton(kVybratOsoby, "Vybrat osoby", kNovyAdresat),
            ListButton(kVybratSkupinu, "Vybrat skupinu KŘ", kNovyAdresat),
        },
};

const CZyrFormDecl kConfirmDeclaration{
    .templateId = C::kTemplate,
    .controls = {{.id = kTextZpravy,
                  .field = ConfirmTextField,
                  .label = "Text zprávy:",
                  .resize = EZyrResize::Right,
                  .fill = EZyrFill::Row},
                 {.id = kZyrStaticText, .field = ZyrTextField, .label = "Seznam vybraných adresátů:"},
                 {.id = kListWizFtpUpdateSelFile, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight},
                 {.id = kPotvrdit,
                  .field = CheckField,
                  .label = "Potvrdit příjetí vyrozumění ?",
                  .resize = EZyrResize::BottomMove,
                  .fill = EZyrFill::Row}},
};

// The five columns of both lists, with the addressee's width of the page.
void AddressColumns(CZyrPropertyPageListEx& page, int nAddresseeWidth)
{
    // The column order is shared knowledge: StoreRow, LoadRow, AddAddressee, OnSetActive of the
    // confirmation page and Take all use 1 for the type, 2 for the contact, 3 for the addressee, 4
    // for the person and 5 for the organisation. Move a column here and they must all follow.
    page.InsertColumn(kCapTypZpravy, 0, 60);
    page.InsertColumn(4335, 0, 160);
    page.InsertColumn(kCapAdresat, 0, nAddresseeWidth);
    page.InsertColumn(4188, 0, 60);
    page.InsertColumn(4514, 0, 150);
}

} // namespace

CWizZprText::CWizZprText()
    : CZyrPropertyPageEx(kTextDeclaration, 0, kStrCreateNotification, kStrTextPage),
      m_pText(static_cast<CTextMultiEd*>(GetControl(kTextZpravy)))
{
    // Next depends on the text, so it is worked out again after each change.
    QObject::connect(m_pText, &QPlainTextEdit::textChanged, this, [this] { UpdateControls(); });
}

bool CWizZprText::OnSetActive()
{
    const bool active = CZyrPropertyPageEx::OnSetActive();
    // The pages share the buttons of one sheet, so each page sets its own state again when the
    // user returns to it.
    UpdateControls();
    return active;
}

bool CWizZprText::UpdateControls()
{
    // The page can exist without a sheet, and then there are no buttons to set.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(GetText().isEmpty() ? 0 : CZyrPropertySheetEx::kWizardNext);
    return true;
}

QString CWizZprText::GetText() const
{
    return m_pText->toPlainText();
}

CWizZprAdresat::CWizZprAdresat()
    : CZyrPropertyPageListEx(kAddresseeDeclaration, kListWizFtpUpdateSelFile, 0, kStrCreateNotification,
                             kStrAddresseesPage),
      m_pType(static_cast<QComboBox*>(GetControl(kTypZpravy))), m_pKodSpoje(Field(kKodSpoje)),
      m_pAdresat(Field(kAdresat)), m_pIdeOsobyAdr(Field(kIdeOsoby)), m_pNazOrgAdr(Field(kNazOrg))
{
    // Follows the user's edits. The first change while browsing starts an edit of the current row,
    // or a new addressee when the current row is 0, meaning none is selected. While m_bLoading is
    // set, the code itself is filling the fields and the state must not move.
    const auto changed = [this] {
        if (m_bLoading)
            return;
        if (IsBrowse())
            m_nState = GetCurrentRow() > 0 ? kEdit : kNew;
        UpdateControls();
    };
    // The combo box reports changes made by code too, which is why m_bLoading is needed. The line
    // edits are connected through textEdited, which reports typing only.
    QObject::connect(m_pType, &QComboBox::currentIndexChanged, this, changed);
    for (QLineEdit* edit : {m_pKodSpoje, m_pAdresat, m_pIdeOsobyAdr, m_pNazOrgAdr})
        QObject::connect(edit, &QLineEdit::textEdited, this, changed);
}

QLineEdit* CWizZprAdresat::Field(int nId) const
{
    // Controls are found by their id written as the object name. An id without a line edit gives a
    // null pointer.
    return findChild<QLineEdit*>(QString::number(nId));
}

QPushButton* CWizZprAdresat::Button(int nId) const
{
    return findChild<QPushButton*>(QString::number(nId));
}

bool CWizZprAdresat::OnSetActive()
{
    const bool active = CZyrPropertyPageListEx::OnSetActive();
    UpdateControls();
    return active;
}

bool CWizZprAdresat::CanSave() const
{
    // A contact made only of blanks does not count. The trimming serves this test alone, and
    // StoreRow keeps the text as typed.
    return IsEditing() && !m_pType->currentText().isEmpty() && !m_pKodSpoje->text().trimmed().isEmpty();
}

// Unlike CanSave, one filled field is enough here, and a blank in the contact already counts. It
// decides whether there is something to clear for a new addressee.
bool CWizZprAdresat::HasInput() const
{
    return !m_pType->currentText().isEmpty() || !m_pKodSpoje->text().isEmpty() || !m_pAdresat->text().isEmpty() ||
           !m_pIdeOsobyAdr->text().isEmpty() || !m_pNazOrgAdr->text().isEmpty();
}

bool CWizZprAdresat::UpdateControls()
{
    // A complete entry in the fields opens Next even while the list is still empty, so a single
    // addressee need not be saved by button first.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack |
                                (GetRowCount() > 0 || CanSave() ? CZyrPropertySheetEx::kWizardNext : 0));
    Button(kNovyAdresat)->setEnabled(HasInput());
    Button(kUlozitAdresata)->setEnabled(CanSave());
    Button(kSmazatAdresata)->setEnabled(!IsEditing());
    return true;
}

void CWizZprAdresat::DefineColumns()
{
    AddressColumns(*this, 100);
}

void CWizZprAdresat::StoreRow()
{
    const QString cells[] = {m_pType->currentText(), m_pKodSpoje->text(), m_pAdresat->text(), m_pIdeOsobyAdr->text(),
                             m_pNazOrgAdr->text()};
    // Columns count from 1 and the array from 0, so column 1 takes the type from cells[0].
    for (int column = 1; column <= kColumns; ++column)
        SetCurrentCellText(column, cells[column - 1]);
}

void CWizZprAdresat::LoadRow()
{
    // Selecting the type below would otherwise count as a user's change and turn browsing into
    // editing.
    m_bLoading = true;
    // findText gives -1 for a text the combo box does not have, and the empty item is chosen then.
    m_pType->setCurrentIndex(std::max(0, m_pType->findText(GetCurrentCellText(1))));
    QLineEdit* edits[] = {m_pKodSpoje, m_pAdresat, m_pIdeOsobyAdr, m_pNazOrgAdr};
    // The type is already loaded, so the line edits start at column 2: column 2 goes to edits[0]
    // and column 5 to edits[3].
    for (int column = 2; column <= kColumns; ++column)
        edits[column - 2]->setText(GetCurrentCellText(column));
    m_bLoading = false;
}

void CWizZprAdresat::ClearFields()
{
    // Resetting the type signals a change as well, which must not start an edit.
    m_bLoading = true;
    m_pType->setCurrentIndex(0);
    for (QLineEdit* edit : {m_pKodSpoje, m_pAdresat, m_pIdeOsobyAdr, m_pNazOrgAdr})
        edit->clear();
    m_bLoading = false;
}

bool CWizZprAdresat::AddNew()
{
    // The question comes only when the entry could be saved; an incomplete one is dropped without
    // asking. After Yes a failed save stops here and keeps the fields, after No the entry is given
    // up.
    if (IsEditing() && CanSave() &&
        ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrSaveEntered), EZyrButtons::YesNo) == EZyrAnswer::Yes && !Save())
        return false;
    // After the answer No the page would still be in its editing state, so the edit is closed by
    // hand before the new addressee starts.
    m_nState = kBrowse;
    // The call names CZyrPropertyPageEx directly and so passes over any AddNew of the list page
    // class in between.
    if (!CZyrPropertyPageEx::AddNew())
        return false;
    ClearFields();
    m_pType->setFocus(Qt::OtherFocusReason);
    UpdateControls();
    return true;
}

bool CWizZprAdresat::Save()
{
    // The button is disabled without a complete entry, but AddNew and the base class can get here
    // by other ways, so the condition is tested again.
    return CanSave() && CZyrPropertyPageListEx::Save();
}

bool CWizZprAdresat::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kNovyAdresat:
        AddNew();
        return true;
    case kUlozitAdresata:
        Save();
        return true;
    case kVybratOrganizace:
    case kVybratOsoby:
    case kVybratSkupinu:
        // Leaving for the search settles the addressee being edited, as Next does.
        if (CZyrPropertySheetEx* sheet = GetSheet()) {
            // The target applies to the Next sent below, which would otherwise follow the normal
            // page order.
            SetNextPage(nId == kVybratOrganizace ? CWizZprOrgQ::kTemplate
                        : nId == kVybratOsoby    ? CWizZprOsobyQ::kTemplate
                                                 : CWizZprSkrQ::kTemplate);
            // Next may be disabled at this point, as with an empty list, so it is enabled before
            // the command is sent.
            sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
            ZyrSendCommand(sheet, kCmdWizNext);
            // Takes the target back, so a later plain Next does not lead to the search page again.
            SetNextPage(-1);
            // The page is still active when the move was refused. The forced buttons are then
            // replaced by those that fit its content.
            if (sheet->GetActivePage() == this)
                UpdateControls();
        }
        return true;
    case kSmazatAdresata:
        // After the last row is gone there is none to show, so the fields must not keep the
        // deleted addressee.
        if (Delete() && GetRowCount() == 0)
            ClearFields();
        UpdateControls();
        return true;
    default:
        return CZyrPropertyPageListEx::OnCommand(nId, argument);
    }
}

// Keeps the digits 0 to 9 and a plus sign at the very first position: "+12 (3) 4" becomes "+1234".
// A plus after a leading blank is dropped, so " +12" becomes "12". Reducing a reduced contact
// again changes nothing.
QString CWizZprAdresat::ReduceContact(const QString& type, const QString& contact)
{
    if (type == kEmail)
        return contact;
    QString digits;
    for (qsizetype i = 0; i < contact.size(); ++i) {
        const QChar c = contact.at(i);
        if ((c >= u'0' && c <= u'9') || (i == 0 && c == u'+'))
            digits += c;
    }
    return digits;
}

void CWizZprAdresat::AddAddressee(const QString& type, const QString& contact, const QString& addressee,
                                  const QString& person, const QString& organisation)
{
    const QString reduced = ReduceContact(type, contact);
    // The comparison uses the cells as stored, and hand-typed rows are stored unreduced. The first
    // row with a given type and contact stays, even if the new one names another person.
    for (int row = 1; row <= GetRowCount(); ++row) {
        if (GetCellText(row, 1) == type && GetCellText(row, 2) == reduced)
            return;
    }
    // The fields and their state stay as they are.
    const int state = m_nState;
    const QString cells[] = {type, reduced, addressee.left(kAddresseeLength), person, organisation};
    for (int column = 1; column <= kColumns; ++column)
        SetCellText(column, cells[column - 1]);
    // Writing cells can touch the state of the page, so the saved value is put back before the
    // buttons are set by it.
    m_nState = state;
    UpdateControls();
}

CWizZprConfirm::CWizZprConfirm(const CWizZprText& text, const CWizZprAdresat& addressees)
    : CZyrPropertyPageListEx(kConfirmDeclaration, kListWizFtpUpdateSelFile, 0, kStrCreateNotification, kStrConfirmPage),
      m_textPage(text), m_addressees(addressees), m_pText(static_cast<QPlainTextEdit*>(GetControl(kTextZpravy))),
      m_pConfirm(static_cast<QCheckBox*>(GetControl(kPotvrdit)))
{
    // Reception is confirmed unless the user unticks the box, in line with the default "A" of
    // SZprInput.
    m_pConfirm->setChecked(true);
}

void CWizZprConfirm::DefineColumns()
{
    AddressColumns(*this, 165);
}

bool CWizZprConfirm::OnSetActive()
{
    const bool active = CZyrPropertyPageListEx::OnSetActive();
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    // The text is sent as one line.
    m_strText = m_textPage.GetText();
    // The carriage return goes first, so a Windows line end leaves one blank and not two: "a\r\nb"
    // becomes "a b". An empty line between two others still leaves two blanks.
    m_strText.remove(u'\r');
    m_strText.replace(u'\n', u' ');
    m_pText->setPlainText(m_strText);
    // The page can be entered repeatedly after going back, and without clearing the rows would
    // pile up.
    GetList()->GetListModel()->Clear();
    for (int row = 1; row <= m_addressees.GetRowCount(); ++row) {
        const QString type = m_addressees.GetCellText(row, 1);
        SetCellText(1, type);
        // Hand-typed contacts get their queued form only here. Those added by a search already
        // have it and pass through unchanged.
        SetCellText(2, CWizZprAdresat::ReduceContact(type, m_addressees.GetCellText(row, 2)));
        for (int column = 3; column <= kColumns; ++column)
            SetCellText(column, m_addressees.GetCellText(row, column));
    }
    return active;
}

// Reads the rows of this page's own list, so the contacts come out reduced. The number of allowed
// failures has no control in the wizard and keeps the value the caller gave it.
void CWizZprConfirm::Take(SZprInput& input) const
{
    input.addressees.clear();
    for (int row = 1; row <= GetRowCount(); ++row)
        input.addressees.push_back({.type = GetCellText(row, 1),
                                    .contact = GetCellText(row, 2),
                                    .addressee = GetCellText(row, 3),
                                    .person = GetCellText(row, 4),
                                    .organisation = GetCellText(row, 5)});
    input.text = m_strText;
    input.confirm = m_pConfirm->isChecked() ? QStringLiteral("A") : QStringLiteral("N");
}

// The confirmation and search pages keep references to the pages named here. Members are built in
// the order of their declaration and destroyed in reverse, so the text and addressee pages must
// stay declared before them.
CWizZpr::CWizZpr(QWidget* parent)
    : CZyrPropertySheetEx(kStrCreateNotification, parent), m_pageConfirm(m_pageText, m_pageAdresat),
      m_pageOrgQ(m_pageAdresat), m_pageOsobyQ(m_pageAdresat), m_pageSkrQ(m_pageAdresat)
{
}

// The order of adding puts the confirmation right after the addressees. The search pages stand
// behind it, out of the normal way forward.
void CWizZpr::AddPages()
{
    AddPage(&m_pageText);
    AddPage(&m_pageAdresat);
    AddPage(&m_pageConfirm);
    AddPage(&m_pageOrgQ);
    AddPage(&m_pageOsobyQ);
    AddPage(&m_pageSkrQ);
}

bool CWizZpr::Ask(SZprInput& input)
{
    AddPages();
    // After anything but Finish the caller's input stays untouched.
    if (DoModal() != kCmdWizFinish)
        return false;
    m_pageConfirm.Take(input);
    return true;
}
