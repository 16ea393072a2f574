#pragma once

#include "measures/view/AnPrjOwnerForm.h"

#include <QStringList>

// The catalogue sheet of a measure: its number and title, the number of the typical measure it
// follows, who approves it, the authority's code, the NCRS designation and five long texts.
class COpaKpKlForm : public CAnPrjOwnerForm
{
public:
    static constexpr int kNazAnPrj = 7143;
    static constexpr int kIdeAnPrj = 6443;
    static constexpr int kIdeKatList = 6475;
    static constexpr int kNazKatList = 7218;
    static constexpr int kOblKatList = 7486;
    static constexpr int kPickOblKatList = 7719;
    static constexpr int kSchvalKatList = 7933;
    static constexpr int kSuKatList = 8002;
    static constexpr int kNcrsKatList = 7466;
    static constexpr int kTxtPopReal = 8042;
    static constexpr int kTxtNormy = 8041;
    static constexpr int kTxtSilyProstr = 8044;
    static constexpr int kTxtNdMd = 8040;
    static constexpr int kTxtPozn = 8043;
    static constexpr int kZkratky = 7726;

    COpaKpKlForm();

    bool PrepareRecord(CRsAnPrj& sheetOwner) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
private:
    // The typical-measure catalogue at the number typed so far.
    void PickTypicalMeasure();
};

// The measure card: the sheet's legal norms, forces and means and note under the card's captions.
class COpaKpKoForm : public CAnPrjOwnerForm
{
public:
    static constexpr int kNazAnPrj = 7143;
    static constexpr int kIdeAnPrj = 6443;
    static constexpr int kTxtNormy = 8041;
    static constexpr int kTxtSilyProstr = 8044;
    static constexpr int kTxtPozn = 8043;

    COpaKpKoForm();

    bool PrepareRecord(CRsAnPrj& sheetOwner) override;
};

// The built-in codes of the administrative authorities.
QStringList QelAuthorityCodes();
