#include "app/ZyrLoginDialog.h"

#include "framework/ui/ZyrWindowBorder.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QLineEdit>
#include <algorithm>

namespace {

const CZyrFormDecl kDeclaration{
    .templateId = CZyrLoginDialog::kTemplateId,
    .focusId = CZyrLoginDialog::kNameEdit,
    .controls =
        {
            {.id = CZyrLoginDialog::kNameEdit, .field = ZyrEditField, .label = "Jméno:"},
            {.id = CZyrLoginDialog::kPasswordEdit, .field = ZyrPasswordField, .label = "Heslo:"},
        },
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "OK"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Storno"},
        },
};

} // namespace

CZyrLoginDialog::CZyrLoginDialog(QWidget* parent) : CZyrDialog(kDeclaration, parent) {}

QLineEdit* CZyrLoginDialog::Edit(int nId) const
{
    return static_cast<QLineEdit*>(GetControl(nId));
}

void CZyrLoginDialog::showEvent(QShowEvent* event)
{
    // The caption is the layer's, which the base's constructor cannot ask. It is longer than the
    // two fields need: the dialog is as wide as the caption in a bold title font beside the title
    // bar's icon and buttons, so that the window system shows it whole.
    setWindowTitle(GetCaption());
    setMinimumWidth(std::max(minimumWidth(), ZyrTitleBarWidth(this)));
    CZyrDialog::showEvent(event);
}

bool CZyrLoginDialog::RunModal()
{
    Edit(kNameEdit)->setText(m_strName);
    Edit(kPasswordEdit)->setText(m_strPassword);
    Edit(kNameEdit)->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted)
        return false;
    m_strName = Edit(kNameEdit)->text();
    m_strPassword = Edit(kPasswordEdit)->text();
    return true;
}

QString CZyrLoginDialog::GetCaption() const
{
    return QStringLiteral("Přihlášení uživatele do systému ZyrWin");
}

QString CQelLoginDialog::GetCaption() const
{
    return QStringLiteral("Identifikace uživatele pro vstup do systému QEL");
}

QString CQelZyrLoginDialog::GetCaption() const
{
    return QStringLiteral("Identifikace uživatele pro vstup do systému QELZYR");
}
