/*
 * Shows a yes-or-no question about copying a resource, with the source's name and identifier
 * locked and a proposed new pair open to editing. The names travel in one structure: Ask hands it
 * to the constructor, which fills the fields, accept reads the typed texts back into the dialog's
 * copy, and Ask passes that copy on. A refusal leaves the caller's structure as it was.
 */
#include "registers/resources/view/means/ZdrojeProstrCopyDialog.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/resources/view/ResourcesControlIds.h"

#include <QApplication>
#include <QLineEdit>

namespace {

constexpr int kNameChars = 50;

QWidget* NameField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    // The width follows the font: with an average character of 7 pixels the field is at least 350
    // wide.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kNameChars);
    return edit;
}

QWidget* SourceField(const CZyrControlDecl& declaration)
{
    // The cast holds only while NameField returns a plain QLineEdit.
    auto* edit = static_cast<QLineEdit*>(NameField(declaration));
    edit->setReadOnly(true);
    return edit;
}

const CZyrFormDecl kDeclaration{
    .templateId = CZdrojeProstrCopyDialog::kTemplateId,
    .focusId = kNovyIdeAnZdroje,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Přejete si vytvořit nový zdroj věcného prostředku zkopírováním ze zdroje:"},
            {.id = kNazAnZdroje, .field = SourceField, .label = "Název zdroje:"},
            {.id = kIdeAnZdroje, .field = SourceField, .label = "Ident.zdroje:"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "do nového zdroje ?"},
            {.id = kNovyIdeAnZdroje, .field = NameField, .label = "Nový ident.zdroje:"},
            {.id = kNovyNazAnZdroje, .field = NameField, .label = "Nový název zdroje:"},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Změňte případně navržený identifikátor a název na nový, neexistující identifikátor a název!"},
        },
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "Ano"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Ne"},
        },
};

} // namespace

CZdrojeProstrCopyDialog::CZdrojeProstrCopyDialog(const SZdrojeProstrCopyNames& names, QWidget* parent)
    : CZyrDialog(kDeclaration, parent), m_names(names)
{
    setWindowTitle(QStringLiteral("Kopírování zdroje věcného prostředku"));
    ZyrSetWindowText(GetControl(kNazAnZdroje), names.strSourceName);
    ZyrSetWindowText(GetControl(kIdeAnZdroje), names.strSourceIde);
    ZyrSetLimitedText(GetControl(kNovyIdeAnZdroje), names.strNewIde, names.nMaxIde);
    ZyrSetLimitedText(GetControl(kNovyNazAnZdroje), names.strNewName, names.nMaxName);
}

void CZdrojeProstrCopyDialog::accept()
{
    // Read before the base class closes the dialog, so that Ask finds them in m_names once exec
    // returns.
    m_names.strNewIde = ZyrGetWindowText(GetControl(kNovyIdeAnZdroje));
    m_names.strNewName = ZyrGetWindowText(GetControl(kNovyNazAnZdroje));
    CZyrDialog::accept();
}

bool CZdrojeProstrCopyDialog::Ask(SZdrojeProstrCopyNames& names)
{
    CZdrojeProstrCopyDialog dialog(names, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The whole structure is copied back; apart from the two typed texts it still holds what the
    // caller passed in.
    names = dialog.m_names;
    return true;
}
