/*
 * Asks for the identifier of a new document and offers a proposed one for editing. Ask passes the
 * proposal and the length limit to the dialog, accept copies the edited text into the member, and
 * Ask returns it to the caller. A refusal leaves the caller's string untouched.
 */
#include "stock/operations/view/EvidZukaCopyDialog.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "stock/view/StockControlIds.h"

#include <QLineEdit>

namespace {

// Used as the field's maker in the declaration below; the width is about 30 average characters of
// the edit's font and does not limit the text.
QWidget* IdentifierField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 30);
    return edit;
}

const CZyrFormDecl kDeclaration{
    .templateId = CEvidZukaCopyDialog::kTemplateId,
    .controls =
        {
            {.id = kNovyIdeEvidDokl, .field = IdentifierField, .label = "Nový ident. dokladu:"},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Změňte případně navržený identifikátor nového dokladu na jiný."},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Přejete si doklad vytvořit?"},
        },
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "Ano"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Ne"},
        },
};

} // namespace

CEvidZukaCopyDialog::CEvidZukaCopyDialog(const QString& newIdentifier, int maxLength, QWidget* parent)
    : CZyrDialog(kDeclaration, parent), m_strNewIdentifier(newIdentifier), m_nMaxLength(maxLength)
{
    setWindowTitle(QStringLiteral("Vytvoření dokladu"));
    auto* identifier = static_cast<QLineEdit*>(GetControl(kNovyIdeEvidDokl));
    // QLineEdit cuts longer text to the limit: with a limit of 10, a proposal of 12 characters
    // shows its first 10, and those are what accept takes.
    if (m_nMaxLength > 0)
        identifier->setMaxLength(m_nMaxLength);
    identifier->setText(m_strNewIdentifier);
}

void CEvidZukaCopyDialog::accept()
{
    // Taken exactly as typed, without trimming and without a check for an empty text.
    m_strNewIdentifier = ZyrGetWindowText(GetControl(kNovyIdeEvidDokl));
    CZyrDialog::accept();
}

bool CEvidZukaCopyDialog::Ask(int maxLength, QString& newIdentifier, QWidget* parent)
{
    CEvidZukaCopyDialog dialog(newIdentifier, maxLength, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    newIdentifier = dialog.m_strNewIdentifier;
    return true;
}
