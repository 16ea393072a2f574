#pragma once

#include "query/view/pages/WizQPage.h"

// The map-objects search page of one kind (0 points, 1 segments, 2 areas; -1 none). The kind is
// applied after the remembered values, so that it wins over a kind remembered from another
// search; the kind the combo shows at Finish decides which list opens.
class CWizQMapShp : public CWizQPage
{
public:
    explicit CWizQMapShp(long objectKind = -1);
    long GetObjectKind() const { return m_nObjectKind; }

    int ChooseTemplate() const override;
    bool OnWizardFinish() override;
    bool OnInitDialog() override;
    // Emptying the page keeps its kind.
    void ClearPage() override;

private:
    void ShowObjectKind();

    long m_nObjectKind;
};

// Enters the map-object search pages, one for each kind of object, into the search sheet.
void QelRegisterMapObjectSearchPages();
