#include "exchange/transfer/view/HashViewDialog.h"

#include "exchange/crypto/ZyrCryptFile.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/platform/DbException.h"
#include "framework/ui/ZyrControls.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// The 32 digits of a fingerprint on one line.
constexpr int kTextDigits = 40;
constexpr int kTextLines = 3;

} // namespace

CHashViewDialog::CHashViewDialog(QWidget* parent) : CZyrDialog(kTemplateId, parent), m_pText(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Kontrolní otisk veřejného klíče"));
    ZyrSetControlId(m_pText, kFingerprintEdit);
    m_pText->setReadOnly(true);
    m_pText->setMinimumWidth(fontMetrics().horizontalAdvance(QString(kTextDigits, QLatin1Char('D'))));
    m_pText->setFixedHeight(fontMetrics().lineSpacing() * kTextLines + 2 * m_pText->frameWidth() + 8);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Výpis kontrolního otisku veřejného klíče:"), this));
    layout->addWidget(m_pText);
    layout->addWidget(buttons);
}

void CHashViewDialog::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    CZyrDialog::showEvent(event);
}

void CHashViewDialog::OnInitDialog()
{
    m_strText.clear();
    try {
        if (m_nUzlu == 0)
            if (CZyrParamGlobal* context = ZyrAppParamGlobal())
                m_nUzlu = context->GetOwnNode();
        if (m_nUzlu > 0) {
            CRsUzle node(ZyrAppDatabase());
            node.SetKeyFilter(m_nUzlu);
            if (node.Open() && !node.IsEOF())
                m_strText = node.m_strPubKeyUzlu.isEmpty()
                                ? kNoPublicKey
                                : CZyrCryptFile::GenMD5HashFromBase64EncodedString(node.m_strPubKeyUzlu, true);
            node.Close();
        }
    } catch (const CDBException& e) {
        if (!e.m_bShown)
            ZyrShowMessage(EZyrMessage::Plain, QStringLiteral("[CHashViewDialog::OnInitDialog()]:\n") + e.m_strError);
    } catch (const std::exception& e) {
        ZyrShowMessage(EZyrMessage::Plain,
                       QStringLiteral("[CHashViewDialog::OnInitDialog()]:\n") + QString::fromUtf8(e.what()));
    }
    m_pText->setPlainText(m_strText);
}
