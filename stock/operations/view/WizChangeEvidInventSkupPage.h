#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "stock/operations/view/OnePageWizard.h"

class CRsEvidInventSkup;

// The page that names the group to merge and asks for the group of the same accounting group to
// merge it into; the choice goes into a new row of its own that is never saved.
class CWizChangeEvidInventSkupPage : public CZyrPropertyPageEx
{
public:
    CWizChangeEvidInventSkupPage();

    // The group to merge and the holder row of the choice; both stay the caller's.
    void SetRecordsets(CRsEvidInventSkup* merged, CRsEvidInventSkup* holder);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRsEvidInventSkup* m_pMerged = nullptr;
    CRsEvidInventSkup* m_pHolder = nullptr;
};
