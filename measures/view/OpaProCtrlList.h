#pragma once

#include "measures/RsAnPrjStru.h"
#include "product/entity/bases/EntityList.h"

// The measures attached to a feasibility variant, inside the variant's form: one row per structure
// row with its order, the limits of the calculation and the computed count.
class COpaProCtrlList : public CEntityList<CRsAnPrjStru>
{
public:
    explicit COpaProCtrlList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsAnPrjStru& rows) override;
    void DefineColumns() override;
};
