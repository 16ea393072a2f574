#pragma once

#include "notify/reports/RsSitPar.h"
#include "product/entity/EntityForm.h"

class CRsSitParHodn;
class CSitParHodnList;

// One situation-parameter definition: its name, format and comment, and for the text and the number formats the
// allowed values in their order, each set in a list of its own with the current value's controls beside it. The two
// sets lie on the same place; the format decides which one shows.
class CSitParForm : public CEntityForm<CRsSitPar>
{
public:
    static constexpr int kNazSitPar = 8900;
    static constexpr int kKodSitPar = 8907;
    static constexpr int kKomSitPar = 8901;
    static constexpr int kGroupParametr = 7563;
    static constexpr int kGroupHodnoty = 7564;
    // The allowed texts.
    static constexpr int kTextList = 8912;
    static constexpr int kHodnParText = 8910;
    static constexpr int kPorText = 8908;
    static constexpr int kNewText = 8913;
    // The allowed numbers.
    static constexpr int kNumList = 8917;
    static constexpr int kHodnParNum = 8914;
    static constexpr int kPorNum = 8915;
    static constexpr int kNewNum = 8916;

    CSitParForm();

    bool PrepareRecord(CRsSitPar& definition) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void UpdateControlStates() override;
    void OnRecordShown() override;

private:
    void ShowSet(bool text, bool visible);

    CSitParHodnList* m_pTextList = nullptr;
    CSitParHodnList* m_pNumList = nullptr;
};

// The same form opened on a new definition.
class CSitParFormAdd : public CSitParForm
{
public:
    CSitParFormAdd();
};
