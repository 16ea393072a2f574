#pragma once

#include "stock/plans/view/EvidPlanForm.h"

// A receipt plan: material a store is to take in, typed or picked from the catalogue, the
// resources and, on governing nodes, the register's materials. A plan without a resource names
// the group, store, price index and price a new one will have.
class CEvidPlanPriForm : public CEvidPlanForm
{
public:
    CEvidPlanPriForm() : CEvidPlanForm(CRsEvidPlan::kReceipt) {}

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

private:
    // The register's materials of this node, those whose name or reference means' name holds the typed name.
    void OpenZepoMaterials();
};

class CEvidPlanPriFormAdd : public CEvidPlanPriForm
{
public:
    CEvidPlanPriFormAdd() { SetAddForm(true); }
};
