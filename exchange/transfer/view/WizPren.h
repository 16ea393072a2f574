#pragma once

#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPrenExpPop.h"
#include "exchange/transfer/view/WizPrenKpPages.h"
#include "exchange/transfer/view/WizPrenProtectPages.h"
#include "exchange/transfer/view/WizPrenRefinePages.h"
#include "exchange/transfer/view/WizPrenSelImp.h"
#include "exchange/transfer/view/WizPrenSelPages.h"
#include "exchange/transfer/view/WizPrenXlsPages.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <memory>

class CRsKp;

// The transfer wizard: direction, export type and what refines it, protection and file, or the
// file to import. It only collects the choice; the transfer command does the work.
class CWizPren : public CZyrPropertySheetEx, public CTrWizPrenSheet
{
public:
    static constexpr int kPageSelBase = CWizPrenSelBase::kTemplate;
    static constexpr int kPageSelExp = CWizPrenSelExp::kTemplate;
    static constexpr int kPageSelExpTpkv = CWizPrenSelExpTpkv::kTemplate;
    static constexpr int kPageExpPop = CWizPrenExpPop::kTemplate;
    static constexpr int kPageSelImp = CWizPrenSelImp::kTemplate;
    static constexpr int kPageExpSec = CWizPrenExpSec::kTemplate;
    static constexpr int kPageExpKey = CWizPrenExpKey::kTemplate;
    static constexpr int kPageExpNode = CWizPrenExpNode::kTemplate;
    static constexpr int kPageSkup = CWizPrenExpSkup::kTemplate;
    static constexpr int kPageSelNode = CWizPrenSelNode::kTemplate;
    static constexpr int kPageExpTpkv = CWizPrenExpTpkv::kTemplate;
    static constexpr int kPageEvidUct = CWizPrenExpEvidUct::kTemplate;
    static constexpr int kPageKpZpr = CWizPrenExpKpZpr::kTemplate;
    static constexpr int kPageKpKp = CWizPrenExpKpKp::kTemplate;
    static constexpr int kPageKpKpobj = CWizPrenExpKpKpobj::kTemplate;
    static constexpr int kPageXls = CWizPrenExpXls::kTemplate;
    static constexpr int kPageXls2 = CWizPrenExpXls2::kTemplate;
    static constexpr int kPageXls3 = CWizPrenExpXls3::kTemplate;

    explicit CWizPren(QWidget* parent = nullptr);
    ~CWizPren() override;
    void AddPages() override;

    // The sheet of the transfer command.
    static std::unique_ptr<CTrWizPrenSheet> Create(QObject* callingWindow);

    // Takes the presets and shows the wizard on the start page without waiting (tests).
    void Open(const CTrWizPrenChoice& choice);
    bool Run(CTrWizPrenChoice& choice) override;

    CTrWizPrenChoice& GetChoice() { return m_choice; }
    // The plan document row that the crisis-plan pages fill; null when it could not be opened.
    CRsKp* GetDocument();
    // Makes the page active as if the flow had led there.
    void JumpTo(int nTemplateId);
    // The page that a jump under way leads to; 0: none.
    int PendingJump() const { return m_nJump; }

    // Before the pages, which bind their controls to it.
    std::unique_ptr<CRsKp> m_pDocument;
    CWizPrenSelBase m_pageSelBase;
    CWizPrenSelExp m_pageSelExp;
    CWizPrenSelExpTpkv m_pageSelExpTpkv;
    CWizPrenExpPop m_pageExpPop;
    CWizPrenSelImp m_pageSelImp;
    CWizPrenExpSec m_pageExpSec;
    CWizPrenExpKey m_pageExpKey;
    CWizPrenExpNode m_pageExpNode;
    CWizPrenExpSkup m_pageExpSkup;
    CWizPrenSelNode m_pageSelNode;
    CWizPrenExpTpkv m_pageExpTpkv;
    CWizPrenExpEvidUct m_pageExpEvidUct;
    CWizPrenExpKpZpr m_pageKpZpr;
    CWizPrenExpKpKp m_pageKpKp;
    CWizPrenExpKpKpobj m_pageKpKpobj;
    CWizPrenExpXls m_pageXls;
    CWizPrenExpXls2 m_pageXls2;
    CWizPrenExpXls3 m_pageXls3;

private:
    // A new empty row in the plan document recordset, in add mode.
    void OpenDocument();

    CTrWizPrenChoice m_choice;
    // The page the next move lands on instead of the flow's target (0: the flow's).
    int m_nJump = 0;
};
