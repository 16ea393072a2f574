#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

class CRsEvidInvent;

// The first page of the bulk inventory: the organisation and the inventory group whose inventories
// are printed, and the reference, annex and copy numbers printed on every list. The organisation and
// the group go into the lookups of a new inventory row that is never saved.
class CWizInventPar : public CZyrPropertyPageEx
{
public:
    CWizInventPar();

    // The holder row stays the caller's.
    void SetHolder(CRsEvidInvent* holder) { m_pHolder = holder; }

    long GetPrilohaCislo() const { return m_nPrilohaCislo; }
    long GetVytiskCislo() const { return m_nVytiskCislo; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ExchangeNumber(CDataExchange* pDX, int id, long& value);

    CRsEvidInvent* m_pHolder = nullptr;
    long m_nPrilohaCislo = 1;
    long m_nVytiskCislo = 1;
};
