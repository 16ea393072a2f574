#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdrojeSkupPol.h"

// The members of a group of mobile resources in the group's form, by their order, then by name.
class CZdrojeMobilCtrlList : public CEntityList<CRsAnZdrojeSkupPol>
{
public:
    CZdrojeMobilCtrlList();
    explicit CZdrojeMobilCtrlList(CZyrRecordset* pSet);
    bool AcceptRecord(CRsAnZdrojeSkupPol& members) override;
    void DefineColumns() override;
    // Its many columns scroll within the group's form, which stays as wide as its fields ask.
    QSize sizeHint() const override;
};
