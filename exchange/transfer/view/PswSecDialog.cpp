#include "exchange/transfer/view/PswSecDialog.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "product/core/QelPasswordCipher.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

constexpr int kCancelButton = 2;
// The 172 characters of the enciphered text without a scroll bar.
constexpr int kTextColumns = 60;
constexpr int kTextLines = 5;

} // namespace

CPswSecDialog::CPswSecDialog(QWidget* parent)
    : CZyrDialog(kTemplateId, parent), m_pPassword(new QLineEdit(this)), m_pEnciphered(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Zašifrování hesla do databáze"));
    ZyrSetControlId(m_pPassword, kPasswordEdit);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setMaxLength(kMaxLength);
    ZyrSetControlId(m_pEnciphered, kEncipheredEdit);
    m_pEnciphered->setReadOnly(true);
    m_pEnciphered->setMinimumWidth(fontMetrics().averageCharWidth() * kTextColumns);
    m_pEnciphered->setFixedHeight(fontMetrics().lineSpacing() * kTextLines + 2 * m_pEnciphered->frameWidth() + 8);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* encipher = buttons->addButton(QStringLiteral("ZAŠIFROVAT"), QDialogButtonBox::ActionRole);
    ZyrSetControlId(encipher, kEncipherButton);
    encipher->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    ZyrSetControlId(cancel, kCancelButton);
    connect(encipher, &QPushButton::clicked, this, [this] { OnSifra(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* hint =
        new QLabel(QStringLiteral("Zašifrované heslo přeneste přes clipboard do QelZyr.ini, do PwdSec."), this);
    ZyrSetControlId(hint, kHintText);
    hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Zapište heslo do databáze:"), this));
    layout->addWidget(m_pPassword);
    layout->addWidget(new QLabel(QStringLiteral("Zašifrované heslo:"), this));
    layout->addWidget(m_pEnciphered);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    m_pPassword->setFocus(Qt::OtherFocusReason);
}

CPswSecDialog::~CPswSecDialog()
{
    m_strPassword.fill(QLatin1Char('\0'));
}

void CPswSecDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_FieldText(pDX, kPasswordEdit, m_strPassword, nullptr);
    DDV_MinLength(pDX, m_strPassword, kMinLength);
}

void CPswSecDialog::OnSifra()
{
    if (!UpdateFormData(true))
        return;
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
    m_strPassword.fill(QLatin1Char('\0'));
    m_strPassword.clear();
    m_pEnciphered->setPlainText(m_strEnciphered);
}
