/*
 * Shows a form built from the static declaration below and hands back one typed name. Ask() runs
 * it modally: the constructor fills both name fields from the source name, accept() stores the
 * edited text, and Ask() copies it out once exec() reports acceptance.
 */
#include "risk/view/threats/OhrozeniCopyDialog.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "risk/view/RiskControlIds.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using D = COhrozeniCopyDialog;

QWidget* NameField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 50);
    return edit;
}

QWidget* SourceNameField(const CZyrControlDecl& declaration)
{
    // The cast holds because NameField() creates a QLineEdit; the constructor casts kNewName the
    // same way, so a change of widget there affects both.
    auto* edit = static_cast<QLineEdit*>(NameField(declaration));
    edit->setReadOnly(true);
    return edit;
}

const CZyrFormDecl kDeclaration{
    .templateId = D::kTemplateId,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Přejete si vytvořit nové ohrožení zkopírováním z ohrožení:"},
            {.id = kNazOhrozeni, .field = SourceNameField, .label = "Původní název ohrožení:"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "do nového ohrožení ?"},
            {.id = kNewName, .field = NameField, .label = "Nový název ohrožení:"},
        },
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "Ano"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Ne"},
        },
};

} // namespace

COhrozeniCopyDialog::COhrozeniCopyDialog(const QString& sourceName, int maxLength, QWidget* parent)
    : CZyrDialog(kDeclaration, parent), m_strSourceName(sourceName), m_strNewName(sourceName), m_nMaxLength(maxLength)
{
    setWindowTitle(QStringLiteral("Kopírování ohrožení"));
    ZyrSetWindowText(GetControl(kNazOhrozeni), m_strSourceName);
    auto* name = static_cast<QLineEdit*>(GetControl(kNewName));
    if (m_nMaxLength > 0)
        name->setMaxLength(m_nMaxLength);
    // With a limit of 50, a source name of 60 characters appears here as its first 50.
    name->setText(m_strNewName);
}

void COhrozeniCopyDialog::accept()
{
    // Read before the base closes the dialog, as Ask() takes the member right after exec().
    m_strNewName = ZyrGetWindowText(GetControl(kNewName));
    CZyrDialog::accept();
}

bool COhrozeniCopyDialog::Ask(const QString& sourceName, int maxLength, QString& newName)
{
    COhrozeniCopyDialog dialog(sourceName, maxLength, QApplication::activeWindow());
    // On "Ne" the caller's newName keeps whatever it held before.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    newName = dialog.m_strNewName;
    return true;
}
