#pragma once

#include "registers/resources/view/forces/ZdrojeForm.h"

// One services resource: a service of the catalogue that a supplier can deliver in a crisis, with
// its type and unit, the quantities and persons, the reserve code, the group, the contract, the
// processor and the workplace.
class CZdrojeSluzbyForm : public CZdrojeForm
{
public:
    static constexpr int kIdeUcelUziti = 6558;
    static constexpr int kPickUcelUziti = 7720;
    static constexpr int kNazUcelUziti = 7433;
    static constexpr int kTypSluzby = 7420;
    static constexpr int kNazSluzby = 7379;
    static constexpr int kPickSluzby = 7714;
    static constexpr int kIdeMJ = 6482;
    static constexpr int kPocetOsobSluzba = 7048;
    static constexpr int kPocetOsobHome = 7050;
    static constexpr int kPocetDnuVypadek = 7052;
    static constexpr int kSluzbaVice = 6272;
    // The group boxes of its own.
    static constexpr int kZdroj = 8156;
    static constexpr int kMnozstvi = 6309;
    static constexpr int kMJ = 7028;
    static constexpr int kOstatni = 7971;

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
