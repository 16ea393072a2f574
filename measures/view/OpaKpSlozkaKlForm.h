#pragma once

#include "measures/view/AnPrjOwnerForm.h"

#include <memory>

// The catalogue sheet of a procedure, below its measure: who orders, carries out and cooperates
// on the procedure, its state and its note.
class COpaKpSlozkaKlForm : public CAnPrjOwnerForm
{
public:
    COpaKpSlozkaKlForm();
    ~COpaKpSlozkaKlForm() override;

    bool PrepareRecord(CRsAnPrj& procedure) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    std::unique_ptr<CRsAnPrj> m_pMeasure;
};

// The built-in codes of crisis states in Czech alphabetical order.
QStringList QelCrisisStateCodes();
