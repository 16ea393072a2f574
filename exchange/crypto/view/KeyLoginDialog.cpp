/*
 * Builds the password dialog from a declaration and keeps it open until the typed text passes the
 * length check; the upper limit is kept by the edit itself, the lower one by the data exchange on
 * OK.
 */
#include "exchange/crypto/view/KeyLoginDialog.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QLineEdit>

namespace {

QWidget* KeyPasswordField(const CZyrControlDecl& declaration)
{
    auto* edit = static_cast<QLineEdit*>(ZyrPasswordField(declaration));
    // The edit cuts longer text, so 41 typed characters arrive as 40 and need no message.
    edit->setMaxLength(CKeyLoginDialog::kMaxLength);
    return edit;
}

const CZyrFormDecl kDeclaration{
    .templateId = CKeyLoginDialog::kTemplateId,
    .focusId = CKeyLoginDialog::kPasswordEdit,
    .controls = {CKeyLoginDialog::PasswordControl()},
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "OK"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Storno"},
        },
};

} // namespace

CZyrControlDecl CKeyLoginDialog::PasswordControl()
{
    return {.id = kPasswordEdit, .field = KeyPasswordField, .label = "Heslo soukromého klíče:"};
}

CKeyLoginDialog::CKeyLoginDialog(QWidget* parent) : CZyrDialog(kDeclaration, parent)
{
    setWindowTitle(QStringLiteral("Zadání hesla k soukromému klíči"));
}

void CKeyLoginDialog::DoDataExchange(CDataExchange* pDX)
{
    // The transfer comes first, because the length check reads the member it fills.
    DDX_FieldText(pDX, kPasswordEdit, m_strPassword, nullptr);
    DDV_MinLength(pDX, m_strPassword, kMinLength);
}

void CKeyLoginDialog::accept()
{
    if (UpdateFormData(true))
        CZyrDialog::accept();
}
