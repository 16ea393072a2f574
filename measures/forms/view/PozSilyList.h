#pragma once

#include "measures/forms/view/PozList.h"

// The forces that a task requires: resource, person, requirement type and number of workers.
class CPozSilyList : public CPozList
{
public:
    CPozSilyList();
    explicit CPozSilyList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsAnHranyPoz& requirements) override;
    bool DeleteRecord() override;
    void DefineColumns() override;
};

// The forces in action on a task: the same rows with their actual start, end and state.
class CSkuSilyList : public CPozSilyList
{
public:
    using CPozSilyList::CPozSilyList;

    bool DeleteRecord() override;
    void DefineColumns() override;
};
