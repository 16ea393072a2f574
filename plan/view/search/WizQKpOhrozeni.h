#pragma once

#include "query/view/pages/WizQPage.h"

// The threats search page: the overview chooses the list; the map-drawing wizard takes its
// condition and lets the threat list prepare its recordset.
class CWizQKpOhrozeni : public CWizQPage
{
public:
    // Threats whose processor's organisation has no node are never listed.
    static constexpr const char* kAnyNode = "Org.nUzlu IS NOT NULL ";

    CWizQKpOhrozeni();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
    int ChoosePickerTemplate(const SWizQPicker& picker) const override;
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};
