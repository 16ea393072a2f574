#pragma once

#include "framework/ui/controls/ZyrEditMultiFields.h"

// A processor shown as one text: its department's name, ", " and its organisation's name.
// Bound to the processor lookup of another record, the edit shows that row whenever the form
// exchanges with a record that is no processor. The processor is edited in its own form, never here.
class CNazOrgZprEd : public CZyrEditMultiFields
{
public:
    explicit CNazOrgZprEd(QWidget* parent = nullptr);
    void OnFieldsReset() override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;
};

// A solver shown as one text: its name, ", " and its organisation's name; bound to a solver
// lookup, as the processor edit is.
class CNazOrgResEd : public CZyrEditMultiFields
{
public:
    explicit CNazOrgResEd(QWidget* parent = nullptr);
    void OnFieldsReset() override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;
};
