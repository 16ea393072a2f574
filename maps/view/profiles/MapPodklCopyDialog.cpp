/*
 * Builds the modal dialog that confirms copying a map profile and asks for the new identifier and
 * name. The constructor fills the controls from the names passed in, accept reads the two editable
 * fields back into the dialog's own copy, and Ask hands that copy to the caller. The source
 * identifier and name are shown read only.
 */
#include "maps/view/profiles/MapPodklCopyDialog.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "maps/view/MapsControlIds.h"

#include <QApplication>
#include <QLineEdit>

namespace {

constexpr int kNameChars = 50;

QWidget* NameField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    // A minimum only: room for 50 characters of average width, while the length allowed is set in
    // the constructor.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kNameChars);
    return edit;
}

QWidget* ShownNameField(const CZyrControlDecl& declaration)
{
    // The cast holds because NameField creates nothing but a QLineEdit.
    auto* edit = static_cast<QLineEdit*>(NameField(declaration));
    edit->setReadOnly(true);
    return edit;
}

const CZyrFormDecl kDeclaration{
    .templateId = CMapPodklCopyDialog::kTemplateId,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Přejete si vytvořit nový záznam zkopírováním ze záznamu:"},
            {.id = kIdeMapPodkl, .field = ShownNameField, .label = "Původní ident:"},
            {.id = kNazMapPodkl, .field = ShownNameField, .label = "Původní název:"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "do nového záznamu ?"},
            {.id = kNewIde, .field = NameField, .label = "Nový ident.:"},
            {.id = kNewNameMapPodklCopy, .field = NameField, .label = "Nový název:"},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Změňte původní identifikátor a název na nový, neexistující identifikátor a název !"},
        },
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "Ano"},
            {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Ne"},
        },
};

} // namespace

CMapPodklCopyDialog::CMapPodklCopyDialog(const CTrCopyMapPodkl::SNames& names, QWidget* parent)
    : CZyrDialog(kDeclaration, parent), m_names(names)
{
    setWindowTitle(QStringLiteral("Kopírování"));
    ZyrSetWindowText(GetControl(kIdeMapPodkl), names.strSourceIde);
    ZyrSetWindowText(GetControl(kNazMapPodkl), names.strSourceName);
    // The proposed identifier and name are limited to nMaxIde and nMaxName, which the caller must
    // have filled in.
    ZyrSetLimitedText(GetControl(kNewIde), names.strNewIde, names.nMaxIde);
    ZyrSetLimitedText(GetControl(kNewNameMapPodklCopy), names.strNewName, names.nMaxName);
}

void CMapPodklCopyDialog::accept()
{
    // The fields are read before the base class ends the dialog, so Ask finds the typed values in
    // m_names.
    m_names.strNewIde = ZyrGetWindowText(GetControl(kNewIde));
    m_names.strNewName = ZyrGetWindowText(GetControl(kNewNameMapPodklCopy));
    CZyrDialog::accept();
}

bool CMapPodklCopyDialog::Ask(CTrCopyMapPodkl::SNames& names)
{
    CMapPodklCopyDialog dialog(names, QApplication::activeWindow());
    // Any other answer leaves the caller's names untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    names = dialog.m_names;
    return true;
}
