#pragma once

#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPrenExpPop.h"
#include "exchange/transfer/view/WizPrenProtectPages.h"
#include "exchange/transfer/view/WizPrenRefinePages.h"
#include "exchange/transfer/view/WizPrenSelImp.h"
#include "exchange/transfer/view/WizPrenSelPages.h"
#include "framework/ui/ZyrPropertySheetEx.h"

#include <memory>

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
    // The crisis-plan and Excel pages, which the program does not have yet.
    static constexpr int kPageKpZpr = 8445;
    static constexpr int kPageKpKp = 8443;
    static constexpr int kPageKpKpobj = 8444;
    static constexpr int kPageXls = 8451;

    explicit CWizPren(QWidget* parent = nullptr);
    void AddPages() override;

    // The sheet of the transfer command.
    static std::unique_ptr<CTrWizPrenSheet> Create(QObject* callingWindow);

    // Takes the presets and shows the wizard on the start page without waiting (tests).
    void Open(const CTrWizPrenChoice& choice);
    bool Run(CTrWizPrenChoice& choice) override;

    CTrWizPrenChoice& GetChoice() { return m_choice; }
    // The page a move of the flow lands on: a page the program does not have is stepped over.
    int Landing(int nTarget, bool bForward) const;
    // Makes the page active as if the flow had led there.
    void JumpTo(int nTemplateId);
    // The page that a jump under way leads to; 0: none.
    int PendingJump() const { return m_nJump; }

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

private:
    CTrWizPrenChoice m_choice;
    // The page the next move lands on instead of the flow's target (0: the flow's).
    int m_nJump = 0;
};
