#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "stock/operations/view/TrEvidPlanDokl.h"

#include <functional>

class CRsEvidDokl;

// The page that asks where transfers made from issue plans go (an inventory group, a record store,
// or both) and whether the custodian hands over or takes over. Its fields are bound to a new row of
// its own that is never saved.
class CEvidPlanprePage : public CZyrPropertyPageEx
{
public:
    // Runs the sheet to its end and answers its result; the tests answer it themselves.
    using SheetRunner = std::function<int(CZyrPropertySheetEx&)>;

    CEvidPlanprePage();

    // What the page holds once it was finished.
    void TakeTarget(CTrEvidPlanDokl::STransferTarget& target) const;

    // The page alone in a wizard of its caption over the window: true when the user finished it.
    static bool RunInSheet(CEvidPlanprePage& page, QObject* callingWindow, const SheetRunner& run = {});

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRsEvidDokl* GetBuffer() const;
};
