#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/plans/RsEvidPlan.h"

class CRsAnZdrojeProstr;
class CRsProstr;
class CRsSmlouvy;

// What the receipt and issue plan forms share: a plan is edited only where its type belongs
// (central plans on governing nodes, local ones elsewhere), a change sends it again, the total
// sets the unit price, and picked records fill the plan's texts. The two forms differ in their
// controls, in which way their fields depend on each other and in the sides a contract fills.
class CEvidPlanForm : public CEntityForm<CRsEvidPlan>
{
public:
    // Whether the context node governs: central plans are written there.
    bool IsGoverningContext() const { return m_bGoverning; }

    bool IsEditable() override;
    void OnBeginEdit() override;
    bool OnControlCommitted(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

protected:
    explicit CEvidPlanForm(long kind);

    // The type's text, which the record computes.
    void OnRecordShown() override;

    // The receipt plan's resource takes the quantity 1, the issue plan's the whole stock.
    bool IsReceipt() const { return m_nKind == CRsEvidPlan::kReceipt; }
    // The text of the control, trimmed.
    QString ControlText(int nId) const;

private:
    bool TakeMeans(const CRsProstr& means);
    bool TakeResource(long key);
    void TakeContract(const CRsSmlouvy& contract);
    // The plan is for the node of the picked row.
    void TakeNode(long node);
    bool StartEditing();

    const long m_nKind;
    const bool m_bGoverning;
};
