#pragma once

#include "query/view/pages/WizQPage.h"

// The warehouses, also by the means kept in them; a step of the map-drawing wizard too.
class CWizQDzSklady : public CWizQPage
{
public:
    CWizQDzSklady();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
    int ChooseTemplate() const override;
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};

// The workplaces; a step of the map-drawing wizard too.
class CWizQDzPracov : public CWizQPage
{
public:
    CWizQDzPracov();
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};
