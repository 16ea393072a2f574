/*
 * Two small read-only dialogs built from form declarations: one lists name and value pairs of a
 * map object, the other shows a raster file name. The caller fills the two arrays before the first
 * show, since showEvent builds the list once and later changes to the arrays do not reach it. The
 * file name dialog keeps no copy of its text; setter and getter both work on the edit control.
 */
#include "maps/view/mapwindow/MapFieldsOpenDialog.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ZyrListViewSingleEx.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "product/core/ids/QelControlIds.h"

#include <QPlainTextEdit>

namespace {

constexpr int kLeft = 0;
constexpr int kNameWidth = 120;
constexpr int kValueWidth = 320;
constexpr int kFileNameLines = 4;
constexpr int kFileNameChars = 60;

const CZyrControlDecl kOkButton{.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "OK"};

// The list takes its place when the dialog is first shown, and grows with the dialog.
const CZyrFormDecl kFieldsDeclaration{
    .templateId = CMapFieldsOpenDialog::kTemplateId,
    .controls = {{.id = kListMapFieldsOpen, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight}},
    .buttons = {kOkButton},
};

// The size follows the font: four text lines high and at least sixty average characters wide, so a
// long path can wrap and still be selected and copied.
QWidget* FileNameField(const CZyrControlDecl&)
{
    auto* edit = new QPlainTextEdit;
    edit->setReadOnly(true);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * kFileNameLines);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kFileNameChars);
    return edit;
}

const CZyrFormDecl kImageDeclaration{
    .templateId = CMapImageOpenDialog::kTemplateId,
    .controls = {{.id = kNazSoub,
                  .field = FileNameField,
                  .label = "Název podkladového souboru:",
                  .resize = EZyrResize::Right,
                  .fill = EZyrFill::Row}},
    .buttons = {kOkButton},
};

} // namespace

CMapFieldsOpenDialog::CMapFieldsOpenDialog(QWidget* parent) : CZyrDialog(kFieldsDeclaration, parent)
{
    setWindowTitle(QStringLiteral("Údaje k mapovému objektu"));
}

void CMapFieldsOpenDialog::showEvent(QShowEvent* event)
{
    // Qt sends a show event again each time a hidden dialog reappears; the pointer test keeps the
    // list from being built twice.
    if (!m_pList)
        OnInitDialog();
    CZyrDialog::showEvent(event);
}

void CMapFieldsOpenDialog::OnInitDialog()
{
    // A caller may fill the list before showing the dialog; the second call then does nothing.
    if (m_pList)
        return;
    m_pList = new CZyrListViewSingleEx(this, kListMapFieldsOpen);
    m_pList->InsertColumn(kCapNazevAtributu, kLeft, kNameWidth);
    m_pList->InsertColumn(kCapHodnotaAtributu, kLeft, kValueWidth);
    for (qsizetype i = 0; i < m_arrNames.size(); ++i) {
        m_pList->SetItemText(1, m_arrNames[i]);
        // value(i) gives an empty string past the end of the array, so three names with two values
        // leave the third value blank instead of failing.
        m_pList->SetItemText(2, m_arrValues.value(i));
    }
}

CMapImageOpenDialog::CMapImageOpenDialog(QWidget* parent) : CZyrDialog(kImageDeclaration, parent)
{
    setWindowTitle(QStringLiteral("Údaje k rastrovému mapovému objektu"));
}

void CMapImageOpenDialog::SetFileName(const QString& fileName)
{
    // Works only while FileNameField creates a QPlainTextEdit. With another widget type the text
    // would be dropped without a message, and GetFileName would return an empty string.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(GetControl(kNazSoub)))
        edit->setPlainText(fileName);
}

QString CMapImageOpenDialog::GetFileName() const
{
    const auto* edit = qobject_cast<QPlainTextEdit*>(GetControl(kNazSoub));
    return edit ? edit->toPlainText() : QString();
}
