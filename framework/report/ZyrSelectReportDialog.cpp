/*
 * Lets the user choose a template and an output for a report set. The dialog keeps no result of
 * its own: a selected row sets the set's chosen template, an output button sets its command, and
 * the caller reads both from the set after the dialog is accepted. The constructor creates and
 * connects the controls first, then fills the list and adapts the buttons to the set, its view and
 * its current command.
 */
#include "framework/report/ZyrSelectReportDialog.h"

#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct SButton
{
    int nId;
    const char16_t* text;
};

constexpr SButton kOutputButtons[] = {
    {.nId = kCmdPrint, .text = u"Vytisknout"},
    {.nId = kCmdPrintPreview, .text = u"Náhled na tisk"},
    {.nId = kCmdReport, .text = u"Na obrazovku"},
    {.nId = kCmdCancel, .text = u"Storno"},
};

} // namespace

CZyrSelectReportDialog::CZyrSelectReportDialog(CZyrReportset* pReportset, QWidget* parent)
    : CZyrDialog(kTemplate, parent), m_pReportset(pReportset)
{
    setWindowTitle(QStringLiteral("Výběr tisku"));
    auto* grid = new QGridLayout(this);
    m_pList = new QListWidget(this);
    ZyrSetControlId(m_pList, kList);
    m_pList->setMinimumSize(300, 140);
    grid->addWidget(m_pList, 0, 0);
    auto* buttons = new QVBoxLayout;
    for (const SButton& button : kOutputButtons) {
        auto* push = new QPushButton(QString::fromUtf16(button.text), this);
        ZyrSetControlId(push, button.nId);
        // A focused button with auto default would become the default one. With it off, the
        // default stays with the button of the set's current command.
        push->setAutoDefault(false);
        buttons->addWidget(push);
        const int nId = button.nId;
        connect(push, &QPushButton::clicked, this, [this, nId] {
            if (nId == kCmdCancel)
                reject();
            else
                OnOutput(nId);
        });
    }
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1);
    m_pPrinterName = new QLabel(QStringLiteral("DeviceName"), this);
    ZyrSetControlId(m_pPrinterName, kPrinterName);
    grid->addWidget(m_pPrinterName, 1, 0);
    auto* setup = new QPushButton(QStringLiteral("Nastavit tisk ..."), this);
    ZyrSetControlId(setup, kPrintSetup);
    setup->setAutoDefault(false);
    grid->addWidget(setup, 1, 1);
    connect(setup, &QPushButton::clicked, this, [this] { OnPrintSetup(); });

    // Connected before the list is filled, so the row that FillTemplateList makes current also
    // reaches the set. The title is empty when no item is current, and the choice is then kept.
    connect(m_pList, &QListWidget::currentTextChanged, this, [this](const QString& title) {
        if (!title.isEmpty())
            m_pReportset->SelectTemplateByTitle(title);
    });
    // A double click accepts without touching the command, so the set's current one stays in
    // force.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    UpdatePrinterName();
    m_pReportset->FillTemplateList(m_pList);
    if (!m_pReportset->IsWindowButtonShown())
        GetButton(kCmdReport)->hide();
    const CZyrReportView* view = m_pReportset->GetView();
    if (view && view->HasNoPrinter()) {
        for (int nId : {kCmdPrint, kCmdPrintPreview, kPrintSetup})
            GetButton(nId)->setEnabled(false);
    }
    // GetButton gives null when no button has the command's id, and the list then takes the focus.
    if (QPushButton* current = GetButton(m_pReportset->GetCommand())) {
        current->setDefault(true);
        current->setFocus();
    } else {
        m_pList->setFocus();
    }
}

QPushButton* CZyrSelectReportDialog::GetButton(int nId) const
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (ZyrGetControlId(button) == nId)
            return button;
    }
    return nullptr;
}

bool CZyrSelectReportDialog::UpdatePrinterName()
{
    CZyrPrintInfo* info = m_pReportset->GetPrintInfo();
    if (!info)
        return false;
    // The device may not exist yet, so it is prepared here before its name is read. A screen
    // device shows an empty name.
    if (!info->HasDevice() && !m_pReportset->PreparePrinting())
        return false;
    m_pPrinterName->setText(info->IsScreen() ? QString() : info->GetDeviceName());
    return true;
}

void CZyrSelectReportDialog::OnOutput(int nId)
{
    // A failed form update leaves the dialog open and the command unchanged.
    if (!UpdateFormData(true))
        return;
    // SetCommand has the last word: without a printer it stores the window command whatever button
    // was pressed.
    m_pReportset->SetCommand(nId);
    accept();
}

void CZyrSelectReportDialog::OnPrintSetup()
{
    CZyrPrintInfo* info = m_pReportset->GetPrintInfo();
    QPrinter* printer = info ? info->GetPrinter() : nullptr;
    if (!printer)
        return;
    QPrintDialog dialog(printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setWindowTitle(QStringLiteral("Nastavit tisk"));
    // The page range goes to the print info only on acceptance, while the printer's name is
    // refreshed in both cases.
    if (dialog.exec() == QDialog::Accepted)
        info->TakeRangeOfPrinter();
    UpdatePrinterName();
}
