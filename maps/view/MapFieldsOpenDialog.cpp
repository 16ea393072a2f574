/*
 * Shows the data of a clicked map object in two small dialogs, one with a list of names and values
 * and one with a file name. Both constructors build their controls through Lay, which adds the OK
 * button. The list is filled at the first showing, while the file name is kept in its text control
 * and read back from there.
 */
#include "maps/view/MapFieldsOpenDialog.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrListViewSingleEx.h"
#include "maps/view/MapsCaptionIds.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kLeft = 0;
constexpr int kNameWidth = 120;
constexpr int kValueWidth = 320;

QWidget* ReadOnlyTextField(const CZyrControlDecl&)
{
    // A plain text edit wraps a long path over several lines, and its text can still be selected
    // and copied when it is read-only.
    auto* edit = new QPlainTextEdit;
    edit->setReadOnly(true);
    return edit;
}

// The declared controls above an OK button that closes the dialog.
void Lay(CZyrDialog& dialog, const std::vector<CZyrControlDecl>& controls)
{
    auto* layout = new QVBoxLayout(&dialog);
    auto* content = new QWidget(&dialog);
    QTabWidget* tabs = nullptr;
    CZyrFormBuilder::Build(content, controls, {}, {}, tabs);
    // The stretch of 1 gives spare height to the content, so the button row keeps its own.
    layout->addWidget(content, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    ZyrSetControlId(buttons->button(QDialogButtonBox::Ok), 1);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace

CMapFieldsOpenDialog::CMapFieldsOpenDialog(QWidget* parent) : CZyrDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Údaje k mapovému objektu"));
    Lay(*this, {{.id = kList, .field = ZyrListPlaceField}});
    resize(480, 320);
}

// The list is filled once, from the arrays as they stand at the first showing; names set later do
// not reach it.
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
    // The names decide the number of rows. With three names and two values the third value is
    // empty, and surplus values are ignored.
    for (qsizetype i = 0; i < m_arrNames.size(); ++i) {
        m_pList->SetItemText(1, m_arrNames[i]);
        m_pList->SetItemText(2, m_arrValues.value(i));
    }
}

CMapImageOpenDialog::CMapImageOpenDialog(QWidget* parent) : CZyrDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Údaje k rastrovému mapovému objektu"));
    Lay(*this, {{.id = kFileName, .field = ReadOnlyTextField, .label = QStringLiteral("Název podkladového souboru:")}});
    // The label is the file name's.
    if (auto* edit = ZyrFindControl(this, kFileName)) {
        // The label is recognised as the buddy of the edit or, failing that, by the start of its
        // text, so the wording here must follow the label given above.
        for (auto* label : findChildren<QLabel*>()) {
            if (label->buddy() == edit || label->text().startsWith(QStringLiteral("Název podkladového")))
                ZyrSetControlId(label, kFileLabel);
        }
    }
    resize(420, 160);
}

void CMapImageOpenDialog::SetFileName(const QString& fileName)
{
    if (auto* edit = qobject_cast<QPlainTextEdit*>(ZyrFindControl(this, kFileName)))
        edit->setPlainText(fileName);
}

// Returns an empty string when the control is not found; the setter does nothing in that case.
QString CMapImageOpenDialog::GetFileName() const
{
    const auto* edit = qobject_cast<QPlainTextEdit*>(ZyrFindControl(this, kFileName));
    return edit ? edit->toPlainText() : QString();
}
