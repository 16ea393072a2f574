#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

class CRsKpData;

// One measure of the plan, and optionally one of its procedures, with the specialised report printed for it.
class CKpObjOpaSestavyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8229;

    CKpObjOpaSestavyForm();

    bool PrepareRecord(CRsKpObj& chapter) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    // The measure row added with the chapter is read back, so that the next save updates it.
    bool SaveRecord() override;

protected:
    void UpdateControlStates() override;
    bool PrepareLookup(int nPickerId) override;
    // A solver's chapter re-pointed at its event's measure is read again.
    void OnRecordShown() override;

private:
    CRsKpData* m_pMeasureRow = nullptr;
};
