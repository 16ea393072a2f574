/*
 * Shows the fingerprint of one node's public key in a read-only field. The first show event
 * triggers the computation, which reads the key through a node recordset and keeps the text in
 * m_strText for the field and for GetText. A node given with SetNode therefore has to be set
 * before the dialog first shows.
 */
#include "exchange/transfer/view/HashViewDialog.h"

#include "exchange/crypto/ZyrCryptFile.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QPlainTextEdit>
#include <stdexcept>

namespace {

// The 32 digits of a fingerprint on one line.
constexpr int kTextDigits = 40;
constexpr int kTextLines = 3;

QWidget* FingerprintField(const CZyrControlDecl&)
{
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QString(kTextDigits, QLatin1Char('D'))));
    // Three text lines, the frame at top and bottom, and 8 pixels: with a line spacing of 16 and a
    // frame of 1 that is 48 + 2 + 8 = 58.
    text->setFixedHeight(text->fontMetrics().lineSpacing() * kTextLines + 2 * text->frameWidth() + 8);
    return text;
}

const CZyrFormDecl kDeclaration{
    .templateId = CHashViewDialog::kTemplateId,
    .controls = {{.id = kFingerprintEdit,
                  .field = FingerprintField,
                  .label = "Výpis kontrolního otisku veřejného klíče:",
                  .fill = EZyrFill::Row}},
    .buttons = {{.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "OK"}},
};

} // namespace

CHashViewDialog::CHashViewDialog(QWidget* parent) : CZyrDialog(kDeclaration, parent)
{
    setWindowTitle(QStringLiteral("Kontrolní otisk veřejného klíče"));
}

void CHashViewDialog::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        // Set before the call, so a further show event arriving while OnInitDialog has a message
        // open does not start it again.
        m_bInitialised = true;
        OnInitDialog();
    }
    CZyrDialog::showEvent(event);
}

void CHashViewDialog::OnInitDialog()
{
    m_strText.clear();
    try {
        // Zero means that no node was set. The own node found here is stored in m_nUzlu; without a
        // parameter context it stays 0, the lookup below is skipped and the text stays empty.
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
        // An error already marked as shown gets no second message.
        if (!e.m_bShown)
            ZyrShowMessage(EZyrMessage::Plain, QStringLiteral("[CHashViewDialog::OnInitDialog()]:\n") + e.m_strError);
    } catch (const std::exception& e) {
        ZyrShowMessage(EZyrMessage::Plain,
                       QStringLiteral("[CHashViewDialog::OnInitDialog()]:\n") + QString::fromUtf8(e.what()));
    }
    static_cast<QPlainTextEdit*>(GetControl(kFingerprintEdit))->setPlainText(m_strText);
}
