#pragma once

#include "measures/forms/view/PozList.h"

// The material means that a task requires: resource, catalogue item, requirement type and quantity.
class CPozProstrList : public CPozList
{
public:
    CPozProstrList();
    explicit CPozProstrList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsAnHranyPoz& requirements) override;
    bool DeleteRecord() override;
    void DefineColumns() override;
};
