/*
 * Asks for the message text of a local activation in a one-page wizard: the given text is put into
 * the page's field, and GetText returns what the field holds after editing.
 */
#include "notify/view/activations/WizVzdAkt.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyControlIds.h"

#include <QPlainTextEdit>

namespace {

QWidget* MessageTextField(const CZyrControlDecl&)
{
    auto* text = new QPlainTextEdit;
    text->setMinimumSize(text->fontMetrics().averageCharWidth() * 60, text->fontMetrics().height() * 6);
    return text;
}

// The text under its label, growing with the page.
const CZyrFormDecl kDeclaration{
    .templateId = CWizVzdAkt::kTemplate,
    .controls = {{.id = kTextZpravy,
                  .field = MessageTextField,
                  .label = "Zadejte text zprávy:",
                  .resize = EZyrResize::BottomRight,
                  .fill = EZyrFill::Row}},
};

} // namespace

CWizVzdAkt::CWizVzdAkt(bool notification, const QString& text)
    : CZyrPropertyPageEx(kDeclaration, 0, kStrLocalActivation,
                         notification ? kStrActivateNotification : kStrActivateSolution)
{
    TextEdit()->setPlainText(text);
}

bool CWizVzdAkt::OnSetActive()
{
    // There is no further page, so Finish is offered at once.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

QPlainTextEdit* CWizVzdAkt::TextEdit() const
{
    // The unchecked cast relies on MessageTextField creating a QPlainTextEdit for this id; change
    // both together.
    return static_cast<QPlainTextEdit*>(GetControl(kTextZpravy));
}

QString CWizVzdAkt::GetText() const
{
    return TextEdit()->toPlainText();
}

CWizVzdAktSheet::CWizVzdAktSheet(bool notification, const QString& text, QWidget* parent)
    : CZyrPropertySheetEx(kStrLocalActivation, parent), m_page(notification, text)
{
}

void CWizVzdAktSheet::AddPages()
{
    // The page is a member of the sheet, so only its address is passed.
    AddPage(&m_page);
}
