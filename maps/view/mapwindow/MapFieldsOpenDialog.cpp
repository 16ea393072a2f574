#include "maps/view/mapwindow/MapFieldsOpenDialog.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrListViewSingleEx.h"
#include "maps/view/MapsCaptionIds.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLeft = 0;
constexpr int kNameWidth = 120;
constexpr int kValueWidth = 320;

// An OK button under the dialog's controls, which closes it.
void AddOkButton(CZyrDialog& dialog, QVBoxLayout& layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    ZyrSetControlId(buttons->button(QDialogButtonBox::Ok), 1);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout.addWidget(buttons);
}

} // namespace

CMapFieldsOpenDialog::CMapFieldsOpenDialog(QWidget* parent) : CZyrDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Údaje k mapovému objektu"));
    auto* layout = new QVBoxLayout(this);
    // The list takes this place when the dialog is first shown.
    auto* place = new QWidget(this);
    ZyrSetControlId(place, kList);
    layout->addWidget(place, 1);
    AddOkButton(*this, *layout);
    resize(480, 320);
}

void CMapFieldsOpenDialog::showEvent(QShowEvent* event)
{
    if (!m_pList)
        OnInitDialog();
    CZyrDialog::showEvent(event);
}

void CMapFieldsOpenDialog::OnInitDialog()
{
    if (m_pList)
        return;
    m_pList = new CZyrListViewSingleEx(this, kList);
    m_pList->InsertColumn(kCapNazevAtributu, kLeft, kNameWidth);
    m_pList->InsertColumn(kCapHodnotaAtributu, kLeft, kValueWidth);
    for (qsizetype i = 0; i < m_arrNames.size(); ++i) {
        m_pList->SetItemText(1, m_arrNames[i]);
        m_pList->SetItemText(2, m_arrValues.value(i));
    }
}

CMapImageOpenDialog::CMapImageOpenDialog(QWidget* parent) : CZyrDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Údaje k rastrovému mapovému objektu"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Název podkladového souboru:"), this);
    ZyrSetControlId(label, kFileLabel);
    layout->addWidget(label);
    auto* edit = new QPlainTextEdit(this);
    edit->setReadOnly(true);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 4);
    ZyrSetControlId(edit, kFileName);
    label->setBuddy(edit);
    layout->addWidget(edit);
    layout->addStretch(1);
    AddOkButton(*this, *layout);
    resize(420, 160);
}

void CMapImageOpenDialog::SetFileName(const QString& fileName)
{
    if (auto* edit = qobject_cast<QPlainTextEdit*>(ZyrFindControl(this, kFileName)))
        edit->setPlainText(fileName);
}

QString CMapImageOpenDialog::GetFileName() const
{
    const auto* edit = qobject_cast<QPlainTextEdit*>(ZyrFindControl(this, kFileName));
    return edit ? edit->toPlainText() : QString();
}
