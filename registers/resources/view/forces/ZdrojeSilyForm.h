#pragma once

#include "registers/resources/view/forces/ZdrojeForm.h"

// One force: a supplier of people for crisis management. It is owned by an organisation, one of
// its units, a function in a unit or one person, or known by its own name alone; it belongs to a
// group and records the head counts, the contract, the processor and the workplace.
class CZdrojeSilyForm : public CZdrojeForm
{
public:
    static constexpr int kPorSkupiny = 7768;
    static constexpr int kNazFunkce = 7206;
    static constexpr int kPickFunkce = 7659;
    static constexpr int kJeVyk = 7938;
    static constexpr int kJeRid = 7937;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kPickPrijmeni = 7699;
    static constexpr int kJmeno = 6835;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kPoznAnZdroje = 9037;
    static constexpr int kMnoStav = 7094;
    static constexpr int kMnoStavPoz = 7100;
    static constexpr int kOsobaVice = 6249;
    // The group boxes of its own.
    static constexpr int kDostupne = 7988;
    static constexpr int kZabezpecit = 6309;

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
