/*
 * Takes a report from the request to a built template. Init adds the templates and stores the
 * request, and Run prepares the printer, has a template chosen by id or in the dialog, builds it
 * and attaches the set to the frame. The dialog works on the same command and chosen template
 * while Run waits for it, so both are read again from the members afterwards.
 */
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrSelectReportDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrParamCreateReport.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QListWidget>

bool CZyrReportset::PreparePrinting()
{
    return m_pView && m_pPrintInfo && m_pView->OnPreparePrinting(*m_pPrintInfo);
}

bool CZyrReportset::Init(const CZyrParamCreateReport& request, CZyrReportView* pView)
{
    m_pView = pView;
    CreateTemplates();
    if (!HasTemplate()) {
        ZyrWarn(ZyrReportString(kStrNoReportTemplate));
        return false;
    }
    SetCommand(request.m_nCommand);
    m_nPreselected = request.m_nReportId;
    m_bSkipSelection = request.m_bSkipSelection;
    const bool ok = Run(true);
    // Only the first run may skip the dialog. How the window was opened is taken from the command
    // after the run, since a missing printer or the dialog may have changed it.
    m_bSkipSelection = false;
    m_bOpenedAsWindow = m_nCommand == kCmdWindow;
    m_bOpenedForPreview = m_nCommand == kCmdPreview;
    m_bInitialised = true;
    return ok;
}

bool CZyrReportset::Run(bool bWindowButton)
{
    CZyrReportFrame* frame = m_pView ? dynamic_cast<CZyrReportFrame*>(m_pView->GetParentFrame()) : nullptr;
    m_pPrintInfo = std::make_unique<CZyrPrintInfo>();
    m_pPrintInfo->m_pParent = frame;
    // PreparePrinting refuses without a print info, so the new one must be in place before this
    // call.
    if (!PreparePrinting())
        return false;
    // The first preparation may have found no printer: the request becomes the window.
    SetCommand(m_nCommand);
    m_bWindowButton = bWindowButton;
    if (m_bSkipSelection)
        SelectTemplateById(m_nPreselected);
    // Without a template of the preselected id the user chooses one.
    if (!m_bSkipSelection || !m_pChosen) {
        CZyrSelectReportDialog dialog(this, frame);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // The selection only sets m_pChosen; the build and the opening of the data happen here. The
    // frame is attached last, so it never gets a set whose template failed to open.
    if (!m_pChosen || !ChooseTemplate(m_pChosen))
        return false;
    if (frame)
        frame->AttachReportset(this);
    return true;
}

void CZyrReportset::SetCommand(int nCommand)
{
    m_nCommand = m_pView && m_pView->HasNoPrinter() ? kCmdWindow : nCommand;
}

// An unknown id keeps the earlier choice. That is null as long as no template was chosen, and Run
// then opens the dialog.
void CZyrReportset::SelectTemplateById(int nTitleId)
{
    for (const auto& reportTemplate : m_templates) {
        if (reportTemplate->GetTitleId() == nTitleId) {
            m_pChosen = reportTemplate.get();
            return;
        }
    }
}

// Of templates with equal titles the first one added is chosen.
void CZyrReportset::SelectTemplateByTitle(const QString& title)
{
    for (const auto& reportTemplate : m_templates) {
        if (reportTemplate->GetTitle() == title) {
            m_pChosen = reportTemplate.get();
            return;
        }
    }
}

void CZyrReportset::FillTemplateList(QListWidget* pList)
{
    // A window's re-run prints what it shows.
    if (m_bInitialised && m_bOpenedAsWindow) {
        if (m_pChosen) {
            pList->addItem(m_pChosen->GetTitle());
            pList->setCurrentRow(0);
        }
        return;
    }
    // The current row and m_pChosen are set together. The first template with the preselected id
    // is taken, and without one the first row.
    bool selected = false;
    for (const auto& reportTemplate : m_templates) {
        pList->addItem(reportTemplate->GetTitle());
        if (!selected && reportTemplate->GetTitleId() == m_nPreselected) {
            pList->setCurrentRow(pList->count() - 1);
            SelectTemplateByTitle(reportTemplate->GetTitle());
            selected = true;
        }
    }
    if (!selected && pList->count() > 0) {
        pList->setCurrentRow(0);
        SelectTemplateByTitle(pList->item(0)->text());
    }
}

bool CZyrReportset::HasNothingToPrint() const
{
    return !m_pChosen || m_pChosen->IsNothingToPrint();
}

QWidget* CZyrReportset::GetCallerWindow() const
{
    if (m_pCallingForm)
        return m_pCallingForm;
    return m_pCallingList ? ZyrFindRecordView(m_pCallingList->parentWidget()) : nullptr;
}
