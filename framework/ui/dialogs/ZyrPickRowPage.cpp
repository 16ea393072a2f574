/*
 * Keeps m_nChosen and the wizard's buttons in step with the list's current row. A record-changed
 * command leads to OnRowChanged, which stores the row's key and offers Finish when it is above
 * zero. The list must be given through SetPickList before OnInitDialog, which already uses it.
 */
#include "framework/ui/dialogs/ZyrPickRowPage.h"

#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"

CZyrPickRowPage::CZyrPickRowPage(const CZyrFormDecl& decl, int nHeaderTitleId, int nHeaderSubtitleId, int nBackPage)
    : CZyrPropertyPageEx(decl, 0, nHeaderTitleId, nHeaderSubtitleId), m_nBackPage(nBackPage)
{
}

bool CZyrPickRowPage::OnInitDialog()
{
    m_pPickList->OnInitialUpdate();
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CZyrPickRowPage::OnSetActive()
{
    if (Requery())
        m_pPickList->Reload();
    // No row is chosen until the user chooses one.
    m_pPickList->DeselectCurrentRow();
    // Cleared after the calls on the list, so that a row they may have reported does not remain
    // chosen.
    m_nChosen = 0;
    SetButtons(CZyrPropertySheetEx::kWizardBack);
    return CZyrPropertyPageEx::OnSetActive();
}

int CZyrPickRowPage::OnWizardBack()
{
    m_nChosen = 0;
    // The base's step is run, but its result is dropped in favour of the page given to the
    // constructor.
    CZyrPropertyPageEx::OnWizardBack();
    return m_nBackPage;
}

bool CZyrPickRowPage::OnWizardFinish()
{
    return m_nChosen > 0;
}

void CZyrPickRowPage::OnRowChanged()
{
    m_nChosen = m_pPickList->GetCurrentKey();
    SetButtons(m_nChosen > 0 ? CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish
                             : CZyrPropertySheetEx::kWizardBack);
}

bool CZyrPickRowPage::OnCommand(int nId, qintptr argument)
{
    if (nId == kNotifyRecordChanged) {
        OnRowChanged();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

void CZyrPickRowPage::SetButtons(int buttons)
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(buttons);
}
