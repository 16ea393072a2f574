/*
 * Asks a yes or no question about copying a document, together with an identifier for the new one.
 * Both dialogs run through the same protected constructor and differ in their form declaration and
 * caption. Ask chooses between them, runs the chosen one modally and passes the typed identifier
 * back if the answer was yes. The identifier travels from the caller's proposal into the edit,
 * from there into m_strNewIdentifier in accept(), and then back to the caller.
 */
#include "stock/operations/view/EvidDoklCopyDialog.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "stock/view/StockControlIds.h"

#include <QLineEdit>

namespace {

QWidget* IdentifierField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    // This sets just the least width, room for about 30 average characters; how much can be typed
    // is limited separately in the constructor.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 30);
    return edit;
}

QWidget* SourceIdentifierField(const CZyrControlDecl& declaration)
{
    // The cast relies on IdentifierField creating a plain QLineEdit; if it returns another widget,
    // this must change with it.
    auto* edit = static_cast<QLineEdit*>(IdentifierField(declaration));
    // Read-only rather than disabled, so the text can still be selected and copied.
    edit->setReadOnly(true);
    return edit;
}

// Both declarations give the source and the new identifier the same control ids. The shared
// constructor and accept() find the fields by these ids, so a new variant has to keep them.
const CZyrFormDecl kCopyDeclaration{
    .templateId = CEvidDoklCopyDialog::kTemplateId,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Přejete si vytvořit nový evidenční doklad zkopírováním z dokladu:"},
            {.id = kIdeEvidDokl, .field = SourceIdentifierField, .label = "Ident. dokladu:"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "do nového dokladu?"},
            {.id = kNovyIdeEvidDokl, .field = IdentifierField, .label = "Nový ident. dokladu:"},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Změňte případně původní identifikátor na nový, neexistující identifikátor!"},
        },
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "Ano"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Ne"},
        },
};

const CZyrFormDecl kReverseDeclaration{
    .templateId = CEvidDoklReverseCopyDialog::kTemplateId,
    .controls =
        {
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Přejete si z převodky :"},
            {.id = kIdeEvidDokl, .field = SourceIdentifierField},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "vytvořit zpětnou převodku?"},
            {.id = kNovyIdeEvidDokl, .field = IdentifierField, .label = "Ident. nové zpětné převodky:"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Změňte případně na jiný identifikátor!"},
        },
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "Ano"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Ne"},
        },
};

} // namespace

CEvidDoklCopyDialog::CEvidDoklCopyDialog(const QString& sourceIdentifier, const QString& newIdentifier, int maxLength,
                                         QWidget* parent)
    : CEvidDoklCopyDialog(kCopyDeclaration, QStringLiteral("Kopírování zdroje věcného prostředku"), sourceIdentifier,
                          newIdentifier, maxLength, parent)
{
}

// Does the set-up for both dialogs; the public constructors merely supply the declaration and the
// caption.
CEvidDoklCopyDialog::CEvidDoklCopyDialog(const CZyrFormDecl& declaration, const QString& caption,
                                         const QString& sourceIdentifier, const QString& newIdentifier, int maxLength,
                                         QWidget* parent)
    : CZyrDialog(declaration, parent), m_strSourceIdentifier(sourceIdentifier), m_strNewIdentifier(newIdentifier),
      m_nMaxLength(maxLength)
{
    setWindowTitle(caption);
    ZyrSetWindowText(GetControl(kIdeEvidDokl), m_strSourceIdentifier);
    // Unchecked cast: each declaration must make this control with IdentifierField.
    auto* identifier = static_cast<QLineEdit*>(GetControl(kNovyIdeEvidDokl));
    // With a limit of 10, a proposal of 12 characters appears cut to its first 10, as QLineEdit
    // truncates it. At 0 or below, the edit keeps its own default limit.
    if (m_nMaxLength > 0)
        identifier->setMaxLength(m_nMaxLength);
    identifier->setText(m_strNewIdentifier);
}

void CEvidDoklCopyDialog::accept()
{
    // The text is stored before the base class ends the dialog, since Ask reads the member and not
    // the edit. Nothing is checked at this point, neither for an empty text nor for one equal to
    // the source.
    m_strNewIdentifier = ZyrGetWindowText(GetControl(kNovyIdeEvidDokl));
    CZyrDialog::accept();
}

bool CEvidDoklCopyDialog::Ask(bool reverse, const QString& sourceIdentifier, int maxLength, QString& newIdentifier,
                              QWidget* parent)
{
    // The base pointer holds either dialog. It is destroyed when Ask returns, which also takes it
    // off its Qt parent, so the parent does not delete it a second time.
    std::unique_ptr<CEvidDoklCopyDialog> dialog =
        reverse ? std::make_unique<CEvidDoklReverseCopyDialog>(sourceIdentifier, newIdentifier, maxLength, parent)
                : std::make_unique<CEvidDoklCopyDialog>(sourceIdentifier, newIdentifier, maxLength, parent);
    // Any other answer leaves newIdentifier as the caller proposed it.
    if (dialog->exec() != QDialog::Accepted)
        return false;
    newIdentifier = dialog->m_strNewIdentifier;
    return true;
}

CEvidDoklReverseCopyDialog::CEvidDoklReverseCopyDialog(const QString& sourceIdentifier, const QString& newIdentifier,
                                                       int maxLength, QWidget* parent)
    : CEvidDoklCopyDialog(kReverseDeclaration, QStringLiteral("Vytvoření zpětné převodky"), sourceIdentifier,
                          newIdentifier, maxLength, parent)
{
}
