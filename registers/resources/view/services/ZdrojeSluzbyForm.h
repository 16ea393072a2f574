#pragma once

#include "registers/resources/view/forces/ZdrojeForm.h"

// One services resource: a service of the catalogue that a supplier can deliver in a crisis, with
// its type and unit, the quantities and persons, the reserve code, the group, the contract, the
// processor and the workplace.
class CZdrojeSluzbyForm : public CZdrojeForm
{
public:
    CZdrojeSluzbyForm();

    bool PrepareRecord(CRsAnZdroje& resource) override;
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

// The same form opened for a new services resource; New adds the next one in place.
class CZdrojeSluzbyFormAdd : public CZdrojeSluzbyForm
{
public:
    CZdrojeSluzbyFormAdd() { SetAddForm(true); }
};
