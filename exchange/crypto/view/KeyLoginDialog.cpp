#include "exchange/crypto/view/KeyLoginDialog.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

CKeyLoginDialog::CKeyLoginDialog(QWidget* parent) : CZyrDialog(kTemplateId, parent), m_pPassword(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Zadání hesla k soukromému klíči"));
    ZyrSetControlId(m_pPassword, kPasswordEdit);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setMaxLength(kMaxLength);
    m_pPassword->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Heslo soukromého klíče:"), m_pPassword);
    layout->addRow(buttons);
    m_pPassword->setFocus(Qt::OtherFocusReason);
}

void CKeyLoginDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_FieldText(pDX, kPasswordEdit, m_strPassword, nullptr);
    DDV_MinLength(pDX, m_strPassword, kMinLength);
}

void CKeyLoginDialog::accept()
{
    if (UpdateFormData(true))
        CZyrDialog::accept();
}
