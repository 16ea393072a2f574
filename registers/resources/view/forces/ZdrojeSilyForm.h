#pragma once

#include "registers/resources/view/forces/ZdrojeForm.h"

// One force: a supplier of people for crisis management. It is owned by an organisation, one of
// its units, a function in a unit or one person, or known by its own name alone; it belongs to a
// group and records the head counts, the contract, the processor and the workplace.
class CZdrojeSilyForm : public CZdrojeForm
{
public:
    CZdrojeSilyForm();

    bool PrepareRecord(CRsAnZdroje& force) override;
    void OnInitialUpdate() override;
    bool ValidateRecord() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    CZyrRecordset* LookupOfPicker(int nPickerId) const override;
    std::span<const SMoreAbout> MoreAbouts() const override;
};

// The same form opened for a new force; New adds the next one in place.
class CZdrojeSilyFormAdd : public CZdrojeSilyForm
{
public:
    CZdrojeSilyFormAdd() { SetAddForm(true); }
};
