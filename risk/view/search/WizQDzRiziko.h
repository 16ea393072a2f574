#pragma once

#include "query/view/pages/WizQPage.h"

// A search page of the risk analysis: a kind of threat (and on the cause and consequence pages a
// risk place) given opens the list of the threats' areas instead of the plain list.
class CWizQDzRiziko : public CWizQPage
{
public:
    CWizQDzRiziko(const SWizQPageDecl& decl, int areaTemplate, bool placeCounts);

    int ChooseTemplate() const override;
    int ChoosePickerTemplate(const SWizQPicker& picker) const override;

protected:
    bool HasKindOfThreat() const;

private:
    int m_nAreaTemplate;
    bool m_bPlaceCounts;
};

// The places where threats arise; also a step of the map-drawing wizard.
class CWizQDzRizMista : public CWizQDzRiziko
{
public:
    CWizQDzRizMista();
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};

class CWizQDzPriciny : public CWizQDzRiziko
{
public:
    CWizQDzPriciny();
};

// The consequence groups offer no empty item, yet no group is chosen until the user chooses one.
class CWizQDzDusledky : public CWizQDzRiziko
{
public:
    CWizQDzDusledky();
    void ClearPage() override;
};

// Enters the module's search pages into the search sheet.
void QelRegisterRiskSearchPages();
