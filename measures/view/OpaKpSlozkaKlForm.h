#pragma once

#include "measures/view/AnPrjOwnerForm.h"

#include <memory>

// The catalogue sheet of a procedure, below its measure: who orders, carries out and cooperates
// on the procedure, its state and its note.
class COpaKpSlozkaKlForm : public CAnPrjOwnerForm
{
public:
    static constexpr int kNazAnPrjHlv = 7143;
    static constexpr int kIdeAnPrjHlv = 6443;
    static constexpr int kNazAnPrj = 7141;
    static constexpr int kIdeAnPrj = 6442;
    static constexpr int kNarizKatList = 7134;
    static constexpr int kProvadiKatList = 7851;
    static constexpr int kSpolupKatList = 7981;
    static constexpr int kStavKatList = 7989;
    static constexpr int kTxtPozn = 8043;
    static constexpr int kPoznamka = 6370;
    static constexpr int kZkratky = 7726;

    COpaKpSlozkaKlForm();
    ~COpaKpSlozkaKlForm() override;

    bool PrepareRecord(CRsAnPrj& procedure) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
private:
    std::unique_ptr<CRsAnPrj> m_pMeasure;
};

// The built-in codes of crisis states in Czech alphabetical order.
QStringList QelCrisisStateCodes();
