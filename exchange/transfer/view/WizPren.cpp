#include "exchange/transfer/view/WizPren.h"

#include "exchange/ftp/view/FtpCaptionIds.h"
#include "framework/ui/ZyrCommandIds.h"

#include <QWidget>

namespace {

// Where the flow goes on past a page the program does not have: the crisis-plan pages lead to
// the file page and back to the type page, the Excel tables to the file page.
struct CStepOver
{
    int page;
    bool forward;
    int landing;
};
constexpr CStepOver kStepOvers[] = {
    {.page = CWizPren::kPageKpZpr, .forward = true, .landing = CWizPren::kPageExpPop},
    {.page = CWizPren::kPageXls, .forward = true, .landing = CWizPren::kPageExpPop},
    {.page = CWizPren::kPageKpKpobj, .forward = false, .landing = CWizPren::kPageSelExp},
};

} // namespace

CWizPren::CWizPren(QWidget* parent)
    : CZyrPropertySheetEx(kStrFtpWizardCaption, parent), m_pageSelBase(*this), m_pageSelExp(*this),
      m_pageSelExpTpkv(*this), m_pageExpPop(*this), m_pageSelImp(*this), m_pageExpSec(*this), m_pageExpKey(*this),
      m_pageExpNode(*this), m_pageExpSkup(*this), m_pageSelNode(*this), m_pageExpTpkv(*this), m_pageExpEvidUct(*this)
{
}

void CWizPren::AddPages()
{
    for (CZyrPropertyPageEx* page : std::initializer_list<CZyrPropertyPageEx*>{
             &m_pageSelBase, &m_pageSelExp, &m_pageExpPop, &m_pageExpSec, &m_pageExpKey, &m_pageExpNode, &m_pageExpSkup,
             &m_pageSelNode, &m_pageExpTpkv, &m_pageExpEvidUct, &m_pageSelExpTpkv, &m_pageSelImp})
        AddPage(page);
}

std::unique_ptr<CTrWizPrenSheet> CWizPren::Create(QObject* callingWindow)
{
    QWidget* parent = qobject_cast<QWidget*>(callingWindow);
    return std::make_unique<CWizPren>(parent ? parent->window() : nullptr);
}

int CWizPren::Landing(int nTarget, bool bForward) const
{
    for (const CStepOver& row : kStepOvers)
        if (row.page == nTarget && row.forward == bForward)
            return row.landing;
    return nTarget;
}

void CWizPren::JumpTo(int nTemplateId)
{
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
    setWindowModality(Qt::ApplicationModal);
    Open(choice);
    if (DoModal() != kCmdWizFinish)
        return false;
    choice = m_choice;
    return true;
}
