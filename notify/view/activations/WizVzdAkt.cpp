#include "notify/view/activations/WizVzdAkt.h"

#include "notify/view/NotifyCaptionIds.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CWizVzdAkt::CWizVzdAkt(bool notification, const QString& text)
    : CZyrPropertyPageEx(kTemplate, 0, kStrLocalActivation,
                         notification ? kStrActivateNotification : kStrActivateSolution),
      m_pText(new QPlainTextEdit)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Zadejte text zprávy:")));
    m_pText->setObjectName(QString::number(kTextZpravy));
    m_pText->setPlainText(text);
    m_pText->setMinimumSize(m_pText->fontMetrics().averageCharWidth() * 60, m_pText->fontMetrics().height() * 6);
    layout->addWidget(m_pText, 1);
}

bool CWizVzdAkt::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

QString CWizVzdAkt::GetText() const
{
    return m_pText->toPlainText();
}

CWizVzdAktSheet::CWizVzdAktSheet(bool notification, const QString& text, QWidget* parent)
    : CZyrPropertySheetEx(kStrLocalActivation, parent), m_page(notification, text)
{
}

void CWizVzdAktSheet::AddPages()
{
    AddPage(&m_page);
}
