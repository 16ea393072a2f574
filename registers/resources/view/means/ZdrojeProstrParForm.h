#pragma once

#include "registers/resources/view/means/ZdrojeProstrPageForm.h"

class CRsAnZdrojePar;
class CZdrojeParList;

// The page of the typed parameters of a means resource: the list of its parameters and the chosen
// one's kind, value and note; the value is a number, a date, yes/no or a text by the kind.
class CZdrojeProstrParForm : public CZdrojeProstrPageForm
{
public:
    CZdrojeProstrParForm();

    bool PrepareRecord(CRsAnZdrojeProstr& means) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nId, qintptr argument) override;

    CZdrojeParList* GetParameterList() const { return m_pParameterList; }

private:
    CZdrojeParList* m_pParameterList = nullptr;
    CRsAnZdrojePar* m_pParameterRow = nullptr;
};
