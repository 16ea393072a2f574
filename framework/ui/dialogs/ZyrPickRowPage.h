#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

class CZyrListView;

// A wizard's last page that lists rows for the user to pick one: Finish is offered once a row is chosen, and
// every visit or step back starts without a choice.
class CZyrPickRowPage : public CZyrPropertyPageEx
{
public:
    // nBackPage: the page Back goes to.
    CZyrPickRowPage(const CZyrFormDecl& decl, int nHeaderTitleId, int nHeaderSubtitleId, int nBackPage);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;
    bool OnCommand(int nId, qintptr argument) override;

    long GetChosenKey() const { return m_nChosen; }

protected:
    // The list the page shows; the derived page's constructor gives it.
    void SetPickList(CZyrListView* pList) { m_pPickList = pList; }
    // Opens the list's recordset anew for what the earlier pages asked; false when it could not be read.
    virtual bool Requery() = 0;

private:
    void OnRowChanged();
    void SetButtons(int buttons);

    CZyrListView* m_pPickList = nullptr;
    int m_nBackPage;
    long m_nChosen = 0;
};
