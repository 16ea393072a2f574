#pragma once

#include "measures/view/AnPrjOwnerForm.h"

#include <QStringList>

// The catalogue sheet of a measure: its number and title, the number of the typical measure it
// follows, who approves it, the authority's code, the NCRS designation and five long texts.
class COpaKpKlForm : public CAnPrjOwnerForm
{
public:
    COpaKpKlForm();

    bool PrepareRecord(CRsAnPrj& sheetOwner) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    // The typical-measure catalogue at the number typed so far.
    void PickTypicalMeasure();
};

// The measure card: the sheet's legal norms, forces and means and note under the card's captions.
class COpaKpKoForm : public CAnPrjOwnerForm
{
public:
    COpaKpKoForm();

    bool PrepareRecord(CRsAnPrj& sheetOwner) override;
};

// The built-in codes of the administrative authorities.
QStringList QelAuthorityCodes();
