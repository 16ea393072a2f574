#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/plans/RsEvidPlanProstr.h"

// The means offered for receipt plans, newest first: at first only those of the reserves'
// inventory groups, or all of them; the selected ones are moved into the receipt plan.
class CEvidPlanProstrList : public CEntityList<CRsEvidPlanProstr>
{
public:
    CEvidPlanProstrList();

    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool AcceptRecord(CRsEvidPlanProstr& means) override;

private:
    // The reserves' means only, or all: the condition stands in the filter exactly while the bar
    // that offers all means is shown.
    void ShowReserveMeansOnly(bool bOnly);
    void MoveToReceiptPlan();

    const QString m_strReserveFilter;
};
