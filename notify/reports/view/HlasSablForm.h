#pragma once

#include "notify/reports/view/HlasForm.h"

// One situation-report template: its texts, its parts with their comments, and the parameter definitions each part
// asks for in their order. A parameter names a definition of the register, picked or typed.
class CHlasSablForm : public CHlasForm
{
public:
    CHlasSablForm();

    bool PrepareRecord(CRsHlas& row) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
};

// The same form opened on a new template.
class CHlasSablFormAdd : public CHlasSablForm
{
public:
    CHlasSablFormAdd();
};
