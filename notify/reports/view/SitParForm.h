#pragma once

#include "notify/reports/RsSitPar.h"
#include "product/entity/bases/EntityForm.h"

class CRsSitParHodn;
class CSitParHodnList;

// One situation-parameter definition: its name, format and comment, and for the text and the number formats the
// allowed values in their order, each set in a list of its own with the current value's controls beside it. The two
// sets lie on the same place; the format decides which one shows.
class CSitParForm : public CEntityForm<CRsSitPar>
{
public:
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
