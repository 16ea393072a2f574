#include "risk/view/threats/OhrozeniCopyDialog.h"

#include "framework/ui/ZyrControls.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

COhrozeniCopyDialog::COhrozeniCopyDialog(const QString& sourceName, int maxLength, QWidget* parent)
    : CZyrDialog(kTemplateId, parent), m_strSourceName(sourceName), m_strNewName(sourceName), m_nMaxLength(maxLength)
{
    setWindowTitle(QStringLiteral("Kopírování ohrožení"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Přejete si vytvořit nové ohrožení zkopírováním z ohrožení:")));
    auto* names = new QFormLayout;
    auto* source = new QLineEdit(m_strSourceName);
    source->setReadOnly(true);
    ZyrSetControlId(source, kSourceName);
    names->addRow(QStringLiteral("Původní název ohrožení:"), source);
    layout->addLayout(names);
    layout->addWidget(new QLabel(QStringLiteral("do nového ohrožení ?")));
    auto* target = new QFormLayout;
    auto* name = new QLineEdit;
    if (m_nMaxLength > 0)
        name->setMaxLength(m_nMaxLength);
    name->setText(m_strNewName);
    ZyrSetControlId(name, kNewName);
    target->addRow(QStringLiteral("Nový název ohrožení:"), name);
    layout->addLayout(target);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
    buttons->button(QDialogButtonBox::Yes)->setText(QStringLiteral("Ano"));
    buttons->button(QDialogButtonBox::Yes)->setDefault(true);
    buttons->button(QDialogButtonBox::No)->setText(QStringLiteral("Ne"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    for (QLineEdit* edit : {source, name})
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
}

void COhrozeniCopyDialog::accept()
{
    if (auto* name = qobject_cast<QLineEdit*>(ZyrFindControl(this, kNewName)))
        m_strNewName = name->text();
    CZyrDialog::accept();
}

bool COhrozeniCopyDialog::Ask(const QString& sourceName, int maxLength, QString& newName)
{
    COhrozeniCopyDialog dialog(sourceName, maxLength, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    newName = dialog.m_strNewName;
    return true;
}
