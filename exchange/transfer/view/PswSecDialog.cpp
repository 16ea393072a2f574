/*
 * Enciphers a typed database password and shows the result for copying. The encipher button leads
 * through OnCommand to OnSifra, which takes the password from the form, runs the cipher built from
 * the application settings and fills the read-only field. The plain text stays in m_strPassword
 * only as long as that needs, while m_strEnciphered keeps the last result for GetEnciphered.
 */
#include "exchange/transfer/view/PswSecDialog.h"

#include "exchange/view/ExchangeControlIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/QelPasswordCipher.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

namespace {

// The 172 characters of the enciphered text without a scroll bar.
constexpr int kTextColumns = 60;
constexpr int kTextLines = 5;

QWidget* PasswordField(const CZyrControlDecl& declaration)
{
    auto* edit = static_cast<QLineEdit*>(ZyrPasswordField(declaration));
    // The upper limit is kept by the field itself, which takes no more than 30 characters; the
    // lower one is checked in DoDataExchange.
    edit->setMaxLength(CPswSecDialog::kMaxLength);
    return edit;
}

QWidget* EncipheredField(const CZyrControlDecl&)
{
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    // At 60 average characters a line, the 172 characters need three lines (60 + 60 + 52), which
    // leaves two of the five spare for wider glyphs.
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * kTextColumns);
    text->setFixedHeight(text->fontMetrics().lineSpacing() * kTextLines + 2 * text->frameWidth() + 8);
    return text;
}

const CZyrFormDecl kDeclaration{
    .templateId = CPswSecDialog::kTemplateId,
    .focusId = kPasswordEditPswSec,
    .controls =
        {
            {.id = kPasswordEditPswSec,
             .field = PasswordField,
             .label = "Zapište heslo do databáze:",
             .fill = EZyrFill::Row},
            {.id = kEncipheredEdit, .field = EncipheredField, .label = "Zašifrované heslo:", .fill = EZyrFill::Row},
            {.id = kHintText,
             .field = ZyrTextField,
             .label = "Zašifrované heslo přeneste přes clipboard do QelZyr.ini, do PwdSec."},
        },
    .buttons =
        {
            {.id = kEncipherButton, .field = ZyrDefaultButtonField, .label = "ZAŠIFROVAT"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Storno"},
        },
};

} // namespace

CPswSecDialog::CPswSecDialog(QWidget* parent) : CZyrDialog(kDeclaration, parent)
{
    setWindowTitle(QStringLiteral("Zašifrování hesla do databáze"));
}

CPswSecDialog::~CPswSecDialog()
{
    // OnSifra returns before its own wipe when the form data is refused, so a password may still
    // be held here.
    m_strPassword.fill(QLatin1Char('\0'));
}

void CPswSecDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_FieldText(pDX, kPasswordEditPswSec, m_strPassword, nullptr);
    // Has to follow the transfer above, because it checks the member and not the control.
    DDV_MinLength(pDX, m_strPassword, kMinLength);
}

void CPswSecDialog::OnSifra()
{
    if (!UpdateFormData(true))
        return;
    // Emptied before the attempt, so that a failure blanks the field instead of leaving the text
    // of an earlier password there.
    m_strEnciphered.clear();
    try {
        const CZyrCore* core = ZyrAppCore();
        if (!core)
            throw std::runtime_error("Aplikace nemá nastavení pro šifrování hesla !");
        // The cipher gives nothing for key settings it cannot use.
        m_strEnciphered = CQelPasswordCipher::FromSettings(*core).EncryptPassword(m_strPassword);
        if (m_strEnciphered.isEmpty())
            throw std::runtime_error("Heslo se nepodařilo zašifrovat, zkontrolujte klíče pro šifrování hesel "
                                     "v souboru ini (PwdPublicKey) !");
    } catch (const std::exception& e) {
        ZyrShowMessage(EZyrMessage::Plain,
                       QStringLiteral("[CPswSecDialog::OnSifra()]:\n") + QString::fromUtf8(e.what()));
    }
    // Reached after success and after a caught error alike. The characters are overwritten first,
    // since clear alone would drop the string without erasing them.
    m_strPassword.fill(QLatin1Char('\0'));
    m_strPassword.clear();
    static_cast<QPlainTextEdit*>(GetControl(kEncipheredEdit))->setPlainText(m_strEnciphered);
}

bool CPswSecDialog::OnCommand(int nId, qintptr argument)
{
    if (nId == kEncipherButton) {
        OnSifra();
        return true;
    }
    // Storno and other commands keep the base dialog's handling.
    return CZyrDialog::OnCommand(nId, argument);
}
