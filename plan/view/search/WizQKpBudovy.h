#pragma once

#include "query/view/pages/WizQPage.h"

// The buildings and sites by the processor's organisation, the building, its owner, address,
// capacities and region; a step of the map-drawing wizard too.
class CWizQKpBudovy : public CWizQPage
{
public:
    CWizQKpBudovy();
    int ChooseTemplate() const override;
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};

// The storage of hazardous substances by organisation and substance.
class CWizQKpUlozeniNL : public CWizQPage
{
public:
    CWizQKpUlozeniNL();
};
