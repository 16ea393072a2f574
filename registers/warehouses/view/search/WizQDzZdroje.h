#pragma once

#include "query/view/pages/WizQPage.h"

// The resources of forces: by resource, owner, region and person.
class CWizQDzZdrojeSily : public CWizQPage
{
public:
    CWizQDzZdrojeSily();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
};

// The resources of services.
class CWizQDzZdrojeSluzby : public CWizQPage
{
public:
    CWizQDzZdrojeSluzby();
};

// The resources of material means: the criteria of the resource, its owner, its means and its
// stock keeping; the overview decides the list, and the stock-state overviews take the period.
class CWizQDzZdrojeProstr : public CWizQPage
{
public:
    static constexpr int kDialog = 8472;

    CWizQDzZdrojeProstr();
    int ChooseTemplate() const override;
    void CompleteFinish(CQelParamCreate& param, int& templateId) override;
};
