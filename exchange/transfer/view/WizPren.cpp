/*
 * Holds the pages of the transfer wizard together with the choice and the plan document they
 * share. Run opens the sheet modally through Open, which copies the presets, adds the pages on
 * first use and starts the flow. The choice goes back to the caller only when the wizard is
 * finished.
 */
#include "exchange/transfer/view/WizPren.h"

#include "exchange/ftp/view/FtpCaptionIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/RsKp.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QWidget>

CWizPren::CWizPren(QWidget* parent)
    : CZyrPropertySheetEx(kStrFtpWizardCaption, parent), m_pDocument(std::make_unique<CRsKp>(ZyrAppDatabase())),
      m_pageSelBase(*this), m_pageSelExp(*this), m_pageSelExpTpkv(*this), m_pageExpPop(*this), m_pageSelImp(*this),
      m_pageExpSec(*this), m_pageExpKey(*this), m_pageExpNode(*this), m_pageExpSkup(*this), m_pageSelNode(*this),
      m_pageExpTpkv(*this), m_pageExpEvidUct(*this), m_pageKpZpr(*this), m_pageKpKp(*this), m_pageKpKpobj(*this),
      m_pageXls(*this), m_pageXls2(*this), m_pageXls3(*this)
{
}

// Defined here because the header only declares CRsKp, and unique_ptr needs the complete type to
// delete it.
CWizPren::~CWizPren() = default;

void CWizPren::AddPages()
{
    for (CZyrPropertyPageEx* page : std::initializer_list<CZyrPropertyPageEx*>{
             &m_pageSelBase, &m_pageSelExp, &m_pageExpPop, &m_pageExpSec, &m_pageExpKey, &m_pageExpNode, &m_pageExpSkup,
             &m_pageSelNode, &m_pageExpTpkv, &m_pageExpEvidUct, &m_pageKpZpr, &m_pageKpKp, &m_pageKpKpobj, &m_pageXls,
             &m_pageXls2, &m_pageXls3, &m_pageSelExpTpkv})
        AddPage(page);
    OpenDocument();
    AddPage(&m_pageSelImp);
}

void CWizPren::OpenDocument()
{
    // The processor's organisation and the processor are chosen by name on the crisis-plan pages.
    CRsKp& document = *m_pDocument;
    document.Initialize();
    // Both pointers are read when the list is built, before the loop initializes the processor, so
    // document.Initialize() must already have made m_pZpr and its m_pOrg available.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{document.m_pZpr, document.m_pZpr->m_pOrg}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    try {
        if (document.OpenEmpty())
            document.AddNew();
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPren", e);
    }
}

CRsKp* CWizPren::GetDocument()
{
    // After a failed open the object still exists, so the open state decides, not the pointer.
    return m_pDocument->IsOpen() ? m_pDocument.get() : nullptr;
}

std::unique_ptr<CTrWizPrenSheet> CWizPren::Create(QObject* callingWindow)
{
    QWidget* parent = qobject_cast<QWidget*>(callingWindow);
    return std::make_unique<CWizPren>(parent ? parent->window() : nullptr);
}

void CWizPren::JumpTo(int nTemplateId)
{
    // The target is set only while the Next command runs; clearing it afterwards lets the user's
    // own Next follow the normal flow again.
    m_nJump = nTemplateId;
    OnCommand(kCmdWizNext, 0);
    m_nJump = 0;
}

void CWizPren::Open(const CTrWizPrenChoice& choice)
{
    m_choice = choice;
    if (GetPageCount() == 0)
        AddPages();
    Start();
    // The direction page leads to a preset's start page.
    if (m_choice.startPage != kPageSelBase)
        JumpTo(m_choice.startPage);
}

bool CWizPren::Run(CTrWizPrenChoice& choice)
{
    // Qt applies a changed modality only when a window is shown, so this comes before Open.
    setWindowModality(Qt::ApplicationModal);
    Open(choice);
    // Any other ending leaves the caller's choice as it was.
    if (DoModal() != kCmdWizFinish)
        return false;
    choice = m_choice;
    return true;
}
