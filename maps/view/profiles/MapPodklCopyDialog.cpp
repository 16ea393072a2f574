#include "maps/view/profiles/MapPodklCopyDialog.h"

#include "framework/ui/ZyrControls.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Edit(int id, const QString& text, int maxLength, bool readOnly)
{
    auto* edit = new QLineEdit;
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setText(text);
    edit->setReadOnly(readOnly);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 50);
    ZyrSetControlId(edit, id);
    return edit;
}

} // namespace

CMapPodklCopyDialog::CMapPodklCopyDialog(const CTrCopyMapPodkl::SNames& names, QWidget* parent)
    : CZyrDialog(kTemplateId, parent), m_names(names), m_pNewIde(Edit(kNewIde, names.strNewIde, names.nMaxIde, false)),
      m_pNewName(Edit(kNewName, names.strNewName, names.nMaxName, false))
{
    setWindowTitle(QStringLiteral("Kopírování"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Přejete si vytvořit nový záznam zkopírováním ze záznamu:")));
    auto* source = new QFormLayout;
    source->addRow(QStringLiteral("Původní ident:"), Edit(kSourceIde, names.strSourceIde, 0, true));
    source->addRow(QStringLiteral("Původní název:"), Edit(kSourceName, names.strSourceName, 0, true));
    layout->addLayout(source);
    layout->addWidget(new QLabel(QStringLiteral("do nového záznamu ?")));
    auto* target = new QFormLayout;
    target->addRow(QStringLiteral("Nový ident.:"), m_pNewIde);
    target->addRow(QStringLiteral("Nový název:"), m_pNewName);
    layout->addLayout(target);
    layout->addWidget(new QLabel(
        QStringLiteral("Změňte původní identifikátor a název na nový, neexistující identifikátor a název !")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
    buttons->button(QDialogButtonBox::Yes)->setText(QStringLiteral("Ano"));
    buttons->button(QDialogButtonBox::Yes)->setDefault(true);
    buttons->button(QDialogButtonBox::No)->setText(QStringLiteral("Ne"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CMapPodklCopyDialog::accept()
{
    m_names.strNewIde = m_pNewIde->text();
    m_names.strNewName = m_pNewName->text();
    CZyrDialog::accept();
}

bool CMapPodklCopyDialog::Ask(CTrCopyMapPodkl::SNames& names)
{
    CMapPodklCopyDialog dialog(names, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    names = dialog.m_names;
    return true;
}
