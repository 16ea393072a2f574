#pragma once

#include "query/view/pages/WizQPage.h"

// The organisations search page; also a step of the map-drawing wizard.
class CWizQDzOrg : public CWizQPage
{
public:
    CWizQDzOrg();
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};

// The organisational-structure search page: a picked unit (and the units below it), else the
// organisation's name.
class CWizQDzOrgStrukt : public CWizQPage
{
public:
    // The picked unit's outline number, which the page keeps without a control.
    static constexpr int kWbsOrgStrukt = 1;

    CWizQDzOrgStrukt();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
    int ChooseTemplate() const override;

    // The term of a picked unit, by the subunits flag, or else of the organisation's name; true
    // when a unit is picked.
    static bool AppendUnitTerm(const CWizQPage& page, QString& filter);
    // The organisation and unit edits with their pickers, as the persons page has them too.
    static std::vector<CZyrControlDecl> UnitControls();
    static std::vector<SWizQPicker> UnitPickers(long unitOverview);
};

// Enters the register's search pages into the search sheet.
void QelRegisterOrganisationsSearchPages();
