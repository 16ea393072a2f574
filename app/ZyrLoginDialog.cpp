#include "app/ZyrLoginDialog.h"

#include "framework/ui/ZyrControls.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

CZyrLoginDialog::CZyrLoginDialog(QWidget* parent)
    : CZyrDialog(kTemplateId, parent), m_pName(new QLineEdit(this)), m_pPassword(new QLineEdit(this))
{
    ZyrSetControlId(m_pName, kNameEdit);
    ZyrSetControlId(m_pPassword, kPasswordEdit);
    m_pPassword->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Jméno:"), m_pName);
    layout->addRow(QStringLiteral("Heslo:"), m_pPassword);
    layout->addRow(buttons);
}

bool CZyrLoginDialog::RunModal()
{
    setWindowTitle(GetCaption());
    m_pName->setText(m_strName);
    m_pPassword->setText(m_strPassword);
    m_pName->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted)
        return false;
    m_strName = m_pName->text();
    m_strPassword = m_pPassword->text();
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
